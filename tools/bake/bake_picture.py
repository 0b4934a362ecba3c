#!/usr/bin/env python3
"""Bakes one picture source into a sheet: pictures/NAME.webp and pictures/NAME.json.

A source is an SVG file, or a Python script that prints one (for families of
shapes that repeat). Its viewBox is in stage units. The root may say
data-scale="3" (pixels per stage unit, 2 when absent). Top-level elements
marked data-cell are the sheet's cells, in document order; without any, the
whole picture is one cell. data-anchor="x y" on a cell (or on the root) is the
point, in viewBox units, that stands on the clip's position; the top-left
corner of the viewBox when absent. data-colours="256" on the root brings the
sheet down to at most 256 colours (indexed.py) and writes it without loss;
other sheets are lossy (webp.py). Fill and stroke colours may name the palette
as @name.

Each cell is rendered alone with rsvg-convert, trimmed to its visible pixels
and packed onto the sheet with its anchor moved along. See docs/making-art.md.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

import indexed
import png
import webp

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

MIN_SCALE = 2
MAX_SHEET = 4096  # the widest texture every phone can hold
PADDING = 2  # transparent pixels between cells, so that filtering never bleeds


class BakeError(Exception):
    pass


def load_source(path: str, helpers: str) -> str:
    if path.endswith(".py"):
        env = dict(os.environ)
        env["PYTHONPATH"] = helpers + os.pathsep + env.get("PYTHONPATH", "")
        done = subprocess.run(
            [sys.executable, path], capture_output=True, text=True, env=env, check=False
        )
        if done.returncode != 0:
            raise BakeError(f"{path} failed:\n{done.stderr}")
        return done.stdout
    with open(path, encoding="utf-8") as f:
        return f.read()


def apply_palette(text: str, palette: dict[str, str], where: str) -> str:
    def colour(match: re.Match) -> str:
        name = match.group(1)
        if name not in palette:
            raise BakeError(f"{where}: @{name} is not in the palette")
        return palette[name]

    return re.sub(r"@([A-Za-z][A-Za-z0-9_]*)", colour, text)


def parse_pair(value: str, where: str) -> tuple[float, float]:
    parts = value.replace(",", " ").split()
    if len(parts) != 2:
        raise BakeError(f"{where}: expected two numbers, got {value!r}")
    return float(parts[0]), float(parts[1])


class Source:
    """A parsed picture: its stage-unit frame, its scale and its cells."""

    def __init__(self, text: str, where: str):
        try:
            self.root = ET.fromstring(text)
        except ET.ParseError as e:
            raise BakeError(f"{where}: {e}") from e
        if self.root.tag != f"{{{SVG_NS}}}svg":
            raise BakeError(f"{where}: the root is not an SVG element")
        box = self.root.get("viewBox")
        if not box:
            raise BakeError(f"{where}: the root needs a viewBox in stage units")
        self.left, self.top, self.width, self.height = (
            float(v) for v in box.replace(",", " ").split()
        )
        scale = self.root.get("data-scale", str(MIN_SCALE))
        if not scale.isdigit() or int(scale) < MIN_SCALE:
            raise BakeError(f"{where}: data-scale must be a whole number of at least {MIN_SCALE}")
        self.scale = int(scale)
        colours = self.root.get("data-colours")
        if colours is not None and colours != str(indexed.MAX_COLOURS):
            raise BakeError(f"{where}: data-colours may only say {indexed.MAX_COLOURS}")
        self.indexed = colours is not None
        self.cells = [c for c in self.root if c.get("data-cell") is not None]
        # Each cell's document is the root's start tag, the shared children, the
        # cell and the end tag: serialise every top-level element once.
        self._parts = [(c, ET.tostring(c)) for c in self.root]
        root_anchor = self.root.get("data-anchor")
        self.anchors = [
            parse_pair(c.get("data-anchor") or root_anchor or f"{self.left} {self.top}", where)
            for c in self.cells
        ] or [parse_pair(root_anchor or f"{self.left} {self.top}", where)]

    def cell_count(self) -> int:
        return max(1, len(self.cells))

    def cell_svg(self, index: int) -> bytes:
        """The picture with only the given cell left, sized in pixels."""
        root = ET.Element(self.root.tag, self.root.attrib)
        root.set("width", str(round(self.width * self.scale)))
        root.set("height", str(round(self.height * self.scale)))
        root.text = "\n"  # so that the root serialises with an end tag to cut at
        start = ET.tostring(root)
        head, tail = start[: start.rindex(b"<")], start[start.rindex(b"<") :]
        kept = self.cells[index] if self.cells else None
        body = [
            text
            for child, text in self._parts
            if child.get("data-cell") is None or child is kept
        ]
        return b"".join([head, *body, tail])


def render(rsvg: str, svg: bytes, where: str) -> bytes:
    """The cell drawn by rsvg-convert, as PNG bytes."""
    done = subprocess.run([rsvg, "-f", "png"], input=svg, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{where}: rsvg-convert failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def shelves(sizes: list[tuple[int, int]], width: int) -> tuple[int, int, list[tuple[int, int]]]:
    """Places rectangles on shelves no wider than `width`, tallest first.
    Returns the width used, the height and each rectangle's top-left corner."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    spots: list[tuple[int, int]] = [(0, 0)] * len(sizes)
    x = y = shelf = 0
    used = 0
    for i in order:
        w, h = sizes[i]
        if x > 0 and x + w > width:
            y += shelf + PADDING
            x = shelf = 0
        spots[i] = (x, y)
        used = max(used, x + w)
        x += w + PADDING
        shelf = max(shelf, h)
    return used, y + shelf, spots


def pack(sizes: list[tuple[int, int]]) -> tuple[int, int, list[tuple[int, int]]]:
    """Places rectangles on shelves, at the shelf width that gives the smallest
    sheet (a sheet is decoded whole, so its area is memory). Returns the sheet's
    width, height and each rectangle's top-left corner (in the order given)."""
    if len(sizes) == 1:
        return sizes[0][0], sizes[0][1], [(0, 0)]
    widest = max(w for w, _ in sizes)
    if widest > MAX_SHEET:
        raise BakeError(f"a cell is {widest} pixels wide, more than a sheet's {MAX_SHEET}")
    best = None
    for width in range(widest, MAX_SHEET + 1, 8):
        used, height, spots = shelves(sizes, width)
        if height <= MAX_SHEET and (best is None or used * height < best[0] * best[1]):
            best = (used, height, spots)
    if best is None:
        raise BakeError(f"the cells do not fit on a sheet of {MAX_SHEET} pixels a side")
    return best


def bake(source: Source, rsvg: str, cwebp: str, sheet_out: str, json_out: str, where: str) -> None:
    count = source.cell_count()

    def draw(i: int) -> tuple[bytes, png.Image]:
        # Decoding in the worker too: libpng runs without holding Python's lock.
        data = render(rsvg, source.cell_svg(i), where)
        return data, png.decode(data)

    with ThreadPoolExecutor(max_workers=min(count, os.cpu_count() or 1)) as pool:
        drawn = list(pool.map(draw, range(count)))

    if count == 1 and drawn[0][1].is_opaque():
        # A full-bleed picture has nothing to trim: encode rsvg-convert's file.
        webp.write_png(cwebp, sheet_out, drawn[0][0], lossless=source.indexed)
        ax, ay = source.anchors[0]
        cells = [
            cell_record(
                0,
                0,
                round(source.width * source.scale),
                round(source.height * source.scale),
                (ax - source.left) * source.scale,
                (ay - source.top) * source.scale,
            )
        ]
    else:
        images = []
        for i, (_, image) in enumerate(drawn):
            bounds = image.alpha_bounds()
            if bounds is None:
                raise BakeError(f"{where}: cell {i} shows nothing")
            bx, by, bw, bh = bounds
            ax, ay = source.anchors[i]
            images.append(
                (
                    image.crop(bx, by, bw, bh),
                    (ax - source.left) * source.scale - bx,
                    (ay - source.top) * source.scale - by,
                )
            )
        width, height, spots = pack([(im.width, im.height) for im, _, _ in images])
        sheet = png.Image(width, height)
        cells = []
        for (image, ax, ay), (x, y) in zip(images, spots):
            sheet.paste(image, x, y)
            cells.append(cell_record(x, y, image.width, image.height, ax, ay))
        if source.indexed:
            sheet = indexed.quantize(sheet)
        webp.write(cwebp, sheet_out, sheet, lossless=source.indexed)

    with open(json_out, "w", encoding="utf-8") as f:
        json.dump({"scale": source.scale, "cells": cells}, f, separators=(",", ":"))
        f.write("\n")


def cell_record(x: int, y: int, w: int, h: int, ax: float, ay: float) -> dict:
    def whole(v: float):
        return int(round(v)) if abs(v - round(v)) < 1e-6 else round(v, 3)

    return {"x": x, "y": y, "w": w, "h": h, "ax": whole(ax), "ay": whole(ay)}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("--palette", required=True)
    parser.add_argument("--out", required=True, help="the folder that receives NAME.webp/.json")
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--cwebp", default="cwebp")
    parser.add_argument("--svg-out", help="also write the SVG that was rendered (for looking)")
    args = parser.parse_args()

    name = os.path.basename(args.source).rsplit(".", 1)[0]
    helpers = os.path.dirname(os.path.abspath(__file__))
    try:
        with open(args.palette, encoding="utf-8") as f:
            palette = json.load(f)
        text = apply_palette(load_source(args.source, helpers), palette, args.source)
        if args.svg_out:
            with open(args.svg_out, "w", encoding="utf-8") as f:
                f.write(text)
        source = Source(text, args.source)
        os.makedirs(args.out, exist_ok=True)
        sheet_out = os.path.join(args.out, name + ".webp")
        json_out = os.path.join(args.out, name + ".json")
        # Write beside the targets and rename, so that a failed bake leaves no
        # half-written file that the build would take as done.
        bake(source, args.rsvg, args.cwebp, sheet_out + ".part", json_out + ".part", args.source)
        os.replace(sheet_out + ".part", sheet_out)
        os.replace(json_out + ".part", json_out)
    except (BakeError, webp.WebpError, OSError, ValueError, json.JSONDecodeError) as e:
        print(f"bake_picture: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
