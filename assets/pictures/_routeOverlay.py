"""The route overlay of a battle: before the first tap the field is dimmed and
both sides' roads are drawn on it as arrows, blue for the player's, red for
the red king's, the knights' broad and the archers' narrow, the worker's
errands dotted. Painted from the same level data as the ground, so an arrow
lies on its road.

Two cells: 0 the dim with the arrows over the whole backdrop (anchored on
the stage's top-left corner), 1 the plate on which the game writes the
level's name and that a tap begins (anchored on its middle).
"""

from __future__ import annotations

import math

from _levelGround import HEIGHT, LEFT, WIDTH, ground_line, load, thin
from svgart import num, outline_attrs, svg

PLATE_W, PLATE_H = 300, 74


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
            lean = -2.5 if route.get("side") == "blue" else 2.5
            line = [(x + lean, y + lean) for x, y in line]
        line = thin(line, 2)
        if len(line) >= 2:
            out.append((line, style, route.get("side", "blue")))
    return out


def arrow(line, style, side):
    colour = {"blue": "@bannerBlueLit", "red": "@bannerRedLit"}[side]
    if style == "errand":
        colour = "@flowerYellow"
    width = {"knight": 5.0, "archer": 3.2, "errand": 2.6}[style]
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
    dash = ' stroke-dasharray="2 5"' if style == "errand" else ""
    parts = [
        f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(width + 2.6)}" '
        f'stroke-linecap="round" stroke-linejoin="round"{dash}/>',
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round"{dash}/>',
    ]
    # Chevrons along the way, and a head at the end.
    walked = 0.0
    gap = 46 if style == "knight" else 38
    heads = []
    for a, b in zip(line, line[1:]):
        length = math.dist(a, b)
        if length == 0:
            continue
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        s = gap - walked % gap
        while s < length:
            heads.append((a[0] + ux * s, a[1] + uy * s, ux, uy, 0.7))
            s += gap
        walked += length
    a, b = line[-2], line[-1]
    length = math.dist(a, b) or 1
    heads.append((b[0], b[1], (b[0] - a[0]) / length, (b[1] - a[1]) / length, 1.3))
    for x, y, ux, uy, k in heads:
        size = (width * 1.6 + 4) * k
        nx, ny = -uy, ux
        tip = (x + ux * size * 0.6, y + uy * size * 0.6)
        left = (x - ux * size * 0.6 + nx * size * 0.7, y - uy * size * 0.6 + ny * size * 0.7)
        right = (x - ux * size * 0.6 - nx * size * 0.7, y - uy * size * 0.6 - ny * size * 0.7)
        parts.append(f'<path d="M{num(left[0])},{num(left[1])} L{num(tip[0])},{num(tip[1])} '
                     f'L{num(right[0])},{num(right[1])}Z" fill="{colour}" {outline_attrs(1.4)}/>')
    return "".join(parts)


def paint(level: int) -> None:
    data = load(level)
    lines = route_lines(data)
    # The worker's errands first, then the archers, then the knights on top.
    order = {"errand": 0, "archer": 1, "knight": 2}
    lines.sort(key=lambda l: order[l[1]])
    routes = "".join(arrow(*l) for l in lines)
    dim = f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@night" opacity="0.42"/>'
    cell0 = f'<g data-cell="0" data-anchor="0 0">{dim}{routes}</g>'
    w, h = PLATE_W, PLATE_H
    plate = (
        f'<g data-cell="1" data-anchor="320 240">'
        f'<rect x="{num(320 - w / 2 + 3)}" y="{num(240 - h / 2 + 4)}" width="{w}" height="{h}" rx="12" '
        f'fill="@shadow" opacity="0.35"/>'
        f'<rect x="{num(320 - w / 2)}" y="{num(240 - h / 2)}" width="{w}" height="{h}" rx="12" '
        f'fill="@woodMid" {outline_attrs(2)}/>'
        f'<rect x="{num(320 - w / 2 + 6)}" y="{num(240 - h / 2 + 6)}" width="{w - 12}" height="{h - 12}" '
        f'rx="8" fill="@dustLit" stroke="@woodShade" stroke-width="1.5"/>'
        f'</g>'
    )
    print(svg((LEFT, 0, WIDTH, HEIGHT), cell0 + plate, scale=2))
