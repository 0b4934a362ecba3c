"""Checks of the picture baker: decoding what rsvg-convert draws, trimming with
the anchor kept, packing, WebP sheets, and the faults a source can have. Run with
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
CWEBP = os.environ.get("VARNHOLT_CWEBP", "cwebp")
DWEBP = os.path.join(os.path.dirname(CWEBP), "dwebp") if os.path.dirname(CWEBP) else "dwebp"
BAKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bake_picture.py")
PALETTE = {"ink": "#3b2418", "sky": "#7fb2d8"}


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
        [sys.executable, BAKER, source, "--palette", palette, "--out", out, "--rsvg", RSVG,
         "--cwebp", CWEBP],
        capture_output=True,
        text=True,
    )
    sheet = None
    if done.returncode == 0:
        with open(os.path.join(out, name + ".json")) as f:
            sheet = json.load(f)
    return done.returncode, done.stderr, sheet


def read_webp(path: str) -> png.Image:
    """A baked sheet decoded by dwebp, from cwebp's package, as RGBA."""
    done = subprocess.run([DWEBP, "-quiet", "-pam", path, "-o", "-"], capture_output=True, check=True)
    head, pixels = done.stdout.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in head.split(b"\n")[1:] if b" " in line)
    return png.Image(int(fields[b"WIDTH"]), int(fields[b"HEIGHT"]), bytearray(pixels))


class PngTest(unittest.TestCase):
    def test_decodes_what_rsvg_draws_exactly(self):
        # Soft, partly clear shapes over a 3 x 2 grid of known opaque pixels.
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">'
            '<rect width="40" height="45" fill="#3b2418"/><rect x="40" width="40" height="45" fill="#7fb2d8"/>'
            '<circle cx="100" cy="70" r="15" fill="#fa0" opacity="0.5"/></svg>'
        )
        data = subprocess.run([RSVG, "-f", "png"], input=svg.encode(), capture_output=True,
                              check=True).stdout
        image = png.decode(data)
        self.assertEqual((image.width, image.height), (120, 90))
        for (x, y), rgba in {(5, 5): (0x3B, 0x24, 0x18, 255), (60, 30): (0x7F, 0xB2, 0xD8, 255),
                             (20, 80): (0, 0, 0, 0)}.items():
            at = (y * 120 + x) * 4
            self.assertEqual(tuple(image.pixels[at:at + 4]), rgba, (x, y))
        at = (70 * 120 + 100) * 4
        self.assertIn(image.pixels[at + 3], (127, 128))
        self.assertFalse(image.is_opaque())
        with self.assertRaises(ValueError):
            png.decode(data[: len(data) // 2])
        with self.assertRaises(ValueError):
            png.decode(b"not a picture")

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

    def test_a_few_large_cells_waste_little_of_the_sheet(self):
        # A glow, two tall wings and smaller pieces, as an end screen has them:
        # a shelf as wide as a square sheet's side would leave a wing alone
        # on a shelf of the glow's height.
        sizes = [(1158, 1158), (530, 957), (530, 957), (480, 503), (308, 302), (773, 219),
                 (486, 194), (574, 280)] + [(153, 216)] * 3
        width, height, _ = bake_picture.pack(sizes)
        cells = sum(w * h for w, h in sizes)
        self.assertLess(width * height, 1.25 * cells)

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
        # Painted sheets are lossy: colours come back close, opacity exactly.
        # Sheets of few colours are lossless: everything comes back exactly.
        for flat, tolerance in ((False, 6), (True, 0)):
            source = svg.replace("<svg ", '<svg data-colours="256" ', 1) if flat else svg
            with self.subTest(flat=flat), tempfile.TemporaryDirectory() as tmp:
                code, err, sheet = bake(tmp, "boxes", source)
                self.assertEqual(code, 0, err)
                self.assertEqual(sheet["scale"], 2)
                first, second = sheet["cells"]
                self.assertEqual((first["w"], first["h"], first["ax"], first["ay"]), (16, 8, 4, 28))
                self.assertEqual((second["w"], second["h"], second["ax"], second["ay"]), (10, 24, 18, -6))
                self.assertEqual(sorted(os.listdir(os.path.join(tmp, "out"))),
                                 ["boxes.json", "boxes.webp"])
                image = read_webp(os.path.join(tmp, "out", "boxes.webp"))
                for cell, colour in ((first, (0x3B, 0x24, 0x18)), (second, (0x7F, 0xB2, 0xD8))):
                    corners = ((0, 0), (cell["w"] - 1, cell["h"] - 1))
                    middle = (cell["w"] // 2, cell["h"] // 2)
                    for px, py in corners + (middle,):
                        at = ((cell["y"] + py) * image.width + cell["x"] + px) * 4
                        got = tuple(image.pixels[at : at + 4])
                        self.assertEqual(got[3], 255)
                        if flat or (px, py) == middle:  # lossy colour bleeds at a clear edge
                            worst = max(abs(g - c) for g, c in zip(got, colour))
                            self.assertLessEqual(worst, tolerance, f"{got} for {colour}")
                # The padding between the cells stays clear.
                gap = [(x, y) for x in range(image.width) for y in range(image.height)
                       if not any(c["x"] <= x < c["x"] + c["w"] and c["y"] <= y < c["y"] + c["h"]
                                  for c in (first, second))]
                self.assertTrue(gap)
                self.assertFalse([p for p in gap if image.pixels[(p[1] * image.width + p[0]) * 4 + 3]])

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
