"""Clouds that drift across the intro's sky, one cell each; the anchor of each
is the middle of its flat base."""

import random

from svgart import cloud, svg

rng = random.Random(71)
SHAPES = [(150, 28), (104, 20), (190, 30)]

cells = []
y = 0
for i, (w, h) in enumerate(SHAPES):
    y += h * 1.6 + 8
    cells.append(f'<g data-cell="{i}" data-anchor="0 {y}">{cloud(0, y, w, h, rng)}</g>')
print(svg((-110, 0, 220, y + 10), "\n".join(cells), scale=2))
