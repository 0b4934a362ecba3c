"""Letter outlines from a TrueType font, as SVG path data.

Titles are baked as pictures, so their letters are shapes that a generator can
bend, scale and paint one by one, and the bake does not depend on which fonts
the machine's font configuration happens to find.
"""

from __future__ import annotations

import struct


class Font:
    def __init__(self, path: str):
        with open(path, "rb") as f:
            self._data = f.read()
        count = struct.unpack(">H", self._data[4:6])[0]
        self._tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self._data[12 + 16 * i : 28 + 16 * i])
            self._tables[tag.decode("latin-1")] = (offset, length)
        for needed in ("head", "hhea", "hmtx", "loca", "glyf", "cmap", "maxp"):
            if needed not in self._tables:
                raise ValueError(f"{path}: no {needed} table (only TrueType outlines are read)")
        head = self._table("head")
        self.units_per_em = struct.unpack(">H", head[18:20])[0]
        self._long_loca = struct.unpack(">h", head[50:52])[0] == 1
        self._glyph_count = struct.unpack(">H", self._table("maxp")[4:6])[0]
        hhea = self._table("hhea")
        self.ascent, self.descent = struct.unpack(">hh", hhea[4:8])
        self._metric_count = struct.unpack(">H", hhea[34:36])[0]
        self._cmap = self._read_cmap()

    def _table(self, tag: str) -> bytes:
        offset, length = self._tables[tag]
        return self._data[offset : offset + length]

    def _read_cmap(self) -> dict[int, int]:
        cmap = self._table("cmap")
        count = struct.unpack(">H", cmap[2:4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i : 12 + 8 * i])
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack(
                ">H", cmap[offset : offset + 2]
            )[0] == 4:
                return self._read_format4(cmap[offset:])
        raise ValueError("no Unicode character map of format 4")

    @staticmethod
    def _read_format4(sub: bytes) -> dict[int, int]:
        segments = struct.unpack(">H", sub[6:8])[0] // 2
        ends = struct.unpack(f">{segments}H", sub[14 : 14 + 2 * segments])
        base = 16 + 2 * segments
        starts = struct.unpack(f">{segments}H", sub[base : base + 2 * segments])
        deltas = struct.unpack(f">{segments}h", sub[base + 2 * segments : base + 4 * segments])
        range_at = base + 4 * segments
        ranges = struct.unpack(f">{segments}H", sub[range_at : range_at + 2 * segments])
        result = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", sub[at : at + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    result[code] = glyph
        return result

    def glyph_index(self, char: str) -> int:
        if ord(char) not in self._cmap:
            raise KeyError(f"the font has no letter {char!r}")
        return self._cmap[ord(char)]

    def advance(self, char: str) -> int:
        glyph = self.glyph_index(char)
        hmtx = self._table("hmtx")
        index = min(glyph, self._metric_count - 1)
        return struct.unpack(">H", hmtx[4 * index : 4 * index + 2])[0]

    def _glyph_data(self, glyph: int) -> bytes:
        loca = self._table("loca")
        if self._long_loca:
            start, end = struct.unpack(">II", loca[4 * glyph : 4 * glyph + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", loca[2 * glyph : 2 * glyph + 4]))
        return self._table("glyf")[start:end]

    def contours(self, glyph: int) -> list[list[tuple[float, float, bool]]]:
        """The glyph's closed contours: points (x, y, on_curve) in font units, y up."""
        data = self._glyph_data(glyph)
        if not data:
            return []
        count = struct.unpack(">h", data[:2])[0]
        if count < 0:
            return self._composite(data)
        ends = struct.unpack(f">{count}H", data[10 : 10 + 2 * count])
        points = ends[-1] + 1 if count else 0
        pos = 10 + 2 * count
        pos += 2 + struct.unpack(">H", data[pos : pos + 2])[0]  # skip instructions
        flags = []
        while len(flags) < points:
            flag = data[pos]
            pos += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * data[pos])
                pos += 1
        xs, pos = self._coordinates(data, pos, flags, 2, 16)
        ys, pos = self._coordinates(data, pos, flags, 4, 32)
        result = []
        start = 0
        for end in ends:
            result.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return result

    @staticmethod
    def _coordinates(data: bytes, pos: int, flags: list[int], short: int, same: int):
        values = []
        value = 0
        for flag in flags:
            if flag & short:
                step = data[pos]
                pos += 1
                value += step if flag & same else -step
            elif not flag & same:
                value += struct.unpack(">h", data[pos : pos + 2])[0]
                pos += 2
            values.append(value)
        return values, pos

    def _composite(self, data: bytes) -> list[list[tuple[float, float, bool]]]:
        result = []
        pos = 10
        while True:
            flags, glyph = struct.unpack(">HH", data[pos : pos + 4])
            pos += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", data[pos : pos + 4])
                pos += 4
            else:
                dx, dy = struct.unpack(">bb", data[pos : pos + 2])
                pos += 2
            if not flags & 2:
                raise ValueError("composite glyphs placed by point numbers are not read")
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack(">h", data[pos : pos + 2])[0] / 16384
                pos += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack(">hh", data[pos : pos + 4]))
                pos += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack(">hhhh", data[pos : pos + 8]))
                pos += 8
            for contour in self.contours(glyph):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result

    def outline(self, char: str, transform) -> str:
        """SVG path data of the letter; `transform` maps font units (x, y up) to picture
        coordinates, so a caller can bend or lean a letter as it likes."""
        parts = []
        for contour in self.contours(self.glyph_index(char)):
            parts.append(_contour_path(contour, transform))
        return " ".join(parts)


def _contour_path(contour, transform) -> str:
    # Quadratic contours: two off-curve points in a row imply an on-curve point
    # half way between them.
    pts = list(contour)
    if not pts:
        return ""
    if not pts[0][2]:
        if pts[-1][2]:
            pts = [pts[-1]] + pts[:-1]
        else:
            mid = ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2, True)
            pts = [mid] + pts

    def fmt(p):
        x, y = transform(p[0], p[1])
        return f"{x:.2f} {y:.2f}"

    out = [f"M{fmt(pts[0])}"]
    i = 1
    n = len(pts)
    while i <= n:
        p = pts[i % n]
        if p[2]:
            out.append(f"L{fmt(p)}")
            i += 1
            continue
        nxt = pts[(i + 1) % n]
        if nxt[2]:
            end = nxt
            i += 2
        else:
            end = ((p[0] + nxt[0]) / 2, (p[1] + nxt[1]) / 2, True)
            i += 1
        out.append(f"Q{fmt(p)} {fmt(end)}")
    out.append("Z")
    return "".join(out)
