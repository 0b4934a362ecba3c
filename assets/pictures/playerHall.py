"""The place between battles: the great hall of the blue castle. Morning light
falls through two tall windows onto the war table, where a map of the land lies
with the pieces of both sides on it; a tall blue banner hangs on the right, and
the screen's buttons stand on it. Torches, a hearth on the far left and the
castle's shields on the far right fill the backdrop out to 1068 units.

Everything that matters lies inside the stage (0..640); the top left (the award
pop-ups) and the top right (the counters) are kept calm.
"""

import math
import random

from svgart import (
    Shadows,
    blob,
    blur_filter,
    num,
    outline_attrs,
    pts,
    radial,
    smooth,
    soft_gradient,
    svg,
)

LEFT, WIDTH, HEIGHT = -214, 1068, 480
RIGHT = LEFT + WIDTH
FLOOR = 318  # where the wall meets the floor
rng = random.Random(2024)
defs = []
layers = []
shadows = Shadows("standBlur", 3.0, 0.34)


def add(s):
    layers.append(s)


# --- The wall -------------------------------------------------------------------------
defs.append(soft_gradient("wallLight", [(0, "@stoneShade"), (0.45, "@stoneMid"), (1, "@stoneMid")],
                          x1=0, y1=0, x2=0, y2=FLOOR, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{FLOOR}" fill="url(#wallLight)"/>')

# Ashlar in courses, each stone lit on its top and left edges.
course = 26
stones = []
for row, y in enumerate(range(22, FLOOR, course)):
    x = LEFT - rng.uniform(0, 40)
    while x < RIGHT:
        w = rng.uniform(44, 70)
        tone = rng.choice(("@stoneMid", "@stoneMid", "@stoneLit", "@stoneShade"))
        h = min(course, FLOOR - y)
        stones.append(
            f'<rect x="{num(x + 1)}" y="{num(y + 1)}" width="{num(w - 2)}" height="{num(h - 2)}" rx="2.5" '
            f'fill="{tone}" opacity="0.72"/>'
            f'<path d="M{num(x + 2)},{num(y + h - 2)} V{num(y + 2)} H{num(x + w - 2)}" fill="none" '
            f'stroke="@stoneLit" stroke-width="1.2" opacity="0.6"/>'
            f'<path d="M{num(x + 3)},{num(y + h - 1.5)} H{num(x + w - 1.5)} V{num(y + 3)}" fill="none" '
            f'stroke="@stoneDeep" stroke-width="1.2" opacity="0.55"/>'
        )
        # The face of each stone is worn: a darker weathering and a paler
        # patch where the light catches it, now and then a chip off a corner.
        for _ in range(2):
            bx, by = x + rng.uniform(8, w - 8), y + rng.uniform(6, h - 6)
            stones.append(
                f'<ellipse cx="{num(bx)}" cy="{num(by)}" rx="{num(rng.uniform(5, 12))}" ry="{num(rng.uniform(2.5, 5))}" '
                f'fill="{rng.choice(("@stoneDeep", "@stoneShade"))}" opacity="{num(rng.uniform(0.1, 0.2))}"/>'
            )
        stones.append(
            f'<ellipse cx="{num(x + w * 0.35)}" cy="{num(y + h * 0.35)}" rx="{num(w * 0.22)}" ry="{num(h * 0.18)}" '
            f'fill="@stoneLit" opacity="0.28"/>'
        )
        if rng.random() < 0.22:
            cx, cy = x + w - 3, y + h - 3
            stones.append(
                f'<path d="M{num(cx - 7)},{num(cy)} L{num(cx)},{num(cy)} L{num(cx)},{num(cy - 5)} Q{num(cx - 5)},{num(cy - 4)} '
                f'{num(cx - 7)},{num(cy)}Z" fill="@stoneDeep" opacity="0.35"/>'
            )
        x += w
add("".join(stones))
# Hairline cracks wandering across a few stones.
cracks = []
for _ in range(14):
    cx, cy = rng.uniform(LEFT + 20, RIGHT - 20), rng.uniform(40, FLOOR - 30)
    if 0 < cx < 300 and cy < 110:
        continue  # the award pop-ups' corner stays calm
    path = [(cx, cy)]
    for _ in range(4):
        cx += rng.uniform(-7, 7)
        cy += rng.uniform(3, 8)
        path.append((cx, cy))
    cracks.append(f'<path d="{smooth(path, closed=False)}" fill="none" stroke="@stoneDeep" stroke-width="1" '
                  'stroke-linecap="round" opacity="0.45"/>')
add("".join(cracks))
# Shade under the ceiling and down into the corner behind the banner, so that
# the wall is lit from the windows and falls away from them.
defs.append(soft_gradient("underBeam", [(0, "@night", 0.42), (1, "@night", 0)], x1=0, y1=0, x2=0, y2=110,
                          units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="110" fill="url(#underBeam)"/>')
defs.append(soft_gradient("awayFromLight", [(0, "@night", 0), (0.55, "@night", 0), (1, "@night", 0.3)],
                          x1=LEFT, y1=0, x2=RIGHT, y2=0, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{FLOOR}" fill="url(#awayFromLight)"/>')
# Warm pools of torchlight on the stones about each torch.
defs.append(radial("torchPool", [(0, "@sunWarm", 0.42), (0.5, "@sunWarm", 0.14), (1, "@sunWarm", 0)]))
for tx, ty in ((150, 120), (-20, 120), (690, 130)):
    add(f'<ellipse cx="{tx}" cy="{ty}" rx="92" ry="110" fill="url(#torchPool)"/>')
# The light in the hall: bright about the windows, dim in the upper corners.
defs.append(radial("hallGlow", [(0, "@sunCore", 0.5), (0.5, "@sunWarm", 0.16), (1, "@sunWarm", 0)],
                   cx=150, cy=170, r=420, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{FLOOR}" fill="url(#hallGlow)"/>')
defs.append(radial("corners", [(0.4, "@night", 0), (1, "@night", 0.5)],
                   cx=200, cy=200, r=720, units="userSpaceOnUse"))


# --- Ceiling beam and its brackets ------------------------------------------------------
add(f'<rect x="{LEFT - 2}" y="-2" width="{WIDTH + 4}" height="26" fill="@woodShade" {outline_attrs(2)}/>')
add(f'<rect x="{LEFT}" y="2" width="{WIDTH}" height="6" fill="@woodMid"/>')
add(f'<rect x="{LEFT}" y="4" width="{WIDTH}" height="1.6" fill="@woodLit" opacity="0.7"/>')
for bx in (-150, 110, 340, 640, 800):
    add(f'<path d="M{bx - 10},24 L{bx + 10},24 L{bx + 4},52 L{bx - 4},52Z" fill="@woodShade" {outline_attrs(1.6)}/>'
        f'<path d="M{bx - 7},26 L{bx - 2},26 L{bx - 3},49" stroke="@woodLit" stroke-width="1.2" fill="none"/>')


# --- Windows ----------------------------------------------------------------------------
def arch(cx, top, w, bottom):
    r = w / 2
    return (f"M{num(cx - r)},{num(bottom)} V{num(top + r)} A{num(r)},{num(r)} 0 0 1 {num(cx + r)},{num(top + r)} "
            f"V{num(bottom)}Z")


defs.append(soft_gradient("pane", [(0, "@skyHigh"), (0.6, "@skyMid"), (1, "@skyLow")],
                          x1=0, y1=60, x2=0, y2=230, units="userSpaceOnUse"))
beams = []
for i, cx in enumerate((40, 250)):
    top, bottom, w = 62, 232, 76
    add(f'<path d="{arch(cx, top - 10, w + 22, bottom + 8)}" fill="@stoneLit" {outline_attrs(2)}/>')
    add(f'<path d="{arch(cx + 2, top - 4, w + 10, bottom + 6)}" fill="@stoneShade"/>')
    cid = f"pane{i}"
    add(f'<clipPath id="{cid}"><path d="{arch(cx, top, w, bottom)}"/></clipPath>')
    add(f'<path d="{arch(cx, top, w, bottom)}" fill="url(#pane)"/>')
    # far hills and a tower seen through the glass
    hill = [(cx - 50, 190), (cx - 20, 176 + 6 * i), (cx + 10, 184), (cx + 40, 172), (cx + 60, 190),
            (cx + 60, 240), (cx - 50, 240)]
    add(f'<g clip-path="url(#{cid})">'
        f'<path d="{smooth(hill)}" fill="@hillFarLit"/>'
        f'<path d="M{cx - 50},214 Q{cx},200 {cx + 50},212 V240 H{cx - 50}Z" fill="@hillMidLit"/>'
        f'<ellipse cx="{cx - 14}" cy="110" rx="20" ry="7" fill="@cloudLit" opacity="0.9"/>'
        f'<ellipse cx="{cx + 8}" cy="106" rx="14" ry="6" fill="@cloudLit" opacity="0.9"/>'
        "</g>")
    # leading: the lattice of diamonds
    lattice = []
    for k in range(-8, 9):
        x0 = cx + k * 14
        lattice.append(f"M{num(x0)},{top} l{num(60)},{num(180)} M{num(x0)},{top} l{num(-60)},{num(180)}")
    add(f'<g clip-path="url(#{cid})"><path d="{" ".join(lattice)}" stroke="@outlineSoft" stroke-width="0.9" '
        f'opacity="0.55" fill="none"/></g>')
    add(f'<path d="M{cx},{top} V{bottom} M{cx - w / 2},{top + 66} H{cx + w / 2}" stroke="@outline" '
        f'stroke-width="3"/>')
    add(f'<path d="{arch(cx, top, w, bottom)}" fill="none" {outline_attrs(2.2)}/>')
    add(f'<rect x="{cx - w / 2 - 14}" y="{bottom + 2}" width="{w + 28}" height="9" rx="2" fill="@stoneLit" '
        f'{outline_attrs(1.8)}/>'
        f'<rect x="{cx - w / 2 - 12}" y="{bottom + 8}" width="{w + 26}" height="2.6" fill="@stoneShade"/>')
    # a shaft of light down to the floor, away from the light
    beams.append(pts([(cx - w / 2, top + 40), (cx + w / 2, top + 20), (cx + w / 2 + 190, 470),
                      (cx - w / 2 + 120, 470)]))


# --- Hearth on the far left, torches, shields on the far right --------------------------
def hearth(cx):
    base = FLOOR
    out = [
        f'<rect x="{cx - 80}" y="{base - 150}" width="160" height="150" fill="@stoneMid" {outline_attrs(2)}/>',
        f'<rect x="{cx - 92}" y="{base - 162}" width="184" height="20" rx="3" fill="@stoneLit" {outline_attrs(2)}/>',
        f'<path d="{arch(cx, base - 118, 110, base)}" fill="@night" {outline_attrs(2)}/>',
    ]
    # The fire's warm glow fills the firebox and spills out over the hearth's
    # floor; the flames rise, red-orange outside and yellow at the heart, from
    # behind two logs laid crossed in front of them.
    out.append(f'<ellipse cx="{cx}" cy="{base - 34}" rx="58" ry="50" fill="url(#hearthGlow)"/>')
    out.append(f'<ellipse cx="{cx}" cy="{base + 6}" rx="84" ry="14" fill="url(#hearthGlow)"/>')
    for fx, fh, fw, lean in ((cx - 20, 38, 13, -5), (cx + 18, 34, 12, 6), (cx - 2, 62, 17, 2),
                             (cx + 8, 44, 11, -3)):
        foot = base - 10

        def flame(scale, fill, extra=""):
            w, h = fw * scale, fh * scale
            t = (fx + lean * scale, foot - h)
            return (f'<path d="M{num(fx - w)},{foot} C{num(fx - w - 2)},{num(foot - h * 0.45)} '
                    f'{num(t[0] - 6 * scale)},{num(t[1] + h * 0.3)} {num(t[0])},{num(t[1])} '
                    f'C{num(t[0] + 4 * scale)},{num(t[1] + h * 0.35)} {num(fx + w + 2)},{num(foot - h * 0.4)} '
                    f'{num(fx + w)},{foot}Z" fill="{fill}"{extra}/>')

        out.append(flame(1, "@emberDeep", " " + outline_attrs(1.3)))
        out.append(flame(0.78, "@emberGlow"))
        out.append(flame(0.5, "@gold"))
        out.append(f'<ellipse cx="{fx}" cy="{foot - 3}" rx="{num(fw * 0.3)}" ry="{num(fh * 0.1)}" fill="@sunCore"/>')
    for flip in (1, -1):
        x0, x1 = cx - 50 * flip, cx + 44 * flip
        y0, y1 = base - 5, base - 20
        out.append(f'<path d="M{x0},{y0} L{x1},{y1}" stroke="@outline" stroke-width="11" stroke-linecap="round"/>'
                   f'<path d="M{x0},{y0} L{x1},{y1}" stroke="@woodShade" stroke-width="8" stroke-linecap="round"/>'
                   f'<path d="M{x0 + 3 * flip},{y0 - 2} L{x1 - 3 * flip},{y1 - 2}" stroke="@woodMid" '
                   f'stroke-width="2.4" stroke-linecap="round"/>'
                   f'<circle cx="{x1}" cy="{y1}" r="4" fill="@emberDeep" {outline_attrs(1.2)}/>')
    return "".join(out)


def torch(cx, cy):
    return (
        f'<circle cx="{cx}" cy="{cy - 14}" r="34" fill="url(#torchGlow)"/>'
        f'<path d="M{cx - 6},{cy} L{cx + 6},{cy} L{cx + 3},{cy + 26} L{cx - 3},{cy + 26}Z" fill="@woodShade" {outline_attrs(1.5)}/>'
        f'<path d="M{cx - 8},{cy + 10} H{cx + 8}" stroke="@outlineFar" stroke-width="3"/>'
        f'<path d="M{cx - 7},{cy - 1} Q{cx - 9},{cy - 16} {cx},{cy - 28} Q{cx + 10},{cy - 15} {cx + 7},{cy - 1}Z" '
        f'fill="@gold" {outline_attrs(1.4)}/>'
        f'<path d="M{cx - 3},{cy - 2} Q{cx - 4},{cy - 10} {cx},{cy - 18} Q{cx + 5},{cy - 10} {cx + 3},{cy - 2}Z" fill="@sunCore"/>'
    )


defs.append(radial("torchGlow", [(0, "@sunWarm", 0.55), (1, "@sunWarm", 0)]))
defs.append(radial("hearthGlow", [(0, "@emberGlow", 0.6), (0.55, "@emberGlow", 0.25), (1, "@emberGlow", 0)]))


def shield(cx, cy, s):
    outline = [(cx - 18 * s, cy - 20 * s), (cx + 18 * s, cy - 20 * s), (cx + 17 * s, cy + 2 * s),
               (cx, cy + 24 * s), (cx - 17 * s, cy + 2 * s)]
    d = smooth(outline, tension=0.35)
    tower = [(cx - 6 * s, cy + 8 * s), (cx - 6 * s, cy - 6 * s), (cx - 8 * s, cy - 6 * s), (cx - 8 * s, cy - 11 * s),
             (cx - 4 * s, cy - 11 * s), (cx - 4 * s, cy - 8 * s), (cx + 4 * s, cy - 8 * s), (cx + 4 * s, cy - 11 * s),
             (cx + 8 * s, cy - 11 * s), (cx + 8 * s, cy - 6 * s), (cx + 6 * s, cy - 6 * s), (cx + 6 * s, cy + 8 * s)]
    return (f'<path d="{d}" fill="@bannerBlue" {outline_attrs(2)}/>'
            f'<path d="M{cx},{cy - 20 * s} H{cx + 18 * s} L{cx + 17 * s},{cy + 2 * s} L{cx},{cy + 24 * s}Z" '
            f'fill="@bannerBlueShade" opacity="0.7"/>'
            f'<polygon points="{pts(tower)}" fill="@gold" {outline_attrs(1.2)}/>'
            f'<path d="{d}" fill="none" stroke="@gold" stroke-width="{num(2.4 * s)}" transform="translate(0 0)" '
            f'opacity="0.9"/>'
            f'<path d="{d}" fill="none" {outline_attrs(2)}/>')


add(hearth(-120))
add(torch(150, 120))
add(torch(-20, 120))
add(torch(690, 130))
for sx, sy in ((720, 200), (800, 150)):
    add(f'<path d="M{sx - 34},{sy + 40} L{sx + 34},{sy - 40} M{sx + 34},{sy + 40} L{sx - 34},{sy - 40}" '
        f'stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M{sx - 34},{sy + 40} L{sx + 34},{sy - 40} M{sx + 34},{sy + 40} L{sx - 34},{sy - 40}" '
        f'stroke="@woodMid" stroke-width="2.4" stroke-linecap="round"/>')
    add(shield(sx, sy, 1.15))


# --- Floor ------------------------------------------------------------------------------
defs.append(soft_gradient("floorTone", [(0, "@stoneShade"), (0.25, "@stoneMid"), (1, "@stoneLit")],
                          x1=0, y1=FLOOR, x2=0, y2=HEIGHT, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="{FLOOR}" width="{WIDTH}" height="{HEIGHT - FLOOR}" fill="url(#floorTone)"/>')
slabs = []
y = FLOOR
row = 0
while y < HEIGHT:
    h = 20 + row * 9
    x = LEFT - rng.uniform(0, 60)
    while x < RIGHT:
        w = rng.uniform(70, 120) * (1 + row * 0.25)
        slabs.append(f'<path d="M{num(x + 2)},{num(y + h - 1)} V{num(y + 1.5)} H{num(x + w - 2)}" fill="none" '
                     f'stroke="@stoneLit" stroke-width="1.4" opacity="0.7"/>'
                     f'<path d="M{num(x)},{num(y + h)} H{num(x + w)} V{num(y)}" fill="none" '
                     f'stroke="@stoneShade" stroke-width="1.6" opacity="0.8"/>')
        x += w
    y += h
    row += 1
add("".join(slabs))
add(f'<rect x="{LEFT}" y="{FLOOR - 6}" width="{WIDTH}" height="10" fill="@stoneDeep" {outline_attrs(1.6)}/>')
defs.append(soft_gradient("skirt", [(0, "@shadow", 0.45), (1, "@shadow", 0)], x1=0, y1=FLOOR + 4, x2=0,
                          y2=FLOOR + 40, units="userSpaceOnUse"))
add(f'<rect x="{LEFT}" y="{FLOOR + 4}" width="{WIDTH}" height="36" fill="url(#skirt)"/>')

# The shafts of light, over wall and floor alike.
defs.append(blur_filter("beamBlur", 10))
add(f'<g fill="@sunCore" opacity="0.18" filter="url(#beamBlur)">'
    + "".join(f'<polygon points="{b}"/>' for b in beams) + "</g>")


# --- The banner that carries the buttons -----------------------------------------------------
BX0, BX1, BTOP, BBOTTOM = 348, 632, 104, 410
defs.append(soft_gradient("cloth", [(0, "@bannerBlue"), (0.5, "@bannerBlueShade"), (1, "@bannerBlueShade")],
                          x1=BX0, y1=0, x2=BX1, y2=0, units="userSpaceOnUse"))
cloth = [(BX0, BTOP), (BX1, BTOP), (BX1, BBOTTOM), ((BX0 + BX1) / 2, BBOTTOM - 28), (BX0, BBOTTOM)]
shadows.path(f"M{pts([(x + 8, y + 6) for x, y in cloth])}Z")
add(shadows.group())
shadows = Shadows("standBlur2", 3.0, 0.34)
add(f'<polygon points="{pts(cloth)}" fill="url(#cloth)" {outline_attrs(2.2)}/>')
folds = []
for k in range(1, 6):
    fx = BX0 + (BX1 - BX0) * k / 6
    folds.append(f'<path d="M{num(fx)},{BTOP + 6} Q{num(fx + 3)},{(BTOP + BBOTTOM) / 2} {num(fx - 1)},'
                 f'{num(BBOTTOM - 22 - abs(k - 3) * 2)}" fill="none" stroke="@bannerBlueLit" stroke-width="5" '
                 f'opacity="0.28" stroke-linecap="round"/>')
add("".join(folds))
trim = [(BX0 + 8, BTOP + 4), (BX1 - 8, BTOP + 4), (BX1 - 8, BBOTTOM - 12), ((BX0 + BX1) / 2, BBOTTOM - 36),
        (BX0 + 8, BBOTTOM - 12)]
add(f'<polygon points="{pts(trim)}" fill="none" stroke="@gold" stroke-width="2.2" stroke-linejoin="round"/>')
add(f'<polygon points="{pts(cloth)}" fill="none" {outline_attrs(2.2)}/>')
# the pole and its finials
add(f'<rect x="{BX0 - 16}" y="{BTOP - 7}" width="{BX1 - BX0 + 32}" height="10" rx="5" fill="@woodMid" {outline_attrs(2)}/>'
    f'<rect x="{BX0 - 12}" y="{BTOP - 5}" width="{BX1 - BX0 + 24}" height="2.6" rx="1.3" fill="@woodLit"/>')
for fx in (BX0 - 20, BX1 + 20):
    add(f'<circle cx="{fx}" cy="{BTOP - 2}" r="7" fill="@gold" {outline_attrs(1.8)}/>'
        f'<circle cx="{fx - 2}" cy="{BTOP - 4}" r="2.4" fill="@goldLit"/>')
# Each pair of cords runs up from the pole to an iron peg driven into the
# wall, below the counters' plaque.
PEG_Y = 54
for cx in (BX0 + 30, BX1 - 30):
    add(f'<path d="M{cx - 22},{BTOP - 7} L{cx},{PEG_Y + 3} L{cx + 22},{BTOP - 7}" fill="none" '
        f'stroke="@outline" stroke-width="1.6" stroke-linejoin="round" opacity="0.8"/>')
    add(f'<circle cx="{cx + 1.5}" cy="{PEG_Y + 1.5}" r="5.2" fill="@shadow" opacity="0.35"/>'
        f'<circle cx="{cx}" cy="{PEG_Y}" r="4.6" fill="@ironMid" {outline_attrs(1.5)}/>'
        f'<path d="M{cx - 3.2},{PEG_Y + 1.8} Q{cx},{PEG_Y + 8} {cx + 3.2},{PEG_Y + 1.8}" fill="none" '
        f'stroke="@ironShade" stroke-width="2.4" stroke-linecap="round"/>'
        f'<circle cx="{cx - 1.4}" cy="{PEG_Y - 1.5}" r="1.5" fill="@steelMid"/>')


# --- The war table -----------------------------------------------------------------------
TX0, TX1, TTOP, TFRONT = -70, 350, 300, 402
EDGE = 18  # the table top's thickness as seen
top_shape = [(TX0 + 30, TTOP), (TX1 - 30, TTOP), (TX1 + 6, TFRONT), (TX0 - 6, TFRONT)]
# The long table stands on a leg at each end, and on one more under its right
# half that stands set back beneath the top, deep in the table's shadow: it
# shows between the two tags at the foot of the screen, but as a leg in the
# dark under the table, not as a post between them.
LEGS = (TX0 + 8, TX1 - 22)
BACK_LEG = 244
for lx in LEGS:
    shadows.ellipse(lx + 10, 470, 22, 6)
shadows.ellipse(BACK_LEG + 8, 462, 14, 4)
shadows.path(f"M{pts([(x + 10, y + 66) for x, y in top_shape])}Z")
add(shadows.group())
add(f'<rect x="{BACK_LEG + 2}" y="{TFRONT + EDGE - 4}" width="13" height="44" fill="@woodShade" '
    f'stroke="@outlineFar" stroke-width="1.4"/>'
    f'<rect x="{BACK_LEG + 2}" y="{TFRONT + EDGE - 4}" width="13" height="44" fill="@night" opacity="0.55"/>')
for lx in LEGS:
    add(f'<rect x="{lx}" y="{TFRONT + EDGE - 4}" width="18" height="52" fill="@woodShade" {outline_attrs(2)}/>'
        f'<rect x="{lx + 3}" y="{TFRONT + EDGE}" width="4" height="44" fill="@woodMid"/>')
front = [(TX0 - 6, TFRONT), (TX1 + 6, TFRONT), (TX1 + 6, TFRONT + EDGE), (TX0 - 6, TFRONT + EDGE)]
add(f'<polygon points="{pts(front)}" fill="@woodShade" {outline_attrs(2.2)}/>')
add(f'<path d="M{TX0},{TFRONT + 5} H{TX1}" stroke="@woodMid" stroke-width="2"/>')
add(f'<polygon points="{pts(top_shape)}" fill="@woodMid" {outline_attrs(2.2)}/>')
grain = []
for k in range(1, 7):
    gy = TTOP + (TFRONT - TTOP) * k / 7
    grain.append(f'<path d="M{num(TX0 + 24 - k * 4)},{num(gy)} Q{num((TX0 + TX1) / 2)},{num(gy + rng.uniform(-3, 3))} '
                 f'{num(TX1 - 20 + k * 4)},{num(gy)}" fill="none" stroke="@woodShade" stroke-width="1.2" opacity="0.6"/>')
add("".join(grain))
add(f'<path d="M{TX0 + 32},{TTOP + 2.5} H{TX1 - 32}" stroke="@woodLit" stroke-width="2.4" stroke-linecap="round"/>')

# The map on it, a little askew: the land, a river, the road between the two castles.
MAP = [(TX0 + 60, TTOP + 12), (TX1 - 70, TTOP + 8), (TX1 - 48, TFRONT - 12), (TX0 + 46, TFRONT - 6)]
add(f'<polygon points="{pts([(x + 3, y + 4) for x, y in MAP])}" fill="@shadow" opacity="0.3"/>')
add(f'<polygon points="{pts(MAP)}" fill="@roadLit" {outline_attrs(1.6)}/>')
add('<clipPath id="mapSheet"><polygon points="' + pts(MAP) + '"/></clipPath>')
land = []
for _ in range(7):
    cx, cy = rng.uniform(TX0 + 70, TX1 - 70), rng.uniform(TTOP + 20, TFRONT - 20)
    land.append(f'<path d="{smooth(blob(cx, cy, rng.uniform(14, 30), rng.uniform(8, 14), rng, wobble=0.25))}" '
                f'fill="@grassLit" opacity="0.75"/>')
add('<g clip-path="url(#mapSheet)">' + "".join(land)
    + f'<path d="M{TX0 + 40},{TTOP + 70} Q{TX0 + 140},{TTOP + 40} {TX0 + 210},{TTOP + 64} T{TX1 - 30},{TTOP + 30}" '
      f'fill="none" stroke="@waterMid" stroke-width="5" stroke-linecap="round"/>'
    + f'<path d="M{TX0 + 90},{TFRONT - 30} Q{TX0 + 170},{TTOP + 36} {TX0 + 250},{TTOP + 56} T{TX1 - 80},{TTOP + 30}" '
      f'fill="none" stroke="@roadEdge" stroke-width="2" stroke-dasharray="5 4" stroke-linecap="round"/>'
    + "</g>")


def piece(cx, base, colour, shade, flag_shape):
    # a little tower piece with its side's flag: the blue one swallow-tailed, the red one plain
    shadows.ellipse(cx + 3, base + 1, 9, 3)
    flag = (f'<path d="M{cx},{base - 26} l12,3 l-4,3 l4,3 l-12,0Z"' if flag_shape == "tail"
            else f'<path d="M{cx},{base - 26} l12,4.5 l-12,4.5Z"')
    return (f'<rect x="{cx - 7}" y="{base - 16}" width="14" height="16" fill="{colour}" {outline_attrs(1.4)}/>'
            f'<rect x="{cx + 2}" y="{base - 15}" width="4" height="14" fill="{shade}"/>'
            f'<path d="M{cx - 8},{base - 16} h16 v-4 h-3 v2 h-3.5 v-2 h-3 v2 h-3.5 v-2 h-3Z" fill="{colour}" '
            f'{outline_attrs(1.3)}/>'
            f'<path d="M{cx},{base - 20} V{base - 27}" stroke="@outline" stroke-width="1.3"/>'
            + flag + f' fill="{colour}" {outline_attrs(1)}/>')


pieces = [piece(TX0 + 112, TTOP + 70, "@roofBlueLit", "@roofBlueShade", "tail"),
          piece(TX0 + 150, TTOP + 88, "@roofBlueLit", "@roofBlueShade", "tail"),
          piece(TX1 - 110, TTOP + 36, "@flowerRed", "@goldDeep", "plain"),
          piece(TX1 - 80, TTOP + 64, "@flowerRed", "@goldDeep", "plain")]
add(shadows.group())
shadows = Shadows("standBlur3", 2.2, 0.34)
add("".join(pieces))

# A candle at the table's far corner, and a few coins.
cx, cy = TX1 - 34, TTOP + 22
add(f'<circle cx="{cx}" cy="{cy - 28}" r="40" fill="url(#torchGlow)" opacity="0.8"/>'
    f'<ellipse cx="{cx}" cy="{cy}" rx="11" ry="4" fill="@goldShade" {outline_attrs(1.4)}/>'
    f'<rect x="{cx - 4}" y="{cy - 22}" width="8" height="21" fill="@cloudLit" {outline_attrs(1.3)}/>'
    f'<path d="M{cx},{cy - 23} Q{cx - 5},{cy - 30} {cx},{cy - 38} Q{cx + 5},{cy - 30} {cx},{cy - 23}Z" fill="@gold" '
    f'{outline_attrs(1)}/>')
for k, (x, y) in enumerate([(TX0 + 40, TFRONT - 16), (TX0 + 50, TFRONT - 20), (TX0 + 34, TFRONT - 24)]):
    add(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="3.6" fill="@gold" {outline_attrs(1.2)}/>'
        f'<ellipse cx="{x - 1}" cy="{y - 0.8}" rx="3.6" ry="1.4" fill="@goldLit"/>')

# Dim upper corners, as in a hall lit by its windows.
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#corners)"/>')

defs.append(shadows.defs())
defs.append(Shadows("standBlur", 3.0).defs())
defs.append(Shadows("standBlur2", 3.0).defs())
print(svg((LEFT, 0, WIDTH, HEIGHT), "\n".join(layers), scale=2, anchor=(0, 0), defs="".join(defs)))
