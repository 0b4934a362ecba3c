"""The towers of the battlefield, each anchored at the middle of the round
footing it stands on; the footing's front edge is 12 units below the anchor
and every cell fits within 26 units either side of it.

Cells:
  0  the blue kingdom's tower: a round drum under a tall slate cone
  1  the red king's tower: a square block under a low, wide roof with a spike
  2  a ruin: a broken stump of either, with fallen stones (it belongs to nobody)
  3-6   a blue tower being built, stages 1 to 4
  7-10  a red tower being built, stages 1 to 4

A tower being built stands in scaffolding that rises with it: the first
courses on the footing, then half its walls, then all of them, then the roof's
frame being covered. The side's flag flies from the scaffolding's top pole.
"""

import math
import random

from _battleArt import (
    BLUE,
    RED,
    beam,
    cone_roof,
    courses,
    cylinder,
    line,
    ol,
    pennant,
    poly,
    pyramid_roof,
    roof_tones,
    slit,
    stone,
    wall,
    window,
)
from svgart import Shadows, num, svg

LW = 1.3
STAGES = 4
R = 13.0  # the blue drum's radius
SQUARE = 26.0  # the red block's width
BODY = 36.0  # the walls' full height above the footing
RY = 0.36  # how flat a circle on the ground looks from above


def footing(rng: random.Random) -> str:
    """The round stone footing: its top is an ellipse around the anchor, its
    front face 5 units high."""
    rx, ry, h = 21.0, 21.0 * RY, 5.0
    side = (f"M{num(-rx)},0 V{num(h)} A{num(rx)},{num(ry)} 0 0 0 {num(rx)},{num(h)} V0 "
            f"A{num(rx)},{num(ry)} 0 0 1 {num(-rx)},0Z")
    parts = [
        f'<path d="{side}" fill="@stoneShade" {ol(LW)}/>',
        f'<path d="M{num(-rx + 0.6)},0.5 V{num(h)} A{num(rx)},{num(ry)} 0 0 0 {num(-rx * 0.3)},'
        f'{num(h + ry * 0.95)} V{num(ry * 0.95)} A{num(rx)},{num(ry)} 0 0 1 {num(-rx + 0.6)},0.5Z" fill="@stoneMid"/>',
    ]
    d = []
    for k in range(9):
        a = math.pi * (0.06 + k * 0.11 + rng.uniform(-0.02, 0.02))
        jx = -math.cos(a) * rx
        jy = math.sin(a) * ry
        d.append(f"M{num(jx)},{num(jy + 0.4)} V{num(jy + h - 0.4)}")
    parts.append(f'<path d="{" ".join(d)}" stroke="@stoneDeep" stroke-width="0.6" opacity="0.7"/>')
    parts.append(f'<path d="{side}" fill="none" {ol(LW)}/>')
    parts.append(f'<ellipse cx="0" cy="0" rx="{num(rx)}" ry="{num(ry)}" fill="@stoneLit" {ol(LW)}/>')
    parts.append(f'<ellipse cx="1" cy="0.6" rx="{num(rx - 4)}" ry="{num(ry - 1.6)}" fill="none" '
                 f'stroke="@stoneMid" stroke-width="0.8"/>')
    return "".join(parts)


def shadow_group(fid: str, tall: float) -> str:
    s = Shadows(fid, 2.0, 0.34)
    s.ellipse(4, 7, 25, 8)
    if tall > 0:
        s.ellipse(10, 4, 12 + tall * 0.12, 6)
    return s.group()


def drum_top(top: float, r: float) -> str:
    """The wall-walk at the top of a round drum, seen from above, with merlons."""
    e = r * RY
    parts = [f'<ellipse cx="0" cy="{num(top)}" rx="{num(r + 1.2)}" ry="{num(e + 0.6)}" fill="@stoneShade" {ol(LW)}/>',
             f'<ellipse cx="0.6" cy="{num(top + 0.4)}" rx="{num(r - 2)}" ry="{num(e - 1)}" fill="@stoneDeep"/>']
    for k in range(7):
        a = math.pi * (0.08 + k * 0.14)
        mx = -math.cos(a) * (r + 0.4)
        my = top + math.sin(a) * e
        parts.append(f'<rect x="{num(mx - 1.5)}" y="{num(my - 3.2)}" width="3" height="3.6" fill="@stoneMid" '
                     f'{ol(LW * 0.6)}/>')
        parts.append(f'<rect x="{num(mx - 1)}" y="{num(my - 2.7)}" width="1" height="3" fill="@stoneLit"/>')
    return "".join(parts)


def blue_tower(rng: random.Random, height: float = BODY, roof: bool = True) -> str:
    top = -height
    parts = [cylinder(0, 0, R, height, rng, LW, RY)]
    if height >= BODY:
        parts.append(window(-2.5, top + 11, 3.4, 5.5))
        parts.append(slit(3, top + 25, 5))
        parts.append(f'<path d="M-4.5,{num(R * RY + 0.2)} V-4 a4.5,4.5 0 0 1 9,0 V{num(R * RY + 0.2)}Z" '
                     f'fill="@woodMid" {ol(0.9)}/>')
        parts.append(line(0, R * RY, 0, -7.5, "@woodShade", 0.7))
        parts.append(f'<path d="M{num(-R - 1)},{num(top - 0.4)} V{num(top + 2.2)} A{num(R + 1)},{num((R + 1) * RY)} '
                     f'0 0 0 {num(R + 1)},{num(top + 2.2)} V{num(top - 0.4)}Z" fill="@stoneLit" {ol(LW * 0.8)}/>')
    if roof:
        parts.append(cone_roof(0, top, R + 2.5, 24, BLUE, LW, RY))
        parts.append(pennant(BLUE, 0, top - 24 + 0.5, 0.8, 0.1))
    return "".join(parts)


def red_block(rng: random.Random, height: float, lw: float = LW) -> str:
    """The red tower's square body, its front face's foot on the footing."""
    x0, x1 = -SQUARE / 2, SQUARE / 2
    base = 5.0
    return wall(x0, x1, base - height, base, rng, lw, rows=max(1, int(height / 6)), shade_right=8)


def red_tower(rng: random.Random) -> str:
    base = 5.0
    top = base - BODY
    x0, x1 = -SQUARE / 2, SQUARE / 2
    parts = [red_block(rng, BODY)]
    parts.append(window(-4, top + 12, 3.4, 5.5) + slit(5, top + 12, 5.5) + slit(-4, top + 25, 5))
    parts.append(f'<path d="M-4.5,{num(base + 0.2)} V-1 L0,-6 L4.5,-1 V{num(base + 0.2)}Z" fill="@woodMid" {ol(0.9)}/>')
    parts.append(line(0, base, 0, -5.5, "@woodShade", 0.7))
    # Overhanging battlements on corbels, then the low roof.
    bx0, bx1 = x0 - 2, x1 + 2
    for k in range(6):
        kx = bx0 + 1.2 + k * (bx1 - bx0 - 2.4) / 5
        parts.append(f'<path d="M{num(kx - 1.1)},{num(top - 0.5)} L{num(kx - 0.5)},{num(top + 2.6)} '
                     f'L{num(kx + 0.5)},{num(top + 2.6)} L{num(kx + 1.1)},{num(top - 0.5)}Z" fill="@stoneShade" '
                     f'{ol(LW * 0.45)}/>')
    parts.append(f'<rect x="{num(bx0)}" y="{num(top - 4)}" width="{num(bx1 - bx0)}" height="4.2" fill="@stoneMid" '
                 f'{ol(LW * 0.8)}/>')
    parts.append(f'<rect x="{num(bx0 + 0.6)}" y="{num(top - 3.4)}" width="{num(bx1 - bx0 - 1.2)}" height="1.1" '
                 f'fill="@stoneLit"/>')
    parts.append(pyramid_roof(bx0 - 1, bx1 + 1, top - 3.8, 12, 10, RED, LW))
    parts.append(pennant(RED, 0, top - 3.8 - 6 - 10 - 4.5, 0.8, 0.1))
    return "".join(parts)


def rubble(rng: random.Random, count: int, spread: float, y0: float = 2.0) -> str:
    parts = []
    for _ in range(count):
        a = rng.uniform(0.1, math.pi - 0.1)
        d = rng.uniform(0.75, 1.0) * spread
        parts.append(stone(-math.cos(a) * d, y0 + math.sin(a) * d * RY + rng.uniform(0, 3),
                           rng.uniform(1.4, 2.6), rng))
    return "".join(parts)


def ruin(rng: random.Random) -> str:
    """A stump of wall with a jagged top, a soot mark and fallen stones."""
    top = [(-13, -10), (-10, -17), (-6.5, -14), (-3, -23), (1, -18), (4.5, -21), (8, -12), (10.5, -15), (13, -9)]
    e = R * RY
    outline = "M-13,0 " + " ".join(f"L{num(a)},{num(b)}" for a, b in top) + f" L13,0 A13,{num(e)} 0 0 1 -13,0Z"
    parts = [f'<path d="{outline}" fill="@stoneMid"/>',
             f'<clipPath id="ruinBody"><path d="{outline}"/></clipPath><g clip-path="url(#ruinBody)">',
             f'<rect x="-13" y="-30" width="9" height="40" fill="@stoneLit"/>',
             f'<rect x="5" y="-30" width="8" height="40" fill="@stoneShade"/>',
             courses(-13, 13, -24, 4, 5, rng, "@stoneDeep"),
             # Soot where the roof burned.
             '<path d="M-6,-14 Q-2,-20 3,-17 Q7,-14 9,-12 L9,-6 Q2,-9 -6,-8Z" fill="@shadow" opacity="0.35"/>',
             "</g>",
             f'<path d="{outline}" fill="none" {ol(LW)}/>',
             # The broken inside of the wall, seen over its edge.
             '<path d="M-10,-17 L-6.5,-14 L-3,-23 L-1.5,-20 L-5.5,-12.5 L-9.5,-14.5Z" fill="@stoneDeep" '
             f'{ol(LW * 0.6)}/>',
             '<path d="M1,-18 L4.5,-21 L6,-18 L2.5,-15.5Z" fill="@stoneDeep" '
             f'{ol(LW * 0.5)}/>',
             '<path d="M-8,-4 l3,-2 l2,1.5 M4,-9 l3,1 l1,-2" fill="none" stroke="@stoneDeep" stroke-width="0.8"/>']
    # A charred beam leaning on the stump and the fallen stones around it.
    parts.append(beam(8, 6, 16, -8, 2.2, "@trunkShade", "@woodShade"))
    parts.append(rubble(rng, 10, 17))
    return "".join(parts)


def scaffold(stage: int, height: float, side: str, back: bool) -> str:
    """The scaffolding around a tower under way: the back poles (drawn behind
    the walls) or the front ones with the platforms, ladder and the side's
    flag. It reaches a little above the walls built so far."""
    reach = min(BODY + 10, height + 9)
    wood = "@woodMid"
    parts = []
    if back:
        for x in (-14.0, 14.0):
            parts.append(beam(x, -5, x, -5 - reach - 2, 1.6, "@woodShade", "@woodMid"))
        return "".join(parts)
    poles = (-19.0, 19.0)
    for x in poles:
        parts.append(beam(x, 6, x, 6 - reach, 2.0, wood))
    levels = [6 - reach * k / 3 for k in range(1, 4)] if reach > 20 else [6 - reach * 0.6]
    for k, y in enumerate(levels):
        # A plank platform: its top in the light, its edge in shade.
        parts.append(f'<rect x="-22" y="{num(y - 1.6)}" width="44" height="2.6" rx="0.6" fill="@woodLit" {ol(0.8)}/>')
        parts.append(line(-21.5, y + 0.5, 21.5, y + 0.5, "@woodShade", 0.8, cap="butt"))
        if k + 1 < len(levels):
            parts.append(line(-19, y, 19, levels[k + 1] + 1, "@woodShade", 1.1))
    # The ladder up the left pole.
    lx = -24.0
    ltop = levels[-1] - 1
    parts.append(beam(lx, 7, lx + 1.5, ltop, 1.0, "@woodLit") + beam(lx + 4, 7, lx + 5.5, ltop, 1.0, "@woodLit"))
    rungs = " ".join(f"M{num(lx + 0.2 + (ltop - 7) * 0 + 1.5 * t)},{num(7 + (ltop - 7) * t)} "
                     f"H{num(lx + 4 + 1.5 * t)}" for t in [i / 7 for i in range(1, 7)])
    parts.append(f'<path d="{rungs}" stroke="@woodShade" stroke-width="0.9"/>')
    # The side's flag on the right pole.
    parts.append(pennant(side, 19, 6 - reach + 0.5, 0.65, 0.2))
    if stage < STAGES:
        # A bucket of mortar on the top platform.
        by = levels[-1] - 1.6
        parts.append(f'<path d="M6,{num(by)} l0.8,-4 h4.4 l0.8,4Z" fill="@woodShade" {ol(0.7)}/>')
        parts.append(f'<ellipse cx="9" cy="{num(by - 4)}" rx="2.2" ry="0.7" fill="@stoneLit"/>')
    return "".join(parts)


def roof_frame(side: str, top: float, covered: float) -> str:
    """The roof's rafters over a finished wall, covered from the eave up to
    the fraction `covered`."""
    lit, mid, shade = roof_tones(side)
    parts = []
    if side == BLUE:
        r, h = R + 2.5, 24.0
        apex = (0.0, top - h)
        tiles = cone_roof(0, top, r, h, BLUE, LW, RY)
        cut_y = top - h * covered
        parts.append(f'<clipPath id="tiles{side}"><rect x="-30" y="{num(cut_y)}" width="60" height="40"/></clipPath>'
                     f'<g clip-path="url(#tiles{side})">{tiles}</g>')
        for k in range(-2, 3):
            fx = k * r / 2.2
            parts.append(beam(apex[0], apex[1], fx, top + (r * RY) * (1 - (fx / r) ** 2) ** 0.5, 1.2,
                              "@woodMid", "@woodLit"))
    else:
        x0, x1 = -SQUARE / 2 - 3, SQUARE / 2 + 3
        eave = top - 3.8
        apex_y = eave - 6 - 10
        tiles = pyramid_roof(x0, x1, eave, 12, 10, RED, LW, spike=False)
        cut_y = eave - (eave - apex_y) * covered
        parts.append(f'<clipPath id="tiles{side}"><rect x="-30" y="{num(cut_y)}" width="60" height="40"/></clipPath>'
                     f'<g clip-path="url(#tiles{side})">{tiles}</g>')
        for fx in (x0, (x0 + 0.0) / 2, 0.0, x1 / 2, x1):
            parts.append(beam(0, apex_y, fx, eave, 1.2, "@woodMid", "@woodLit"))
    return "".join(parts)


def building(side: str, stage: int) -> str:
    """A tower of `side` at building stage 1 to 4."""
    rng = random.Random(stage * 17 + (0 if side == BLUE else 5))
    heights = {1: 6.0, 2: BODY * 0.5, 3: BODY, 4: BODY}
    height = heights[stage]
    parts = [shadow_group(f"buildShadow{side}{stage}", height), footing(rng)]
    parts.append(scaffold(stage, height, side, back=True))
    if side == BLUE:
        parts.append(cylinder(0, 0, R, height, rng, LW, RY))
        if stage < 3:
            # The unfinished top course: stones laid on the wall-walk.
            e = R * RY
            parts.append(f'<ellipse cx="0" cy="{num(-height)}" rx="{num(R)}" ry="{num(e)}" fill="@stoneShade" {ol(LW)}/>')
            parts.append(f'<ellipse cx="0.6" cy="{num(-height + 0.3)}" rx="{num(R - 3)}" ry="{num(e - 1.2)}" '
                         f'fill="@stoneDeep"/>')
        else:
            parts.append(drum_top(-height, R) if stage == 3 else "")
            parts.append(slit(3, -height + 25, 5))
        if stage == 4:
            parts.append(f'<path d="M{num(-R - 1)},{num(-height - 0.4)} V{num(-height + 2.2)} A{num(R + 1)},'
                         f'{num((R + 1) * RY)} 0 0 0 {num(R + 1)},{num(-height + 2.2)} V{num(-height - 0.4)}Z" '
                         f'fill="@stoneLit" {ol(LW * 0.8)}/>')
            parts.append(roof_frame(BLUE, -height, 0.55))
    else:
        parts.append(red_block(rng, height))
        top = 5 - height
        parts.append(f'<rect x="{num(-SQUARE / 2)}" y="{num(top - 3)}" width="{SQUARE}" height="3" fill="@stoneShade" '
                     f'{ol(LW * 0.8)}/>')
        if stage >= 3:
            parts.append(slit(5, top + 12, 5.5) + slit(-4, top + 25, 5))
        if stage == 4:
            parts.append(f'<rect x="{num(-SQUARE / 2 - 2)}" y="{num(top - 4)}" width="{SQUARE + 4}" height="4.2" '
                         f'fill="@stoneMid" {ol(LW * 0.8)}/>')
            parts.append(roof_frame(RED, top, 0.5))
    # New stones waiting at the foot.
    parts.append(stone(-14, 10, 2.2, rng) + stone(-10.5, 11.5, 1.8, rng) + stone(15, 10.5, 2, rng))
    parts.append(scaffold(stage, height if side == BLUE else height - 5, side, back=False))
    return "".join(parts)


def tower(kind: str) -> str:
    rng = random.Random({"blue": 3, "red": 8, "ruin": 11}[kind])
    parts = [shadow_group(f"towerShadow{kind}", 40 if kind != "ruin" else 10), footing(rng)]
    if kind == BLUE:
        parts.append(blue_tower(rng))
    elif kind == RED:
        parts.append(red_tower(rng))
    else:
        parts.append(ruin(rng))
    return "".join(parts)


cells = [tower(BLUE), tower(RED), tower("ruin")]
for side in (BLUE, RED):
    for stage in range(1, STAGES + 1):
        cells.append(building(side, stage))
defs = "".join(Shadows(f"towerShadow{k}", 2.0).defs() for k in ("blue", "red", "ruin"))
defs += "".join(Shadows(f"buildShadow{s}{k}", 2.0).defs() for s in (BLUE, RED) for k in range(1, STAGES + 1))
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-32, -84, 64, 104), body, scale=2, defs=defs))
