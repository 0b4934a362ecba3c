"""Checks of the picture baker: PNG reading and writing, trimming with the anchor
kept, packing, and the faults a source can have. Run with
python3 -m unittest discover -s tools/bake -p "test_*.py" (ctest runs it too)."""

import json
import os
import random
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bake_picture  # noqa: E402
import png  # noqa: E402

RSVG = os.environ.get("VARNHOLT_RSVG_CONVERT", "rsvg-convert")
BAKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bake_picture.py")
PALETTE = {"ink": "#3b2418", "sky": "#7fb2d8"}


def reference_unfilter(raw: bytes, width: int, height: int, bpp: int) -> bytes:
    """The PNG row filters undone the slow, plain way, byte by byte."""
    stride = width * bpp
    out = bytearray()
    prior = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prior = line
    return bytes(out)


def png_rows(path: str):
    import struct
    import zlib

    data = open(path, "rb").read()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", data[pos + 8 : pos + 8 + n])
        elif kind == b"IDAT":
            idat += data[pos + 8 : pos + 8 + n]
        pos += 12 + n
    return header, zlib.decompress(idat)


def bake(tmp: str, name: str, svg_text: str):
    """Bakes an SVG source; returns (exit code, stderr, sheet json or None)."""
    source = os.path.join(tmp, name + ".svg")
    with open(source, "w") as f:
        f.write(svg_text)
    palette = os.path.join(tmp, "palette.json")
    with open(palette, "w") as f:
        json.dump(PALETTE, f)
    out = os.path.join(tmp, "out")
    done = subprocess.run(
        [sys.executable, BAKER, source, "--palette", palette, "--out", out, "--rsvg", RSVG],
        capture_output=True,
        text=True,
    )
    sheet = None
    if done.returncode == 0:
        with open(os.path.join(out, name + ".json")) as f:
            sheet = json.load(f)
    return done.returncode, done.stderr, sheet


class PngTest(unittest.TestCase):
    def test_reads_every_row_filter_as_the_plain_decoder_does(self):
        # Soft, transparent shapes make libpng pick all five filters.
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#fa0"/><stop offset="1" stop-color="#04f" stop-opacity="0.2"/>'
            '</linearGradient></defs><rect x="5" y="5" width="110" height="80" rx="20" fill="url(#g)"/>'
            '<circle cx="60" cy="45" r="25" fill="#3b2418" opacity="0.5"/>'
            '<path d="M0,80 Q50,0 120,70" stroke="#9c4" stroke-width="7" fill="none"/></svg>'
        )
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "soft.png")
            subprocess.run([RSVG, "-o", path], input=svg.encode(), check=True)
            header, raw = png_rows(path)
            width, height, _, colour = header[:4]
            self.assertEqual(colour, 6)
            stride = width * 4 + 1
            kinds = {raw[y * stride] for y in range(height)}
            self.assertTrue({1, 2, 3, 4} <= kinds, f"the fixture should use every filter, not {kinds}")
            image = png.read(path)
            self.assertEqual(bytes(image.pixels), reference_unfilter(raw, width, height, 4))

    def test_written_pictures_read_back_unchanged(self):
        rng = random.Random(5)
        cases = [
            ("noise", lambda x, y: [rng.randrange(256) for _ in range(4)]),
            ("stripes", lambda x, y: [x * 9 % 256, 40, y * 7 % 256, 255 if x % 3 else 0]),
            ("flat", lambda x, y: [200, 100, 50, 128]),
        ]
        for name, pixel in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                image = png.Image(13, 7)
                for y in range(7):
                    for x in range(13):
                        image.pixels[(y * 13 + x) * 4 : (y * 13 + x) * 4 + 4] = bytes(pixel(x, y))
                path = os.path.join(tmp, "p.png")
                png.write(path, image)
                back = png.read(path)
                self.assertEqual((back.width, back.height), (13, 7))
                self.assertEqual(back.pixels, image.pixels)

    def test_alpha_bounds(self):
        image = png.Image(10, 6)
        self.assertIsNone(image.alpha_bounds())
        for x, y in ((3, 1), (7, 4)):
            image.pixels[(y * 10 + x) * 4 + 3] = 1
        self.assertEqual(image.alpha_bounds(), (3, 1, 5, 4))


class PackTest(unittest.TestCase):
    def test_cells_never_overlap_and_stay_on_the_sheet(self):
        rng = random.Random(9)
        cases = {
            "one": [(30, 20)],
            "equal": [(16, 16)] * 40,
            "mixed": [(rng.randint(1, 300), rng.randint(1, 120)) for _ in range(60)],
            "one wide": [(4000, 10), (5, 5), (30, 60)],
        }
        for name, sizes in cases.items():
            with self.subTest(name):
                width, height, spots = bake_picture.pack(sizes)
                self.assertLessEqual(width, bake_picture.MAX_SHEET)
                rects = [(x, y, w, h) for (x, y), (w, h) in zip(spots, sizes)]
                for x, y, w, h in rects:
                    self.assertTrue(0 <= x and x + w <= width and 0 <= y and y + h <= height)
                for i, a in enumerate(rects):
                    for b in rects[i + 1 :]:
                        apart = (
                            a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0]
                            or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]
                        )
                        self.assertTrue(apart, f"{a} overlaps {b}")

    def test_a_cell_too_wide_for_any_sheet_is_refused(self):
        with self.assertRaises(bake_picture.BakeError):
            bake_picture.pack([(bake_picture.MAX_SHEET + 1, 4), (3, 3)])


class BakeTest(unittest.TestCase):
    def test_cells_are_trimmed_and_keep_their_anchor(self):
        # Two pixel-aligned boxes at scale 2; each anchor lies off its box.
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 0 60 30">'
            '<g data-cell="0" data-anchor="-8 20"><rect x="-10" y="6" width="8" height="4" fill="@ink"/></g>'
            '<g data-cell="1" data-anchor="30 0"><rect x="21" y="3" width="5" height="12" fill="@sky"/></g>'
            "</svg>"
        )
        with tempfile.TemporaryDirectory() as tmp:
            code, err, sheet = bake(tmp, "boxes", svg)
            self.assertEqual(code, 0, err)
            self.assertEqual(sheet["scale"], 2)
            first, second = sheet["cells"]
            self.assertEqual((first["w"], first["h"], first["ax"], first["ay"]), (16, 8, 4, 28))
            self.assertEqual((second["w"], second["h"], second["ax"], second["ay"]), (10, 24, 18, -6))
            image = png.read(os.path.join(tmp, "out", "boxes.png"))
            for cell, colour in ((first, (0x3B, 0x24, 0x18)), (second, (0x7F, 0xB2, 0xD8))):
                for px, py in ((0, 0), (cell["w"] - 1, cell["h"] - 1)):
                    at = ((cell["y"] + py) * image.width + cell["x"] + px) * 4
                    self.assertEqual(tuple(image.pixels[at : at + 4]), colour + (255,))

    def test_an_opaque_picture_keeps_its_frame_and_anchor(self):
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-214 0 1068 48" data-scale="3" '
            'data-anchor="0 0"><rect x="-214" y="0" width="1068" height="48" fill="@sky"/></svg>'
        )
        with tempfile.TemporaryDirectory() as tmp:
            code, err, sheet = bake(tmp, "wide", svg)
            self.assertEqual(code, 0, err)
            self.assertEqual(
                sheet, {"scale": 3, "cells": [{"x": 0, "y": 0, "w": 3204, "h": 144, "ax": 642, "ay": 0}]}
            )

    def test_faulty_sources_fail_with_a_reason_and_leave_nothing(self):
        cases = {
            "unknown colour": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">'
                               '<rect width="4" height="4" fill="@nowhere"/></svg>', "@nowhere"),
            "empty cell": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">'
                           '<g data-cell="0"><rect width="4" height="4" fill="@ink"/></g>'
                           '<g data-cell="1"></g></svg>', "cell 1 shows nothing"),
            "scale too low": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-scale="1">'
                              '<rect width="4" height="4" fill="@ink"/></svg>', "data-scale"),
            "no viewBox": ('<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">'
                           '<rect width="4" height="4"/></svg>', "viewBox"),
            "not XML": ("<svg", "bad.svg"),
        }
        for name, (svg, reason) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                code, err, _ = bake(tmp, "bad", svg)
                self.assertNotEqual(code, 0)
                self.assertIn(reason, err)
                out = os.path.join(tmp, "out")
                left = os.listdir(out) if os.path.isdir(out) else []
                self.assertEqual(left, [])


if __name__ == "__main__":
    unittest.main()
