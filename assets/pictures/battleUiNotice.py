"""The notice that the worker has fallen: a strip of parchment rolled at both
ends, hung on a red ribbon whose swallow tails show beyond the rolls, with a
wax seal at its left that bears the worker's green cap and his axe behind it. The words are
the game's text, set on the parchment. One cell, anchored on its middle.
"""

import random

from svgart import blur_filter, num, outline_attrs, smooth, soft_gradient, svg

# Small enough to hang in the band along the top of the field, left of the
# strength bar, where no level has a castle, site or pile.
W, H = 300.0, 28.0  # the strip between the rolls (src/library/battle_ui.cpp sets the words on it)
ROLL = 9.0
TAIL = 20.0  # how far the ribbon's tails show beyond the rolls
SEAL = 0.62  # the seal, drawn for a strip twice as tall, shrunk to fit


def ol(width=2.0):
    return outline_attrs(width)


rng = random.Random(31)
left, right, top, bottom = -W / 2, W / 2, -H / 2, H / 2

parts = []
# The red ribbon behind, its tails beyond the rolls.
for side in (-1, 1):
    x0 = side * (W / 2 - 6)
    x1 = side * (W / 2 + TAIL)
    tail = [(x0, -9), (x1, -9), (side * (W / 2 + TAIL - 8), 1), (x1, 11), (x0, 11)]
    parts.append(f'<polygon points="{" ".join(f"{num(a)},{num(b)}" for a, b in tail)}" fill="@bannerRedShade" {ol(1.8)}/>'
                 f'<path d="M{num(x0)},{num(-6.5)} H{num(x1 - side * 3)}" stroke="@bannerRedLit" stroke-width="1.6" opacity="0.8"/>')

edge_top = [(left + 4 + (W - 8) * i / 12, top + rng.uniform(-0.8, 0.8)) for i in range(13)]
edge_bottom = [(right - 4 - (W - 8) * i / 12, bottom + rng.uniform(-0.8, 0.8)) for i in range(13)]
sheet = smooth(edge_top + edge_bottom, tension=0.4)
parts.append(f'<path d="{sheet}" transform="translate(3 3)" fill="@shadow" opacity="0.45" filter="url(#soft)"/>')
parts.append(f'<path d="{sheet}" fill="@roadMid" {ol(2.2)}/>')
parts.append(f'<clipPath id="sheet"><path d="{sheet}"/></clipPath><g clip-path="url(#sheet)">'
             f'<path d="{sheet}" transform="translate(-3 -4)" fill="url(#parch)"/>')
for _ in range(8):
    x, y = rng.uniform(left + 30, right - 30), rng.uniform(top + 6, bottom - 6)
    parts.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(4, 10))}" ry="{num(rng.uniform(1.5, 3.5))}" '
                 f'fill="@roadEdge" opacity="{num(rng.uniform(0.06, 0.13))}"/>')
parts.append("</g>")
parts.append(f'<path d="M{num(left + 40)},{num(top + 5)} H{num(right - 14)} M{num(left + 40)},{num(bottom - 5)} '
             f'H{num(right - 20)}" stroke="@roadEdge" stroke-width="1.2" opacity="0.8"/>')

# The rolls at both ends.
for cx in (left, right):
    parts.append(f'<rect x="{num(cx - ROLL / 2)}" y="{num(top - 4)}" width="{num(ROLL)}" height="{num(H + 8)}" rx="4" '
                 f'fill="@roadEdge" {ol(2)}/>'
                 f'<rect x="{num(cx - ROLL / 2 + 1.6)}" y="{num(top - 2)}" width="2.6" height="{num(H + 4)}" rx="1.7" '
                 f'fill="@roadLit"/>'
                 f'<ellipse cx="{num(cx)}" cy="{num(top - 4)}" rx="{num(ROLL / 2)}" ry="2" fill="@roadMid" {ol(1.4)}/>'
                 f'<ellipse cx="{num(cx)}" cy="{num(bottom + 4)}" rx="{num(ROLL / 2)}" ry="2" fill="@roadMid" {ol(1.4)}/>')

# The seal: red wax with a cap and a crossed axe pressed into it.
sx, sy = 0.0, 0.0
seal_start = len(parts)
wax = smooth([(sx + 23 * c, sy + 23 * s) for c, s in
              ((1, 0), (0.72, 0.68), (0.05, 1.02), (-0.7, 0.72), (-1.02, 0.04), (-0.68, -0.73), (0, -1), (0.74, -0.7))],
             tension=0.9)
parts.append(f'<path d="{wax}" transform="translate(2 3)" fill="@shadow" opacity="0.35"/>'
             f'<path d="{wax}" fill="@roofRedMid" {ol(2)}/>'
             f'<circle cx="{num(sx)}" cy="{num(sy)}" r="16" fill="@roofRedShade" opacity="0.55"/>'
             f'<path d="M{num(sx - 17)},{num(sy - 6)} A18,18 0 0 1 {num(sx - 6)},{num(sy - 17)}" fill="none" '
             f'stroke="@roofRedLit" stroke-width="2.4" stroke-linecap="round"/>')
# The axe, behind the cap: its haft across the seal, its bit standing clear
# of the cap's crown at the upper left, with a lit edge.
parts.append(f'<path d="M{num(sx + 12)},{num(sy + 14)} L{num(sx - 9)},{num(sy - 12)}" stroke="@outline" stroke-width="5" '
             f'stroke-linecap="round"/>'
             f'<path d="M{num(sx + 12)},{num(sy + 14)} L{num(sx - 9)},{num(sy - 12)}" stroke="@woodLit" stroke-width="2.4" '
             f'stroke-linecap="round"/>'
             f'<path d="M{num(sx - 15)},{num(sy - 18)} L{num(sx - 4)},{num(sy - 10)} L{num(sx - 10)},{num(sy - 3)} '
             f'Q{num(sx - 20)},{num(sy - 7)} {num(sx - 15)},{num(sy - 18)}Z" fill="@steelMid" {ol(1.5)}/>'
             f'<path d="M{num(sx - 15.5)},{num(sy - 15)} Q{num(sx - 18)},{num(sy - 8)} {num(sx - 11.5)},{num(sy - 5.5)}" '
             f'fill="none" stroke="@steelLit" stroke-width="1.6" stroke-linecap="round"/>')
# The cap, green as on the worker himself: a soft round crown pushed back,
# lit on its left, with a darker rolled band round its edge.
parts.append(f'<path d="M{num(sx - 12)},{num(sy + 5)} Q{num(sx - 12)},{num(sy - 11)} {num(sx + 1)},{num(sy - 11)} '
             f'Q{num(sx + 12)},{num(sy - 11)} {num(sx + 12)},{num(sy + 5)}Z" fill="@leafMid" {ol(1.6)}/>'
             f'<path d="M{num(sx + 4)},{num(sy - 10)} Q{num(sx + 11)},{num(sy - 8)} {num(sx + 11)},{num(sy + 4)} '
             f'H{num(sx + 5)} Q{num(sx + 6)},{num(sy - 4)} {num(sx + 4)},{num(sy - 10)}Z" fill="@leafShade" opacity="0.8"/>'
             f'<path d="M{num(sx - 8.5)},{num(sy + 1)} Q{num(sx - 8.5)},{num(sy - 7.5)} {num(sx - 1)},{num(sy - 8.5)}" fill="none" '
             f'stroke="@leafLit" stroke-width="2.4" stroke-linecap="round"/>'
             f'<path d="M{num(sx - 14)},{num(sy + 3)} H{num(sx + 14)} Q{num(sx + 16)},{num(sy + 6)} {num(sx + 14)},{num(sy + 9)} '
             f'H{num(sx - 14)} Q{num(sx - 16)},{num(sy + 6)} {num(sx - 14)},{num(sy + 3)}Z" fill="@pineMid" {ol(1.6)}/>'
             f'<path d="M{num(sx - 12)},{num(sy + 4.8)} H{num(sx + 8)}" stroke="@leafMid" stroke-width="1.2" '
             f'stroke-linecap="round"/>')

seal = "".join(parts[seal_start:])
del parts[seal_start:]
parts.append(f'<g transform="translate({num(left + 22)} 0) scale({num(SEAL)})">{seal}</g>')

defs = (blur_filter("soft", 2)
        + soft_gradient("parch", [(0, "@stoneLit"), (0.55, "@roadLit"), (1, "@roadMid")], x1=0, y1=0, x2=0.2, y2=1))
body = f'<g data-cell="0" data-anchor="0 0">{"".join(parts)}</g>'
print(svg((-W / 2 - TAIL - 10, -H / 2 - 10, W + 2 * TAIL + 20, H + 24), body, scale=2, defs=defs))
