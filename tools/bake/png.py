"""Reads and writes 8-bit RGBA PNG files with nothing but the standard library.

The baker reads what rsvg-convert writes (8-bit RGB or RGBA, not interlaced) and
writes the packed sheets. Rows are unfiltered with whole-row integer tricks
where the filter allows it, so that a full-screen picture decodes in well under
a second; only Average and Paeth rows go pixel by pixel.
"""

from __future__ import annotations

import struct
import sys
import zlib
from array import array
from itertools import accumulate

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Image:
    """A picture in memory: width x height pixels, four bytes (RGBA) each, row by row."""

    def __init__(self, width: int, height: int, pixels: bytearray | None = None):
        self.width = width
        self.height = height
        self.pixels = pixels if pixels is not None else bytearray(width * height * 4)
        if len(self.pixels) != width * height * 4:
            raise ValueError("pixel buffer does not match the size")

    def row(self, y: int) -> bytearray:
        stride = self.width * 4
        return self.pixels[y * stride : (y + 1) * stride]

    def alpha_bounds(self) -> tuple[int, int, int, int] | None:
        """The smallest rectangle (x, y, w, h) holding every pixel that is not fully
        transparent, or None for an empty picture."""
        alpha = self.pixels[3::4]
        top = bottom = None
        left, right = self.width, -1
        for y in range(self.height):
            line = alpha[y * self.width : (y + 1) * self.width]
            stripped = line.lstrip(b"\0")
            if not stripped:
                continue
            if top is None:
                top = y
            bottom = y
            left = min(left, self.width - len(stripped))
            right = max(right, len(line.rstrip(b"\0")) - 1)
        if top is None:
            return None
        return left, top, right - left + 1, bottom - top + 1

    def crop(self, x: int, y: int, w: int, h: int) -> "Image":
        out = Image(w, h)
        stride = self.width * 4
        for row in range(h):
            start = (y + row) * stride + x * 4
            out.pixels[row * w * 4 : (row + 1) * w * 4] = self.pixels[start : start + w * 4]
        return out

    def paste(self, other: "Image", x: int, y: int) -> None:
        """Copies `other` over this picture with its top-left corner at (x, y)."""
        if x < 0 or y < 0 or x + other.width > self.width or y + other.height > self.height:
            raise ValueError("pasted picture does not fit")
        stride = self.width * 4
        for row in range(other.height):
            start = (y + row) * stride + x * 4
            self.pixels[start : start + other.width * 4] = other.row(row)


def _chunks(data: bytes):
    if data[:8] != _SIGNATURE:
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def _add_bytes(a: bytes, b: bytes) -> bytes:
    """Adds two byte strings of one length byte by byte, modulo 256."""
    n = len(a)
    x = int.from_bytes(a, "little")
    y = int.from_bytes(b, "little")
    low = int.from_bytes(b"\x7f" * n, "little")
    high = int.from_bytes(b"\x80" * n, "little")
    return (((x & low) + (y & low)) ^ ((x ^ y) & high)).to_bytes(n, "little")


def _sub_bytes(a: bytes, b: bytes) -> bytes:
    """Subtracts b from a byte by byte, modulo 256."""
    n = len(a)
    x = int.from_bytes(a, "little")
    y = int.from_bytes(b, "little")
    low = int.from_bytes(b"\x7f" * n, "little")
    high = int.from_bytes(b"\x80" * n, "little")
    return (((x | high) - (y & low)) ^ ((x ^ ~y) & high)).to_bytes(n, "little")


def _undo_sub(line: bytes, bpp: int) -> bytearray:
    out = bytearray(len(line))
    for lane in range(bpp):
        # Running sums fit in 32 bits; their low bytes are the sums modulo 256.
        sums = array("L", accumulate(line[lane::bpp])).tobytes()
        size = array("L").itemsize
        out[lane::bpp] = sums[0::size] if sys.byteorder == "little" else sums[size - 1 :: size]
    return out


def _undo_average(line: bytes, prior: bytes, bpp: int) -> bytearray:
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        out[i] = (out[i] + ((left + prior[i]) >> 1)) & 0xFF
    return out


def _undo_paeth(line: bytes, prior: bytes, bpp: int) -> bytearray:
    if not prior.strip(b"\0"):
        return _undo_sub(line, bpp)  # with nothing above, Paeth predicts from the left
    out = bytearray(line)
    for i in range(bpp):
        out[i] = (out[i] + prior[i]) & 0xFF
    for i in range(bpp, len(out)):
        a = out[i - bpp]
        b = prior[i]
        c = prior[i - bpp]
        pa = b - c if b > c else c - b
        pb = a - c if a > c else c - a
        pc = a + b - c - c
        if pc < 0:
            pc = -pc
        if pa <= pb and pa <= pc:
            out[i] = (out[i] + a) & 0xFF
        elif pb <= pc:
            out[i] = (out[i] + b) & 0xFF
        else:
            out[i] = (out[i] + c) & 0xFF
    return out


def read(path: str) -> Image:
    with open(path, "rb") as f:
        data = f.read()
    header = None
    idat = []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    if header is None:
        raise ValueError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced, is read")
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    raw = zlib.decompress(b"".join(idat))
    if len(raw) != height * (stride + 1):
        raise ValueError(f"{path}: image data has the wrong length")
    rows = []
    prior = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = raw[start + 1 : start + 1 + stride]
        if kind == 0:
            cur = line
        elif kind == 1:
            cur = bytes(_undo_sub(line, bpp))
        elif kind == 2:
            cur = _add_bytes(line, prior)
        elif kind == 3:
            cur = bytes(_undo_average(line, prior, bpp))
        elif kind == 4:
            cur = bytes(_undo_paeth(line, prior, bpp))
        else:
            raise ValueError(f"{path}: unknown row filter {kind}")
        rows.append(cur)
        prior = cur
    if bpp == 4:
        return Image(width, height, bytearray(b"".join(rows)))
    rgb = b"".join(rows)
    pixels = bytearray(b"\xff" * (width * height * 4))
    for lane in range(3):
        pixels[lane::4] = rgb[lane::3]
    return Image(width, height, pixels)


def _chunk(kind: bytes, body: bytes) -> bytes:
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def write(path: str, image: Image) -> None:
    """Writes the picture as 8-bit RGBA. Each row takes the filter (none, left or up)
    that leaves it the most zero bytes, which is what deflate packs best."""
    stride = image.width * 4
    prior = bytes(stride)
    parts = []
    for y in range(image.height):
        line = bytes(image.pixels[y * stride : (y + 1) * stride])
        shifted = bytes(4) + line[:-4] if stride > 4 else bytes(stride)
        choices = [(0, line), (1, _sub_bytes(line, shifted)), (2, _sub_bytes(line, prior))]
        kind, best = max(choices, key=lambda c: c[1].count(0))
        parts.append(bytes([kind]) + best)
        prior = line
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    data = (
        _SIGNATURE
        + _chunk(b"IHDR", header)
        + _chunk(b"IDAT", zlib.compress(b"".join(parts), 9))
        + _chunk(b"IEND", b"")
    )
    with open(path, "wb") as f:
        f.write(data)
