"""Brings a sheet down to at most 256 colours, each with its own opacity, for
pictures drawn in flat tones with soft edges, such as the figures' sheets:
WebP then stores them losslessly as a palette (webp.py), in fewer bytes than
lossy and without loss.

The colours are chosen by median cut over the picture's own colours, weighted
by how many pixels show each, in premultiplied RGBA so that nearly clear pixels
weigh little. Fully clear pixels stay clear. A source asks for this with
data-colours="256" on its root (see docs/making-art.md).
"""

from __future__ import annotations

import sys
from array import array
from collections import Counter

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


def quantize(image: png.Image) -> png.Image:
    """The picture with its colours brought down to at most MAX_COLOURS, fully
    clear pixels all (0, 0, 0, 0)."""
    colours = array("I")
    colours.frombytes(bytes(image.pixels))
    if sys.byteorder == "little":
        colours.byteswap()  # each pixel as the number 0xRRGGBBAA
    counts = Counter(colours)
    clear = [c for c in counts if not c & 255]
    for c in clear:
        del counts[c]
    mapping = palette_for(dict(counts), MAX_COLOURS - 1) if counts else {}
    entries = palette_for.entries if counts else []
    packed = {c: int.from_bytes(bytes(entries[e]), "big") for c, e in mapping.items()}
    packed.update((c, 0) for c in clear)
    out = array("I", map(packed.__getitem__, colours))
    if sys.byteorder == "little":
        out.byteswap()
    return png.Image(image.width, image.height, bytearray(out.tobytes()))
