"""The achievements screen's hall: the kingdom's trophy room, seen straight on.
A wall of warm ashlar under a timber beam, lit from the upper left; the blue
kingdom's tapestry with its golden cup on the left; a shelf of won cups, a
crested shield and crossed swords on the right; a panelled wainscot and a
plank floor below. In the middle hangs the board that holds the roll of
achievements: dark planks with the parchment pinned over them, and a faint
crest drawn at the foot of the roll that shows once the list has ended.

The picture runs from x -214 to 854 so that wide screens show no bars. The
board's rim, which the list slides under, is achievementsBoard.
"""

import math
import random

from svgart import Shadows, blob, num, outline_attrs, pts, radial, smooth, soft_gradient, svg

LEFT, WIDTH, HEIGHT = -214, 1068, 480
RIGHT = LEFT + WIDTH
BEAM_H = 18.0
WAINSCOT_Y = 352.0
FLOOR_Y = 452.0
BOARD = (74.0, 190.0, 560.0, 300.0)  # left, top, width, height (runs off the bottom)
SHEET = (84.0, 202.0, 540.0, 290.0)

rng = random.Random(2803)
defs = []
layers = []
shadows = Shadows("hallShadow", 3.0, 0.34)


def add(s):
    layers.append(s)


# --- Wall ----------------------------------------------------------------------
defs.append(soft_gradient("wall", [(0, "@stoneMid"), (0.6, "@stoneShade"), (1, "@stoneDeep")],
                          x1=0, y1=0, x2=0, y2=HEIGHT, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#wall)"/>')

# Ashlar: courses of blocks, staggered, each lit on its upper left edge.
course = 27.0
y = BEAM_H
row = 0
blocks = []
while y < WAINSCOT_Y:
    x = LEFT - rng.uniform(0, 40) - (25 if row % 2 else 0)
    while x < RIGHT:
        w = rng.uniform(44, 70)
        tone = rng.choice(("@stoneMid", "@stoneMid", "@stoneLit", "@stoneShade"))
        opacity = rng.uniform(0.35, 0.6)
        x0, y0, x1, y1 = x + 1.2, y + 1.2, x + w - 1.2, y + course - 1.2
        blocks.append(
            f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(x1 - x0)}" height="{num(y1 - y0)}" rx="2.5" '
            f'fill="{tone}" opacity="{num(opacity)}"/>'
            f'<path d="M{num(x0 + 1)},{num(y1 - 1.5)} V{num(y0 + 1.5)} H{num(x1 - 2)}" fill="none" '
            f'stroke="@stoneLit" stroke-width="1.1" opacity="0.55"/>'
            f'<path d="M{num(x0 + 2)},{num(y1 - 0.6)} H{num(x1 - 0.6)} V{num(y0 + 2)}" fill="none" '
            f'stroke="@stoneDeep" stroke-width="1.1" opacity="0.5"/>'
        )
        # A chip or a crack here and there.
        if rng.random() < 0.18:
            cx, cy = rng.uniform(x0 + 6, x1 - 6), rng.uniform(y0 + 5, y1 - 5)
            blocks.append(
                f'<path d="M{num(cx)},{num(cy)} l{num(rng.uniform(3, 7))},{num(rng.uniform(-3, 3))} '
                f'l{num(rng.uniform(2, 5))},{num(rng.uniform(2, 5))}" fill="none" stroke="@stoneDeep" '
                f'stroke-width="0.8" opacity="0.55"/>'
            )
        x += w
    y += course
    row += 1
add(f'<g stroke="@outlineSoft" stroke-width="0">{"".join(blocks)}</g>')
# Mortar lines between the courses.
add("".join(
    f'<path d="M{LEFT},{num(BEAM_H + course * i)} H{RIGHT}" stroke="@stoneDeep" stroke-width="1.2" opacity="0.5"/>'
    for i in range(1, int((WAINSCOT_Y - BEAM_H) / course) + 1)
))

# Light from the upper left, and the corners of the room in shade.
defs.append(radial("daylight", [(0, "@sunWarm", 0.42), (0.45, "@sunWarm", 0.16), (1, "@sunWarm", 0)],
                   cx=40, cy=-40, r=620, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{WAINSCOT_Y}" fill="url(#daylight)"/>')
defs.append(soft_gradient("dusk", [(0, "@night", 0.5), (0.22, "@night", 0), (0.78, "@night", 0),
                                   (1, "@night", 0.55)], x1=LEFT, y1=0, x2=RIGHT, y2=0,
                          units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#dusk)"/>')

# --- Timber ----------------------------------------------------------------------
def plank_grain(x0, y0, x1, y1, count, horizontal=True):
    out = []
    for _ in range(count):
        if horizontal:
            yy = rng.uniform(y0 + 2, y1 - 2)
            out.append(f'<path d="M{num(x0)},{num(yy)} C{num(x0 + (x1 - x0) * 0.3)},{num(yy + rng.uniform(-2, 2))} '
                       f'{num(x0 + (x1 - x0) * 0.7)},{num(yy + rng.uniform(-2, 2))} {num(x1)},{num(yy)}" '
                       f'fill="none" stroke="@woodShade" stroke-width="0.9" opacity="0.6"/>')
        else:
            xx = rng.uniform(x0 + 2, x1 - 2)
            out.append(f'<path d="M{num(xx)},{num(y0)} C{num(xx + rng.uniform(-2, 2))},{num(y0 + (y1 - y0) * 0.3)} '
                       f'{num(xx + rng.uniform(-2, 2))},{num(y0 + (y1 - y0) * 0.7)} {num(xx)},{num(y1)}" '
                       f'fill="none" stroke="@woodShade" stroke-width="0.9" opacity="0.6"/>')
    return "".join(out)


def post(x, w):
    shadows.path(f"M{num(x + w)},0 h8 V{num(FLOOR_Y)} h-8Z")
    return (f'<rect x="{num(x)}" y="0" width="{num(w)}" height="{num(FLOOR_Y)}" fill="@woodMid" {outline_attrs(1.6)}/>'
            f'<rect x="{num(x + 2)}" y="0" width="{num(w * 0.3)}" height="{num(FLOOR_Y)}" fill="@woodLit" opacity="0.6"/>'
            f'<rect x="{num(x + w * 0.72)}" y="0" width="{num(w * 0.26)}" height="{num(FLOOR_Y)}" fill="@woodShade"/>'
            + plank_grain(x, 0, x + w, FLOOR_Y, 3, horizontal=False))


posts = post(-176, 24) + post(652, 24)

beam = (f'<rect x="{LEFT}" y="-2" width="{WIDTH}" height="{num(BEAM_H + 2)}" fill="@woodMid" {outline_attrs(1.6)}/>'
        f'<rect x="{LEFT}" y="1" width="{WIDTH}" height="4" fill="@woodLit" opacity="0.6"/>'
        f'<rect x="{LEFT}" y="{num(BEAM_H - 5)}" width="{WIDTH}" height="5" fill="@woodShade"/>'
        + plank_grain(LEFT, 0, RIGHT, BEAM_H, 4))
shadows.path(f"M{LEFT},{num(BEAM_H)} H{RIGHT} v7 H{LEFT}Z")

# --- Wainscot and floor -----------------------------------------------------------
wainscot = [f'<rect x="{LEFT}" y="{num(WAINSCOT_Y)}" width="{WIDTH}" height="{num(FLOOR_Y - WAINSCOT_Y)}" '
            f'fill="@woodMid" {outline_attrs(1.6)}/>',
            f'<rect x="{LEFT}" y="{num(WAINSCOT_Y - 6)}" width="{WIDTH}" height="9" fill="@woodLit" {outline_attrs(1.4)}/>']
x = LEFT + 6
while x < RIGHT:
    w = 92
    wainscot.append(f'<rect x="{num(x + 6)}" y="{num(WAINSCOT_Y + 12)}" width="{num(w - 12)}" '
                    f'height="{num(FLOOR_Y - WAINSCOT_Y - 24)}" rx="3" fill="@woodShade" opacity="0.7" '
                    f'{outline_attrs(1, "@outline")}/>')
    wainscot.append(f'<path d="M{num(x + 8)},{num(FLOOR_Y - 13)} H{num(x + w - 6)} V{num(WAINSCOT_Y + 13)}" '
                    f'fill="none" stroke="@woodLit" stroke-width="1.2" opacity="0.7"/>')
    x += w
floor = [f'<rect x="{LEFT}" y="{num(FLOOR_Y)}" width="{WIDTH}" height="{num(HEIGHT - FLOOR_Y)}" fill="@woodShade" '
         f'{outline_attrs(1.4)}/>',
         f'<path d="M{LEFT},{num(FLOOR_Y + 10)} H{RIGHT} M{LEFT},{num(FLOOR_Y + 20)} H{RIGHT}" '
         f'stroke="@outline" stroke-width="1" opacity="0.5"/>',
         f'<rect x="{LEFT}" y="{num(FLOOR_Y + 1)}" width="{WIDTH}" height="2.5" fill="@woodMid"/>']
add("".join(wainscot) + "".join(floor))


# --- The tapestry ------------------------------------------------------------------
def tapestry(x0, x1, top, bottom):
    mid = (x0 + x1) / 2
    tail = 34
    outline = [(x0, top), (x1, top), (x1, bottom), (mid, bottom - tail), (x0, bottom)]
    shadows.path(f"M{num(x0 + 8)},{num(top + 6)} H{num(x1 + 10)} V{num(bottom + 8)} "
                 f"L{num(mid + 8)},{num(bottom - tail + 8)} L{num(x0 + 8)},{num(bottom + 8)}Z")
    out = [f'<polygon points="{pts(outline)}" fill="@bannerBlue"/>',
           f'<clipPath id="tapestryCut"><polygon points="{pts(outline)}"/></clipPath>',
           '<g clip-path="url(#tapestryCut)">']
    # Folds: soft vertical bands of light and shade, and a darker hem.
    for i in range(7):
        fx = x0 + (x1 - x0) * (i + 0.5) / 7
        out.append(f'<rect x="{num(fx - 9)}" y="{num(top)}" width="12" height="{num(bottom - top)}" '
                   f'fill="{"@bannerBlueLit" if i % 2 == 0 else "@bannerBlueShade"}" opacity="0.3"/>')
    out.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="10" fill="@bannerBlueShade" '
               f'opacity="0.7"/>')
    out.append("</g>")
    # A golden border inside the edge.
    inner = [(x0 + 10, top + 10), (x1 - 10, top + 10), (x1 - 10, bottom - 12),
             (mid, bottom - tail - 11), (x0 + 10, bottom - 12)]
    out.append(f'<polygon points="{pts(inner)}" fill="none" stroke="@goldShade" stroke-width="5" '
               f'stroke-linejoin="round"/>')
    out.append(f'<polygon points="{pts(inner)}" fill="none" stroke="@gold" stroke-width="2.4" '
               f'stroke-linejoin="round"/>')
    out.append(f'<polygon points="{pts(outline)}" fill="none" {outline_attrs(2)}/>')
    # The emblem: a golden cup inside a laurel wreath, under a star.
    cx, cy = mid, top + 112
    out.append(wreath(cx, cy + 6, 50))
    out.append(cup(cx, cy + 26, 1.35, "@gold", "@goldLit", "@goldShade"))
    out.append(star_shape(cx, cy - 58, 12, 5.2, "@goldLit", "@goldShade"))
    # The rod, its finials and tassels.
    out.append(f'<rect x="{num(x0 - 14)}" y="{num(top - 7)}" width="{num(x1 - x0 + 28)}" height="8" rx="4" '
               f'fill="@woodMid" {outline_attrs(1.5)}/>')
    out.append(f'<rect x="{num(x0 - 12)}" y="{num(top - 6)}" width="{num(x1 - x0 + 24)}" height="2.4" rx="1.2" '
               f'fill="@woodLit"/>')
    for fx in (x0 - 16, x1 + 16):
        out.append(f'<circle cx="{num(fx)}" cy="{num(top - 3)}" r="6" fill="@gold" {outline_attrs(1.4)}/>'
                   f'<circle cx="{num(fx - 1.8)}" cy="{num(top - 5)}" r="2" fill="@goldLit"/>')
    # The tassels hang from the slanting hem, in from the points, so that the
    # right one stays clear of the board's scroll tabs.
    for fx in (x0 + 26, x1 - 26):
        hem = bottom - tail * (1 - abs(fx - mid) / (mid - x0))
        out.append(f'<path d="M{num(fx)},{num(hem - 2)} v14" stroke="@goldShade" stroke-width="2"/>'
                   f'<path d="M{num(fx - 4)},{num(hem + 12)} Q{num(fx)},{num(hem + 6)} {num(fx + 4)},'
                   f'{num(hem + 12)} L{num(fx + 3)},{num(hem + 26)} H{num(fx - 3)}Z" fill="@gold" '
                   f'{outline_attrs(1.2)}/>')
    return "".join(out)


def wreath(cx, cy, r):
    out = []
    for side in (-1, 1):
        for i in range(9):
            a = math.pi / 2 + side * (0.35 + i * 0.27)
            lx, ly = cx + math.cos(a) * r, cy + math.sin(a) * r * 0.95
            tilt = math.degrees(a) + (90 if side > 0 else -90) + side * 25
            out.append(f'<ellipse cx="0" cy="0" rx="10" ry="4.6" transform="translate({num(lx)} {num(ly)}) '
                       f'rotate({num(tilt)})" fill="@leafMid" {outline_attrs(1.1)}/>')
            out.append(f'<ellipse cx="-1.5" cy="-1.2" rx="5.5" ry="2" transform="translate({num(lx)} {num(ly)}) '
                       f'rotate({num(tilt)})" fill="@leafLit"/>')
    return "".join(out)


def cup(cx, base, k, body, lit, shade):
    """A two-handled cup standing on (cx, base), k times its plain size (about 40 tall)."""
    def p(x, y):
        return (cx + x * k, base + y * k)
    bowl = [p(-15, -40), p(15, -40), p(13, -26), p(6, -18), p(3, -14), p(3, -8), p(10, -4), p(10, 0),
            p(-10, 0), p(-10, -4), p(-3, -8), p(-3, -14), p(-6, -18), p(-13, -26)]
    handles = (f'<path d="M{num(p(-14, -36)[0])},{num(p(-14, -36)[1])} C{num(p(-26, -37)[0])},{num(p(-26, -37)[1])} '
               f'{num(p(-24, -22)[0])},{num(p(-24, -22)[1])} {num(p(-9, -21)[0])},{num(p(-9, -21)[1])}" '
               f'fill="none" stroke="@outline" stroke-width="{num(5.5 * k)}" stroke-linecap="round"/>'
               f'<path d="M{num(p(-14, -36)[0])},{num(p(-14, -36)[1])} C{num(p(-26, -37)[0])},{num(p(-26, -37)[1])} '
               f'{num(p(-24, -22)[0])},{num(p(-24, -22)[1])} {num(p(-9, -21)[0])},{num(p(-9, -21)[1])}" '
               f'fill="none" stroke="{shade}" stroke-width="{num(2.6 * k)}" stroke-linecap="round"/>'
               f'<path d="M{num(p(14, -36)[0])},{num(p(14, -36)[1])} C{num(p(26, -37)[0])},{num(p(26, -37)[1])} '
               f'{num(p(24, -22)[0])},{num(p(24, -22)[1])} {num(p(9, -21)[0])},{num(p(9, -21)[1])}" '
               f'fill="none" stroke="@outline" stroke-width="{num(5.5 * k)}" stroke-linecap="round"/>'
               f'<path d="M{num(p(14, -36)[0])},{num(p(14, -36)[1])} C{num(p(26, -37)[0])},{num(p(26, -37)[1])} '
               f'{num(p(24, -22)[0])},{num(p(24, -22)[1])} {num(p(9, -21)[0])},{num(p(9, -21)[1])}" '
               f'fill="none" stroke="{shade}" stroke-width="{num(2.6 * k)}" stroke-linecap="round"/>')
    lit_side = [p(-12.5, -38), p(-4, -38), p(-5, -24), p(-9.5, -25)]
    shade_side = [p(6, -39), p(13.5, -39), p(11.5, -26), p(4, -19.5)]
    return (handles
            + f'<polygon points="{pts(bowl)}" fill="{body}" {outline_attrs(1.6 * min(k, 1.2))}/>'
            + f'<polygon points="{pts(shade_side)}" fill="{shade}"/>'
            + f'<polygon points="{pts(lit_side)}" fill="{lit}"/>'
            + f'<rect x="{num(p(-10, -4)[0])}" y="{num(p(-10, -4)[1])}" width="{num(20 * k)}" height="{num(4 * k)}" '
              f'fill="{shade}" opacity="0.8"/>'
            + f'<polygon points="{pts(bowl)}" fill="none" {outline_attrs(1.6 * min(k, 1.2))}/>'
            + f'<ellipse cx="{num(cx)}" cy="{num(p(0, -40)[1])}" rx="{num(15 * k)}" ry="{num(2.6 * k)}" fill="{shade}" '
              f'{outline_attrs(1.2)}/>')


def star_shape(cx, cy, outer, inner, fill, edge):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return f'<polygon points="{pts(points)}" fill="{fill}" stroke="@outline" stroke-width="1.4" stroke-linejoin="round"/>' \
           f'<polygon points="{pts([(cx + (x - cx) * 0.45 - 1, cy + (y - cy) * 0.45 - 1) for x, y in points])}" ' \
           f'fill="{edge}" opacity="0.0"/>'


# --- Torches -------------------------------------------------------------------------
def torch(x, y):
    shadows.ellipse(x + 6, y + 30, 7, 18)
    glow_id = f"torchGlow{int(x)}"
    defs.append(radial(glow_id, [(0, "@sunWarm", 0.55), (0.4, "@sunWarm", 0.18), (1, "@sunWarm", 0)],
                       cx=x, cy=y - 14, r=90, units="userSpaceOnUse"))
    flame = [(x, y - 42), (x + 7, y - 26), (x + 6, y - 16), (x, y - 12), (x - 6, y - 16), (x - 7, y - 27)]
    inner = [(x + 0.5, y - 33), (x + 4, y - 22), (x, y - 15), (x - 4, y - 22)]
    return (f'<circle cx="{num(x)}" cy="{num(y - 14)}" r="90" fill="url(#{glow_id})"/>'
            f'<path d="M{num(x - 10)},{num(y + 22)} Q{num(x)},{num(y + 30)} {num(x + 10)},{num(y + 22)} '
            f'L{num(x + 3)},{num(y + 14)} H{num(x - 3)}Z" fill="@outlineFar" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x - 3)},{num(y + 16)} L{num(x - 5)},{num(y - 8)} H{num(x + 5)} L{num(x + 3)},{num(y + 16)}Z" '
            f'fill="@woodMid" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x - 7)},{num(y - 8)} H{num(x + 7)} L{num(x + 5)},{num(y - 14)} H{num(x - 5)}Z" '
            f'fill="@outlineFar" {outline_attrs(1.3)}/>'
            f'<path d="{smooth(flame)}" fill="@flowerRed" {outline_attrs(1.2)}/>'
            f'<path d="{smooth(inner)}" fill="@windowGlow"/>'
            f'<circle cx="{num(x)}" cy="{num(y - 19)}" r="2.6" fill="@sunCore"/>')


# --- The trophy shelf on the right ------------------------------------------------------
def shelf(x0, x1, y):
    shadows.path(f"M{num(x0 + 4)},{num(y + 8)} H{num(x1 + 6)} v10 H{num(x0 + 4)}Z")
    out = [f'<rect x="{num(x0)}" y="{num(y)}" width="{num(x1 - x0)}" height="10" fill="@woodMid" {outline_attrs(1.5)}/>'
           f'<rect x="{num(x0 + 2)}" y="{num(y + 1.5)}" width="{num(x1 - x0 - 4)}" height="2.4" fill="@woodLit"/>']
    for bx in (x0 + 16, x1 - 16):
        out.append(f'<path d="M{num(bx - 5)},{num(y + 10)} V{num(y + 26)} L{num(bx + 5)},{num(y + 10)}Z" '
                   f'fill="@woodShade" {outline_attrs(1.2)}/>')
    return "".join(out)


def shield(cx, cy, r):
    shadows.ellipse(cx + 6, cy + 8, r, r * 1.1)
    outline = [(cx - r, cy - r * 0.8), (cx + r, cy - r * 0.8), (cx + r * 0.95, cy + r * 0.2),
               (cx, cy + r * 1.15), (cx - r * 0.95, cy + r * 0.2)]
    left = [(cx - r, cy - r * 0.8), (cx, cy - r * 0.8), (cx, cy + r * 1.15), (cx - r * 0.95, cy + r * 0.2)]
    return (f'<path d="{smooth(outline, tension=0.35)}" fill="@bannerBlueShade" {outline_attrs(1.8)}/>'
            f'<clipPath id="shieldCut"><path d="{smooth(outline, tension=0.35)}"/></clipPath>'
            f'<g clip-path="url(#shieldCut)"><polygon points="{pts(left)}" fill="@bannerBlue"/>'
            f'<rect x="{num(cx - r)}" y="{num(cy - r * 0.15)}" width="{num(2 * r)}" height="{num(r * 0.3)}" '
            f'fill="@gold" {outline_attrs(1)}/></g>'
            f'<path d="{smooth(outline, tension=0.35)}" fill="none" stroke="@stoneLit" stroke-width="3.4"/>'
            f'<path d="{smooth(outline, tension=0.35)}" fill="none" {outline_attrs(1.8)}/>'
            + star_shape(cx, cy - r * 0.45, r * 0.28, r * 0.12, "@goldLit", "@gold"))


def sword(x, y, angle, length):
    return (f'<g transform="translate({num(x)} {num(y)}) rotate({num(angle)})">'
            f'<path d="M-3,0 L-3,{num(-length)} L0,{num(-length - 9)} L3,{num(-length)} L3,0Z" fill="@stoneLit" '
            f'{outline_attrs(1.3)}/><path d="M0,-2 V{num(-length - 6)}" stroke="@stoneShade" stroke-width="1.2"/>'
            f'<rect x="-12" y="-2" width="24" height="5" rx="2" fill="@gold" {outline_attrs(1.2)}/>'
            f'<rect x="-2.5" y="3" width="5" height="15" fill="@woodShade" {outline_attrs(1.1)}/>'
            f'<circle cx="0" cy="20" r="3.5" fill="@gold" {outline_attrs(1.1)}/></g>')


right_side = []
right_side.append(sword(760, 330, -35, 86) + sword(760, 330, 35, 86))
right_side.append(shield(760, 282, 34))
right_side.append(shelf(688, 836, 176))
right_side.append(cup(718, 176, 0.85, "@gold", "@goldLit", "@goldShade"))
right_side.append(cup(762, 176, 1.05, "@stoneLit", "@cloudLit", "@stoneShade"))
right_side.append(cup(806, 176, 0.8, "@fieldBrown", "@fieldGold", "@woodMid"))
right_side.append(torch(704, 98))

# The tapestry hangs below the first row of the award pop-ups, so that a
# ribbon that slides in over the hall keeps clear of its rod; its right edge
# stops short of the board's scroll tabs, so that they stand on the bare wall.
left_side = [tapestry(-112, 42, 64, 318), torch(-136, 110), torch(262, 104)]


# --- The board and its parchment ---------------------------------------------------------
def board():
    bx, by, bw, bh = BOARD
    shadows.path(f"M{num(bx + 8)},{num(by + 8)} h{num(bw + 4)} v{num(bh)} h{num(-bw - 4)}Z")
    out = [f'<rect x="{num(bx)}" y="{num(by)}" width="{num(bw)}" height="{num(bh)}" fill="@woodShade" '
           f'{outline_attrs(1.8)}/>']
    px = bx
    while px < bx + bw - 1:
        w = min(70, bx + bw - px)
        out.append(f'<rect x="{num(px)}" y="{num(by)}" width="{num(w)}" height="{num(bh)}" fill="@woodMid" '
                   f'opacity="{num(rng.uniform(0.25, 0.6))}"/>'
                   f'<path d="M{num(px)},{num(by)} V{num(by + bh)}" stroke="@outline" stroke-width="1.2" opacity="0.7"/>')
        px += w
    sx, sy, sw, sh = SHEET
    defs.append(soft_gradient("sheet", [(0, "@cloudLit"), (0.25, "@stoneLit"), (0.7, "@roadLit"), (1, "@roadMid")],
                              x1=0, y1=sy, x2=0, y2=sy + sh, units="userSpaceOnUse"))
    edge = []
    steps = 30
    for i in range(steps + 1):
        edge.append((sx + sw * i / steps, sy + rng.uniform(-0.8, 0.8)))
    for i in range(1, 8):
        edge.append((sx + sw + rng.uniform(-0.8, 0.8), sy + sh * i / 8))
    edge.append((sx + sw, sy + sh + 20))
    edge.append((sx, sy + sh + 20))
    for i in range(7, 0, -1):
        edge.append((sx + rng.uniform(-0.8, 0.8), sy + sh * i / 8))
    shape = smooth(edge, tension=0.15)
    out.append(f'<path d="{shape}" transform="translate(3 4)" fill="@outline" opacity="0.4"/>')
    out.append(f'<path d="{shape}" fill="url(#sheet)" {outline_attrs(1.4, "@outlineSoft")}/>')
    # The paper's age: fibres, foxing and a darker rim.
    out.append(f'<clipPath id="sheetCut"><path d="{shape}"/></clipPath><g clip-path="url(#sheetCut)">')
    for _ in range(60):
        fx, fy = rng.uniform(sx, sx + sw), rng.uniform(sy, sy + sh)
        length = rng.uniform(10, 34)
        out.append(f'<path d="M{num(fx)},{num(fy)} q{num(length / 2)},{num(rng.uniform(-2, 2))} {num(length)},0" '
                   f'fill="none" stroke="@roadEdge" stroke-width="0.7" opacity="0.35"/>')
    for _ in range(14):
        out.append(f'<circle cx="{num(rng.uniform(sx, sx + sw))}" cy="{num(rng.uniform(sy, sy + sh))}" '
                   f'r="{num(rng.uniform(2, 6))}" fill="@fieldBrown" opacity="0.12"/>')
    out.append(f'<path d="{shape}" fill="none" stroke="@roadEdge" stroke-width="10" opacity="0.35"/>')
    # The crest at the foot of the roll: a ring of laurel around a star.
    cx, cy = sx + sw / 2, 404
    out.append(f'<g opacity="0.22">{wreath(cx, cy, 46)}'
               f'{star_shape(cx, cy - 2, 22, 9.5, "@goldShade", "@goldShade")}</g>')
    out.append("</g>")
    return "".join(out)


# --- Together ------------------------------------------------------------------------------
add(posts)
add(beam)
add("".join(left_side))
add("".join(right_side))
defs.append(shadows.defs())
# Shadows go under the things that cast them: gather them before the board.
layers.insert(len(layers) - 3, shadows.group())
add(board())

print(svg((LEFT, 0, WIDTH, HEIGHT), "\n".join(layers), scale=2, anchor=(0, 0), defs="".join(defs)))
