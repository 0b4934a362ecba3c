"""The route overlay of a battle: before the first tap the field is dimmed and
both sides' roads are drawn on it as arrows, blue for the player's, red for
the red king's, the knights' broad and the archers' narrow, the worker's
errands a trail of bright steps. Painted from the same level data as the ground, so an arrow
lies on its road.

Two cells: 0 the dim with the arrows over the whole backdrop (anchored on
the stage's top-left corner), 1 the plate on which the game writes the
level's name and that a tap begins (anchored on its middle, which stands
where the level's roads leave room for it).
"""

from __future__ import annotations

import math

from _levelGround import HEIGHT, LEFT, WIDTH, ground_line, load, thin
from svgart import num, outline_attrs, svg

PLATE_H = 76
# Where each level's plate stands (its middle) and how wide it is: clear of the
# castles with their flags, the bars, the sites and the roads, so that nothing
# the arrows show hides under it. Where the castles stand close it is narrower.
# The game writes the plate's texts at the same places (src/library/level_art.cpp).
PLATES = {1: (301, 131, 300), 2: (186, 316, 300), 3: (306, 51, 300), 4: (321, 81, 300),
          5: (181, 241, 300), 6: (294, 48, 228), 7: (421, 276, 300), 8: (356, 86, 300),
          9: (196, 66, 300), 10: (298, 48, 232)}

# The castles' footprints: an arrow starts where its road leaves the gate.
CASTLE_FOOT = (-6, -10, 66, 34)


def outside_castles(line, data):
    boxes = [(c[0] + CASTLE_FOOT[0], c[1] + CASTLE_FOOT[1], c[0] + CASTLE_FOOT[2], c[1] + CASTLE_FOOT[3])
             for c in (data["redCastle"], data["blueCastle"])]

    def inside(p):
        return any(b[0] <= p[0] <= b[2] and b[1] <= p[1] <= b[3] for b in boxes)

    start = 0
    while start < len(line) - 2 and inside(line[start]):
        start += 1
    return line[start:]


def route_lines(data):
    out = []
    for route in data["routes"].values():
        line = ground_line(route)
        style = route["kind"]
        if style == "errand":
            # Only the way out: the way home runs back over it.
            line = line[: max(2, len(line) // 2 + 1)]
        if style == "knight":
            # The two sides' knights share their road: draw them side by side.
            lean = -3.5 if route.get("side") == "blue" else 3.5
            line = [(x + lean, y + lean) for x, y in line]
        line = thin(line, 2)
        if style != "errand":
            line = outside_castles(line, data)
        if len(line) >= 2:
            out.append((line, style, route.get("side", "blue")))
    return out


def along(line, gap, offset=0.0):
    """Points every `gap` units along a line, with the way it heads there."""
    out = []
    walked = 0.0
    for a, b in zip(line, line[1:]):
        length = math.dist(a, b)
        if length == 0:
            continue
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        s = (offset - walked) % gap
        while s < length:
            out.append((a[0] + ux * s, a[1] + uy * s, ux, uy))
            s += gap
        walked += length
    return out


def head(x, y, ux, uy, size, colour, outline=1.8):
    nx, ny = -uy, ux
    tip = (x + ux * size * 0.7, y + uy * size * 0.7)
    back = (x - ux * size * 0.25, y - uy * size * 0.25)
    left = (x - ux * size * 0.6 + nx * size * 0.75, y - uy * size * 0.6 + ny * size * 0.75)
    right = (x - ux * size * 0.6 - nx * size * 0.75, y - uy * size * 0.6 - ny * size * 0.75)
    return (f'<path d="M{num(left[0])},{num(left[1])} L{num(tip[0])},{num(tip[1])} '
            f'L{num(right[0])},{num(right[1])} L{num(back[0])},{num(back[1])}Z" fill="{colour}" '
            f'{outline_attrs(outline)}/>')


def arrow(line, style, side):
    colour = {"blue": "@bannerBlueLit", "red": "@bannerRedLit"}[side]
    if style == "errand":
        # The worker's way to the pickup: a trail of bright steps with a head.
        parts = []
        steps = along(line, 9, 4)
        for x, y, ux, uy in steps[:-1]:
            parts.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="2.8" fill="@flowerYellow" {outline_attrs(1.3)}/>')
        a, b = line[-2], line[-1]
        length = math.dist(a, b) or 1
        parts.append(head(b[0], b[1], (b[0] - a[0]) / length, (b[1] - a[1]) / length, 12, "@flowerYellow", 1.5))
        return "".join(parts)
    width = {"knight": 8.0, "archer": 5.0}[style]
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
    parts = [
        f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(width + 3.6)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    # A lighter line down the middle, and chevrons along the way.
    parts.append(f'<path d="{d}" fill="none" stroke="@cloudLit" stroke-width="{num(width * 0.25)}" '
                 f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
    gap = 64 if style == "knight" else 52
    heads = [(x, y, ux, uy, 0.75) for x, y, ux, uy in along(line, gap, gap * 0.6)]
    heads = [h for h in heads if math.dist(h[:2], line[-1]) > gap * 0.5]
    a, b = line[-2], line[-1]
    length = math.dist(a, b) or 1
    heads.append((b[0], b[1], (b[0] - a[0]) / length, (b[1] - a[1]) / length, 1.25))
    for x, y, ux, uy, k in heads:
        parts.append(head(x, y, ux, uy, (width * 1.7 + 6) * k, colour))
    return "".join(parts)


def paint(level: int) -> None:
    data = load(level)
    lines = route_lines(data)
    # The worker's errands first, then the archers, then the knights on top.
    order = {"errand": 0, "archer": 1, "knight": 2}
    lines.sort(key=lambda l: order[l[1]])
    routes = "".join(arrow(*l) for l in lines)
    dim = f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@night" opacity="0.45"/>'
    cell0 = f'<g data-cell="0" data-anchor="0 0">{dim}{routes}</g>'
    cx, cy, w = PLATES[level]
    h = PLATE_H
    plate = (
        f'<g data-cell="1" data-anchor="{cx} {cy}">'
        f'<rect x="{num(cx - w / 2 + 3)}" y="{num(cy - h / 2 + 4)}" width="{w}" height="{h}" rx="12" '
        f'fill="@shadow" opacity="0.4"/>'
        f'<rect x="{num(cx - w / 2)}" y="{num(cy - h / 2)}" width="{w}" height="{h}" rx="12" '
        f'fill="@woodMid" {outline_attrs(2)}/>'
        f'<rect x="{num(cx - w / 2 + 6)}" y="{num(cy - h / 2 + 6)}" width="{w - 12}" height="{h - 12}" '
        f'rx="8" fill="@dustLit" stroke="@woodShade" stroke-width="1.5"/>'
        + "".join(f'<circle cx="{num(cx + sx * (w / 2 - 3.5))}" cy="{num(cy)}" r="2.2" fill="@goldShade" '
                  f'{outline_attrs(0.8)}/>' for sx in (-1, 1))
        + f'</g>'
    )
    print(svg((LEFT, 0, WIDTH, HEIGHT), cell0 + plate, scale=2))
