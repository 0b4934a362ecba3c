"""Writes a sheet as an indexed PNG: at most 256 colours, each with its own
opacity (PLTE and tRNS), a quarter of the bytes of RGBA for pictures drawn in
flat tones with soft edges, such as the figures' sheets.

The colours are chosen by median cut over the picture's own colours, weighted
by how many pixels show each, in premultiplied RGBA so that nearly clear pixels
weigh little. Fully clear pixels take entry 0. A source asks for this with
data-colours="256" on its root (see docs/making-art.md).
"""

from __future__ import annotations

import struct
import zlib

import png

MAX_COLOURS = 256


def _premultiplied(c: int) -> tuple[int, int, int, int]:
    r, g, b, a = (c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255, c & 255
    return (r * a // 255, g * a // 255, b * a // 255, a)


def palette_for(counts: dict[int, int], size: int) -> dict[int, int]:
    """Maps each RGBA colour (as a 32-bit number) to one of `size` entries and
    returns {colour: entry}; `palette_for.entries` holds the entries' RGBA."""
    items = [(_premultiplied(c), n, c) for c, n in counts.items()]
    boxes = [items]

    def spread(box):
        best, axis = -1.0, 0
        total = sum(n for _, n, _ in box)
        for k in range(4):
            mean = sum(p[k] * n for p, n, _ in box) / total
            var = sum((p[k] - mean) ** 2 * n for p, n, _ in box)
            if var > best:
                best, axis = var, k
        return best, axis

    scores = [spread(b) for b in boxes]
    while len(boxes) < size:
        i = max(range(len(boxes)), key=lambda j: scores[j][0] if len(boxes[j]) > 1 else -1)
        if len(boxes[i]) <= 1:
            break
        box = sorted(boxes[i], key=lambda it: it[0][scores[i][1]])
        total = sum(n for _, n, _ in box)
        run, cut = 0, 1
        for j, (_, n, _) in enumerate(box):
            run += n
            if run * 2 >= total:
                cut = min(max(1, j + 1), len(box) - 1)
                break
        boxes[i:i + 1] = [box[:cut], box[cut:]]
        scores[i:i + 1] = [spread(box[:cut]), spread(box[cut:])]
    mapping: dict[int, int] = {}
    entries = []
    for index, box in enumerate(boxes):
        count = sum(n for _, n, _ in box)
        weight = sum(n * (c & 255) for _, n, c in box)
        if weight == 0:
            rgba = (0, 0, 0, 0)
        else:
            # Each colour weighs by its pixels and its opacity, so that nearly
            # clear pixels do not tint the entry.
            rgba = tuple(round(sum(n * (c & 255) * ((c >> s) & 255) for _, n, c in box) / weight)
                         for s in (24, 16, 8)) + (round(weight / count),)
        entries.append(rgba)
        for _, _, c in box:
            mapping[c] = index
    palette_for.entries = entries
    return mapping


def _chunk(kind: bytes, body: bytes) -> bytes:
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write(path: str, image: png.Image) -> None:
    pixels = image.pixels
    count = image.width * image.height
    colours = [int.from_bytes(pixels[i * 4:i * 4 + 4], "big") for i in range(count)]
    counts: dict[int, int] = {}
    for c in colours:
        if c & 255:
            counts[c] = counts.get(c, 0) + 1
    mapping = palette_for(counts, MAX_COLOURS - 1) if counts else {}
    entries = [(0, 0, 0, 0)] + (palette_for.entries if counts else [])
    # Entries that are not opaque come first, so that tRNS stays short.
    order = sorted(range(len(entries)), key=lambda i: (entries[i][3] == 255, i))
    where = {old: new for new, old in enumerate(order)}
    index = {c: where[e + 1] for c, e in mapping.items()}
    clear = where[0]
    rows = bytearray()
    w = image.width
    for y in range(image.height):
        rows.append(0)  # no filter: indexed rows compress best as they are
        rows.extend(index[c] if c & 255 else clear for c in colours[y * w:(y + 1) * w])
    ordered = [entries[i] for i in order]
    plte = b"".join(bytes(e[:3]) for e in ordered)
    alphas = [e[3] for e in ordered]
    while alphas and alphas[-1] == 255:
        alphas.pop()
    ihdr = struct.pack(">IIBBBBB", image.width, image.height, 8, 3, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + _chunk(b"PLTE", plte)
            + (_chunk(b"tRNS", bytes(alphas)) if alphas else b"")
            + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)
