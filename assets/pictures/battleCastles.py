"""The two castles of the battlefield: cell 0 the blue kingdom's, cell 1 the red
king's. Each is anchored at the middle of its footprint, where it stands on
the ground; its front wall's foot lies 7 units below the anchor and its
picture spans about 106 x 110 units, from 98 above the anchor to 12 below.

Blue: round turrets under tall cones, a keep with a steep pyramid roof, square
merlons, a round-arched gate and hanging banners with a golden tower.
Red: square turrets under low, wide roofs with iron spikes, forked merlons, a
pointed gate under a machicolated gatehouse, and hanging banners with a crown.
"""

import random

from _battleArt import (
    BLUE,
    RED,
    crenels,
    device,
    hanging_banner,
    line,
    ol,
    parapet,
    poly,
    pyramid_roof,
    round_turret,
    sheet,
    slit,
    square_turret,
    wall,
    window,
)
from svgart import Shadows, num

LW = 1.3  # the outline of large shapes
FRONT = 7.0  # the front wall's foot, below the anchor
BACK = -24.0  # the back wall's foot


def forked_merlons(x0: float, x1: float, y: float, h: float, count: int, lw: float) -> str:
    """The red king's merlons, each with a V cut into its top."""
    w = (x1 - x0) / (count * 2 - 1)
    parts = []
    for i in range(count):
        mx = x0 + i * 2 * w
        shape = [(mx, y + 0.5), (mx, y - h), (mx + w * 0.5, y - h * 0.55), (mx + w, y - h), (mx + w, y + 0.5)]
        parts.append(poly(shape, "@stoneMid", ol(lw)))
        parts.append(poly([(mx + 0.5, y), (mx + 0.5, y - h + 1), (mx + w * 0.35, y - h * 0.6),
                           (mx + w * 0.35, y)], "@stoneLit"))
    return "".join(parts)


def battlements(side: str, x0: float, x1: float, y: float, h: float, count: int, lw: float) -> str:
    if side == BLUE:
        return crenels(x0, x1, y, h, count, lw)
    return forked_merlons(x0, x1, y, h + 0.8, count, lw)


def walk(x0: float, x1: float, top: float, depth: float = 3.0) -> str:
    """The top of a wall seen from above: the walk behind its merlons."""
    return (f'<rect x="{num(x0)}" y="{num(top - depth)}" width="{num(x1 - x0)}" height="{num(depth)}" '
            f'fill="@stoneShade" {ol(LW * 0.7)}/>'
            f'<rect x="{num(x0 + 0.6)}" y="{num(top - depth + 0.5)}" width="{num(x1 - x0 - 1.2)}" height="1" '
            f'fill="@stoneDeep" opacity="0.5"/>')


def side_wall(side: str, front_x: float, back_x: float, rng: random.Random) -> str:
    """A wall running back from a front turret to a back turret: only its outer
    face shows, lit on the left side of the castle and shaded on the right."""
    top_front, top_back = FRONT - 27, BACK - 22
    face = [(front_x, top_front), (back_x, top_back), (back_x, BACK), (front_x, FRONT)]
    tone = "@stoneLit" if front_x < 0 else "@stoneShade"
    parts = [poly(face, tone, ol(LW))]
    # Merlons along the sloping top.
    for k in range(1, 4):
        t = k / 4
        mx = front_x + (back_x - front_x) * t
        my = top_front + (top_back - top_front) * t
        parts.append(f'<rect x="{num(mx - 1.6)}" y="{num(my - 3.6)}" width="3.2" height="4" fill="@stoneMid" '
                     f'{ol(LW * 0.7)}/>')
    return "".join(parts)


def gate(side: str, rng: random.Random) -> str:
    """The gatehouse in the middle of the front wall, with its doors shut."""
    gx0, gx1 = -13.0, 13.0
    gtop = FRONT - 40
    foot = FRONT + 1
    parts = [wall(gx0, gx1, gtop, foot, rng, LW, rows=6, shade_right=5)]
    if side == BLUE:
        parts.append(walk(gx0, gx1, gtop, 2.5))
        parts.append(crenels(gx0 - 0.5, gx1 + 0.5, gtop, 4, 5, LW * 0.8))
        arch = f"M-7.5,{num(foot)} V-5 A7.5,7.5 0 0 1 7.5,-5 V{num(foot)}Z"
        inner = f"M-6,{num(foot)} V-5 A6,6 0 0 1 6,-5 V{num(foot)}Z"
        parts.append(f'<path d="M-9.5,{num(foot)} V-5 A9.5,9.5 0 0 1 9.5,-5 V{num(foot)}Z" fill="@stoneLit" '
                     f'{ol(LW * 0.8)}/>')
    else:
        # A machicolated parapet on corbels, then a pointed arch.
        parts.append(parapet(gx0, gx1, gtop, 6, LW, height=4.5, drop=3))
        parts.append(forked_merlons(gx0 - 2, gx1 + 2, gtop - 4, 4.6, 5, LW * 0.8))
        arch = f"M-7.5,{num(foot)} V-4 Q-7.5,-11 0,-15.5 Q7.5,-11 7.5,-4 V{num(foot)}Z"
        inner = f"M-6,{num(foot)} V-4 Q-6,-10 0,-13.5 Q6,-10 6,-4 V{num(foot)}Z"
        parts.append(f'<path d="M-9.5,{num(foot)} V-4 Q-9.5,-12.5 0,-18 Q9.5,-12.5 9.5,-4 V{num(foot)}Z" '
                     f'fill="@stoneLit" {ol(LW * 0.8)}/>')
    parts.append(f'<path d="{arch}" fill="@stoneDeep" {ol(LW * 0.9)}/>')
    parts.append(f'<path d="{inner}" fill="@woodMid" {ol(0.8)}/>')
    parts.append(f'<clipPath id="doors{side}"><path d="{inner}"/></clipPath><g clip-path="url(#doors{side})">')
    for px in (-3.0, 3.0):
        parts.append(line(px, foot, px, -16, "@woodShade", 0.7))
    parts.append(f'<rect x="-6" y="-16" width="3" height="30" fill="@woodLit" opacity="0.55"/>')
    for by in (-7.0, 0.5, 5.5):
        parts.append(line(-6, by, 6, by, "@steelShade", 1.3, cap="butt"))
    # The portcullis, half raised, its teeth hanging over the doors.
    teeth = " ".join(f"M{num(tx)},-17 V{num(-10.5 if side == BLUE else -9.5)}" for tx in (-4.5, -1.5, 1.5, 4.5))
    parts.append(f'<path d="{teeth}" stroke="@outline" stroke-width="1.4"/>')
    parts.append(f'<path d="M-7,-12 H7" stroke="@outline" stroke-width="1.2"/>')
    parts.append("</g>")
    parts.append(line(0, foot - 0.3, 0, -9, "@outline", 0.8))
    parts.append('<circle cx="-1.6" cy="-2" r="0.8" fill="@gold"/><circle cx="1.6" cy="-2" r="0.8" fill="@gold"/>')
    # The side's arms above the gate.
    if side == BLUE:
        parts.append('<path d="M-4.2,-24 H4.2 V-20 Q4.2,-16 0,-14.5 Q-4.2,-16 -4.2,-20Z" fill="@bannerBlue" '
                     f'{ol(0.8)}/>')
        parts.append(device(BLUE, 0, -19.6, 0.72))
        parts.append(window(-7.5, -26.5, 2.6, 4.2, True, 0.7) + window(7.5, -26.5, 2.6, 4.2, True, 0.7))
    else:
        parts.append('<path d="M-4.4,-26 H4.4 L4.4,-21 L0,-16 L-4.4,-21Z" fill="@bannerRed" '
                     f'{ol(0.8)}/>')
        parts.append(device(RED, 0, -22, 0.7))
        parts.append(slit(-8, -25, 5) + slit(8, -25, 5))
    return "".join(parts)


def keep(side: str, rng: random.Random) -> str:
    """The keep behind the front wall; its roof ends low, under where the
    castle's bars hang, and flies no flag of its own."""
    kx0, kx1 = -16.0, 16.0
    ktop = -57.0 if side == BLUE else -55.0
    parts = [wall(kx0, kx1, ktop, -12, rng, LW, rows=7, shade_right=9)]
    if side == BLUE:
        parts.append(window(-7, ktop + 12, 3.6, 6) + window(5, ktop + 12, 3.6, 6))
        parts.append(window(-7, ktop + 27, 3.2, 5, False) + window(5, ktop + 27, 3.2, 5, False))
        parts.append(f'<rect x="{num(kx0 - 1.5)}" y="{num(ktop - 1)}" width="{num(kx1 - kx0 + 3)}" height="2.6" '
                     f'fill="@stoneLit" {ol(LW * 0.8)}/>')
        parts.append(pyramid_roof(kx0 - 2.5, kx1 + 2.5, ktop, 12, 17, BLUE, LW, spike=False))
        tip_y = ktop - 6 - 17
        # A gold finial and no flag: the castle's bars hang over the keep's
        # roof, and a pennant would poke up behind them.
        parts.append(line(0, tip_y + 1, 0, tip_y - 3, "@outline", 1.6) + line(0, tip_y + 1, 0, tip_y - 3, "@gold", 0.7))
        parts.append(f'<circle cx="0" cy="{num(tip_y - 3.6)}" r="1.6" fill="@gold" {ol(0.6)}/>')
    else:
        parts.append(window(-7, ktop + 14, 3.4, 5.5) + slit(5, ktop + 14, 6))
        parts.append(slit(-7, ktop + 28, 5) + slit(5, ktop + 28, 5))
        parts.append(parapet(kx0, kx1, ktop, 7, LW, height=4.5, drop=3))
        parts.append(pyramid_roof(kx0 - 3, kx1 + 3, ktop - 3.8, 12, 9, RED, LW))
        parts.append(forked_merlons(kx0 - 2, kx0 + 6, ktop - 3.8, 4.4, 2, LW * 0.8))
        parts.append(forked_merlons(kx1 - 6, kx1 + 2, ktop - 3.8, 4.4, 2, LW * 0.8))

    return "".join(parts)


def castle(side: str) -> str:
    rng = random.Random(41 if side == BLUE else 73)
    shadows = Shadows(f"castleShadow{side}", 2.4, 0.34)
    shadows.ellipse(7, 6, 56, 9)
    shadows.ellipse(14, 3, 40, 8)
    parts = [shadows.group()]
    # Back turrets and the back wall, half hidden by the keep.
    if side == BLUE:
        for bx in (-30.0, 30.0):
            parts.append(round_turret(bx, BACK, 8, 40, BLUE, rng, LW, roof=19))
    else:
        for bx in (-30.0, 30.0):
            parts.append(square_turret(bx, BACK, 14, 38, RED, rng, LW, roof=7, depth=7))
    parts.append(wall(-23, 23, BACK - 22, BACK, rng, LW, rows=3))
    parts.append(battlements(side, -23, 23, BACK - 22, 3.4, 7, LW * 0.7))
    parts.append(keep(side, rng))
    for front_x, back_x in ((-40.0, -30.0), (40.0, 30.0)):
        parts.append(side_wall(side, front_x, back_x, rng))
    # The front wall: its walk, its face with a batter of rough stones at its
    # foot, its merlons, and the banners either side of the gate.
    top = FRONT - 27
    parts.append(walk(-40, 40, top, 3))
    parts.append(wall(-40, 40, top, FRONT, rng, LW, rows=5))
    parts.append(f'<path d="M-40,{num(FRONT - 3)} H40 L41.5,{num(FRONT + 1.5)} H-41.5Z" fill="@stoneShade" {ol(LW)}/>')
    parts.append(f'<path d="M-39,{num(FRONT - 2)} H-10" stroke="@stoneMid" stroke-width="1" opacity="0.8"/>')
    parts.append(battlements(side, -38, 38, top, 3.6, 11, LW * 0.75))
    for bx in (-25.0, 25.0):
        parts.append(hanging_banner(side, bx, top + 2.5, 8.5, 16))
    parts.append(gate(side, rng))
    # Front turrets.
    for fx in (-40.0, 40.0):
        if side == BLUE:
            parts.append(round_turret(fx, FRONT + 2.5, 10.5, 36, BLUE, rng, LW, roof=25))
        else:
            parts.append(square_turret(fx, FRONT + 2.5, 19, 36, RED, rng, LW, roof=8, depth=9))
    return "".join(parts)


body = "\n".join(
    f'<g data-cell="{i}" data-anchor="0 0">{castle(side)}</g>' for i, side in enumerate((BLUE, RED))
)
defs = "".join(
    Shadows(f"castleShadow{side}", 2.4).defs() for side in (BLUE, RED)
)
print(sheet((-62, -110, 124, 128), body, scale=2, defs=defs))
