"""The intro's landscape: the blue kingdom's castle on its hill, seen from above
at three quarters, with mountains behind, a lake, fields, woods and a road that
winds up to the gate. Light comes from the upper left, off the stage.

The picture runs on 214 units past each side of the stage, so wide screens show
more of the land and never a bar. What moves (clouds, banner, birds, light) is
in the other intro pictures.
"""

import math
import random

from svgart import (
    Shadows,
    blob,
    blur_filter,
    cloud,
    hard_gradient,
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
rng = random.Random(1147)
defs = []
layers = []
shadows = Shadows("shadowBlur", 2.6, 0.30)


def add(s: str) -> None:
    layers.append(s)


# --- Sky ---------------------------------------------------------------------
defs.append(
    soft_gradient(
        "sky", [(0, "@skyHigh"), (0.55, "@skyMid"), (1, "@skyLow")], x1=0, y1=0, x2=0, y2=230,
        units="userSpaceOnUse"
    )
)
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="240" fill="url(#sky)"/>')
defs.append(
    radial(
        "sunHaze",
        [(0, "@sunCore", 1), (0.18, "@sunCore", 0.7), (0.5, "@cloudLit", 0.25), (1, "@cloudLit", 0)],
        cx=-150, cy=-60, r=560, units="userSpaceOnUse",
    )
)
add(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="260" fill="url(#sunHaze)"/>')


add(cloud(-120, 150, 120, 22, rng, 0.8))
add(cloud(760, 138, 140, 24, rng, 0.8))
add(cloud(520, 165, 70, 12, rng, 0.6))

# --- Far mountains -------------------------------------------------------------
def mountain_range(base_y, peaks, tones, outline_w, seed):
    """Snow-capped peaks, each with a shoulder: the faces to the left are lit, a
    crooked spine runs down from the summit and the faces right of it are in
    shade; the snow ends in a ragged line."""
    lit, shade, snow, snow_shade = tones
    local = random.Random(seed)
    out = []
    for px, py, half in peaks:
        width = half * 2.1
        x0 = px - half
        summit_t = half / width
        shoulder_t = summit_t + local.choice((-1, 1)) * local.uniform(0.2, 0.28)
        shoulder_h = (base_y - py) * local.uniform(0.55, 0.7)
        ridge = []
        steps = 16
        for i in range(steps + 1):
            t = i / steps
            main = (base_y - py) * max(0.0, 1 - abs(t - summit_t) / (summit_t if t < summit_t else 1 - summit_t)) ** 1.15
            side = shoulder_h * max(0.0, 1 - abs(t - shoulder_t) / 0.3) ** 1.1
            h = max(main, side)
            if 0 < i < steps:
                h += local.uniform(-2.5, 2.5)
            ridge.append((x0 + t * width, base_y - max(0.0, h)))
        summit_i = round(summit_t * steps)
        ridge[summit_i] = (px, py)
        body = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in ridge) + "Z"
        spine = [(px, py)]
        for i in range(1, 6):
            t = i / 5
            spine.append((px + t * half * 0.3 + local.uniform(-4, 4), py + (base_y - py) * t))
        right_side = ridge[summit_i:]
        shade_d = (
            "M" + " L".join(f"{num(x)},{num(y)}" for x, y in right_side)
            + " L" + " L".join(f"{num(x)},{num(y)}" for x, y in reversed(spine))
            + "Z"
        )
        snow_line = py + (base_y - py) * 0.34
        ragged = []
        for i in range(13):
            t = i / 12
            ragged.append((x0 + t * width, snow_line - (base_y - py) * 0.25 * abs(t - summit_t)
                           + (7 if i % 2 else -2) + local.uniform(-2, 2)))
        snow_poly = pts(ragged + [(x0 + width, py - 40), (x0, py - 40)])
        # Light gullies on the lit face, darker ones in the shade.
        gullies = []
        for _ in range(3):
            t = local.uniform(0.3, 0.8)
            gx = px - half * local.uniform(0.15, 0.6) * t
            gy = py + (base_y - py) * t * 0.7
            gullies.append(f"M{num(gx)},{num(gy)} l{num(-4 - 6 * t)},{num(10 + 8 * t)}")
        cid = f"m{seed}_{int(px)}"
        out.append(
            f'<clipPath id="{cid}"><path d="{body}"/></clipPath>'
            f'<path d="{body}" fill="{lit}"/>'
            f'<g clip-path="url(#{cid})">'
            f'<path d="{shade_d}" fill="{shade}"/>'
            f'<path d="{" ".join(gullies)}" stroke="{shade}" stroke-width="1.4" fill="none" stroke-linecap="round" opacity="0.7"/>'
            f'<polygon points="{snow_poly}" fill="{snow}"/>'
            f'<path d="M{num(px)},{num(py)} L{num(spine[1][0])},{num(spine[1][1])} L{num(spine[2][0])},{num(spine[2][1] + 8)} L{num(x0 + width)},{num(snow_line + 14)} L{num(x0 + width)},{num(py - 40)}Z" fill="{snow_shade}"/>'
            f"</g>"
            f'<path d="{body}" fill="none" {outline_attrs(outline_w, "@outlineFar")}/>'
        )
    return "".join(out)


far_tones = ("@peakFarLit", "@peakFarShade", "@peakSnow", "@peakSnowShade")
near_tones = ("@peakNearLit", "@peakNearShade", "@peakSnow", "@peakSnowShade")
add(mountain_range(200, [(-170, 92, 110), (-40, 112, 120), (70, 128, 95), (560, 118, 100),
                         (690, 96, 120), (820, 110, 110)], far_tones, 1.3, 7))
add(mountain_range(208, [(200, 150, 90), (440, 146, 95), (-110, 140, 90), (760, 144, 100)],
                   near_tones, 1.3, 11))

# A thin haze where the mountains meet the hills.
defs.append(
    soft_gradient("haze", [(0, "@skyLow", 0), (1, "@skyLow", 0.75)], x1=0, y1=150, x2=0, y2=210,
                  units="userSpaceOnUse")
)
add(f'<rect x="{LEFT}" y="150" width="{WIDTH}" height="62" fill="url(#haze)"/>')


# --- Hills -------------------------------------------------------------------
def hill_band(y_top, y_bottom, amplitude, waves, lit, shade, seed, outline="@outlineSoft", w=1.2):
    local = random.Random(seed)
    ridge = []
    n = 26
    phase = local.uniform(0, math.pi * 2)
    for i in range(n + 1):
        x = LEFT - 20 + (WIDTH + 40) * i / n
        y = y_top + amplitude * (0.5 + 0.5 * math.sin(phase + i * waves * math.pi * 2 / n))
        y += local.uniform(-2, 2)
        ridge.append((x, y))
    d = smooth(ridge, closed=False) + f" L{RIGHT + 20},{y_bottom} L{LEFT - 20},{y_bottom}Z"
    # The far side of each rise, away from the light, is shaded.
    shade_pts = [(x + 26, y + 7) for x, y in ridge]
    sd = smooth(shade_pts, closed=False) + f" L{RIGHT + 40},{y_bottom} L{LEFT},{y_bottom}Z"
    cid = f"h{seed}"
    return (
        f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
        f'<path d="{d}" fill="{shade}"/>'
        f'<g clip-path="url(#{cid})"><path d="{sd}" fill="{lit}" transform="translate(-26 0)"/></g>'
        f'<path d="{smooth(ridge, closed=False)}" fill="none" {outline_attrs(w, outline)}/>',
        ridge,
    )


far_hills, far_ridge = hill_band(188, 300, 14, 3.2, "@hillFarLit", "@hillFarShade", 3,
                                 "@outlineFar", 1.1)
add(far_hills)

# Far woods: clumps of small trees along the far hills, kept clear of the
# middle where the title and the castle stand.
def clump(cx, cy, count, spread):
    trees = [(cx + rng.uniform(-spread, spread), cy + rng.uniform(-spread * 0.3, spread * 0.3),
              rng.uniform(3.2, 4.6)) for _ in range(count)]
    trees.sort(key=lambda t: t[1])
    ring = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/>' for x, y, r in trees)
    lit = "".join(f'<circle cx="{num(x - r * 0.35)}" cy="{num(y - r * 0.35)}" r="{num(r * 0.5)}"/>'
                  for x, y, r in trees)
    return (f'<g fill="@hillFarShade" stroke="@outlineFar" stroke-width="1.1">{ring}</g>'
            f'<g fill="@pineLit" opacity="0.55">{ring}</g><g fill="@hillFarLit">{lit}</g>')


for fx in (-196, -150, -70, 40, 120, 540, 610, 700, 790, 840):
    seg = min(range(len(far_ridge)), key=lambda k: abs(far_ridge[k][0] - fx))
    add(clump(fx, far_ridge[seg][1] + 12, rng.randint(5, 9), rng.uniform(10, 18)))


# --- The lake on the left ----------------------------------------------------------
lake = [(-200, 236), (-120, 222), (-20, 220), (70, 226), (120, 238), (80, 252), (-30, 258),
        (-150, 256)]
add(f'<path d="{smooth(lake)}" fill="@waterMid" {outline_attrs(1.4, "@outlineSoft")}/>')
shore_light = [(-180, 240), (-110, 229), (-20, 228), (60, 232), (96, 240), (60, 246), (-40, 250),
               (-150, 250)]
add(f'<path d="{smooth(shore_light)}" fill="@waterLit" opacity="0.7"/>')
for i in range(9):
    x = rng.uniform(-170, 70)
    y = rng.uniform(230, 250)
    ln = rng.uniform(10, 24)
    add(f'<path d="M{num(x)},{num(y)} h{num(ln)}" stroke="@cloudLit" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>')


# Reeds along the near shore.
for i in range(14):
    x = rng.uniform(60, 118) if i % 2 else rng.uniform(-200, -150)
    y = 248 + rng.uniform(-6, 6)
    h = rng.uniform(6, 10)
    add(f'<path d="M{num(x)},{num(y)} q-1,{num(-h * 0.6)} 1,{num(-h)} M{num(x + 2)},{num(y)} q1,{num(-h * 0.5)} 2,{num(-h * 0.8)}" '
        f'stroke="@grassDeep" stroke-width="1.2" fill="none" stroke-linecap="round"/>')
# A rowing boat drawn up by the near shore.
add(f'<path d="M6,249 q12,6 26,0 l-3,4 q-10,4 -20,0Z" fill="@woodMid" {outline_attrs(1.1)}/>')


# --- Middle ground: rolling fields -------------------------------------------------
mid_hills, mid_ridge = hill_band(250, 480, 22, 2.3, "@hillMidLit", "@hillMidShade", 5)
add(mid_hills)


def field(points, fill, stripe, angle_step, opacity=0.6):
    d = smooth(points)
    cid = f"f{rng.randrange(1 << 30)}"
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    lines = []
    x = min(xs) - 40
    while x < max(xs) + 40:
        lines.append(
            f'<path d="M{num(x)},{num(min(ys) - 5)} l{num(angle_step)},{num(max(ys) - min(ys) + 10)}" />'
        )
        x += 5
    return (
        f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
        f'<path d="{d}" fill="{fill}"/>'
        f'<g clip-path="url(#{cid})" stroke="{stripe}" stroke-width="1.3" opacity="{num(opacity)}">'
        + "".join(lines)
        + "</g>"
        f'<path d="{d}" fill="none" {outline_attrs(1.1, "@outlineSoft")}/>'
    )


add(field([(-200, 290), (-110, 276), (-40, 284), (-60, 312), (-170, 318)], "@fieldGold",
          "@fieldGoldShade", 14))
add(field([(-30, 282), (60, 272), (120, 284), (96, 306), (-20, 304)], "@fieldGreen",
          "@grassMid", -10, 0.5))
add(field([(500, 282), (600, 270), (700, 280), (680, 306), (530, 306)], "@fieldGold",
          "@fieldGoldShade", 12))
add(field([(700, 292), (800, 280), (850, 296), (840, 322), (730, 318)], "@fieldBrown",
          "@woodLit", -12, 0.45))
add(field([(540, 316), (640, 312), (660, 336), (560, 344)], "@fieldGreen", "@grassMid", 10, 0.5))

# Hedgerows along the field edges: bushes of uneven size, with gaps.
for hx, hy, hw in ((-120, 322, 90), (520, 350, 120), (20, 310, 70), (740, 326, 80)):
    bushes = []
    bx = hx
    while bx < hx + hw:
        r = rng.uniform(3.2, 6.2)
        bushes.append((bx, hy + rng.uniform(-1.5, 1.5) - r * 0.3, r))
        bx += r * rng.uniform(1.0, 1.5)
        if rng.random() < 0.12:
            bx += 9  # a gap where a gate or a path goes through
    outlined = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/>' for x, y, r in bushes)
    lit = "".join(
        f'<circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.35)}" r="{num(r * 0.5)}"/>' for x, y, r in bushes
    )
    add(f'<g fill="@leafShade" {outline_attrs(2.2)}>{outlined}</g>')
    body = "".join(
        f'<circle cx="{num(x - r * 0.12)}" cy="{num(y - r * 0.15)}" r="{num(r * 0.78)}"/>'
        for x, y, r in bushes
    )
    add(f'<g fill="@leafShade">{outlined}</g><g fill="@leafMid">{body}</g><g fill="@leafLit">{lit}</g>')
    shadows.path(f"M{num(hx)},{num(hy + 3)} h{num(hw)} l6,4 h{num(-hw)}Z")


# --- The castle hill ------------------------------------------------------------------
hill = [(96, 334), (176, 272), (262, 246), (380, 244), (468, 262), (540, 314), (566, 362),
        (80, 372)]
defs.append(
    hard_gradient("hillTone", [(0, "@grassLit"), (0.46, "@grassMid"), (0.8, "@grassShade")],
                  x1=0.1, y1=0.1, x2=0.9, y2=0.9)
)
add(f'<path d="{smooth(hill)}" fill="url(#hillTone)"/>')
hill_top = smooth(hill)
add(f'<path d="{smooth(hill[1:6], closed=False)}" fill="none" {outline_attrs(1.5)}/>')
# A grassy knoll on its right flank, a little outcrop of rock breaking through
# on its lower right, where the slope falls away from the light.
# It is lit from the upper left, lighter than the slope around it, and bounded
# by its tones and its shadow rather than by an inked line.
knoll_r = [(476, 296), (500, 294), (522, 304), (538, 324), (536, 344), (516, 352), (490, 346),
           (478, 322)]
defs.append(soft_gradient("knollRTone", [(0, "@grassLit"), (0.55, "@grassLit", 0.55), (1, "@grassMid", 0)],
                          x1=0.2, y1=0, x2=0.8, y2=1))
shadows.path(smooth([(x + 7, y + 5) for x, y in knoll_r[2:7]], closed=False) + " Q500,340 520,330Z")
add(f'<path d="{smooth(knoll_r)}" fill="url(#knollRTone)"/>')
add(f'<path d="M480,312 Q486,298 502,297 Q518,300 528,312 Q512,306 498,308 Q488,310 480,318Z" '
    f'fill="@grassLit"/>')
add(f'<path d="M536,330 Q534,346 516,350 Q498,350 488,342 Q508,344 522,336Z" fill="@grassShade"/>')
# The outcrop: two or three broken slabs, lit on top, dark on their lower right.
for pts_lit, pts_dark in (
    ([(510, 334), (514, 326), (521, 324), (526, 330)], [(510, 334), (526, 330), (528, 338), (514, 341)]),
    ([(522, 341), (526, 336), (532, 335), (534, 340)], [(522, 341), (534, 340), (533, 345), (524, 346)]),
):
    add(f'<path d="M{pts(pts_lit + pts_dark[2:][::-1])}Z" fill="@stoneMid" {outline_attrs(1.1)}/>'
        f'<polygon points="{pts(pts_lit)}" fill="@stoneLit"/>'
        f'<polygon points="{pts(pts_dark)}" fill="@stoneShade"/>'
        f'<path d="M{pts(pts_lit + pts_dark[2:][::-1])}Z" fill="none" {outline_attrs(1.1)}/>')
shadows.path("M532,340 Q540,352 520,358 Q500,358 488,350 Q512,352 532,340Z")

road = []
# --- The road ---------------------------------------------------------------------
road_centre = [(330, 490), (360, 452), (372, 420), (330, 392), (282, 372), (286, 344),
               (318, 326), (320, 304)]
road_width = [46, 40, 34, 28, 22, 18, 15, 13]


def ribbon(centre, widths):
    left_side, right_side = [], []
    for i, (x, y) in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(len(centre) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2
        jitter = rng.uniform(-0.8, 0.8)
        left_side.append((x + nx * (w + jitter), y + ny * (w + jitter)))
        right_side.append((x - nx * (w - jitter), y - ny * (w - jitter)))
    return left_side, right_side


ls, rs = ribbon(road_centre, road_width)
road_d = smooth(ls, closed=False) + " L" + smooth(list(reversed(rs)), closed=False)[1:] + "Z"
road.append(f'<path d="{road_d}" fill="@roadEdge"/>')
ls2, rs2 = ribbon(road_centre, [w * 0.8 for w in road_width])
inner_d = smooth(ls2, closed=False) + " L" + smooth(list(reversed(rs2)), closed=False)[1:] + "Z"
road.append(f'<path d="{inner_d}" fill="@roadMid"/>')
ls3, rs3 = ribbon([(x - 2, y - 1) for x, y in road_centre], [w * 0.34 for w in road_width])
light_d = smooth(ls3, closed=False) + " L" + smooth(list(reversed(rs3)), closed=False)[1:] + "Z"
road.append(f'<path d="{light_d}" fill="@roadLit" opacity="0.9"/>')
road.append(f'<path d="{smooth(ls, closed=False)}" fill="none" {outline_attrs(1.3, "@outlineSoft")}/>')
road.append(f'<path d="{smooth(rs, closed=False)}" fill="none" {outline_attrs(1.3, "@outlineSoft")}/>')
# Pebbles and ruts along the road.
for i in range(26):
    t = rng.uniform(0, len(road_centre) - 1.001)
    k = int(t)
    f = t - k
    x = road_centre[k][0] * (1 - f) + road_centre[k + 1][0] * f
    y = road_centre[k][1] * (1 - f) + road_centre[k + 1][1] * f
    w = road_width[k] * (1 - f) + road_width[k + 1] * f
    x += rng.uniform(-w * 0.35, w * 0.35)
    road.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(w * 0.05 + 0.6)}" ry="{num(w * 0.03 + 0.4)}" fill="@roadEdge"/>')

# --- Woods on either side of the hill ------------------------------------------------------
stand = []


def wood(cx, cy, count, spread_x, spread_y, size, pine_share):
    for _ in range(count):
        x = cx + rng.uniform(-spread_x, spread_x)
        y = cy + rng.uniform(-spread_y, spread_y)
        s = size * rng.uniform(0.8, 1.15) * (0.85 + (y - 240) / 600)
        stand.append((y, x, s, rng.random() < pine_share))


wood(-130, 300, 14, 70, 18, 30, 0.6)
wood(120, 318, 12, 40, 16, 30, 0.3)
wood(520, 318, 10, 40, 14, 30, 0.4)
wood(760, 300, 14, 70, 18, 30, 0.7)
wood(-60, 352, 8, 60, 12, 38, 0.2)
wood(700, 350, 8, 60, 12, 38, 0.3)


# --- The castle ----------------------------------------------------------------------
stone_gradients = set()


def stone_fill(gid):
    if gid not in stone_gradients:
        stone_gradients.add(gid)
        defs.append(hard_gradient(gid, [(0, "@stoneLit"), (0.36, "@stoneMid"), (0.74, "@stoneShade")]))
    return f"url(#{gid})"


defs.append(hard_gradient("roofCone", [(0, "@roofBlueLit"), (0.42, "@roofBlueMid"), (0.75, "@roofBlueShade")]))


def masonry(x, y, w, h, rows, seed, colour="@stoneShade"):
    local = random.Random(seed)
    lines = []
    row_h = h / rows
    for r in range(1, rows):
        yy = y + r * row_h
        lines.append(f"M{num(x + 1)},{num(yy)} H{num(x + w - 1)}")
    for r in range(rows):
        offset = (r % 2) * 5 + local.uniform(-1, 1)
        bx = x + offset + 4
        while bx < x + w - 2:
            lines.append(f"M{num(bx)},{num(y + r * row_h)} v{num(row_h)}")
            bx += local.uniform(8, 12)
    return f'<path d="{" ".join(lines)}" stroke="{colour}" stroke-width="0.7" fill="none" opacity="0.65"/>'


def merlons(x0, x1, y, h, step=7.0, depth_y=0.0):
    out = []
    x = x0
    while x + step * 0.55 <= x1 + 0.01:
        out.append(
            f'<rect x="{num(x)}" y="{num(y - h)}" width="{num(step * 0.58)}" height="{num(h)}" '
            f'fill="@stoneMid" {outline_attrs(1.1)}/>'
            f'<rect x="{num(x)}" y="{num(y - h)}" width="{num(step * 0.58)}" height="{num(h * 0.35)}" fill="@stoneLit"/>'
        )
        x += step
    return "".join(out)


def wall(x0, x1, base, height, top_depth, seed):
    """A straight curtain wall seen from the front and above: the front face, the
    wall walk on top, and battlements along its front edge."""
    top = base - height
    gid = "wallFace"
    parts = [
        f'<polygon points="{pts([(x0, top - top_depth), (x1, top - top_depth), (x1, top), (x0, top)])}" fill="@stoneDeep" {outline_attrs(1.2)}/>',
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="{num(height)}" fill="@stoneMid" {outline_attrs(1.4)}/>',
        f'<rect x="{num(x0 + 0.7)}" y="{num(top + 0.7)}" width="{num(x1 - x0 - 1.4)}" height="{num(height * 0.22)}" fill="@stoneLit"/>',
        f'<rect x="{num(x0 + 0.7)}" y="{num(base - height * 0.25)}" width="{num(x1 - x0 - 1.4)}" height="{num(height * 0.25 - 0.7)}" fill="@stoneShade"/>',
        masonry(x0, top, x1 - x0, height, max(2, int(height / 5.5)), seed),
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="{num(height)}" fill="none" {outline_attrs(1.4)}/>',
        merlons(x0, x1, top, 5.5),
    ]
    del gid
    return "".join(parts)


def round_tower(cx, base, r, height, roof_h, seed, windows=1, banner_pole=False):
    top = base - height
    ry = r * 0.38
    gid = stone_fill("towerStone")
    body = (
        f"M{num(cx - r)},{num(top)} L{num(cx - r)},{num(base)} "
        f"A{num(r)},{num(ry)} 0 0 0 {num(cx + r)},{num(base)} L{num(cx + r)},{num(top)}Z"
    )
    parts = [
        f'<path d="{body}" fill="{gid}" {outline_attrs(1.5)}/>',
        masonry(cx - r + 1, top + 3, 2 * r - 2, height - 3, max(3, int(height / 5.5)), seed),
    ]
    for i in range(windows):
        wy = top + height * (0.3 + 0.35 * i)
        parts.append(
            f'<path d="M{num(cx - 2.2)},{num(wy + 6)} v-4 a2.2,2.2 0 0 1 4.4,0 v4Z" fill="@windowDark" {outline_attrs(0.9)}/>'
        )
    # Corbels and the crenellated crown.
    crown_y = top
    parts.append(
        f'<path d="M{num(cx - r - 2.5)},{num(crown_y - 6)} L{num(cx - r - 2.5)},{num(crown_y + 2)} '
        f'A{num(r + 2.5)},{num(ry + 1)} 0 0 0 {num(cx + r + 2.5)},{num(crown_y + 2)} '
        f'L{num(cx + r + 2.5)},{num(crown_y - 6)}Z" fill="{gid}" {outline_attrs(1.3)}/>'
    )
    for k in range(5):
        a = math.pi * (0.1 + 0.8 * k / 4)
        mx = cx - math.cos(a) * (r + 1)
        parts.append(
            f'<rect x="{num(mx - 1.6)}" y="{num(crown_y - 6 + math.sin(a) * ry * 0.6)}" width="3.2" height="3.4" fill="@stoneDeep"/>'
        )
    # The cone roof: lit left, shaded right, its rim an ellipse.
    rim_r = r + 4
    apex = (cx + 0.8, crown_y - 6 - roof_h)
    roof = (
        f"M{num(cx - rim_r)},{num(crown_y - 5)} L{num(apex[0])},{num(apex[1])} "
        f"L{num(cx + rim_r)},{num(crown_y - 5)} A{num(rim_r)},{num(ry + 1.5)} 0 0 1 "
        f"{num(cx - rim_r)},{num(crown_y - 5)}Z"
    )
    parts.append(f'<path d="{roof}" fill="url(#roofCone)" {outline_attrs(1.5)}/>')
    # Rows of slates on the cone.
    for k in range(1, 4):
        t = k / 4
        yy = apex[1] + (crown_y - 5 - apex[1]) * t
        half = rim_r * t
        parts.append(
            f'<path d="M{num(apex[0] - half)},{num(yy)} Q{num(apex[0])},{num(yy + ry * t * 1.3)} {num(apex[0] + half)},{num(yy)}" '
            f'fill="none" stroke="@roofBlueShade" stroke-width="0.8" opacity="0.8"/>'
        )
    parts.append(
        f'<circle cx="{num(apex[0])}" cy="{num(apex[1] - 1.5)}" r="1.9" fill="@gold" {outline_attrs(0.9)}/>'
    )
    castle_shadows.ellipse(cx + r * 0.5, base + 2, r * 1.5, ry * 1.6)
    return "".join(parts)


def keep(cx, base, w, height, roof_h):
    """The great square keep: front face, a shaded right side, a pyramid roof."""
    side = w * 0.32
    top = base - height
    x0, x1 = cx - w / 2, cx + w / 2
    front = f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(height)}" fill="@stoneMid" {outline_attrs(1.5)}/>'
    lit = f'<rect x="{num(x0 + 0.8)}" y="{num(top + 0.8)}" width="{num(w * 0.34)}" height="{num(height - 1.6)}" fill="@stoneLit"/>'
    side_face = (
        f'<polygon points="{pts([(x1, top), (x1 + side, top - side * 0.55), (x1 + side, base - side * 0.55), (x1, base)])}" '
        f'fill="@stoneShade" {outline_attrs(1.5)}/>'
    )
    parts = [side_face, front, lit, masonry(x0, top + 2, w, height - 2, int(height / 5.5), 91)]
    # The side face recedes up to the right, and so do its courses.
    parts.append(
        f'<g transform="matrix(1 -0.55 0 1 0 {num(0.55 * x1)})">'
        + masonry(x1, top + 1, side, height - 2, int(height / 5.5), 92, "@stoneDeep")
        + "</g>"
    )
    parts.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(height)}" fill="none" {outline_attrs(1.5)}/>')
    # Lit windows: the keep is lived in.
    for row, wy in enumerate((top + height * 0.2, top + height * 0.52)):
        for k in range(2):
            wx = x0 + w * (0.3 + 0.4 * k)
            parts.append(
                f'<path d="M{num(wx - 3)},{num(wy + 9)} v-6 a3,3 0 0 1 6,0 v6Z" fill="@windowGlow" {outline_attrs(1.0)}/>'
                f'<path d="M{num(wx)},{num(wy)} v9" stroke="@outline" stroke-width="0.8"/>'
            )
        del row
    # Battlements and the pyramid roof.
    parts.append(merlons(x0 - 1, x1 + 1, top, 6, 7.5))
    apex = (cx + side * 0.45, top - 6 - roof_h)
    roof_front = pts([(x0 - 4, top - 4), (apex[0], apex[1]), (x1 + 4, top - 4)])
    roof_side = pts([(x1 + 4, top - 4), (apex[0], apex[1]), (x1 + side + 3, top - side * 0.55 - 4)])
    parts.append(f'<polygon points="{roof_side}" fill="@roofBlueShade" {outline_attrs(1.5)}/>')
    parts.append(f'<polygon points="{roof_front}" fill="@roofBlueMid" {outline_attrs(1.5)}/>')
    parts.append(
        f'<polygon points="{pts([(x0 - 3, top - 4.5), (apex[0] - 1, apex[1] + 3), (cx - w * 0.05, top - 4.5)])}" fill="@roofBlueLit"/>'
    )
    for k in range(1, 4):
        t = k / 4
        ya = apex[1] + (top - 4 - apex[1]) * t
        parts.append(
            f'<path d="M{num(apex[0] - (apex[0] - x0 + 4) * t)},{num(ya)} L{num(apex[0] + (x1 + 4 - apex[0]) * t)},{num(ya)}" '
            f'stroke="@roofBlueShade" stroke-width="0.8" opacity="0.8"/>'
        )
    parts.append(f'<polygon points="{roof_front}" fill="none" {outline_attrs(1.5)}/>')
    # The banner flies from here (a picture of its own); its pole stands on the apex.
    return "".join(parts), apex


def gatehouse(cx, base, w, height):
    top = base - height
    x0, x1 = cx - w / 2, cx + w / 2
    parts = [
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(height)}" fill="@stoneMid" {outline_attrs(1.5)}/>',
        f'<rect x="{num(x0 + 0.8)}" y="{num(top + 0.8)}" width="{num(w * 0.3)}" height="{num(height - 1.6)}" fill="@stoneLit"/>',
        f'<rect x="{num(x1 - w * 0.22)}" y="{num(top + 0.8)}" width="{num(w * 0.22 - 0.8)}" height="{num(height - 1.6)}" fill="@stoneShade"/>',
        masonry(x0, top + 2, w, height - 2, int(height / 5.5), 55),
    ]
    gw, gh = w * 0.46, height * 0.58
    gate = (
        f"M{num(cx - gw / 2)},{num(base)} V{num(base - gh + gw / 2)} "
        f"A{num(gw / 2)},{num(gw / 2)} 0 0 1 {num(cx + gw / 2)},{num(base - gh + gw / 2)} V{num(base)}Z"
    )
    # Voussoirs round the arch.
    parts.append(
        f'<path d="M{num(cx - gw / 2 - 3)},{num(base - gh + gw / 2)} A{num(gw / 2 + 3)},{num(gw / 2 + 3)} 0 0 1 '
        f'{num(cx + gw / 2 + 3)},{num(base - gh + gw / 2)}" fill="none" stroke="@stoneLit" stroke-width="4.5"/>'
    )
    parts.append(f'<path d="{gate}" fill="@windowDark" {outline_attrs(1.4)}/>')
    # Open wooden doors and a raised portcullis.
    parts.append(
        f'<path d="M{num(cx - gw / 2)},{num(base - gh * 0.45)} H{num(cx + gw / 2)}" stroke="@woodShade" stroke-width="2.2"/>'
    )
    bars = " ".join(
        f"M{num(cx - gw / 2 + gw * (k + 0.5) / 5)},{num(base - gh + 2)} V{num(base - gh * 0.45)}" for k in range(5)
    )
    parts.append(f'<path d="{bars}" stroke="@woodShade" stroke-width="1.4"/>')
    parts.append(
        f'<path d="M{num(cx - gw / 2 - 5)},{num(base)} l4.5,-2 v-{num(gh * 0.62)} l-4.5,2Z" fill="@woodMid" {outline_attrs(1.0)}/>'
        f'<path d="M{num(cx + gw / 2 + 5)},{num(base)} l-4.5,-2 v-{num(gh * 0.62)} l4.5,2Z" fill="@woodShade" {outline_attrs(1.0)}/>'
    )
    parts.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(height)}" fill="none" {outline_attrs(1.5)}/>')
    parts.append(merlons(x0 - 1, x1 + 1, top, 6, 7))
    # A shield of the blue kingdom over the gate: blue with a golden tower.
    sx, sy = cx, top + height * 0.2
    parts.append(
        f'<path d="M{num(sx - 6)},{num(sy - 5)} H{num(sx + 6)} V{num(sy + 2)} Q{num(sx + 6)},{num(sy + 7)} {num(sx)},{num(sy + 9)} '
        f'Q{num(sx - 6)},{num(sy + 7)} {num(sx - 6)},{num(sy + 2)}Z" fill="@bannerBlue" {outline_attrs(1.1)}/>'
        f'<path d="M{num(sx - 2.5)},{num(sy + 4)} V{num(sy - 1)} h1 v-1.5 h1 v1.5 h1 v-1.5 h1 v1.5 h1 V{num(sy + 4)}Z" fill="@gold"/>'
    )
    return "".join(parts)


castle = []
castle_shadows = Shadows("castleShadowBlur", 2.2, 0.34)
cx = 320
back_base, front_base = 262, 304
# Back wall and back towers.
castle.append(wall(248, 392, back_base, 26, 4, 21))
castle.append(round_tower(248, back_base + 2, 11, 38, 26, 31))
castle.append(round_tower(392, back_base + 2, 11, 38, 26, 32))
# Inside the walls: the roofs of the hall and the stables, then the keep.
def hall_roof(x0, x1, eave, ridge, tones, gable_left):
    """A gabled roof seen from the front and above: the slope towards us, its
    ridge, and the triangular gable end on one side."""
    lit, mid, shade = tones
    inset = (eave - ridge) * 0.8
    slope = [(x0, eave), (x0 + inset, ridge), (x1 - inset, ridge), (x1, eave)]
    if gable_left:
        gable = [(x0, eave), (x0 + inset, ridge), (x0 + inset * 1.6, eave - 1)]
        gable_fill = "@stoneLit"
    else:
        gable = [(x1, eave), (x1 - inset, ridge), (x1 - inset * 1.6, eave - 1)]
        gable_fill = "@stoneShade"
    parts = [
        f'<polygon points="{pts(gable)}" fill="{gable_fill}" {outline_attrs(1.1)}/>',
        f'<polygon points="{pts(slope)}" fill="{mid}" {outline_attrs(1.2)}/>',
        f'<polygon points="{pts([(x0 + 1.5, eave - 0.6), (x0 + inset + 0.5, ridge + 0.8), (x0 + (x1 - x0) * 0.45, ridge + 0.8), (x0 + (x1 - x0) * 0.4, eave - 0.6)])}" fill="{lit}"/>',
        f'<path d="M{num(x0 + inset)},{num(ridge)} H{num(x1 - inset)}" stroke="{shade}" stroke-width="1.4"/>',
    ]
    for k in range(1, 3):
        yy = ridge + (eave - ridge) * k / 3
        parts.append(
            f'<path d="M{num(x0 + inset * (1 - k / 3) + 1)},{num(yy)} H{num(x1 - inset * (1 - k / 3) - 1)}" '
            f'stroke="{shade}" stroke-width="0.7" opacity="0.7"/>'
        )
    parts.append(f'<polygon points="{pts(slope)}" fill="none" {outline_attrs(1.2)}/>')
    return "".join(parts)


castle.append(hall_roof(256, 304, 273, 261, ("@woodLit", "@woodMid", "@woodShade"), True))
keep_svg, keep_apex = keep(cx + 4, 282, 46, 64, 30)
castle.append(keep_svg)
castle.append(hall_roof(350, 392, 273, 262, ("@roofBlueLit", "@roofBlueMid", "@roofBlueShade"), False))
# Side walls drawn as the walls' tops running back.
castle.append(
    f'<polygon points="{pts([(226, 278), (238, 262), (246, 262), (236, 280)])}" fill="@stoneDeep" {outline_attrs(1.2)}/>'
    f'<polygon points="{pts([(414, 278), (402, 262), (394, 262), (404, 280)])}" fill="@stoneDeep" {outline_attrs(1.2)}/>'
)
castle.append(
    f'<polygon points="{pts([(222, 300), (222, 280), (236, 262), (236, 288)])}" fill="@stoneShade" {outline_attrs(1.3)}/>'
)
castle.append(
    f'<polygon points="{pts([(418, 300), (418, 280), (404, 262), (404, 288)])}" fill="@stoneShade" {outline_attrs(1.3)}/>'
)
# Front wall with the gatehouse, and the front towers.
castle.append(wall(226, 414, front_base, 28, 5, 22))
castle.append(gatehouse(cx, front_base + 2, 40, 44))
castle.append(round_tower(226, front_base + 3, 15, 52, 34, 33, 2))
castle.append(round_tower(414, front_base + 3, 15, 52, 34, 34, 2))
castle_shadows.path(f"M224,{front_base + 2} L420,{front_base + 2} L436,{front_base + 12} L230,{front_base + 12}Z")
CASTLE_SCALE = 1.22
castle_group = (
    f'<g transform="translate({cx} {front_base}) scale({CASTLE_SCALE}) translate({-cx} {-front_base})">'
    + castle_shadows.group() + "".join(castle) + "</g>"
)


# --- The village at the hill's foot ----------------------------------------------------
def cottage(x, base, w, h, roof_tones, seed):
    """A small house, its long side to us: plaster and timber, a thatched or
    shingled roof, a gable end in shade on the right, a chimney, a lit window."""
    local = random.Random(seed)
    depth = w * 0.42
    top = base - h
    roof_h = h * 1.05
    lit, mid, shade = roof_tones
    gable = pts([(x + w, base), (x + w, top), (x + w + depth * 0.5, top - roof_h * 0.75),
                 (x + w + depth, top - depth * 0.35), (x + w + depth, base - depth * 0.35)])
    parts = [
        f'<polygon points="{gable}" fill="@stoneShade" {outline_attrs(1.2)}/>',
        f'<rect x="{num(x)}" y="{num(top)}" width="{num(w)}" height="{num(h)}" fill="@stoneLit" {outline_attrs(1.2)}/>',
        f'<path d="M{num(x + w * 0.33)},{num(top)} v{num(h)} M{num(x + w * 0.7)},{num(top)} v{num(h)} '
        f'M{num(x)},{num(top + h * 0.45)} h{num(w)}" stroke="@woodShade" stroke-width="1.1"/>',
        f'<rect x="{num(x + w * 0.42)}" y="{num(base - h * 0.55)}" width="{num(w * 0.2)}" height="{num(h * 0.55)}" fill="@woodMid" {outline_attrs(1.0)}/>',
        f'<rect x="{num(x + w * 0.1)}" y="{num(top + h * 0.18)}" width="{num(w * 0.16)}" height="{num(h * 0.24)}" fill="@windowGlow" {outline_attrs(0.9)}/>',
    ]
    chimney_x = x + w * local.uniform(0.55, 0.75)
    parts.append(
        f'<rect x="{num(chimney_x)}" y="{num(top - roof_h * 0.9)}" width="{num(w * 0.1)}" height="{num(roof_h * 0.6)}" fill="@stoneMid" {outline_attrs(1.0)}/>'
    )
    roof = pts([(x - 3, top + 1), (x + depth * 0.5, top - roof_h * 0.75),
                (x + w + depth * 0.5, top - roof_h * 0.75), (x + w + 2, top + 1)])
    parts.append(f'<polygon points="{roof}" fill="{mid}" {outline_attrs(1.3)}/>')
    parts.append(
        f'<polygon points="{pts([(x - 1.5, top), (x + depth * 0.5, top - roof_h * 0.72), (x + w * 0.6, top - roof_h * 0.72), (x + w * 0.35, top)])}" fill="{lit}"/>'
    )
    parts.append(
        f'<path d="M{num(x - 2)},{num(top + 0.5)} H{num(x + w + 1.5)}" stroke="{shade}" stroke-width="1.6"/>'
    )
    parts.append(f'<polygon points="{roof}" fill="none" {outline_attrs(1.3)}/>')
    shadows.path(f"M{num(x)},{num(base)} h{num(w + depth)} l6,3 h{num(-w - depth)}Z")
    return "".join(parts)


thatch = ("@fieldGold", "@fieldGoldShade", "@goldShade")
shingle = ("@woodLit", "@woodMid", "@woodShade")
village = []
# The two hamlets lie low in the meadow, where the main menu's boards stand in
# front of them whole: no roof peeps over a board's top edge.
for hx, hy, hw, tones in ((176, 384, 22, thatch), (206, 398, 24, shingle), (150, 404, 20, shingle),
                          (398, 390, 24, thatch), (436, 382, 20, shingle), (448, 404, 22, thatch)):
    village.append(cottage(hx, hy, hw, hw * 0.55, tones, int(hx)))


# --- The knoll the castle stands on ----------------------------------------------------
# A grassy rise on the hill's crown: lit on its upper left, shaded down its
# right flank, its foot melting into the meadow. The walls stand on a low
# course of stone footings, and the knoll casts its shadow to the lower right.
motte = []
rock_top = 298
knoll = [(150, 352), (168, 334), (186, 316), (204, 304), (226, 299), (330, 297), (414, 299),
         (438, 304), (458, 318), (480, 338), (500, 354)]
knoll_d = smooth(knoll, closed=False) + " Q330,362 150,352Z"
defs.append(
    soft_gradient("knollTone", [(0, "@grassLit"), (0.5, "@grassMid"), (1, "@grassShade")],
                  x1=180, y1=296, x2=440, y2=360, units="userSpaceOnUse")
)
defs.append(
    soft_gradient("knollFoot", [(0, "@grassMid", 0), (1, "@grassMid", 1)], x1=0, y1=326, x2=0, y2=356,
                  units="userSpaceOnUse")
)
motte.append(f'<path d="{knoll_d}" fill="url(#knollTone)"/>')
# The shaded right flank, away from the light.
flank = [(392, 306), (430, 306), (452, 318), (474, 336), (496, 354), (440, 356), (412, 334)]
motte.append(f'<path d="{smooth(flank)}" fill="@grassShade" opacity="0.55"/>')
# The foot fades into the hill's own grass, so that the knoll rises out of it.
motte.append(f'<path d="{knoll_d}" fill="url(#knollFoot)" opacity="0.8"/>')
motte.append(f'<path d="{smooth(knoll[:-1], closed=False)}" fill="none" stroke="@grassDeep" stroke-width="1.3" '
             'stroke-linecap="round" opacity="0.8"/>')
# A light rim where the sun catches the brow on the left.
motte.append('<path d="M176,326 Q196,306 232,300" fill="none" stroke="@grassLit" stroke-width="2.2" '
             'stroke-linecap="round" opacity="0.9"/>')
# Stone footings under the walls: a low course of dressed blocks.
footing = []
x = 204.0
while x < 436:
    w = rng.uniform(9, 14)
    w = min(w, 436 - x)
    tone = "@stoneMid" if x < 330 else "@stoneShade"
    footing.append(f'<rect x="{num(x)}" y="{rock_top}" width="{num(w)}" height="7" rx="1.6" fill="{tone}" '
                   'stroke="@outlineSoft" stroke-width="0.9"/>')
    if x < 330:
        footing.append(f'<path d="M{num(x + 1.2)},{rock_top + 1.3} h{num(w - 2.4)}" stroke="@stoneLit" '
                       'stroke-width="1" stroke-linecap="round"/>')
    x += w
motte.append("".join(footing))
# Grass tufts on the slope, and the grass hanging over the footings' foot.
for i in range(34):
    tx = rng.uniform(170, 480)
    ty = rng.uniform(310, 348)
    inside = ty > 352 - (352 - 300) * (1 - abs(tx - 325) / 175) ** 0.5
    if not inside or 296 < tx < 342:
        continue
    h = rng.uniform(3, 5)
    tone = "@grassDeep" if tx > 360 else "@grassShade"
    motte.append(
        f'<path d="M{num(tx - 2)},{num(ty)} q0.5,{num(-h)} 1.5,{num(-h * 1.1)} M{num(tx + 1)},{num(ty)} '
        f'q0.5,{num(-h * 0.8)} 2,{num(-h)}" stroke="{tone}" stroke-width="1" fill="none" stroke-linecap="round"/>'
    )
for x in range(204, 436, 6):
    h = rng.uniform(2, 3.6)
    motte.append(
        f'<path d="M{x},{rock_top + 8} q1.5,{num(-h)} 3,0" fill="@grassMid" stroke="@grassShade" stroke-width="0.8"/>'
    )
# The knoll's own soft shadow falls to the lower right on the meadow.
rock_shadows = Shadows("rockShadowBlur", 6, 0.35)
rock_shadows.path(smooth([(x + 16, y + 6) for x, y in knoll[5:]], closed=False) + " L480,366 L340,366Z")
# The castle's shadow on the knoll's crown, to the lower right of the walls.
crown_shadows = Shadows("crownShadowBlur", 3, 0.3)
crown_shadows.path(f"M236,{rock_top + 6} L440,{rock_top + 6} L464,{rock_top + 20} L254,{rock_top + 20}Z")
motte.append(crown_shadows.group())
defs.append(crown_shadows.defs())


# --- Foreground -----------------------------------------------------------------------
fore = [(LEFT - 10, 392), (-80, 384), (60, 396), (200, 404), (330, 398), (460, 404),
        (600, 394), (720, 386), (RIGHT + 10, 392), (RIGHT + 10, 490), (LEFT - 10, 490)]
defs.append(
    soft_gradient("foreTone", [(0, "@grassMid"), (1, "@grassShade")], x1=0, y1=385, x2=0, y2=480,
                  units="userSpaceOnUse")
)
fore_d = smooth(fore[:9], closed=False) + f" L{RIGHT + 10},490 L{LEFT - 10},490Z"
add_after_castle = []
add_after_castle.append(f'<path d="{fore_d}" fill="url(#foreTone)"/>')
add_after_castle.append(f'<path d="{smooth(fore[:9], closed=False)}" fill="none" {outline_attrs(1.5)}/>')

# Trees, back to front, each with its soft shadow.
stand.sort()
tree_svg = []
for y, x, s, is_pine in stand:
    shadows.ellipse(x + s * 0.22, y + 1.5, s * 0.34, s * 0.1)
    tree_svg.append((y, pine_tree(x, y, s * 1.15, rng) if is_pine else leafy_tree(x, y, s, rng)))

# Big framing trees at the stage's edges, half off it, and more beyond them
# for wide screens.
frame_trees = []
for x, y, s, pine in ((-28, 470, 150, False), (-110, 440, 120, True), (-190, 470, 160, False),
                      (668, 470, 150, False), (760, 446, 126, True), (840, 474, 160, False),
                      (40, 486, 92, False), (604, 488, 96, False)):
    shadows.ellipse(x + s * 0.2, y + 2, s * 0.36, s * 0.08)
    frame_trees.append(pine_tree(x, y, s, rng, outline=2.0) if pine else leafy_tree(x, y, s, rng, outline=2.0))

# Flowers and grass tufts in the meadow.
meadow = []
for i in range(90):
    x = rng.uniform(LEFT, RIGHT)
    y = rng.uniform(405, 478)
    if 250 < x < 420 and y > 410:
        continue  # keep the road clear
    if rng.random() < 0.55:
        h = rng.uniform(4, 7)
        meadow.append(
            f'<path d="M{num(x - 3)},{num(y)} q1,{num(-h * 0.6)} 0,{num(-h)} M{num(x)},{num(y)} q0,{num(-h)} 1.5,{num(-h * 1.2)} '
            f'M{num(x + 3)},{num(y)} q-0.5,{num(-h * 0.6)} 1.5,{num(-h * 0.9)}" stroke="@grassDeep" stroke-width="1.2" fill="none" stroke-linecap="round"/>'
        )
    else:
        colour = rng.choice(["@flowerRed", "@flowerYellow", "@flowerWhite"])
        meadow.append(
            f'<path d="M{num(x)},{num(y)} v-4" stroke="@grassDeep" stroke-width="1"/>'
            f'<circle cx="{num(x)}" cy="{num(y - 5)}" r="2.1" fill="{colour}" {outline_attrs(0.8)}/>'
        )

# A wooden signpost at the road's foot points the way to the castle.
sign = (
    f'<path d="M246,446 v-34" stroke="@outline" stroke-width="4.4" stroke-linecap="round"/>'
    f'<path d="M246,446 v-34" stroke="@woodMid" stroke-width="2.6" stroke-linecap="round"/>'
    f'<path d="M230,414 h26 l7,5 l-7,5 h-26Z" fill="@woodLit" {outline_attrs(1.3)}/>'
    f'<path d="M232,421 h22" stroke="@woodShade" stroke-width="1"/>'
)
shadows.ellipse(252, 447, 9, 2.6)

# A rail fence along the road where it leaves the meadow.
fence_posts = [(300, 470), (296, 452), (300, 436), (312, 424), (326, 414)]
rails = smooth(fence_posts, closed=False)
fence = [
    f'<path d="{rails}" transform="translate(0 -6)" fill="none" stroke="@outline" stroke-width="3.2" stroke-linecap="round"/>',
    f'<path d="{rails}" transform="translate(0 -6)" fill="none" stroke="@woodLit" stroke-width="1.6" stroke-linecap="round"/>',
    f'<path d="{rails}" transform="translate(0 -11)" fill="none" stroke="@outline" stroke-width="3.2" stroke-linecap="round"/>',
    f'<path d="{rails}" transform="translate(0 -11)" fill="none" stroke="@woodLit" stroke-width="1.6" stroke-linecap="round"/>',
]
for fx, fy in fence_posts:
    fence.append(f'<rect x="{num(fx - 1.8)}" y="{num(fy - 15)}" width="3.6" height="15" rx="1" fill="@woodMid" {outline_attrs(1.1)}/>')
    shadows.ellipse(fx + 3, fy, 4, 1.4)

# Sheep grazing on the slope below the village.
flock = []
for sx, sy, facing in ((120, 404, 1), (136, 412, -1), (104, 418, 1), (520, 410, -1), (540, 420, 1),
                       (498, 424, -1)):
    wool = blob(sx, sy - 4, 5.2, 3.6, rng, points=8, wobble=0.12)
    head_x = sx + facing * 5.6
    flock.append(
        f'<g transform="translate({num(sx)} {num(sy)}) scale(1.6) translate({num(-sx)} {num(-sy)})">'
        f'<path d="M{num(sx - 2.5)},{num(sy - 1)} v2.6 M{num(sx + 2.5)},{num(sy - 1)} v2.6" stroke="@outline" stroke-width="1.4" stroke-linecap="round"/>'
        f'<path d="{smooth(wool)}" fill="@cloudMid" {outline_attrs(1.1)}/>'
        f'<ellipse cx="{num(sx - 1.2)}" cy="{num(sy - 5.4)}" rx="2.8" ry="1.6" fill="@cloudLit"/>'
        f'<ellipse cx="{num(head_x)}" cy="{num(sy - 3.2)}" rx="2" ry="1.6" fill="@outlineSoft" {outline_attrs(0.9)}/>'
        "</g>"
    )
    shadows.ellipse(sx + 3, sy + 2.4, 9.5, 2.4)

# A few rocks.
rocks = []
for x, y, s in ((430, 446, 9), (440, 452, 5), (170, 436, 7), (-150, 420, 10), (790, 424, 9)):
    body = blob(x, y - s * 0.45, s, s * 0.6, rng, points=7, wobble=0.15)
    rocks.append(f'<path d="{smooth(body)}" fill="@stoneShade" {outline_attrs(1.2)}/>')
    rocks.append(f'<ellipse cx="{num(x - s * 0.3)}" cy="{num(y - s * 0.7)}" rx="{num(s * 0.45)}" ry="{num(s * 0.25)}" fill="@stoneLit"/>')
    shadows.ellipse(x + s * 0.4, y + 0.5, s * 0.9, s * 0.22)

defs.append(
    radial("vignette", [(0, "@night", 0), (0.62, "@night", 0), (1, "@night", 0.38)],
           cx=320, cy=250, r=640, units="userSpaceOnUse")
)
defs.append(shadows.defs())
defs.append(castle_shadows.defs())
defs.append(rock_shadows.defs())
defs.append(blur_filter("softEdge", 8))

body = "\n".join(
    layers[:]
    + [
        "".join(add_after_castle),
        rock_shadows.group(),
        "".join(motte),
        "".join(road),
        "".join(village),
        shadows.group(),
        "".join(t for y, t in tree_svg if y < back_base),
        castle_group,
        "".join(t for y, t in tree_svg if y >= back_base),
        "".join(meadow),
        sign,
        "".join(fence),
        "".join(flock),
        "".join(rocks),
        "".join(frame_trees),
        f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#vignette)"/>',
    ]
)
print(svg((LEFT, 0, WIDTH, HEIGHT), body, scale=3, anchor=(0, 0), defs="".join(defs)))
