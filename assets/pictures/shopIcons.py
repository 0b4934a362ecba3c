"""The shop's seven icons, one cell each in the order of the shop's rows, drawn to
sit in a row's medallion (about 36 units across) and anchored on their middle:

0  starting lumber: a stack of logs with the blue kingdom's pennant stuck in it
1  gathering rate: an axe in mid-swing, with a chip flying and lines of speed
2  battle gold: a fat purse with gold coins spilling in front of it
3  repair cost: a mallet over a mended piece of wall
4  lumber pile: a bundle of logs tied with rope, with a glint
5  upgrade cost: a tower with a golden arrow rising beside it
6  trebuchet damage: a boulder striking, with a burst behind it
"""

import math

from svgart import num, outline_attrs, pts, sparkle_path, svg

OUT = 1.3  # outline width at this size


def log_end(cx, cy, r):
    """A log seen end on: bark ring, pale wood and two growth rings."""
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@trunk" {outline_attrs(OUT)}/>'
            f'<circle cx="{num(cx - r * 0.08)}" cy="{num(cy - r * 0.08)}" r="{num(r * 0.74)}" fill="@roadMid"/>'
            f'<circle cx="{num(cx - r * 0.12)}" cy="{num(cy - r * 0.12)}" r="{num(r * 0.5)}" fill="none" '
            f'stroke="@woodLit" stroke-width="0.8"/>'
            f'<circle cx="{num(cx - r * 0.14)}" cy="{num(cy - r * 0.14)}" r="{num(r * 0.22)}" fill="none" '
            f'stroke="@woodLit" stroke-width="0.8"/>')


def log_side(x0, y0, x1, y1, r):
    """A log lying from (x0, y0) to (x1, y1), seen from the side, its near end at (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * r, math.cos(a) * r
    body = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
    lit = [(x0 - nx * 0.9, y0 - ny * 0.9), (x1 - nx * 0.9, y1 - ny * 0.9),
           (x1 - nx * 0.2, y1 - ny * 0.2), (x0 - nx * 0.2, y0 - ny * 0.2)]
    return (f'<polygon points="{pts(body)}" fill="@trunkShade" {outline_attrs(OUT)}/>'
            f'<polygon points="{pts(lit)}" fill="@woodMid"/>'
            f'<polygon points="{pts(body)}" fill="none" {outline_attrs(OUT)}/>')


def coin(cx, cy, r, tilt=0.45):
    ry = r * tilt
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy + r * 0.22)}" rx="{num(r)}" ry="{num(ry)}" fill="@goldDeep" {outline_attrs(OUT)}/>'
            f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(r)}" ry="{num(ry)}" fill="@gold" {outline_attrs(OUT)}/>'
            f'<ellipse cx="{num(cx - r * 0.1)}" cy="{num(cy - ry * 0.1)}" rx="{num(r * 0.6)}" ry="{num(ry * 0.55)}" '
            f'fill="none" stroke="@goldLit" stroke-width="1"/>')


def standing_coin(cx, cy, r):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@gold" {outline_attrs(OUT)}/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.66)}" fill="none" stroke="@goldShade" stroke-width="1.1"/>'
            f'<path d="M{num(cx - r * 0.55)},{num(cy - r * 0.3)} A{num(r * 0.66)},{num(r * 0.66)} 0 0 1 '
            f'{num(cx - r * 0.1)},{num(cy - r * 0.62)}" stroke="@goldLit" stroke-width="1.4" fill="none" '
            f'stroke-linecap="round"/>')


def sparkle(cx, cy, r):
    d = sparkle_path(cx, cy, r, 0.16)
    return f'<path d="{d}" fill="@sunCore" {outline_attrs(0.9)}/>'


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="@shadow" opacity="0.3"/>'


def starting_lumber():
    out = [shadow(1, 13, 15, 3.5)]
    # The pennant, stuck in behind the logs.
    out.append(f'<path d="M4,-1 V-17" stroke="@outline" stroke-width="2.4" stroke-linecap="round"/>'
               f'<path d="M4,-1 V-17" stroke="@woodLit" stroke-width="1" stroke-linecap="round"/>')
    flag = [(4.8, -17), (16, -14.5), (11.5, -12), (16, -9.5), (4.8, -9.5)]
    out.append(f'<polygon points="{pts(flag)}" fill="@bannerBlue" {outline_attrs(1.1)}/>'
               f'<polygon points="{pts([(4.8, -16.5), (13.5, -14.3), (4.8, -13)])}" fill="@bannerBlueLit"/>')
    for cx, cy, r in ((-8, 7, 6.4), (4, 7, 6.4), (-2, -3.4, 6.4)):
        out.append(log_end(cx, cy, r))
    out.append(log_end(14.4, 8.6, 4.6))
    return "".join(out)


def gathering_rate():
    out = [shadow(2, 14, 12, 3)]
    # Lines of speed behind the swing.
    for i, (r, w) in enumerate(((16, 1.6), (12.5, 1.3), (9, 1.1))):
        out.append(f'<path d="M{num(-r * 0.95)},{num(-r * 0.3 + 2)} A{num(r)},{num(r)} 0 0 1 '
                   f'{num(-r * 0.2)},{num(-r * 0.98 + 2)}" fill="none" stroke="@cloudLit" stroke-width="{num(w + 1.8)}" '
                   f'stroke-linecap="round"/>'
                   f'<path d="M{num(-r * 0.95)},{num(-r * 0.3 + 2)} A{num(r)},{num(r)} 0 0 1 '
                   f'{num(-r * 0.2)},{num(-r * 0.98 + 2)}" fill="none" stroke="@peakFarShade" stroke-width="{num(w)}" '
                   f'stroke-linecap="round"/>')
    # The handle, from lower right to the head at upper left.
    out.append(f'<path d="M13,15 L-4,-6" stroke="@outline" stroke-width="5.4" stroke-linecap="round"/>'
               f'<path d="M13,15 L-4,-6" stroke="@woodMid" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="M12.2,13.6 L-3.6,-5.6" stroke="@woodLit" stroke-width="1" stroke-linecap="round"/>')
    head = [(-9, -13), (-1, -7), (-3.5, -2.5), (-10.5, -1), (-15, -2), (-12.5, -7.5)]
    out.append(f'<polygon points="{pts(head)}" fill="@cloudMid" {outline_attrs(OUT)}/>'
               f'<polygon points="{pts([(-9, -13), (-1, -7), (-3.5, -2.5), (-6, -8)])}" fill="@stoneShade"/>'
               f'<polygon points="{pts([(-10.5, -1), (-15, -2), (-12.5, -7.5), (-11.2, -6.2)])}" fill="@cloudLit"/>'
               f'<polygon points="{pts(head)}" fill="none" {outline_attrs(OUT)}/>')
    # A chip of wood flying off.
    out.append(f'<polygon points="{pts([(-15, 6), (-10, 4.5), (-11.5, 8.5)])}" fill="@roadMid" {outline_attrs(0.9)}/>'
               f'<polygon points="{pts([(-18.5, 0.5), (-15.5, -0.5), (-16.5, 2.5)])}" fill="@roadMid" {outline_attrs(0.8)}/>')
    return "".join(out)


def battle_gold():
    out = [shadow(0, 14, 15, 3.5)]
    # The purse: a round sack gathered at the neck with a cord.
    sack = ("M-10,12 C-17,10 -16,-2 -8,-6 L-5,-9 C-8,-12 -6,-15 -3,-13 C-1,-15 2,-15 3,-13 "
            "C6,-15 8,-12 5,-9 L8,-6 C16,-2 17,10 10,12Z")
    out.append(f'<path d="{sack}" fill="@fieldBrown" {outline_attrs(OUT)}/>'
               f'<path d="M-12,6 C-13,0 -10,-3 -6,-5" fill="none" stroke="@roadLit" stroke-width="2.4" '
               f'stroke-linecap="round" opacity="0.9"/>'
               f'<path d="M12,8 C12,3 10,-1 7,-4" fill="none" stroke="@woodMid" stroke-width="2.2" '
               f'stroke-linecap="round" opacity="0.8"/>'
               f'<path d="M-5.5,-8.5 Q0,-6 5.5,-8.5" fill="none" stroke="@flowerRed" stroke-width="1.8"/>'
               f'<path d="{sack}" fill="none" {outline_attrs(OUT)}/>')
    # A gold crown stamped on the purse.
    out.append(f'<polygon points="{pts([(-4, 3), (-4, -1), (-2, 1), (0, -2), (2, 1), (4, -1), (4, 3)])}" '
               f'fill="@gold" {outline_attrs(0.8)}/>')
    out.append(coin(-9, 12, 6))
    out.append(coin(-7, 9.2, 6))
    out.append(standing_coin(8.5, 9, 6.2))
    out.append(sparkle(13.5, -9, 3.4))
    return "".join(out)


def repair_cost():
    out = [shadow(0, 15, 16, 3.2)]
    # Two courses of stone, the upper one with a fresh block set in.
    blocks = [(-16, 4, 11, 9, "@stoneMid"), (-5, 4, 11, 9, "@stoneMid"), (6, 4, 10, 9, "@stoneMid"),
              (-16, -5, 7, 9, "@stoneMid"), (-9, -5, 11, 9, "@stoneLit"), (2, -5, 12, 9, "@stoneMid")]
    for x, y, w, h, fill in blocks:
        out.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="1.4" fill="{fill}" '
                   f'{outline_attrs(1.1)}/>'
                   f'<path d="M{num(x + 1.5)},{num(y + h - 1.4)} H{num(x + w - 1.2)} V{num(y + 1.5)}" fill="none" '
                   f'stroke="@stoneShade" stroke-width="1.3"/>')
    # Mortar crumbs where the new block went in.
    out.append(f'<path d="M-9,-5.5 l1,-1.5 M2,-6 l1.4,-1.2" stroke="@stoneShade" stroke-width="1" '
               f'stroke-linecap="round"/>')
    # The mallet, striking the new block from the upper right.
    out.append(f'<path d="M15,-17 L3,-6" stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
               f'<path d="M15,-17 L3,-6" stroke="@woodLit" stroke-width="2.6" stroke-linecap="round"/>')
    mallet = [(-2.5, -16.5), (5.5, -8.5), (0, -3), (-8, -11)]
    out.append(f'<polygon points="{pts(mallet)}" fill="@woodMid" {outline_attrs(OUT)}/>'
               f'<polygon points="{pts([(-2.5, -16.5), (5.5, -8.5), (3.6, -6.6), (-4.4, -14.6)])}" '
               f'fill="@woodLit"/>'
               f'<polygon points="{pts(mallet)}" fill="none" {outline_attrs(OUT)}/>')
    out.append(f'<path d="M-11,-13 l-4,-2 M-10,-8 l-4.5,0.5" stroke="@cloudLit" stroke-width="1.6" '
               f'stroke-linecap="round"/>')
    return "".join(out)


def lumber_pile():
    out = [shadow(0, 14, 16, 3.4)]
    ends = [(-9.5, 7, 5.6), (1.5, 7.5, 5.6), (12, 8, 4.8), (-4.5, -2.5, 5.6), (6.5, -2, 5.4), (1, -11, 5)]
    for cx, cy, r in ends:
        out.append(log_end(cx, cy, r))
    # The rope round the bundle.
    out.append(f'<path d="M-15.5,2 C-10,-1 10,-1 17,3" fill="none" stroke="@outline" stroke-width="3.6" '
               f'stroke-linecap="round"/>'
               f'<path d="M-15.5,2 C-10,-1 10,-1 17,3" fill="none" stroke="@fieldGold" stroke-width="2" '
               f'stroke-linecap="round" stroke-dasharray="2.2 1"/>')
    out.append(sparkle(-13, -11, 4))
    out.append(sparkle(14.5, -9, 2.6))
    return "".join(out)


def upgrade_cost():
    out = [shadow(-3, 15, 12, 3)]
    # A small round tower with a blue cone roof.
    out.append(f'<rect x="-12" y="-3" width="16" height="17" fill="@stoneMid" {outline_attrs(OUT)}/>'
               f'<rect x="-12" y="-3" width="5" height="17" fill="@stoneLit"/>'
               f'<path d="M-12,4 H4 M-12,9 H4 M-5,-3 V4 M-1,4 V9 M-7,9 V14" stroke="@stoneShade" stroke-width="0.9"/>'
               f'<rect x="-12" y="-3" width="16" height="17" fill="none" {outline_attrs(OUT)}/>'
               f'<rect x="-6" y="5.5" width="4" height="5" rx="2" fill="@windowDark" {outline_attrs(0.8)}/>')
    roof = [(-14.5, -2.5), (-4, -18), (6.5, -2.5)]
    out.append(f'<polygon points="{pts(roof)}" fill="@roofBlueMid" {outline_attrs(OUT)}/>'
               f'<polygon points="{pts([(-14.5, -2.5), (-4, -18), (-7, -2.5)])}" fill="@roofBlueLit"/>'
               f'<polygon points="{pts(roof)}" fill="none" {outline_attrs(OUT)}/>')
    # The golden arrow, rising.
    arrow = [(12, 14), (12, 0), (7.5, 0), (14.5, -10), (21.5, 0), (17, 0), (17, 14)]
    out.append(f'<polygon points="{pts(arrow)}" fill="@gold" {outline_attrs(OUT)}/>'
               f'<polygon points="{pts([(12, 13), (12, 0), (9.4, 0), (14.5, -7.4), (14.5, 13)])}" fill="@goldLit"/>'
               f'<polygon points="{pts(arrow)}" fill="none" {outline_attrs(OUT)}/>')
    return "".join(out)


def treb_damage():
    out = []
    # The burst: a jagged star, warm, behind the boulder.
    spikes = []
    for i in range(18):
        a = -math.pi / 2 + i * math.pi / 9
        r = 18 if i % 2 == 0 else 10
        spikes.append((2 + math.cos(a) * r, 1 + math.sin(a) * r))
    out.append(f'<polygon points="{pts(spikes)}" fill="@windowGlow" {outline_attrs(1.1)}/>')
    inner = [(2 + math.cos(-math.pi / 2 + i * math.pi / 9) * (11 if i % 2 == 0 else 6.5),
              1 + math.sin(-math.pi / 2 + i * math.pi / 9) * (11 if i % 2 == 0 else 6.5)) for i in range(18)]
    out.append(f'<polygon points="{pts(inner)}" fill="@sunCore"/>')
    # The boulder, lit on its upper left, with cracks.
    rock = "M-9,-6 C-6,-12 4,-13 8,-8 C12,-4 12,4 8,8 C4,12 -5,12 -9,7 C-12,3 -12,-2 -9,-6Z"
    out.append(f'<path d="{rock}" fill="@stoneShade" {outline_attrs(OUT)}/>'
               f'<path d="M-8,-4 C-6,-9 1,-11 5,-8 C1,-6 -3,-3 -5,2 C-7,1 -9,-1 -8,-4Z" fill="@stoneMid"/>'
               f'<path d="M-6,-6 C-4,-8 -1,-9 1,-8.5" fill="none" stroke="@stoneLit" stroke-width="1.6" '
               f'stroke-linecap="round"/>'
               f'<path d="M4,3 L7,6 M4,3 L2,8 M4,3 L8,1" stroke="@stoneDeep" stroke-width="1.1" '
               f'stroke-linecap="round"/>'
               f'<path d="{rock}" fill="none" {outline_attrs(OUT)}/>')
    # Flying shards.
    for x, y, s in ((-15, 10, 2.6), (15, 12, 2.2), (-16, -10, 2)):
        out.append(f'<polygon points="{pts([(x, y - s), (x + s, y + s * 0.6), (x - s, y + s * 0.5)])}" '
                   f'fill="@stoneMid" {outline_attrs(0.8)}/>')
    return "".join(out)


icons = [starting_lumber(), gathering_rate(), battle_gold(), repair_cost(), lumber_pile(),
         upgrade_cost(), treb_damage()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(icons))
print(svg((-24, -24, 48, 48), body, scale=4))
