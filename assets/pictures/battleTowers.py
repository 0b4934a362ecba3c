"""The towers of the battlefield, each anchored at the middle of the round
footing it stands on; the footing's front edge is 12 units below the anchor
and every cell fits within 26 units either side of it.

Cells:
  0  the blue kingdom's tower: a round drum under a tall slate cone
  1  the red king's tower: a square block under a low, wide roof with a spike
  2  a ruin: a broken stump of either, with fallen stones (it belongs to nobody)
  3-6   a blue tower being built, stages 1 to 4
  7-10  a red tower being built, stages 1 to 4
  11-18 the same eight in scaffolding one step taller, 19-26 two steps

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
    block,
    cone_roof,
    courses,
    cylinder,
    line,
    ol,
    parapet,
    pennant,
    pyramid_roof,
    roof_tones,
    sheet,
    slit,
    stone,
    wall,
    window,
)
from svgart import Shadows, num

LW = 1.3
STAGES = 4
R = 13.0  # the blue drum's radius
SQUARE = 26.0  # the red block's width
BODY = 36.0  # the walls' full height above the footing
RY = 0.36  # how flat a circle on the ground looks from above
# The top of the scaffolding's poles: a tower going up stands in a frame as
# tall as the finished tower, its flag where the roof's pennant will fly. A
# site whose build bar hangs higher has its frame a step or two taller, so
# that the bar always rests just over the flag.
POLE_TOP = -62.0
POLE_STEP = 8.0
REACHES = 3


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
    parts.append(parapet(x0, x1, top, 6, LW))
    bx0, bx1 = x0 - 2, x1 + 2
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
    """A broken drum: its left side still stands high, a breach gapes in its
    front, the soot-stained inside of its back wall shows through, and fallen
    blocks and stones lie around it in the grass."""
    e = R * RY
    back_top = [(-12.5, -27), (-8, -31), (-3, -27.5), (2, -30.5), (6.5, -25), (10, -26.5), (13, -21)]
    back = ("M" + " L".join(f"{num(a)},{num(b)}" for a, b in back_top) + f" L13,-6 L-13,-6Z")
    front_top = [(-13, -25), (-10, -28.5), (-7.5, -23), (-5.5, -14), (-3, -8), (0.5, -6.5), (3, -11),
                 (5.5, -16), (8, -14), (10.5, -19), (13, -15)]
    front = ("M-13,0 " + " ".join(f"L{num(a)},{num(b)}" for a, b in front_top)
             + f" L13,0 A13,{num(e)} 0 0 1 -13,0Z")
    parts = [
        # The inside of the back wall, in shadow and stained by the fire.
        f'<path d="{back}" fill="@stoneShade" {ol(LW)}/>',
        f'<clipPath id="ruinBack"><path d="{back}"/></clipPath><g clip-path="url(#ruinBack)">',
        courses(-13, 13, -31, -6, 5, rng, "@stoneDeep"),
        '<path d="M-10,-6 Q-6,-24 0,-22 Q6,-20 10,-8Z" fill="@shadow" opacity="0.35"/>',
        "</g>",
        f'<path d="M{" L".join(f"{num(a)},{num(b + 0.9)}" for a, b in back_top)}" fill="none" '
        f'stroke="@stoneLit" stroke-width="1.1" opacity="0.8"/>',
        # The front wall that still stands.
        f'<path d="{front}" fill="@stoneMid"/>',
        f'<clipPath id="ruinFront"><path d="{front}"/></clipPath><g clip-path="url(#ruinFront)">',
        f'<rect x="-13" y="-30" width="8.5" height="40" fill="@stoneLit"/>',
        f'<rect x="5.5" y="-30" width="7.5" height="40" fill="@stoneShade"/>',
        courses(-13, 13, -29, 4, 6, rng, "@stoneDeep"),
        '<path d="M-6,-12 Q-2,-4 3,-9 L4,-3 Q-1,1 -6,-4Z" fill="@shadow" opacity="0.3"/>',
        "</g>",
        f'<path d="{front}" fill="none" {ol(LW)}/>',
        # The top of the broken wall, lit where it faces the sky.
        f'<path d="M{" L".join(f"{num(a + 0.4)},{num(b + 1)}" for a, b in front_top[:5])}" fill="none" '
        f'stroke="@stoneLit" stroke-width="1.2" stroke-linecap="round"/>',
        '<path d="M-9,-17 l3,1.5 l1,3 M7,-9 l2.5,-1 l1.5,2" fill="none" stroke="@stoneDeep" stroke-width="0.8"/>',
        slit(-9, -15, 5),
    ]
    # A charred beam leaning on the breach, fallen blocks, stones and weeds.
    parts.append(beam(11, 8, 17, -7, 2.0, "@trunkShade", "@woodShade"))
    parts.append(block(8, 7.5, 6, 3.2) + block(-21, 6, 5, 3))
    parts.append(rubble(rng, 9, 18))
    weeds = []
    for x, y in ((-17, 9), (15, 12), (-4, 12.5), (19, 6)):
        weeds.append(f"M{num(x)},{num(y)} l-1.2,-3.4 M{num(x + 0.8)},{num(y)} l0.4,-4 M{num(x + 1.6)},{num(y)} l1.6,-3")
    parts.append(f'<path d="{" ".join(weeds)}" stroke="@grassDeep" stroke-width="0.9" stroke-linecap="round" '
                 f'fill="none"/>')
    return "".join(parts)


def scaffold(stage: int, height: float, side: str, back: bool, reach: int = 0) -> str:
    """The scaffolding around a tower under way, as tall as the finished tower
    from the first course on: the back poles (drawn behind the walls) or the
    front ones with their ledgers and cross braces, a plank walk on the left
    at the course being laid, the ladder up to it, a gin wheel at the top of
    the right pole with its rope down to a block, and the side's flag on the
    left pole's top."""
    top = POLE_TOP - POLE_STEP * reach
    parts = []
    if back:
        for x in (-14.0, 14.0):
            parts.append(beam(x, -5, x, top + 2, 1.6, "@woodShade", "@woodMid"))
        parts.append(line(-14, top + 8, 14, top + 8, "@outline", 1.8) + line(-14, top + 8, 14, top + 8,
                                                                             "@woodShade", 0.7))
        return "".join(parts)
    for x in (-19.0, 19.0):
        parts.append(beam(x, 7, x, top, 2.0))
    # Ledgers tied across the front every storey, from the footing up to
    # the poles' tops, and a brace across each storey.
    storeys = 5 + reach // 2
    rows = [6 + (top + 4 - 6) * k / storeys for k in range(1, storeys + 1)]
    lower = 6.5
    for k, y in enumerate(rows):
        parts.append(line(-20.5, y + 1.5, 20.5, y + 1.5, "@outline", 2.2))
        parts.append(line(-20.5, y + 1.5, 20.5, y + 1.5, "@woodMid", 0.9))
        if lower < 6 - height - 8 or k == storeys - 1:
            # Braced only where no wall stands behind yet, so that the new
            # stonework stays in sight.
            a, b = (-19, 19) if k % 2 == 0 else (19, -19)
            parts.append(line(a, y + 1.5, b, lower, "@outline", 1.8)
                         + line(a, y + 1.5, b, lower, "@woodShade", 0.7))
        lower = y + 1.5
    # The walk of planks at the course being laid, or at the eaves.
    work_y = min(6 - height - 1, rows[0]) if stage < STAGES else rows[2]
    walk = min(rows, key=lambda y: abs(y - work_y))
    for y in {rows[0], walk}:
        parts.append(f'<rect x="-23" y="{num(y - 1.2)}" width="17" height="2.4" rx="0.5" fill="@woodLit" {ol(0.8)}/>')
        parts.append(line(-22.5, y + 0.5, -6.5, y + 0.5, "@woodShade", 0.7, cap="butt"))
    # The ladder up to the walk.
    lx = -25.0
    ltop = walk - 1
    parts.append(beam(lx, 8, lx + 1.5, ltop, 0.9, "@woodLit") + beam(lx + 4, 8, lx + 5.5, ltop, 0.9, "@woodLit"))
    count = max(4, int((8 - ltop) / 4.5))
    rungs = " ".join(f"M{num(lx + 1.5 * s)},{num(8 + (ltop - 8) * s)} H{num(lx + 4 + 1.5 * s)}"
                     for s in [i / count for i in range(1, count)])
    parts.append(f'<path d="{rungs}" stroke="@woodShade" stroke-width="0.9"/>')
    if stage < STAGES:
        # A gin wheel on an arm from the right pole's top lifts a block on
        # its rope to the course being laid.
        parts.append(beam(19, top + 2, 25, top + 2, 1.4))
        parts.append(f'<circle cx="24.5" cy="{num(top + 3.6)}" r="1.6" fill="@woodShade" {ol(0.7)}/>')
        hang = min(4.0, 6 - height - 4)
        parts.append(line(26, top + 3.6, 26, hang, "@rope", 0.8))
        parts.append(block(23.6, hang, 4.8, 3.2, 0.6))
    # The side's flag on the left pole.
    parts.append(pennant(side, -19, top + 0.5, 0.85, 0.2))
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


def building(side: str, stage: int, reach: int = 0) -> str:
    """A tower of `side` at building stage 1 to 4, its scaffolding `reach`
    steps taller than the finished tower."""
    rng = random.Random(stage * 17 + (0 if side == BLUE else 5))
    heights = {1: 6.0, 2: BODY * 0.5, 3: BODY, 4: BODY}
    height = heights[stage]
    parts = [shadow_group(f"buildShadow{side}{stage}", height), footing(rng)]
    parts.append(scaffold(stage, height, side, back=True, reach=reach))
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
    parts.append(scaffold(stage, height if side == BLUE else height - 5, side, back=False, reach=reach))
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
for reach in range(REACHES):
    for side in (BLUE, RED):
        for stage in range(1, STAGES + 1):
            cells.append(building(side, stage, reach))
defs = "".join(Shadows(f"towerShadow{k}", 2.0).defs() for k in ("blue", "red", "ruin"))
defs += "".join(Shadows(f"buildShadow{s}{k}", 2.0).defs() for s in (BLUE, RED) for k in range(1, STAGES + 1))
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(sheet((-32, -102, 64, 122), body, scale=2, defs=defs))
