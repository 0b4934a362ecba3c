"""Checks of the indexed sheets: few colours come back exactly, many come back
close, clear stays clear, and a source may ask only for 256 colours."""

import os
import struct
import tempfile
import unittest
import zlib

import bake_picture
import indexed
import png


def read_indexed(path: str) -> png.Image:
    """Decodes an indexed PNG as indexed.write makes it (8 bits, no filter)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks = 8, {}
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 3)
    plte, trns = chunks[b"PLTE"], chunks.get(b"tRNS", b"")
    raw = zlib.decompress(chunks[b"IDAT"])
    out = png.Image(w, h)
    for y in range(h):
        line = raw[y * (w + 1):(y + 1) * (w + 1)]
        assert line[0] == 0
        for x, i in enumerate(line[1:]):
            a = trns[i] if i < len(trns) else 255
            out.pixels[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes(plte[i * 3:i * 3 + 3]) + bytes([a])
    return out


class IndexedTest(unittest.TestCase):
    def bake(self, image: png.Image) -> png.Image:
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "sheet.png")
            indexed.write(path, image)
            return read_indexed(path)

    def test_few_colours_come_back_exactly_and_clear_stays_clear(self):
        image = png.Image(20, 10)
        colours = [(59, 36, 24, 255), (242, 194, 76, 128), (47, 98, 196, 7), (0, 0, 0, 0)]
        for i in range(200):
            image.pixels[i * 4:i * 4 + 4] = bytes(colours[(i * 7 + i // 20) % 4])
        back = self.bake(image)
        self.assertEqual(bytes(back.pixels), bytes(image.pixels))

    def test_many_colours_come_back_close(self):
        # A soft ramp of 64 x 64 colours over partly clear pixels: more than fit.
        image = png.Image(64, 64)
        for y in range(64):
            for x in range(64):
                image.pixels[(y * 64 + x) * 4:(y * 64 + x) * 4 + 4] = bytes((x * 4, y * 4, 128, 64 + y * 3))
        back = self.bake(image)
        worst = max(abs(a - b) * (1 if k % 4 == 3 else image.pixels[k - k % 4 + 3] / 255)
                    for k, (a, b) in enumerate(zip(image.pixels, back.pixels)))
        self.assertLess(worst, 24)

    def test_a_source_may_ask_only_for_256_colours(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-colours="{}"/>'
        self.assertTrue(bake_picture.Source(svg.format(256), "x").indexed)
        with self.assertRaises(bake_picture.BakeError):
            bake_picture.Source(svg.format(128), "x")


if __name__ == "__main__":
    unittest.main()
