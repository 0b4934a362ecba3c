"""The level map's land, seen from above like a painted storybook map: one road
runs from the blue kingdom's castle in the north-west, through the ten battle
sites, to the red king's fortress under the fire mountain in the north-east.

Each stretch of the road passes through the place of its battle: the spring
meadow, the river ford, the farmland with its mill, the deep forest, the lake
shore, the autumn hills, the marsh, the dry canyon, the snow pass and the ash
lands. The site icons stand on the road (their places are the same list as in
src/library/map.cpp); nothing tall is painted where an icon, its medals or the
buttons at the foot of the screen go. The picture runs on 214 units past each
side of the stage, with the sea to the west and the burnt hills to the east.
"""

import math
import random

from svgart import (
    Shadows,
    blob,
    blur_filter,
    leafy_tree,
    num,
    outline_attrs,
    pine_tree,
    pts,
    radial,
    smooth,
    soft_gradient,
    svg,
)

LEFT, WIDTH, HEIGHT = -214, 1068, 480
RIGHT = LEFT + WIDTH
rng = random.Random(8101)
defs = []
ground = []  # flat paint: land, water, fields
road_layer = []
standing = []  # (y, svg) of all that stands, drawn from the back to the front
shadows = Shadows("standShadow", 2.2, 0.3)

# The middle of each site's shield: box corner + (33, 29).
SITE_BOXES = [(27, 300), (125, 252), (225, 314), (317, 237), (404, 296), (548, 250), (552, 147),
              (445, 177), (339, 122), (448, 70)]
SITES = [(x + 33, y + 29) for x, y in SITE_BOXES]
HOME_GATE = (104, 178)
FORTRESS_GATE = (592, 96)


tints = []  # regional colour washes, blurred together into soft borders


def add(s: str) -> None:
    ground.append(s)


def tint(s: str) -> None:
    tints.append(s)


def stand(y: float, s: str) -> None:
    standing.append((y, s))


# --- The road's line, sampled, so that nothing is planted on it ----------------------
def catmull(points, per=24):
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(0, i - 1)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(n - 1, i + 2)]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                       + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                for j in range(2)))
    out.append(points[-1])
    return out


ROAD_KEYS = [HOME_GATE, (76, 232), (48, 292)] + SITES[:1] + [(104, 322)] + SITES[1:2] + [
    (206, 300)] + SITES[2:3] + [(300, 318)] + SITES[3:4] + [(398, 316)] + SITES[4:5] + [
    (520, 330)] + SITES[5:6] + [(600, 232)] + SITES[6:7] + [(530, 200)] + SITES[7:8] + [
    (420, 186)] + SITES[8:9] + [(414, 106)] + SITES[9:10] + [(540, 104), FORTRESS_GATE]
ROAD = catmull(ROAD_KEYS, 18)


def near_road(x, y, d):
    return any((x - rx) ** 2 + (y - ry) ** 2 < d * d for rx, ry in ROAD)


def on_site(x, y, margin=6):
    for bx, by in SITE_BOXES:
        if bx - margin < x < bx + 66 + margin and by - margin < y < by + 76 + margin + 14:
            return True
    return False


def on_buttons(x, y):
    return y > 404 and (x < 212 or 206 < x < 434 or x > 398)


def free(x, y, road=12, margin=6):
    return not near_road(x, y, road) and not on_site(x, y, margin) and not on_buttons(x, y)


# --- Ground ---------------------------------------------------------------------------
defs.append(soft_gradient("land", [(0, "@grassLit"), (0.5, "@grassMid"), (1, "@grassMid")], x1=0,
                          y1=0, x2=0.3, y2=1))
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#land)"/>')


def patch(points, fill, opacity=1.0, outline=None, tension=1.0):
    d = smooth(points, tension=tension)
    attrs = f' {outline_attrs(1.2, outline)}' if outline else ""
    return f'<path d="{d}" fill="{fill}" opacity="{num(opacity)}"{attrs}/>'


# The sea to the west, with a sandy coast.
coast = [(LEFT - 10, -10), (-120, -10), (-128, 60), (-112, 130), (-136, 200), (-118, 280),
         (-142, 350), (-126, 420), (-140, 490), (LEFT - 10, 490)]
add(f'<path d="{smooth(coast, closed=True, tension=0.8)}" fill="@fieldGold" opacity="0.9"/>')
sea = [(x - 12, y) for x, y in coast]


def on_shore(x, y, margin=10):
    """Whether a spot lies in the sea or on its sand, where nothing grows."""
    for (x0, y0), (x1, y1) in zip(coast[1:-2], coast[2:-1]):
        if y0 <= y <= y1:
            return x < x0 + (x1 - x0) * (y - y0) / (y1 - y0) + margin
    return x < -110

add(f'<path d="{smooth(sea, closed=True, tension=0.8)}" fill="@waterMid" {outline_attrs(1.4, "@outlineSoft")}/>')
for i in range(26):
    x = rng.uniform(LEFT + 6, -170)
    y = rng.uniform(10, 470)
    add(f'<path d="M{num(x)},{num(y)} q5,-3 10,0 q5,3 10,0" fill="none" stroke="@waterLit" '
        f'stroke-width="1.4" stroke-linecap="round" opacity="0.85"/>')

# Spring meadow (south-west): brighter grass.
tint(patch(blob(20, 380, 150, 110, rng, points=10, wobble=0.15), "@grassLit", 0.9))
tint(patch(blob(-40, 300, 90, 60, rng, points=8), "@fieldGreen", 0.55))

# Farmland: a patchwork of fields with furrows.
FIELDS_AT = len(ground)
def field(points, fill, stripe, slope, opacity=0.55):
    d = smooth(points, tension=0.5)
    cid = f"field{rng.randrange(1 << 30)}"
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    lines = []
    x = min(xs) - 40
    while x < max(xs) + 40:
        lines.append(f'<path d="M{num(x)},{num(min(ys) - 5)} l{num(slope)},{num(max(ys) - min(ys) + 10)}"/>')
        x += 4.5
    return (
        f'<clipPath id="{cid}"><path d="{d}"/></clipPath><path d="{d}" fill="{fill}"/>'
        f'<g clip-path="url(#{cid})" stroke="{stripe}" stroke-width="1.2" opacity="{num(opacity)}">'
        + "".join(lines) + "</g>"
        f'<path d="{d}" fill="none" {outline_attrs(1.1, "@outlineSoft")}/>'
    )


add(field([(214, 380), (262, 392), (300, 386), (296, 416), (246, 424), (210, 414)], "@fieldGold",
          "@fieldGoldShade", 10))
add(field([(304, 384), (352, 370), (386, 380), (380, 412), (306, 418)], "@fieldGreen", "@grassMid",
          -8, 0.5))
add(field([(196, 424), (250, 428), (300, 422), (306, 480), (200, 480)], "@fieldBrown", "@woodLit",
          12, 0.45))
add(field([(310, 422), (390, 416), (420, 428), (414, 480), (312, 480)], "@fieldGold",
          "@fieldGoldShade", -10))
add(field([(214, 300), (238, 288), (250, 304), (228, 318)], "@fieldGreen", "@grassMid", 6, 0.5))

# Deep forest floor: a darker ground under the trees.
tint(patch(blob(356, 262, 92, 62, rng, points=11, wobble=0.16), "@grassDeep", 0.75))
tint(patch(blob(340, 226, 60, 36, rng, points=9), "@grassShade", 0.6))

# Lake shore: sand, then the water.
lake = [(466, 372), (510, 352), (572, 350), (626, 362), (650, 388), (620, 414), (548, 420),
        (486, 410)]
add(patch([(x + (x - 560) * 0.06, y + (y - 385) * 0.2) for x, y in lake], "@fieldGold"))
add(f'<path d="{smooth(lake)}" fill="@waterMid" {outline_attrs(1.4, "@outlineSoft")}/>')
inner = [(560 + (x - 560) * 0.8 - 6, 385 + (y - 385) * 0.7 - 3) for x, y in lake]
add(patch(inner, "@waterLit", 0.55))
for i in range(9):
    x = rng.uniform(500, 620)
    y = rng.uniform(366, 408)
    add(f'<path d="M{num(x)},{num(y)} h{num(rng.uniform(8, 18))}" stroke="@cloudLit" stroke-width="1.2" '
        'stroke-linecap="round" opacity="0.85"/>')

# Autumn hills (east): warm rolling ground.
tint(patch(blob(700, 320, 190, 90, rng, points=11, wobble=0.1), "@fieldGold", 0.75))
for hx, hy, hw in ((640, 268, 60), (720, 300, 80), (800, 260, 70), (690, 372, 70)):
    hill = [(hx - hw, hy + 16), (hx - hw * 0.5, hy - 6), (hx, hy - 14), (hx + hw * 0.6, hy - 4),
            (hx + hw, hy + 16)]
    add(f'<path d="{smooth(hill, closed=False)}Z" fill="@fieldGoldShade" opacity="0.8"/>')
    add(f'<path d="{smooth(hill[:3], closed=False)}" fill="none" stroke="@goldLit" stroke-width="2.2" '
        'stroke-linecap="round" opacity="0.7"/>')

# Marsh (east, north of the hills): murky ground and pools.
tint(patch(blob(660, 180, 150, 58, rng, points=11, wobble=0.14), "@grassShade", 0.85))
tint(patch(blob(690, 170, 120, 40, rng, points=9), "@pineShade", 0.35))
add(patch(blob(600, 186, 74, 46, rng, points=11, wobble=0.16), "@grassShade", 1, "@grassDeep"))
for px, py, rx, ry in ((640, 198, 22, 8), (700, 160, 28, 9), (752, 196, 20, 7), (545, 236, 14, 5),
                       (780, 150, 24, 8), (630, 136, 16, 6), (548, 152, 12, 5), (618, 236, 16, 6)):
    pool = blob(px, py, rx, ry, rng, points=8, wobble=0.2)
    add(f'<path d="{smooth(pool)}" fill="@waterShade" {outline_attrs(1.1, "@outlineSoft")}/>')
    add(f'<path d="{smooth([(x - 2, y - 1) for x, y in blob(px, py, rx * 0.7, ry * 0.55, rng, points=7)])}" '
        'fill="@waterMid" opacity="0.8"/>')

# Dry canyon: sand-coloured ground, cut by a ravine.
tint(patch(blob(468, 212, 72, 40, rng, points=10, wobble=0.12), "@fieldBrown", 0.95))
tint(patch(blob(470, 214, 54, 26, rng, points=9), "@fieldGold", 0.5))
add(patch(blob(486, 236, 74, 50, rng, points=12, wobble=0.14), "@fieldBrown", 1, "@woodShade"))
add(patch(blob(470, 226, 48, 30, rng, points=9, wobble=0.12), "@fieldGold", 0.45))
ravine = [(430, 268), (456, 272), (484, 278), (512, 272), (540, 276), (546, 282), (512, 280),
          (484, 286), (454, 280), (428, 274)]
add(f'<path d="{smooth(ravine, tension=0.5)}" fill="@woodShade" {outline_attrs(1.2)}/>')
add(f'<path d="{smooth(ravine[:5], closed=False, tension=0.5)}" fill="none" stroke="@woodLit" '
    'stroke-width="2.2" stroke-linecap="round"/>')
for k in range(9):
    x, y = rng.uniform(436, 530), rng.uniform(196, 262)
    ln = rng.uniform(10, 22)
    add(f'<path d="M{num(x)},{num(y)} q{num(ln / 2)},{num(rng.uniform(-3, 3))} {num(ln)},{num(rng.uniform(-1, 1))}" '
        'fill="none" stroke="@woodLit" stroke-width="1.1" stroke-linecap="round" opacity="0.7"/>')
for k in range(12):
    x, y = rng.uniform(436, 530), rng.uniform(196, 266)
    add(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rng.uniform(0.8, 1.6))}" fill="@woodMid" opacity="0.7"/>')
# Snow pass: the ground whitens below the peaks.
tint(patch(blob(372, 150, 96, 50, rng, points=11, wobble=0.14), "@peakSnowShade", 0.6))
snowfield = blob(368, 150, 78, 40, rng, points=12, wobble=0.14)
# A snowfield, not a cloud: its rim ragged with drifts and bare ground biting
# in, shaded blue-grey on its lower side, with rocks breaking through. Its own
# dice, so that all that is scattered after it stays where it was.
snow_rng = random.Random(9109)


def ragged(points, bite):
    """The outline walked in short straight steps, each pushed in or out."""
    out = []
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        for k in range(4):
            t = k / 4
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            pull = snow_rng.uniform(-bite, bite * 0.6) if k % 2 else snow_rng.uniform(0, bite * 0.4)
            ln = math.hypot(x - cx, y - cy) or 1
            out.append((x + (x - cx) / ln * pull, y + (y - cy) / ln * pull))
    return out


snow_rim = ragged(snowfield, 7)
add(patch([(x + 2, y + 4) for x, y in snow_rim], "@snowShade", 1, tension=0.35))
add(patch(snow_rim, "@peakSnow", 1, "@snowShade", tension=0.35))
# Shade in the hollows and along the lower side.
add(patch([(368 + (x - 368) * 0.92 + 4, 150 + (y - 150) * 0.55 + 16) for x, y in ragged(snowfield, 5)],
          "@snowMid", 0.9, tension=0.4))
for hx, hy, hw, hh in ((334, 128, 20, 6), (402, 168, 24, 7), (350, 176, 18, 5), (398, 128, 16, 5)):
    add(patch(blob(hx, hy, hw, hh, snow_rng, points=8, wobble=0.25), "@snowShade", 0.7, tension=0.5))
for k in range(6):
    x, y = 318 + rng.uniform(0, 90), 128 + rng.uniform(0, 44)
    add(f'<path d="M{num(x)},{num(y)} q8,-3 16,0" fill="none" stroke="@snowShade" stroke-width="1.4" '
        'stroke-linecap="round"/>')
# Rocks breaking through the snow, each with snow on its top.
for rx, ry, rs in ((334, 166, 7), (331, 134, 5.5), (316, 186, 6), (440, 150, 6), (300, 150, 5)):
    if not free(rx, ry, 10, 2):
        continue
    rock = [(rx - rs, ry + rs * 0.4), (rx - rs * 0.6, ry - rs * 0.5), (rx + rs * 0.1, ry - rs * 0.8),
            (rx + rs, ry - rs * 0.1), (rx + rs * 0.8, ry + rs * 0.5)]
    add(f'<path d="M{pts(rock)}Z" fill="@stoneShade" {outline_attrs(1, "@stoneDeep")}/>'
        f'<path d="M{num(rx - rs * 0.7)},{num(ry - rs * 0.35)} L{num(rx + rs * 0.1)},{num(ry - rs * 0.8)} '
        f'L{num(rx + rs * 0.7)},{num(ry - rs * 0.2)} Q{num(rx)},{num(ry - rs * 0.2)} '
        f'{num(rx - rs * 0.7)},{num(ry - rs * 0.35)}Z" fill="@snowLit"/>')

# Ash lands (north-east): grey ash with glowing cracks.
defs.append(soft_gradient("ash", [(0, "@stoneDeep"), (1, "@outlineSoft")], x1=0, y1=0, x2=0, y2=1))
ash = [(400, -10), (880, -10), (880, 126), (790, 118), (700, 132), (640, 120), (560, 132),
       (500, 118), (452, 122), (416, 90), (404, 40)]
add(f'<path d="{smooth(ash, tension=0.7)}" fill="url(#ash)"/>')
add(f'<path d="{smooth(ash[4:] + ash[:1], closed=False, tension=0.7)}" fill="none" '
    f'{outline_attrs(1.4, "@outline")}/>')
for cx, cy, ln in ((470, 30, 60), (540, 104, 40), (700, 104, 70), (780, 60, 50), (640, 30, 40),
                   (430, 64, 24)):
    crack = [(cx, cy)]
    for k in range(5):
        crack.append((crack[-1][0] + ln / 5, crack[-1][1] + rng.uniform(-5, 5)))
    add(f'<path d="{smooth(crack, closed=False)}" fill="none" stroke="@flowerRed" stroke-width="3.2" '
        'stroke-linecap="round" opacity="0.85"/>')
    add(f'<path d="{smooth(crack, closed=False)}" fill="none" stroke="@windowGlow" stroke-width="1.2" '
        'stroke-linecap="round"/>')

# The north-west, behind the home castle: the far mountains' foothills.
tint(patch(blob(80, 80, 220, 90, rng, points=11, wobble=0.1), "@hillFarLit", 0.8))

# --- The river: from the snows behind the home castle down to the sea ----------------
river = [(248, -10), (240, 40), (214, 96), (206, 150), (216, 208), (206, 262), (200, 300),
         (188, 350), (168, 410), (150, 490)]
def ribbon(centre, widths):
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(len(centre) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2 if isinstance(widths, list) else widths / 2
        jitter = rng.uniform(-0.7, 0.7)
        left.append((x + nx * (w + jitter), y + ny * (w + jitter)))
        right.append((x - nx * (w - jitter), y - ny * (w - jitter)))
    return left, right


def band(centre, widths, tension=1.0):
    ls, rs = ribbon(centre, widths)
    return smooth(ls, closed=False, tension=tension) + " L" + smooth(
        list(reversed(rs)), closed=False, tension=tension)[1:] + "Z"


river_w = [10, 12, 14, 16, 18, 20, 22, 24, 26, 30]
add(f'<path d="{band(river, [w + 5 for w in river_w])}" fill="@fieldGold" opacity="0.8"/>')
add(f'<path d="{band(river, river_w)}" fill="@waterMid" {outline_attrs(1.3, "@outlineSoft")}/>')
add(f'<path d="{band([(x - 2, y) for x, y in river], [w * 0.4 for w in river_w])}" fill="@waterLit" '
    'opacity="0.7"/>')
for i in range(16):
    k = rng.randrange(1, len(river) - 1)
    x, y = river[k]
    add(f'<path d="M{num(x - 4)},{num(y + rng.uniform(-12, 12))} q3,-2 6,0" fill="none" '
        'stroke="@cloudLit" stroke-width="1.1" stroke-linecap="round" opacity="0.8"/>')

# --- The road --------------------------------------------------------------------------
road_path = smooth(ROAD_KEYS, closed=False)
road_layer.append(f'<path d="{road_path}" fill="none" stroke="@outlineSoft" stroke-width="13.5" '
                  'stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>')
road_layer.append(f'<path d="{road_path}" fill="none" stroke="@roadEdge" stroke-width="11.5" '
                  'stroke-linecap="round" stroke-linejoin="round"/>')
road_layer.append(f'<path d="{road_path}" fill="none" stroke="@roadMid" stroke-width="8" '
                  'stroke-linecap="round" stroke-linejoin="round"/>')
road_layer.append(f'<path d="{road_path}" fill="none" stroke="@roadLit" stroke-width="2.6" '
                  'stroke-linecap="round" stroke-dasharray="9 7" opacity="0.9" '
                  'transform="translate(-0.8 -0.8)"/>')
# Worn edges: tufts of grass that creep onto the road, and pebbles on it.
for i in range(0, len(ROAD), 3):
    x, y = ROAD[i]
    if rng.random() < 0.5:
        side = rng.choice((-1, 1))
        road_layer.append(f'<ellipse cx="{num(x + side * 5.2)}" cy="{num(y + rng.uniform(-2, 2))}" '
                          f'rx="{num(rng.uniform(1.5, 3))}" ry="1.3" fill="@grassShade" opacity="0.8"/>')
    if rng.random() < 0.3:
        road_layer.append(f'<circle cx="{num(x + rng.uniform(-3, 3))}" cy="{num(y + rng.uniform(-2, 2))}" '
                          'r="0.9" fill="@roadEdge"/>')

# The crossing: a plank bridge with rails, broader than the road, so that
# the river shows running under it on both sides.
ford_k = min(range(1, len(ROAD) - 1), key=lambda k: (ROAD[k][0] - 202) ** 2 + (ROAD[k][1] - 296) ** 2)
ford = ROAD[ford_k]
fdx, fdy = ROAD[ford_k + 1][0] - ROAD[ford_k - 1][0], ROAD[ford_k + 1][1] - ROAD[ford_k - 1][1]
fangle = math.degrees(math.atan2(fdy, fdx))
span, deck = 34, 16
planks = "".join(f'<line x1="{num(-span / 2 + 3 + k * 3.4)}" y1="{num(-deck / 2 + 1)}" '
                 f'x2="{num(-span / 2 + 3 + k * 3.4)}" y2="{num(deck / 2 - 1)}"/>' for k in range(1, 9))
posts = "".join(f'<rect x="{num(x - 1.3)}" y="{num(y - 1.3)}" width="2.6" height="2.6" fill="@woodShade" '
                f'{outline_attrs(0.7)}/>' for x in (-span / 2 + 2.5, 0, span / 2 - 2.5)
                for y in (-deck / 2 - 0.6, deck / 2 + 0.6))
road_layer.append(
    f'<g transform="translate({num(ford[0])} {num(ford[1])}) rotate({num(fangle)})">'
    # Its shadow on the water, downstream.
    f'<rect x="{num(-span / 2 + 6)}" y="{num(-deck / 2 + 3)}" width="{num(span - 12)}" height="{num(deck)}" '
    f'fill="@waterShade" opacity="0.7"/>'
    f'<rect x="{num(-span / 2)}" y="{num(-deck / 2)}" width="{span}" height="{deck}" rx="1.5" '
    f'fill="@woodLit" {outline_attrs(1.1)}/>'
    f'<g stroke="@woodMid" stroke-width="0.9">{planks}</g>'
    + "".join(f'<line x1="{num(-span / 2 + 1)}" y1="{num(y)}" x2="{num(span / 2 - 1)}" y2="{num(y)}" '
              f'stroke="@outline" stroke-width="2.6" stroke-linecap="round"/>'
              f'<line x1="{num(-span / 2 + 1)}" y1="{num(y)}" x2="{num(span / 2 - 1)}" y2="{num(y)}" '
              f'stroke="@woodMid" stroke-width="1.3" stroke-linecap="round"/>'
              for y in (-deck / 2 - 0.6, deck / 2 + 0.6))
    + posts + '</g>')
# Ripples where the water comes out from under it.
road_layer.append(f'<path d="M{num(ford[0] - 16)},{num(ford[1] + 14)} q5,2 10,0 M{num(ford[0] + 4)},'
                  f'{num(ford[1] + 17)} q5,2 10,0" fill="none" stroke="@cloudLit" stroke-width="1.1" '
                  'stroke-linecap="round" opacity="0.85"/>')

# --- What stands -----------------------------------------------------------------------
# Greenmead's blossom: the first leafy trees that grow near site 1 flower pink.
BLOSSOM = ("@blossomLit", "@blossomMid", "@blossomShade")
blossoms = [2]


def tree_at(x, y, size, kind="leaf", tones=None):
    if kind == "leaf" and tones is None and blossoms[0] and math.dist((x, y), SITES[0]) < 110:
        blossoms[0] -= 1
        tones = BLOSSOM
    if kind == "pine":
        art = pine_tree(x, y, size, rng, tones=tones or ("@pineLit", "@pineMid", "@pineShade"))
    else:
        art = leafy_tree(x, y, size, rng, tones=tones or ("@leafLit", "@leafMid", "@leafShade"))
    shadows.ellipse(x + size * 0.16, y + 1, size * 0.3, size * 0.1)
    stand(y, art)


def scatter(cx, cy, rx, ry, count, make, road=12, tries=400):
    placed = 0
    for _ in range(tries):
        if placed >= count:
            break
        a = rng.uniform(0, 2 * math.pi)
        r = math.sqrt(rng.random())
        x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        if not free(x, y, road) or on_shore(x, y):
            continue
        make(x, y)
        placed += 1


def snowy_pine(x, y, size):
    tree_at(x, y, size, "pine", ("@peakSnow", "@pineMid", "@pineShade"))


def autumn_tree(x, y, size):
    tones = rng.choice([("@goldLit", "@gold", "@goldShade"), ("@flowerYellow", "@goldShade", "@goldDeep"),
                        ("@flowerRed", "@flowerRed", "@woodMid")])
    tree_at(x, y, size, "leaf", tones)


def bush(x, y, r, tones=("@leafLit", "@leafMid", "@leafShade")):
    lit, mid, shade = tones
    lumps = [(x + dx * r, y + dy * r, k * r) for dx, dy, k in ((-0.6, 0, 0.62), (0.5, 0.05, 0.6),
                                                                (0, -0.35, 0.72))]
    body = "".join(f'<circle cx="{num(a)}" cy="{num(b)}" r="{num(c)}"/>' for a, b, c in lumps)
    lit_part = "".join(f'<circle cx="{num(a - c * 0.3)}" cy="{num(b - c * 0.35)}" r="{num(c * 0.45)}"/>'
                       for a, b, c in lumps)
    shadows.ellipse(x + r * 0.3, y + r * 0.55, r * 1.3, r * 0.4)
    stand(y, f'<g fill="{shade}" {outline_attrs(1.6)}>{body}</g><g fill="{mid}">{body}</g>'
             f'<g fill="{lit}">{lit_part}</g>')


# The meadow: flowers, bushes and a few round trees.
# Flowers grow in little clusters of one colour, each a few petals round a
# yellow eye.
for _ in range(56):
    cx, cy = rng.uniform(-120, 130), rng.uniform(270, 470)
    if (cx - 20) ** 2 / 150 ** 2 + (cy - 380) ** 2 / 110 ** 2 > 1:
        continue
    colour = rng.choice(("@flowerRed", "@flowerWhite", "@flowerWhite", "@flowerYellow"))
    for _ in range(rng.randint(3, 5)):
        x, y = cx + rng.uniform(-7, 7), cy + rng.uniform(-4, 4)
        if not free(x, y, 8, 2):
            continue
        petals = "".join(
            f'<circle cx="{num(x + math.cos(a) * 1.3)}" cy="{num(y + math.sin(a) * 1.1)}" r="1.1"/>'
            for a in (0, 1.26, 2.51, 3.77, 5.03))
        add(f'<g fill="{colour}" stroke="@outlineSoft" stroke-width="0.4">{petals}</g>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="0.7" fill="@goldShade"/>')
scatter(-20, 380, 100, 80, 6, lambda x, y: bush(x, y, rng.uniform(5, 8)), 14)
scatter(-60, 330, 60, 80, 5, lambda x, y: tree_at(x, y, rng.uniform(24, 32)), 16)
# Sheep on the meadow.
for sx, sy in ((10, 410), (26, 418), (-34, 396), (100, 392)):
    if not free(sx, sy, 10):
        continue
    wool = blob(sx, sy - 4, 6.5, 4.6, rng, points=9, wobble=0.12)
    shadows.ellipse(sx + 1, sy + 1, 7, 2)
    stand(sy, f'<path d="{smooth(wool)}" fill="@cloudLit" {outline_attrs(1.1)}/>'
              f'<ellipse cx="{num(sx + 6)}" cy="{num(sy - 5)}" rx="2.4" ry="2" fill="@outlineSoft"/>'
              f'<path d="M{num(sx - 3)},{num(sy)} v2 M{num(sx + 3)},{num(sy)} v2" stroke="@outline" '
              'stroke-width="1.2" stroke-linecap="round"/>')

# Reeds along the river at the ford.
for _ in range(24):
    k = rng.randrange(3, 9)
    x, y = river[k]
    x += rng.choice((-1, 1)) * rng.uniform(10, 18)
    y += rng.uniform(-20, 20)
    if not free(x, y, 7, 2):
        continue
    h = rng.uniform(6, 10)
    stand(y, f'<path d="M{num(x)},{num(y)} q-1,{num(-h * 0.6)} 1,{num(-h)} M{num(x + 2)},{num(y)} '
             f'q1,{num(-h * 0.5)} 2,{num(-h * 0.8)}" stroke="@grassDeep" stroke-width="1.3" fill="none" '
             'stroke-linecap="round"/>')

# The farm: a windmill, a barn and haystacks.
def windmill(x, y):
    shadows.ellipse(x + 6, y + 1, 14, 4)
    sails = ""
    for a in (20, 110, 200, 290):
        rad = math.radians(a)
        ex, ey = x + math.cos(rad) * 20, y - 30 + math.sin(rad) * 20
        px, py = -math.sin(rad) * 3.5, math.cos(rad) * 3.5
        sails += (f'<path d="M{num(x)},{num(y - 30)} L{num(ex)},{num(ey)} L{num(ex + px)},{num(ey + py)} '
                  f'L{num(x + px * 0.4)},{num(y - 30 + py * 0.4)}Z" fill="@cloudMid" {outline_attrs(1.1)}/>')
    stand(y, f'<path d="M{num(x - 9)},{num(y)} L{num(x - 6)},{num(y - 28)} L{num(x + 6)},{num(y - 28)} '
             f'L{num(x + 9)},{num(y)}Z" fill="@stoneLit" {outline_attrs(1.3)}/>'
             f'<path d="M{num(x + 1)},{num(y)} L{num(x + 1)},{num(y - 28)} L{num(x + 6)},{num(y - 28)} '
             f'L{num(x + 9)},{num(y)}Z" fill="@stoneMid"/>'
             f'<path d="M{num(x - 8)},{num(y - 27)} L{num(x)},{num(y - 38)} L{num(x + 8)},{num(y - 27)}Z" '
             f'fill="@flowerRed" {outline_attrs(1.2)}/>'
             f'<rect x="{num(x - 2.5)}" y="{num(y - 8)}" width="5" height="8" rx="2" fill="@woodShade"/>'
             + sails + f'<circle cx="{num(x)}" cy="{num(y - 30)}" r="2" fill="@woodMid" {outline_attrs(1)}/>')


windmill(306, 408)
for hx, hy in ((236, 404), (250, 410), (372, 404)):
    shadows.ellipse(hx + 2, hy + 1, 6, 2)
    stand(hy, f'<path d="M{num(hx - 6)},{num(hy)} Q{num(hx - 6)},{num(hy - 10)} {num(hx)},{num(hy - 10)} '
              f'Q{num(hx + 6)},{num(hy - 10)} {num(hx + 6)},{num(hy)}Z" fill="@fieldGold" {outline_attrs(1.1)}/>'
              f'<path d="M{num(hx + 1)},{num(hy - 9)} Q{num(hx + 6)},{num(hy - 8)} {num(hx + 6)},{num(hy)} '
              f'H{num(hx + 1)}Z" fill="@fieldGoldShade"/>')

# The deep forest: a dense stand of firs and oaks around the fourth site.
scatter(356, 262, 96, 64, 46,
        lambda x, y: tree_at(x, y, rng.uniform(22, 30), "pine" if rng.random() < 0.6 else "leaf"), 13)

# The lake shore: a jetty and a boat, and trees along the bank.
stand(360, f'<path d="M586,352 L598,368" stroke="@woodShade" stroke-width="5" stroke-linecap="round"/>'
           f'<path d="M586,352 L598,368" stroke="@woodLit" stroke-width="2.6" stroke-linecap="round"/>')
stand(380, f'<path d="M548,376 q12,6 26,0 l-3,4 q-10,4 -20,0Z" fill="@woodMid" {outline_attrs(1.1)}/>')
scatter(480, 380, 40, 20, 4, lambda x, y: tree_at(x, y, rng.uniform(20, 26)), 14)

# The autumn hills: trees in red and gold.
scatter(700, 310, 170, 80, 40, lambda x, y: autumn_tree(x, y, rng.uniform(20, 28)), 13)
scatter(560, 330, 40, 30, 5, lambda x, y: autumn_tree(x, y, rng.uniform(18, 24)), 13)

# The marsh: reeds, cattails and dead trees.
for _ in range(70):
    x, y = rng.uniform(520, 850), rng.uniform(130, 235)
    if not free(x, y, 8, 3) or (x - 660) ** 2 / 170 ** 2 + (y - 180) ** 2 / 62 ** 2 > 1:
        continue
    if x < 556 and y > 196:  # the dry canyon
        continue
    h = rng.uniform(7, 12)
    stand(y, f'<path d="M{num(x)},{num(y)} q-1,{num(-h * 0.6)} 1,{num(-h)} M{num(x + 2)},{num(y)} '
             f'q1,{num(-h * 0.5)} 2,{num(-h * 0.8)}" stroke="@pineMid" stroke-width="1.3" fill="none" '
             'stroke-linecap="round"/>'
             f'<rect x="{num(x + 0.2)}" y="{num(y - h - 3)}" width="1.8" height="4" rx="0.9" fill="@trunk"/>')
for dx, dy in ((640, 150), (720, 212), (800, 180)):
    if not free(dx, dy, 12):
        continue
    shadows.ellipse(dx + 3, dy + 1, 6, 2)
    stand(dy, f'<path d="M{num(dx)},{num(dy)} L{num(dx)},{num(dy - 22)} M{num(dx)},{num(dy - 12)} '
              f'L{num(dx - 7)},{num(dy - 18)} M{num(dx)},{num(dy - 17)} L{num(dx + 6)},{num(dy - 23)}" '
              'stroke="@outline" stroke-width="3.6" stroke-linecap="round" fill="none"/>'
              f'<path d="M{num(dx)},{num(dy)} L{num(dx)},{num(dy - 22)} M{num(dx)},{num(dy - 12)} '
              f'L{num(dx - 7)},{num(dy - 18)} M{num(dx)},{num(dy - 17)} L{num(dx + 6)},{num(dy - 23)}" '
              'stroke="@trunkShade" stroke-width="1.8" stroke-linecap="round" fill="none"/>')

# The canyon: flat-topped mesas of banded rock.
def mesa(x, y, w, h):
    """A butte of banded sandstone: steep sides narrowing to a flat cap, a skirt
    of fallen scree at its foot, lit from the left."""
    top_w = w * 0.62
    shadows.path(f"M{num(x - w / 2)},{num(y)} h{num(w)} l8,4 h{num(-w)}Z")
    scree = (f'<path d="M{num(x - w / 2 - 4)},{num(y + 1)} Q{num(x)},{num(y - 5)} {num(x + w / 2 + 4)},{num(y + 1)}Z" '
             f'fill="@fieldBrown" {outline_attrs(1)}/>')
    face = (f"M{num(x - w / 2)},{num(y - 1)} L{num(x - top_w / 2)},{num(y - h)} "
            f"L{num(x + top_w / 2)},{num(y - h)} L{num(x + w / 2)},{num(y - 1)}Z")
    shade = (f"M{num(x + top_w * 0.12)},{num(y - h)} L{num(x + top_w / 2)},{num(y - h)} "
             f"L{num(x + w / 2)},{num(y - 1)} L{num(x + w * 0.18)},{num(y - 1)}Z")
    bands = "".join(
        f'<path d="M{num(x - w / 2 + (w - top_w) / 2 * (1 - k) + 1)},{num(y - h * k)} '
        f'H{num(x + w / 2 - (w - top_w) / 2 * (1 - k) - 1)}" stroke="@woodShade" stroke-width="1" opacity="0.55"/>'
        for k in (0.35, 0.62))
    # The flat top: a lit strip with a broken rim, never a ring.
    rim = [(x - top_w / 2 - 1, y - h)]
    steps = 5
    for k in range(1, steps):
        rim.append((x - top_w / 2 + top_w * k / steps, y - h - rng.uniform(0.5, 2.2)))
    rim.append((x + top_w / 2 + 1, y - h))
    cap = (f'<path d="M{pts(rim).replace(" ", " L")} L{num(x + top_w / 2 - 1)},{num(y - h + 2.4)} '
           f'L{num(x - top_w / 2 + 1)},{num(y - h + 2.4)}Z" fill="@fieldGold" {outline_attrs(1)}/>')
    stand(y, scree + f'<path d="{face}" fill="@fieldBrown" {outline_attrs(1.3)}/>'
             + f'<path d="{face}" fill="@flowerRed" opacity="0.28"/>'
             + f'<path d="{shade}" fill="@woodMid" opacity="0.7"/>' + bands
             + f'<path d="{face}" fill="none" {outline_attrs(1.3)}/>' + cap)


for mx, my, mw, mh in ((532, 232, 26, 24), (492, 294, 28, 22), (462, 290, 22, 17), (522, 300, 20, 15),
                       (412, 228, 22, 17)):
    if free(mx, my, 11, 1) and free(mx, my - mh, 11, 1):
        mesa(mx, my, mw, mh)

# The snow pass: peaks behind the site, and snowy firs.
def peak(x, y, half, h, far=False):
    lit, shade = ("@peakFarLit", "@peakFarShade") if far else ("@peakNearLit", "@peakNearShade")
    body = f"M{num(x - half)},{num(y)} L{num(x - half * 0.2)},{num(y - h)} L{num(x + 2)},{num(y - h * 0.93)} L{num(x + half)},{num(y)}Z"
    shade_d = f"M{num(x - half * 0.2)},{num(y - h)} L{num(x + 2)},{num(y - h * 0.93)} L{num(x + half)},{num(y)} L{num(x + half * 0.05)},{num(y)}Z"
    snow = (f"M{num(x - half * 0.2)},{num(y - h)} L{num(x - half * 0.2 - half * 0.34)},{num(y - h * 0.58)} "
            f"L{num(x - half * 0.24)},{num(y - h * 0.64)} L{num(x - half * 0.06)},{num(y - h * 0.52)} "
            f"L{num(x + half * 0.14)},{num(y - h * 0.66)} L{num(x + half * 0.4)},{num(y - h * 0.5)} "
            f"L{num(x + 2)},{num(y - h * 0.93)}Z")
    stand(y, f'<path d="{body}" fill="{lit}" {outline_attrs(1.4, "@outlineSoft" if not far else "@outlineFar")}/>'
             f'<path d="{shade_d}" fill="{shade}"/>'
             f'<path d="{snow}" fill="@peakSnow" stroke="@peakSnowShade" stroke-width="0.8" stroke-linejoin="round"/>'
             f'<path d="{body}" fill="none" {outline_attrs(1.4, "@outlineSoft" if not far else "@outlineFar")}/>')


# Far peaks behind the home castle (in the corner where the award notes appear).
for px, py, half, h in ((-80, 96, 70, 80), (10, 84, 80, 92), (120, 90, 66, 70), (210, 92, 60, 76),
                        (-170, 100, 60, 64)):
    peak(px, py, half, h, far=True)
# The pass's own peaks, clear of the road.
for px, py, half, h in ((300, 118, 40, 64), (420, 98, 36, 50), (298, 172, 28, 36), (282, 228, 22, 26),
                        (330, 112, 30, 44), (414, 140, 24, 34), (262, 150, 26, 40)):
    if free(px, py - 6, 13, 2) and free(px - half * 0.5, py - h * 0.5, 9, 2) and free(px + half * 0.5, py - h * 0.4, 9, 2):
        peak(px, py, half, h)
scatter(372, 160, 80, 44, 10, lambda x, y: snowy_pine(x, y, rng.uniform(16, 22)), 12)

# The fire mountain over the ash lands, with smoke, and the red king's fortress.
def volcano(x, y, half, h):
    body = f"M{num(x - half)},{num(y)} L{num(x - 14)},{num(y - h)} L{num(x + 14)},{num(y - h)} L{num(x + half)},{num(y)}Z"
    lava = (f"M{num(x - 12)},{num(y - h)} L{num(x - 8)},{num(y - h * 0.6)} L{num(x - 14)},{num(y - h * 0.3)} "
            f"L{num(x - 6)},{num(y - h * 0.34)} L{num(x + 2)},{num(y - h * 0.7)} L{num(x + 12)},{num(y - h)}Z")
    stand(y, f'<path d="{body}" fill="@stoneDeep" {outline_attrs(1.6)}/>'
             f'<path d="M{num(x + 2)},{num(y - h)} L{num(x + 14)},{num(y - h)} L{num(x + half)},{num(y)} '
             f'L{num(x + half * 0.3)},{num(y)}Z" fill="@outlineSoft"/>'
             f'<path d="{lava}" fill="@flowerRed" {outline_attrs(1)}/>'
             f'<ellipse cx="{num(x)}" cy="{num(y - h)}" rx="14" ry="3.6" fill="@windowGlow" {outline_attrs(1.2)}/>')


volcano(730, 92, 96, 86)
smoke = "".join(
    f'<circle cx="{num(730 + i * 9 + rng.uniform(-3, 3))}" cy="{num(0 - i * 9)}" r="{num(9 + i * 3)}"/>'
    for i in range(5))
stand(-5, f'<g fill="@stoneShade" opacity="0.85" {outline_attrs(1.2, "@stoneDeep")}>{smoke}</g>')


def tower(x, y, w, h, roof, colour, shade, spiky):
    body = (f'<rect x="{num(x - w / 2)}" y="{num(y - h)}" width="{num(w)}" height="{num(h)}" '
            f'fill="{colour}" {outline_attrs(1.3)}/>'
            f'<rect x="{num(x + w * 0.1)}" y="{num(y - h)}" width="{num(w * 0.4)}" height="{num(h)}" fill="{shade}"/>'
            f'<rect x="{num(x - w / 2)}" y="{num(y - h)}" width="{num(w)}" height="{num(h)}" fill="none" {outline_attrs(1.3)}/>')
    if spiky:
        top = (f'<path d="M{num(x - w / 2 - 2)},{num(y - h)} L{num(x - w / 4)},{num(y - h - roof)} '
               f'L{num(x)},{num(y - h - roof * 0.5)} L{num(x + w / 4)},{num(y - h - roof)} '
               f'L{num(x + w / 2 + 2)},{num(y - h)}Z" fill="@outlineSoft" {outline_attrs(1.2)}/>')
    else:
        top = (f'<path d="M{num(x - w / 2 - 2)},{num(y - h)} Q{num(x)},{num(y - h - roof * 1.4)} '
               f'{num(x + w / 2 + 2)},{num(y - h)}Z" fill="@roofBlueMid" {outline_attrs(1.2)}/>'
               f'<path d="M{num(x - w / 2)},{num(y - h - 1)} Q{num(x - w / 4)},{num(y - h - roof)} '
               f'{num(x)},{num(y - h - roof * 0.7)}" fill="none" stroke="@roofBlueLit" stroke-width="1.4"/>')
    window = f'<rect x="{num(x - 1.5)}" y="{num(y - h * 0.65)}" width="3" height="5" rx="1.5" fill="@windowGlow" stroke="@outline" stroke-width="0.6"/>'
    return body + top + window


def banner(x, y, colour, swallow):
    tail = (f'L{num(x + 10)},{num(y + 3)} L{num(x + 6)},{num(y + 5)} L{num(x + 10)},{num(y + 7)}'
            if swallow else f'L{num(x + 11)},{num(y + 4.5)}')
    return (f'<path d="M{num(x)},{num(y + 12)} V{num(y - 2)}" stroke="@outline" stroke-width="1.4"/>'
            f'<path d="M{num(x)},{num(y)} {tail} L{num(x)},{num(y + 8)}Z" fill="{colour}" {outline_attrs(0.9)}/>')


def castle(x, y, blue):
    wall_c, wall_s = ("@stoneLit", "@stoneMid") if blue else ("@stoneShade", "@stoneDeep")
    flag = "@bannerBlue" if blue else "@flowerRed"
    spiky = not blue
    shadows.ellipse(x + 6, y + 1, 34, 6)
    wall = (f'<rect x="{num(x - 26)}" y="{num(y - 16)}" width="52" height="16" fill="{wall_c}" {outline_attrs(1.3)}/>'
            f'<rect x="{num(x + 4)}" y="{num(y - 16)}" width="22" height="16" fill="{wall_s}" opacity="0.8"/>'
            + "".join(f'<rect x="{num(x - 25 + i * 7)}" y="{num(y - 20)}" width="4" height="4" fill="{wall_c}" '
                      f'{outline_attrs(1)}/>' for i in range(8))
            + f'<path d="M{num(x - 5)},{num(y)} V{num(y - 8)} Q{num(x)},{num(y - 13)} {num(x + 5)},{num(y - 8)} V{num(y)}Z" '
            f'fill="@windowDark" {outline_attrs(1)}/>')
    towers = (tower(x - 26, y, 12, 26, 12, wall_c, wall_s, spiky) + tower(x + 26, y, 12, 26, 12, wall_c, wall_s, spiky)
              + tower(x, y - 14, 16, 24, 16, wall_c, wall_s, spiky))
    flags = (banner(x, y - 14 - 24 - 16 - 10, flag, blue) + banner(x - 26, y - 26 - 12 - 9, flag, blue)
             + banner(x + 26, y - 26 - 12 - 9, flag, blue))
    stand(y, wall + towers + flags)


castle(HOME_GATE[0], HOME_GATE[1] - 2, True)
castle(FORTRESS_GATE[0] + 4, FORTRESS_GATE[1] - 2, False)
# Charred stumps in the ash.
for _ in range(10):
    x, y = rng.uniform(420, 840), rng.uniform(20, 120)
    if not free(x, y, 12, 4) or abs(x - 730) < 80 and y < 96 or abs(x - 596) < 40:
        continue
    stand(y, f'<path d="M{num(x)},{num(y)} v-8 l-3,-3 M{num(x)},{num(y - 6)} l3,-4" stroke="@outline" '
             'stroke-width="2.2" stroke-linecap="round" fill="none"/>')

# The east beyond the stage: more autumn woods and burnt hills.
scatter(790, 400, 60, 60, 10, lambda x, y: autumn_tree(x, y, rng.uniform(22, 30)), 10)


# --- The open country between the places ---------------------------------------------
def cottage(x, y, roof):
    shadows.ellipse(x + 4, y + 1, 11, 3)
    stand(y, f'<rect x="{num(x - 8)}" y="{num(y - 9)}" width="16" height="9" fill="@stoneLit" {outline_attrs(1.1)}/>'
             f'<rect x="{num(x + 1)}" y="{num(y - 9)}" width="7" height="9" fill="@stoneMid"/>'
             f'<path d="M{num(x - 10)},{num(y - 8)} L{num(x - 3)},{num(y - 17)} L{num(x + 4)},{num(y - 17)} '
             f'L{num(x + 10)},{num(y - 8)}Z" fill="{roof}" {outline_attrs(1.1)}/>'
             f'<rect x="{num(x - 5)}" y="{num(y - 6)}" width="3" height="3" fill="@windowGlow" stroke="@outline" '
             'stroke-width="0.6"/>'
             f'<rect x="{num(x + 2)}" y="{num(y - 5)}" width="3" height="5" fill="@woodShade"/>')


# A hamlet where the road comes down to the meadow, and one by the ford.
for cx, cy, roof in ((22, 262, "@flowerRed"), (40, 250, "@woodMid"), (4, 248, "@roofBlueMid"),
                     (236, 262, "@woodMid"), (252, 270, "@flowerRed")):
    if free(cx, cy, 12, 2):
        cottage(cx, cy, roof)
# Lone trees, bushes and stones in the open grass.
for cx, cy, rx, ry, n in ((150, 215, 40, 30, 5), (255, 210, 25, 30, 3), (440, 285, 30, 18, 3),
                          (120, 400, 30, 40, 3), (30, 200, 40, 20, 3)):
    scatter(cx, cy, rx, ry, n, lambda x, y: tree_at(x, y, rng.uniform(20, 27)), 14)
for cx, cy, rx, ry, n in ((170, 230, 50, 40, 5), (420, 290, 40, 18, 4), (90, 420, 60, 40, 4)):
    scatter(cx, cy, rx, ry, n, lambda x, y: bush(x, y, rng.uniform(4, 6)), 12)
# Grass tufts everywhere the ground is green.
for _ in range(420):
    x, y = rng.uniform(LEFT + 80, RIGHT - 10), rng.uniform(130, 478)
    if near_road(x, y, 8) or x < -110:
        continue
    if (x - 560) ** 2 / 100 ** 2 + (y - 385) ** 2 / 40 ** 2 < 1:  # the lake
        continue
    if 190 < x < 420 and y > 376:  # the fields
        continue
    if (x - 468) ** 2 / 75 ** 2 + (y - 212) ** 2 / 42 ** 2 < 1 or (x - 372) ** 2 / 100 ** 2 + (y - 150) ** 2 / 52 ** 2 < 1:
        continue
    shade = rng.choice(("@grassShade", "@grassShade", "@grassDeep", "@grassLit"))
    add(f'<path d="M{num(x)},{num(y)} l-1.6,-3.4 M{num(x + 1.2)},{num(y)} l0.4,-4 M{num(x + 2.4)},{num(y)} l1.8,-3" '
        f'stroke="{shade}" stroke-width="0.9" stroke-linecap="round" fill="none" opacity="0.8"/>')

# --- A parchment edge that frames the whole land ----------------------------------------
defs.append(
    '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75">'
    '<stop offset="0.55" stop-color="@woodShade" stop-opacity="0"/>'
    '<stop offset="1" stop-color="@woodShade" stop-opacity="0.7"/></radialGradient>'
)

defs.append(shadows.defs())
defs.append(blur_filter("tintBlur", 9))
ground.insert(FIELDS_AT, f'<g filter="url(#tintBlur)">{"".join(tints)}</g>')
body = (
    "".join(ground)
    + "".join(road_layer)
    + shadows.group()
    + "".join(s for _, s in sorted(standing, key=lambda t: t[0]))
    + f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#vignette)"/>'
)
print(svg((LEFT, 0, WIDTH, HEIGHT), body, scale=2, anchor=(0, 0), defs="".join(defs)))
