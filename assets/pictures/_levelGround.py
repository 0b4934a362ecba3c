"""The ground of a battle: one place of its own for each of the ten levels,
with its roads painted from the level's own paths.

The levels' data comes from the game itself (src/levels, printed as JSON by
the build's levels tool into $VARNHOLT_LEVELS_JSON), so a road is always
where its units walk: the knights' roads are broad, the archers' narrower,
the worker's errands and his walks between his chop spots are footpaths. A
road that crosses water gets a bridge. Nothing that stands is painted on a
road, under a castle, a tower site, a pickup, a bar or the controls along
the bottom edge; a tree stands where the worker's axe falls. The picture runs
on 214 units past each side of the stage.

Each level calls `paint(level)` from its own picture source.
"""

from __future__ import annotations

import json
import math
import os
import random

from svgart import Shadows, blob, blur_filter, leafy_tree, num, outline_attrs, pine_tree, pts, smooth, svg

LEFT, WIDTH, HEIGHT = -214, 1068, 480
RIGHT = LEFT + WIDTH
# Where a body clip's feet stand, and the middle of a spawn's scatter.
FEET = (35, 52)
SCATTER = (5.5, -4.5)
CASTLE = (-12, -30, 72, 32)
TOWER = (52, 50, 104, 112)
PICKUP = (19, 26, 51, 54)
# The controls along the bottom edge: pause button, lumber counter, strength bar.
CONTROLS = [(4, 418, 66, 478), (140, 398, 262, 452), (462, 420, 600, 476)]

THEMES = {
    1: dict(name="meadow", ground=("meadowLit", "meadowMid", "meadowShade"), trees="leafy",
            flowers=("flowerYellow", "flowerWhite", "flowerRed"), density=1.0),
    2: dict(name="ford", ground=("fordLit", "fordMid", "fordShade"), trees="leafy",
            flowers=("flowerWhite", "flowerYellow"), density=0.9, river=True),
    3: dict(name="farm", ground=("farmLit", "farmMid", "farmShade"), trees="leafy",
            flowers=("flowerYellow",), density=0.6, fields=True),
    4: dict(name="forest", ground=("forestLit", "forestMid", "forestShade"), trees="pine",
            flowers=("flowerWhite",), density=2.2, mushrooms=True),
    5: dict(name="shore", ground=("shoreLit", "shoreMid", "shoreShade"), trees="leafy",
            flowers=("flowerWhite", "flowerYellow"), density=0.9, lake=True),
    6: dict(name="autumn", ground=("autumnLit", "autumnMid", "autumnShade"), trees="autumn",
            flowers=("leafAutumnMid", "leafGoldMid"), density=1.2),
    7: dict(name="marsh", ground=("marshLit", "marshMid", "marshShade"), trees="dead",
            flowers=("flowerWhite",), density=0.7, pools=True),
    8: dict(name="canyon", ground=("canyonLit", "canyonMid", "canyonShade"), trees="dry",
            flowers=("flowerRed",), density=0.5, rocks=True,
            road=("dustLit", "dustMid", "dustShade")),
    9: dict(name="snow", ground=("snowLit", "snowMid", "snowShade"), trees="snowpine",
            flowers=(), density=1.3, rocks=True,
            road=("roadSnowLit", "roadSnowMid", "roadSnowEdge")),
    10: dict(name="ash", ground=("ashLit", "ashMid", "ashShade"), trees="dead",
             flowers=("emberGlow",), density=0.6, rocks=True, embers=True,
             road=("roadAshLit", "roadAshMid", "roadAshEdge")),
}


def load(level: int) -> dict:
    with open(os.environ["VARNHOLT_LEVELS_JSON"], encoding="utf-8") as f:
        return json.load(f)[level - 1]


def at(keys, frame):
    """Where a path's body stands on a frame (the keys are frame, x, y)."""
    if frame <= keys[0][0]:
        return keys[0][1], keys[0][2]
    for a, b in zip(keys, keys[1:]):
        if a[0] <= frame <= b[0]:
            t = (frame - a[0]) / (b[0] - a[0]) if b[0] != a[0] else 0
            return a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t
    return keys[-1][1], keys[-1][2]


def thin(points, gap=3.0):
    out = [points[0]]
    for p in points[1:]:
        if math.dist(p, out[-1]) >= gap:
            out.append(p)
    if out[-1] != points[-1]:
        out.append(points[-1])
    return out


def ground_line(route):
    """Where a route's feet tread on the ground, in the order it walks: a
    knight's or archer's from the middle of its spawn scatter, an errand's
    along the frames it plays."""
    keys = route["keys"]
    if route["kind"] == "errand":
        line, off = [at(keys, f) for f in route["played"]], FEET
    else:
        line, off = [(k[1], k[2]) for k in keys], (FEET[0] + SCATTER[0], FEET[1] + SCATTER[1])
    return [(x + off[0], y + off[1]) for x, y in line]


ROAD_WIDTH = {"knight": 25, "archer": 15, "errand": 11}


def roads_of(data):
    """Every road of the level as (points, width): knights, archers, errands, walks."""
    roads = []
    for route in data["routes"].values():
        line = thin(ground_line(route))
        if len(line) >= 2:
            roads.append((line, ROAD_WIDTH[route["kind"]]))
    start = (data["routeStart"][0] + FEET[0], data["routeStart"][1] + FEET[1])
    spots = [(x + FEET[0], y + FEET[1]) for x, y in data["chopSpots"]]
    for s in spots:
        roads.append(([start, s], 9))
    for a, b in zip(spots, spots[1:]):
        roads.append(([a, b], 9))
    return roads


def boxes_of(data):
    """What nothing may stand on: buildings, sites, pickups, bars and controls."""
    out = []

    def box(origin, b, grow=0):
        out.append((origin[0] + b[0] - grow, origin[1] + b[1] - grow, origin[0] + b[2] + grow,
                    origin[1] + b[3] + grow))

    box(data["redCastle"], CASTLE, 10)
    box(data["blueCastle"], CASTLE, 10)
    for t in data["towers"]:
        box(t, TOWER, 6)
    for p in data["lumberSpots"]:
        box(p, PICKUP, 8)
    for b in (data["redBar"], data["blueBar"]):
        out.append((b[0] - 34, b[1] - 12, b[0] + 34, b[1] + 12))
    for s in data["sites"]:
        b = s["bar"]
        out.append((b[0] - 34, b[1] - 12, b[0] + 34, b[1] + 12))
    out.extend(CONTROLS)
    return out


def seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


class Field:
    """The level's keep-out: how far a point is from every road and box."""

    def __init__(self, roads, boxes):
        self.segments = [(a, b, w / 2) for line, w in roads for a, b in zip(line, line[1:])]
        self.boxes = boxes

    def clearance(self, p, cap=200.0):
        best = cap
        for a, b, half in self.segments:
            best = min(best, seg_dist(p, a, b) - half)
        for x0, y0, x1, y1 in self.boxes:
            dx = max(x0 - p[0], 0, p[0] - x1)
            dy = max(y0 - p[1], 0, p[1] - y1)
            best = min(best, math.hypot(dx, dy) if dx or dy else -1)
        return best

    def free(self, p, r):
        return self.clearance(p, r + 1) > r


def water_mask(shapes):
    def inside(p):
        for poly in shapes:
            n = len(poly)
            hit = False
            for i in range(n):
                (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
                if (y0 > p[1]) != (y1 > p[1]) and p[0] < x0 + (p[1] - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
            if hit:
                return True
        return False

    return inside


def road_svg(roads, tones, rng, verge):
    lit, mid, edge = tones
    out = []
    for line, w in roads:
        d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
        out.append(f'<path d="{d}" fill="none" stroke="@{edge}" stroke-width="{num(w + 5)}" '
                   f'stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>')
    for line, w in roads:
        d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
        out.append(f'<path d="{d}" fill="none" stroke="@{mid}" stroke-width="{num(w)}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
    # Worn edges: bites of the verge into the road and tongues of the road
    # into the verge, and a lighter, trodden middle.
    for line, w in roads:
        for a, b in zip(line, line[1:]):
            length = math.dist(a, b)
            steps = int(length / 9)
            nx, ny = (-(b[1] - a[1]) / length, (b[0] - a[0]) / length) if length else (0, 0)
            for i in range(steps):
                t = (i + rng.random()) / max(steps, 1)
                x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
                side = rng.choice((-1, 1))
                r = rng.uniform(0.9, 1.9) * (w / 25 + 0.5)
                off = w / 2 + rng.uniform(0.5, 2.5)
                colour = verge if rng.random() < 0.6 else mid
                out.append(f'<ellipse cx="{num(x + nx * off * side)}" cy="{num(y + ny * off * side)}" '
                           f'rx="{num(r * 1.6)}" ry="{num(r)}" fill="@{colour}"/>')
        d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
        out.append(f'<path d="{d}" fill="none" stroke="@{lit}" stroke-width="{num(w * 0.42)}" '
                   f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
        # A few ruts and stones on the broad roads.
        if w >= 20:
            for a, b in zip(line, line[1:]):
                for _ in range(int(math.dist(a, b) / 30)):
                    t = rng.random()
                    x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
                    out.append(f'<ellipse cx="{num(x + rng.uniform(-w / 3, w / 3))}" '
                               f'cy="{num(y + rng.uniform(-w / 3, w / 3))}" rx="1.6" ry="1.1" '
                               f'fill="@{edge}" opacity="0.7"/>')
    return "".join(out)


def bridges(roads, inside, rng):
    """Planks across the water wherever a road crosses it."""
    out = []
    for line, w in roads:
        run = []
        samples = []
        for a, b in zip(line, line[1:]):
            n = max(1, int(math.dist(a, b) / 2))
            for i in range(n):
                t = i / n
                samples.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        samples.append(line[-1])
        for p in samples + [None]:
            if p is not None and inside(p):
                run.append(p)
                continue
            if len(run) >= 2:
                out.append(bridge(run, w, rng))
            run = []
    return "".join(out)


def bridge(run, w, rng):
    a, b = run[0], run[-1]
    length = math.dist(a, b)
    ux, uy = ((b[0] - a[0]) / length, (b[1] - a[1]) / length) if length else (1, 0)
    a = (a[0] - ux * 8, a[1] - uy * 8)
    b = (b[0] + ux * 8, b[1] + uy * 8)
    length += 16
    half = w / 2 + 3
    nx, ny = -uy, ux
    corners = [(a[0] + nx * half, a[1] + ny * half), (b[0] + nx * half, b[1] + ny * half),
               (b[0] - nx * half, b[1] - ny * half), (a[0] - nx * half, a[1] - ny * half)]
    parts = [f'<polygon points="{pts([(x + 2, y + 3) for x, y in corners])}" fill="@shadow" opacity="0.3"/>',
             f'<polygon points="{pts(corners)}" fill="@plankMid" {outline_attrs(1.2)}/>']
    planks = int(length / 4.5)
    for i in range(1, planks):
        t = i / planks
        cx, cy = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        j = rng.uniform(-0.6, 0.6)
        parts.append(f'<line x1="{num(cx + nx * half + j)}" y1="{num(cy + ny * half)}" '
                     f'x2="{num(cx - nx * half - j)}" y2="{num(cy - ny * half)}" '
                     f'stroke="@plankShade" stroke-width="0.9"/>')
    for s in (1, -1):
        rail = [(a[0] + nx * half * s, a[1] + ny * half * s), (b[0] + nx * half * s, b[1] + ny * half * s)]
        parts.append(f'<line x1="{num(rail[0][0])}" y1="{num(rail[0][1])}" x2="{num(rail[1][0])}" '
                     f'y2="{num(rail[1][1])}" stroke="@plankLit" stroke-width="2.2" stroke-linecap="round"/>')
        for i in range(0, planks + 1, 4):
            t = i / planks
            px, py = rail[0][0] + (rail[1][0] - rail[0][0]) * t, rail[0][1] + (rail[1][1] - rail[0][1]) * t
            parts.append(f'<circle cx="{num(px)}" cy="{num(py)}" r="1.6" fill="@woodShade" {outline_attrs(0.6)}/>')
    return "".join(parts)


def water_svg(shapes, rng):
    out = []
    for poly in shapes:
        d = smooth(poly)
        out.append(f'<path d="{d}" fill="@mudMid" stroke="@mudShade" stroke-width="6" opacity="0.8"/>')
        out.append(f'<path d="{d}" fill="@waterMid" stroke="@waterShade" stroke-width="2.2"/>')
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        inside = water_mask([poly])
        for _ in range(int((max(xs) - min(xs)) * (max(ys) - min(ys)) / 500)):
            p = (rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)))
            if inside(p) and inside((p[0] + 9, p[1])) and inside((p[0] - 9, p[1])):
                w = rng.uniform(4, 10)
                out.append(f'<path d="M{num(p[0] - w)},{num(p[1])} q{num(w)},{num(-2)} {num(2 * w)},0" '
                           f'fill="none" stroke="@waterLit" stroke-width="1.1" stroke-linecap="round" opacity="0.8"/>')
    return "".join(out)


def ring(cx, cy, rx, ry, rng, n=14, wobble=0.12):
    out = []
    turn = rng.uniform(0, math.pi)
    for i in range(n):
        a = turn + 2 * math.pi * i / n
        k = 1 + rng.uniform(-wobble, wobble)
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def river(data):
    """Level 2's river, running from the top of the field to its foot between
    the two castles, a little east of the field's middle."""
    left = []
    right = []
    for i in range(0, 26):
        y = -20 + i * 21
        x = 404 + 14 * math.sin(y / 70) + 6 * math.sin(y / 23)
        half = 15 + 3 * math.sin(y / 41)
        left.append((x - half, y))
        right.append((x + half, y))
    return [left + right[::-1]]


def open_places(field, count, rmin, rmax, rng, area=(0, 0, 640, 400)):
    """The most open places of the field, for lakes, pools and crop fields."""
    found = []
    grid = []
    for gx in range(int(area[0]) + 10, int(area[2]) - 10, 10):
        for gy in range(int(area[1]) + 10, int(area[3]) - 10, 10):
            grid.append(((gx, gy), field.clearance((gx, gy), rmax)))
    grid.sort(key=lambda g: -g[1])
    for p, c in grid:
        if c < rmin:
            break
        if all(math.dist(p, q) > c + r + 12 for q, r in found):
            found.append((p, c))
            if len(found) == count:
                break
    return found


def tree(kind, x, y, size, rng):
    if kind == "leafy":
        return leafy_tree(x, y, size, rng)
    if kind == "autumn":
        tones = rng.choice([("@leafAutumnLit", "@leafAutumnMid", "@leafAutumnShade"),
                            ("@leafGoldLit", "@leafGoldMid", "@leafGoldShade"),
                            ("@leafLit", "@leafMid", "@leafShade")])
        return leafy_tree(x, y, size, rng, tones=tones)
    if kind == "pine":
        return pine_tree(x, y, size, rng)
    if kind == "snowpine":
        return pine_tree(x, y, size, rng) + snow_caps(x, y, size)
    if kind == "dry":
        return leafy_tree(x, y, size * 0.8, rng, tones=("@leafGoldLit", "@fieldGoldShade", "@trunkShade"))
    return dead_tree(x, y, size, rng)


def snow_caps(x, y, size):
    out = []
    for t in range(3):
        top = y - size + t * size * 0.24
        half = size * 0.34 * (0.62 + 0.19 * t)
        out.append(f'<path d="M{num(x)},{num(top + 1)} L{num(x + half * 0.55)},{num(top + size * 0.13)} '
                   f'Q{num(x)},{num(top + size * 0.09)} {num(x - half * 0.6)},{num(top + size * 0.14)}Z" '
                   f'fill="@snowLit" stroke="@snowShade" stroke-width="0.6"/>')
    return "".join(out)


def dead_tree(x, y, size, rng):
    """A bare, crooked tree: trunk and a few forked branches."""
    parts = []

    def branch(x0, y0, angle, length, width, depth):
        x1 = x0 + math.cos(angle) * length
        y1 = y0 - math.sin(angle) * length
        parts.append(f'<path d="M{num(x0)},{num(y0)} Q{num((x0 + x1) / 2 + rng.uniform(-2, 2))},'
                     f'{num((y0 + y1) / 2)} {num(x1)},{num(y1)}" fill="none" stroke="@outline" '
                     f'stroke-width="{num(width + 1.6)}" stroke-linecap="round"/>')
        parts.append(f'<path d="M{num(x0)},{num(y0)} Q{num((x0 + x1) / 2)},{num((y0 + y1) / 2)} '
                     f'{num(x1)},{num(y1)}" fill="none" stroke="@leafDeadMid" stroke-width="{num(width)}" '
                     f'stroke-linecap="round"/>')
        if depth > 0:
            for turn in (rng.uniform(0.35, 0.7), -rng.uniform(0.35, 0.7)):
                branch(x1, y1, angle + turn, length * rng.uniform(0.55, 0.7), width * 0.6, depth - 1)

    branch(x, y, math.pi / 2 + rng.uniform(-0.12, 0.12), size * 0.45, max(2.2, size * 0.1), 2)
    return "".join(parts)


def rock(x, y, size, rng, tones=("@stoneLit", "@stoneMid", "@stoneShade")):
    lit, mid, shade = tones
    body = ring(x, y - size * 0.35, size * 0.55, size * 0.4, rng, n=8, wobble=0.2)
    d = smooth(body)
    top = ring(x - size * 0.12, y - size * 0.48, size * 0.32, size * 0.2, rng, n=7, wobble=0.15)
    return (f'<path d="{d}" fill="{mid}" {outline_attrs(1.1)}/>'
            f'<path d="{smooth(top)}" fill="{lit}"/>'
            f'<path d="M{num(x + size * 0.1)},{num(y - size * 0.08)} q{num(size * 0.3)},{num(-size * 0.05)} '
            f'{num(size * 0.38)},{num(-size * 0.3)}" fill="none" stroke="{shade}" stroke-width="1.4"/>')


def bush(x, y, size, rng, tones=("@leafLit", "@leafMid", "@leafShade")):
    lit, mid, shade = tones
    lumps = [(x + rng.uniform(-size * 0.4, size * 0.4), y - size * rng.uniform(0.2, 0.45),
              size * rng.uniform(0.28, 0.4)) for _ in range(4)]
    circles = "".join(f'<circle cx="{num(a)}" cy="{num(b)}" r="{num(r)}"/>' for a, b, r in lumps)
    lights = "".join(f'<circle cx="{num(a - r * 0.3)}" cy="{num(b - r * 0.3)}" r="{num(r * 0.45)}"/>'
                     for a, b, r in lumps)
    return (f'<g fill="{shade}" stroke="@outline" stroke-width="2.2">{circles}</g>'
            f'<g fill="{mid}">{circles}</g><g fill="{lit}" opacity="0.8">{lights}</g>')


def reeds(x, y, rng):
    out = []
    for _ in range(rng.randint(4, 7)):
        dx = rng.uniform(-5, 5)
        h = rng.uniform(8, 15)
        lean = rng.uniform(-2.5, 2.5)
        out.append(f'<path d="M{num(x + dx)},{num(y)} q{num(lean * 0.3)},{num(-h * 0.6)} {num(lean)},{num(-h)}" '
                   f'fill="none" stroke="@reedShade" stroke-width="1.3" stroke-linecap="round"/>')
        if rng.random() < 0.4:
            out.append(f'<ellipse cx="{num(x + dx + lean)}" cy="{num(y - h)}" rx="1.2" ry="2.6" fill="@trunk"/>')
    return "".join(out)


def crop_field(cx, cy, r, rng):
    """A small ploughed field of rows, turned a little."""
    w, h = r * 1.5, r * 1.0
    angle = rng.uniform(-20, 20)
    tone = rng.choice(["fieldGold", "fieldGreen", "fieldBrown"])
    rows = "".join(
        f'<line x1="{num(-w / 2 + 3)}" y1="{num(-h / 2 + i)}" x2="{num(w / 2 - 3)}" y2="{num(-h / 2 + i)}" '
        f'stroke="@{tone}Shade" stroke-width="1.6" stroke-linecap="round"/>'
        if tone == "fieldGold" else
        f'<line x1="{num(-w / 2 + 3)}" y1="{num(-h / 2 + i)}" x2="{num(w / 2 - 3)}" y2="{num(-h / 2 + i)}" '
        f'stroke="@outlineSoft" stroke-width="0.9" opacity="0.5" stroke-linecap="round"/>'
        for i in range(4, int(h) - 2, 5))
    return (f'<g transform="translate({num(cx)} {num(cy)}) rotate({num(angle)})">'
            f'<rect x="{num(-w / 2)}" y="{num(-h / 2)}" width="{num(w)}" height="{num(h)}" rx="6" '
            f'fill="@{tone}" stroke="@outlineSoft" stroke-width="1.4"/>{rows}</g>')


def paint(level: int) -> None:
    data = load(level)
    theme = THEMES[level]
    rng = random.Random(4200 + level)
    lit, mid, shade = theme["ground"]
    roads = roads_of(data)
    boxes = boxes_of(data)
    field = Field(roads, boxes)
    defs = [blur_filter("groundSoft", 14), blur_filter("standShadow", 2.2)]
    ground = [f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@{mid}"/>']

    # Broad soft patches of the ground's other tones.
    patches = []
    for _ in range(70):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT)
        tone = rng.choice((lit, lit, shade))
        patches.append(f'<path d="{smooth(ring(x, y, rng.uniform(30, 90), rng.uniform(20, 60), rng))}" '
                       f'fill="@{tone}" opacity="{num(rng.uniform(0.35, 0.7))}"/>')
    ground.append(f'<g filter="url(#groundSoft)">{"".join(patches)}</g>')
    # The wings beyond the stage sink into shade, so the field reads as the place that matters.
    defs.append(f'<linearGradient id="wingFade" x1="{LEFT}" y1="0" x2="{RIGHT}" y2="0" '
                f'gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="@{shade}" stop-opacity="0.55"/>'
                f'<stop offset="{num((0 - LEFT) / WIDTH)}" stop-color="@{shade}" stop-opacity="0"/>'
                f'<stop offset="{num((640 - LEFT) / WIDTH)}" stop-color="@{shade}" stop-opacity="0"/>'
                f'<stop offset="1" stop-color="@{shade}" stop-opacity="0.55"/></linearGradient>')
    ground.append(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#wingFade)"/>')

    water = []
    if theme.get("river"):
        water = river(data)
    if theme.get("lake"):
        for (p, c) in open_places(field, 1, 40, 120, rng, area=(20, 20, 620, 400)):
            water.append(ring(p[0], p[1], c * 1.05, c * 0.72, rng, n=16, wobble=0.1))
        water.append(ring(RIGHT - 70, 120, 150, 110, rng, n=16))
    if theme.get("pools"):
        for (p, c) in open_places(field, 6, 18, 45, rng, area=(0, 0, 640, 410)):
            water.append(ring(p[0], p[1], c * 0.95, c * 0.62, rng, n=12, wobble=0.18))
    inside = water_mask(water)
    flats = []
    if theme.get("fields"):
        for (p, c) in open_places(field, 7, 22, 48, rng, area=(-200, 0, 840, 410)):
            flats.append(crop_field(p[0], p[1], c * 0.9, rng))
    if theme.get("embers"):
        for _ in range(60):
            p = (rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT))
            if field.free(p, 6) and not inside(p):
                x, y = p
                d = f"M{num(x)},{num(y)}"
                for _ in range(rng.randint(3, 5)):
                    x += rng.uniform(-9, 9)
                    y += rng.uniform(-4, 4)
                    d += f" L{num(x)},{num(y)}"
                flats.append(f'<path d="{d}" fill="none" stroke="@emberDeep" stroke-width="2.2" '
                             f'stroke-linecap="round"/><path d="{d}" fill="none" stroke="@emberGlow" '
                             f'stroke-width="0.9" stroke-linecap="round"/>')

    tones = theme.get("road", ("roadLit", "roadMid", "roadEdge"))
    road_layer = road_svg(roads, tones, rng, mid)
    bridge_layer = bridges(roads, inside, rng) if water else ""

    # Small flat things: tufts, flowers, pebbles, fallen leaves.
    small = []
    for _ in range(int(900 * max(theme["density"], 0.6))):
        p = (rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT))
        if not field.free(p, 3) or inside(p):
            continue
        x, y = p
        roll = rng.random()
        if roll < 0.5:
            small.append(f'<path d="M{num(x - 2.5)},{num(y)} l1,-3.5 l1.2,3 l1.2,-4 l1,4.5" fill="none" '
                         f'stroke="@{shade}" stroke-width="0.9" stroke-linecap="round"/>')
        elif roll < 0.8 and theme["flowers"]:
            colour = rng.choice(theme["flowers"])
            for _ in range(rng.randint(2, 5)):
                fx, fy = x + rng.uniform(-5, 5), y + rng.uniform(-3, 3)
                small.append(f'<circle cx="{num(fx)}" cy="{num(fy)}" r="1.3" fill="@{colour}" '
                             f'stroke="@outlineSoft" stroke-width="0.4"/>')
        else:
            small.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="1.8" ry="1.2" fill="@stoneMid" '
                         f'stroke="@outlineSoft" stroke-width="0.5"/>')

    # What stands: trees, bushes, rocks, reeds, mushrooms; never on a road,
    # a building or a pickup, and thick in the wings.
    standing = []
    shadows = Shadows("standShadow", 2.2, 0.3)
    kind = theme["trees"]
    placed = []

    def stand(x, y, size, what):
        shadows.ellipse(x + size * 0.18, y, size * 0.42, size * 0.13)
        standing.append((y, what))

    # The trees the worker chops at: each stands where his axe falls, ahead
    # of him as he arrives from the other spot (or from his route start).
    spots = [(x + FEET[0], y + FEET[1]) for x, y in data["chopSpots"]]
    start = (data["routeStart"][0] + FEET[0], data["routeStart"][1] + FEET[1])
    for i, s in enumerate(spots):
        other = spots[1 - i] if len(spots) == 2 else start
        dx, dy = s[0] - other[0], s[1] - other[1]
        length = math.hypot(dx, dy) or 1
        tx, ty = s[0] + dx / length * 15, s[1] + dy / length * 9 - 3
        chop_kind = kind if kind in ("leafy", "autumn", "pine", "snowpine") else "leafy"
        if kind == "dead":
            chop_kind = "dead"
        if kind == "dry":
            chop_kind = "dry"
        stand(tx, ty, 40, tree(chop_kind, tx, ty, 40, rng))
        boxes.append((tx - 14, ty - 40, tx + 14, ty + 4))

    tries = int(1400 * theme["density"])
    for _ in range(tries):
        x, y = rng.uniform(LEFT - 10, RIGHT + 10), rng.uniform(-10, HEIGHT + 30)
        wing = x < -10 or x > 650 or y > 455
        if not wing and rng.random() > 0.35:
            continue
        roll = rng.random()
        if roll < 0.55:
            size = rng.uniform(30, 46) if wing else rng.uniform(26, 38)
            need = size * 0.45
            what = lambda x=x, y=y, size=size: tree(kind, x, y, size, rng)
        elif roll < 0.8:
            size = rng.uniform(12, 20)
            need = size * 0.6
            if theme.get("rocks"):
                what = lambda x=x, y=y, size=size: rock(x, y, size, rng)
            elif kind in ("dead",):
                what = lambda x=x, y=y: reeds(x, y, rng)
            else:
                what = lambda x=x, y=y, size=size: bush(x, y, size, rng)
        else:
            size = rng.uniform(10, 16)
            need = size * 0.6
            if theme.get("rocks") or theme.get("embers"):
                what = lambda x=x, y=y, size=size: rock(x, y, size, rng)
            elif theme.get("mushrooms"):
                what = lambda x=x, y=y: mushroom(x, y, rng)
            else:
                what = lambda x=x, y=y, size=size: bush(x, y, size * 0.8, rng)
        # The crown of a tree rises above its foot: keep the whole of it clear.
        if not (field.free((x, y), need) and field.free((x, y - size * 0.6), need)) or inside((x, y)):
            continue
        if any(abs(x - px) < (size + ps) * 0.3 and abs(y - py) < (size + ps) * 0.2
               for px, py, ps in placed):
            continue
        placed.append((x, y, size))
        stand(x, y, size, what())

    if theme.get("pools") or theme.get("lake") or theme.get("river"):
        for poly in water:
            for p in poly[::2]:
                if 0 <= p[0] <= 640 and field.free(p, 6) and rng.random() < 0.7:
                    standing.append((p[1], reeds(p[0], p[1], rng)))

    standing.sort(key=lambda s: s[0])
    defs.append(shadows.defs())
    body = ("".join(ground) + water_svg(water, rng) + "".join(flats) + road_layer + bridge_layer
            + "".join(small) + shadows.group() + "".join(s[1] for s in standing))
    print(svg((LEFT, 0, WIDTH, HEIGHT), body, scale=2, anchor=(0, 0), defs="".join(defs)))


def mushroom(x, y, rng):
    r = rng.uniform(2.5, 4)
    return (f'<rect x="{num(x - 0.9)}" y="{num(y - r - 1)}" width="1.8" height="{num(r + 1)}" fill="@dustLit" '
            f'{outline_attrs(0.5)}/><path d="M{num(x - r)},{num(y - r)} a{num(r)},{num(r * 0.75)} 0 0 1 '
            f'{num(2 * r)},0Z" fill="@flowerRed" {outline_attrs(0.7)}/>'
            f'<circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 1.35)}" r="0.7" fill="@flowerWhite"/>')
