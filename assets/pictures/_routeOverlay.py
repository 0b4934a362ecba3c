"""The route overlay of a battle: before the first tap the field is dimmed and
both sides' roads are drawn on it as arrows, blue for the player's, red for
the red king's, the knights' broad and the archers' narrow, the worker's
errands a trail of bright steps to a ring. Painted from the same level data as the ground, so an arrow
lies on its road.

Two cells: 0 the dim with the arrows over the whole backdrop (anchored on
the stage's top-left corner), 1 the plate on which the game writes the
level's name and that a tap begins (anchored on its middle, which stands
where the level's roads leave room for it).
"""

from __future__ import annotations

import math

from _levelGround import HEIGHT, LEFT, WIDTH, ground_line, load, nearest_on, thin
from svgart import num, outline_attrs, svg

PLATE_H = 76
# Where each level's plate stands (its middle) and how wide it is: clear of the
# castles with their flags, the bars, the sites and the roads, so that nothing
# the arrows show hides under it. Where the castles stand close it is narrower.
# The game writes the plate's texts at the same places (src/library/level_art.cpp).
PLATES = {1: (271, 121, 300), 2: (500, 120, 232), 3: (250, 51, 300), 4: (270, 82, 260),
          5: (152, 245, 300), 6: (289, 48, 222), 7: (421, 285, 300), 8: (493, 97, 260),
          9: (196, 66, 300), 10: (289, 48, 222)}

# The castles' footprints: an arrow starts where its road leaves the gate.
CASTLE_FOOT = (-6, -10, 66, 34)
# What stands on the field while the overlay is up, as the game draws it: the
# worker waiting at his gate (from his start, his bar included) and each
# castle (from its place, turrets, flags and bar included). No arrow is
# painted on them: each lane's head stops SHORT of them, the worker's steps
# begin beside him, and where a lane runs on past one, it runs under it.
WORKER_DRAWN = (11, -23, 56, 65)
CASTLE_DRAWN = (-25, -104, 92, 41)
# The bar over each tower site, from the site's place: a lane runs under it.
BAR_DRAWN = (47, 50, 109, 64)
# The tower or ruin standing on each site, its bar included, from the same place.
SITE_DRAWN = (45, 50, 112, 135)
SHORT = {"worker": 3.0, "castle": 8.0}
# How far beyond what stands a lane passing under it fades out.
FADE = 6.0
# Two lanes of a side whose ends lie this near end together.
TOGETHER = 30.0


def standing(data):
    """The boxes of what stands on the field: the worker's, then the castles'."""
    sx, sy = data["routeStart"]
    boxes = [(sx + WORKER_DRAWN[0], sy + WORKER_DRAWN[1], sx + WORKER_DRAWN[2], sy + WORKER_DRAWN[3])]
    for c in (data["redCastle"], data["blueCastle"]):
        boxes.append((c[0] + CASTLE_DRAWN[0], c[1] + CASTLE_DRAWN[1], c[0] + CASTLE_DRAWN[2], c[1] + CASTLE_DRAWN[3]))
    return boxes


def site_bars(data):
    """The boxes of the bars over the tower sites."""
    return [(s["at"][0] + BAR_DRAWN[0], s["at"][1] + BAR_DRAWN[1], s["at"][0] + BAR_DRAWN[2],
             s["at"][1] + BAR_DRAWN[3]) for s in data["sites"]]


def box_gap(p, box):
    """How far a point lies outside a box (0 inside it)."""
    dx = max(box[0] - p[0], 0, p[0] - box[2])
    dy = max(box[1] - p[1], 0, p[1] - box[3])
    return math.hypot(dx, dy)


def clear_of(p, boxes, gap):
    return all(box_gap(p, b) >= gap for b in boxes)


def head_corners(x, y, ux, uy, size):
    """The corners of an arrow's head standing at (x, y), pointing along (ux, uy)."""
    nx, ny = -uy, ux
    return [(x - ux * size * 0.6 - nx * size * 0.75, y - uy * size * 0.6 - ny * size * 0.75),
            (x + ux * size * 0.7, y + uy * size * 0.7),
            (x - ux * size * 0.6 + nx * size * 0.75, y - uy * size * 0.6 + ny * size * 0.75),
            (x - ux * size * 0.25, y - uy * size * 0.25)]


def head_clear(line, end, size, boxes):
    """Whether a lane's head at the end of line[:end] keeps SHORT of the
    worker (the first box) and the castles."""
    a, b = line[end - 2], line[end - 1]
    length = math.dist(a, b) or 1
    corners = head_corners(b[0], b[1], (b[0] - a[0]) / length, (b[1] - a[1]) / length, size)
    # Its rim, all round, so that no box corner pokes in between two corners.
    corners = [(p[0] + (q[0] - p[0]) * t / 8, p[1] + (q[1] - p[1]) * t / 8)
               for p, q in zip(corners, corners[1:] + corners[:1]) for t in range(8)]
    return (all(box_gap(c, boxes[0]) >= SHORT["worker"] for c in corners)
            and all(box_gap(c, x) >= SHORT["castle"] for c in corners for x in boxes[1:3])
            and all(box_gap(c, x) >= SHORT["worker"] for c in corners for x in boxes[3:]))


def stopped_short(line, size, boxes):
    """The line with its end drawn back until its head lies clear of what
    stands there, never on it."""
    line = dense(line, 1.0)
    end = len(line)
    while end > 2 and not head_clear(line, end, size, boxes):
        end -= 1
    return line[:end]


def outside_castles(line, data):
    boxes = [(c[0] + CASTLE_FOOT[0], c[1] + CASTLE_FOOT[1], c[0] + CASTLE_FOOT[2], c[1] + CASTLE_FOOT[3])
             for c in (data["redCastle"], data["blueCastle"])]

    def inside(p):
        return any(b[0] <= p[0] <= b[2] and b[1] <= p[1] <= b[3] for b in boxes)

    start = 0
    while start < len(line) - 2 and inside(line[start]):
        start += 1
    return line[start:]


# Routes that run near one another are laid into one lane first (the knights'
# before the archers'): wholly within LANE_IN units, less and less out to
# LANE_REACH, so that two sides sharing a road read as one road of two lanes,
# not as two lines that weave across each other.
LANE_IN, LANE_REACH = 11.0, 26.0
# Then every arrow keeps to the right of its way, as a walker does, so that
# the two sides' arrows on a shared road run side by side, each pointing its
# own way: half the distance between two lanes that meet head on.
KEEP_RIGHT = {"knight": 5.2, "archer": 3.9}
# How broad each lane is painted, and how big the head at its end.
LANE_WIDTH = {"knight": 7.5, "archer": 4.5}
LANE_HEAD = {k: (w * 1.7 + 6) * 1.2 for k, w in LANE_WIDTH.items()}


def dense(line, step=3.0):
    out = []
    for a, b in zip(line, line[1:]):
        n = max(1, int(math.dist(a, b) / step))
        out.extend((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n))
    out.append(line[-1])
    return out


def laid_in(lines):
    """Each line with its stretches near a line laid before it drawn onto
    that line, in the order given."""
    laid = []
    for line in lines:
        out = []
        for p in dense(line):
            best = None
            for other in laid:
                for a, b in zip(other, other[1:]):
                    q = nearest_on(p, a, b)
                    d = math.dist(p, q)
                    if d < LANE_REACH and (best is None or d < best[0]):
                        best = (d, q)
            if best is None:
                out.append(p)
                continue
            d, q = best
            keep = 0.0 if d <= LANE_IN else (d - LANE_IN) / (LANE_REACH - LANE_IN) * LANE_REACH / d
            out.append((q[0] + (p[0] - q[0]) * keep, q[1] + (p[1] - q[1]) * keep))
        laid.append(thin(out, 2))
    return laid


def kept_right(line, by):
    """The line moved `by` units to the right of the way it runs (on screen,
    where y grows downwards), its corners mitred within reason."""
    out = []
    for k, p in enumerate(line):
        normals = []
        sides = ([(line[k - 1], p)] if k > 0 else []) + ([(p, line[k + 1])] if k + 1 < len(line) else [])
        for a, b in sides:
            length = math.dist(a, b) or 1
            normals.append((-(b[1] - a[1]) / length, (b[0] - a[0]) / length))
        nx = sum(n[0] for n in normals) / len(normals)
        ny = sum(n[1] for n in normals) / len(normals)
        size = math.hypot(nx, ny)
        if size < 1e-6:
            out.append(p)
            continue
        # The mitre: 1 / cos of half the turn, held to twice the distance.
        reach = by / max(0.5, size)
        out.append((p[0] + nx / size * reach, p[1] + ny / size * reach))
    return out


def route_lines(data):
    routes = []
    for route in data["routes"].values():
        line = ground_line(route)
        style = route["kind"]
        if style == "errand":
            # Only the way out: the way home runs back over it.
            line = line[: max(2, len(line) // 2 + 1)]
        line = thin(line, 2)
        if style != "errand":
            line = outside_castles(line, data)
        if len(line) >= 2:
            routes.append([line, style, route.get("side", "blue")])
    for r in routes:
        if r[1] == "errand":
            r.append(0)
    # The knights' roads are laid first, then the archers' along them.
    ways = [r for r in routes if r[1] == "knight"] + [r for r in routes if r[1] == "archer"]
    for way, line in zip(ways, laid_in([w[0] for w in ways])):
        way[0] = thin(kept_right(line, KEEP_RIGHT[way[1]]), 2)
    boxes = standing(data) + site_bars(data)
    for way in ways:
        line = way[0]
        start = 0
        while start < len(line) - 2 and not clear_of(line[start], boxes, 3):
            start += 1
        line = stopped_short(line[start:], LANE_HEAD[way[1]], boxes)
        # A lane too short to draw back far enough gets a smaller head.
        size = LANE_HEAD[way[1]]
        while size > 6 and not head_clear(line, len(line), size, boxes):
            size *= 0.8
        way[0] = line
        way.append(size if head_clear(line, len(line), size, boxes) else 0)
    return [tuple(r) for r in routes if len(r[0]) >= 2]


def along(line, gap, offset=0.0):
    """Points every `gap` units along a line, with the way it heads there."""
    out = []
    walked = 0.0
    for a, b in zip(line, line[1:]):
        length = math.dist(a, b)
        if length == 0:
            continue
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        s = (offset - walked) % gap
        while s < length:
            out.append((a[0] + ux * s, a[1] + uy * s, ux, uy))
            s += gap
        walked += length
    return out


def head(x, y, ux, uy, size, colour, outline=1.8, half=0):
    """An arrow's head pointing along (ux, uy); `half` 1 keeps only its barb
    on the right of the way, -1 only the one on its left."""
    nx, ny = -uy, ux
    tip = (x + ux * size * 0.7, y + uy * size * 0.7)
    back = (x - ux * size * 0.25, y - uy * size * 0.25)
    right = (x - ux * size * 0.6 + nx * size * 0.75, y - uy * size * 0.6 + ny * size * 0.75)
    left = (x - ux * size * 0.6 - nx * size * 0.75, y - uy * size * 0.6 - ny * size * 0.75)
    if half:
        # A barb on one side only, its inner edge along the way's middle.
        barb = right if half > 0 else left
        inner = (x - ux * size * 0.35, y - uy * size * 0.35)
        shape = [barb, tip, inner]
    else:
        shape = [left, tip, right, back]
    d = "M" + " L".join(f"{num(px)},{num(py)}" for px, py in shape) + "Z"
    return f'<path d="{d}" fill="{colour}" {outline_attrs(outline)}/>'


# How near another arrow may run before a chevron keeps to its own side.
CROWDED = 13.0


def crowding(x, y, ux, uy, others):
    """Which sides of a point on a way another arrow runs near: (left, right)."""
    left = right = False
    for other in others:
        for a, b in zip(other, other[1:]):
            q = nearest_on((x, y), a, b)
            if math.dist((x, y), q) < CROWDED:
                side = ux * (q[1] - y) - uy * (q[0] - x)
                if side > 0:
                    right = True
                else:
                    left = True
    return left, right


# A stretch of a lane doubles back where the same lane, further along or
# further back, runs within DOUBLED units of it.
DOUBLED, DOUBLED_APART = 85.0, 180.0


def doubling(line):
    """For each point of the lane, whether it lies on a doubling-back stretch."""
    walked = [0.0]
    for a, b in zip(line, line[1:]):
        walked.append(walked[-1] + math.dist(a, b))
    return [any(abs(walked[j] - walked[i]) > DOUBLED_APART and math.dist(p, q) < DOUBLED
                for j, q in enumerate(line)) for i, p in enumerate(line)]


# A lane that ends on open ground, short of any castle or tower site, ends in
# a ring: where its walkers stop and wait.
END_NEAR = 46.0


def ends_in_open(end, data):
    castles = [(c[0] + CASTLE_DRAWN[0], c[1] + CASTLE_DRAWN[1], c[0] + CASTLE_DRAWN[2], c[1] + CASTLE_DRAWN[3])
               for c in (data["redCastle"], data["blueCastle"])]
    sites = [(s["at"][0] + SITE_DRAWN[0], s["at"][1] + SITE_DRAWN[1], s["at"][0] + SITE_DRAWN[2],
              s["at"][1] + SITE_DRAWN[3]) for s in data["sites"]]
    return all(box_gap(end, b) > END_NEAR for b in castles + sites)


def target(line, size, colour):
    a, b = line[-2], line[-1]
    length = math.dist(a, b) or 1
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    x, y = b[0] + ux * (size * 0.7 + 7), b[1] + uy * (size * 0.7 + 7)
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="7.5" fill="none" stroke="@outline" stroke-width="5.4"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="7.5" fill="none" stroke="{colour}" stroke-width="2.6"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="2.4" fill="{colour}" {outline_attrs(1.2)}/>')


# The worker's errands: a short trail of bright steps from the edge of his
# shadow to a yellow ring at the pickup, like the rings that end the lanes.
# The steps keep ERRAND_OFF clear of a lane's outline, never inside it, and
# off everything that stands on the field.
ERRAND_OFF = 12.0
# How far short of a lane's outline the steps stop where the trail crosses it.
CROSSING = 4.0
ERRAND_RING = 7.5
# How far the worker's shadow reaches round his feet.
SHADOW = 13.0
# Fewer steps than this showing, and the trail goes round the worker instead.
ERRAND_STEPS = 4


def ring(x, y, colour):
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(ERRAND_RING)}" fill="none" stroke="@outline" '
            f'stroke-width="5.4"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(ERRAND_RING)}" fill="none" stroke="{colour}" '
            f'stroke-width="2.6"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="2.4" fill="{colour}" {outline_attrs(1.2)}/>')


def lane_near(p, lanes, extra=0.0):
    """The nearest point of a lane whose outline lies within ERRAND_OFF of the
    point, with that lane's breadth; None if none is so near."""
    best = None
    for line, width in lanes:
        keep = width / 2 + 1.7 + ERRAND_OFF + extra
        for a, b in zip(line, line[1:]):
            q = nearest_on(p, a, b)
            d = math.dist(p, q)
            if d < keep and (best is None or d - keep < best[0]):
                best = (d - keep, q, a, b, keep)
    return best


def off_lanes(p, way, lanes):
    """A step heading along `way` moved out beside a lane it runs along,
    ERRAND_OFF beyond its outline. Where the trail crosses a lane, the steps
    stop a little short of its outline on either side (None on it)."""
    near = lane_near(p, lanes)
    if near is None:
        return p
    _, q, a, b, keep = near
    length = math.dist(a, b) or 1
    lx, ly = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    if abs(lx * way[0] + ly * way[1]) < 0.8:
        return p if lane_near(p, lanes, CROSSING - ERRAND_OFF) is None else None
    # Out the way it lies from the nearest lane, past any lane beside that one.
    d = math.dist(p, q)
    nx, ny = ((p[0] - q[0]) / d, (p[1] - q[1]) / d) if d > 1e-6 else (-ly, lx)
    for r in range(int(keep - d), 48):
        o = (q[0] + nx * (d + r), q[1] + ny * (d + r))
        if lane_near(o, lanes) is None:
            return o
    return None


def ring_spot(p, lanes, boxes):
    """Where the ring for a pickup at p goes: on it, or the nearest spot
    round it that is clear of the lanes and of what stands."""
    gap = ERRAND_RING + 5
    for r in range(0, 60, 3):
        for k in range(16 if r else 1):
            a = math.tau * k / 16
            q = (p[0] + r * math.cos(a), p[1] - r * math.sin(a))
            if clear_of(q, boxes, gap) and lane_near(q, lanes, ERRAND_RING - ERRAND_OFF + 4) is None:
                return q
    return p


def errand(line, lanes, boxes):
    # The errand leaves from the worker's feet, in the middle of his shadow.
    start = line[0]
    end = ring_spot(line[-1], lanes, boxes)
    fence = ERRAND_RING + 6

    def steps(way):
        out = []
        for x, y, ux, uy in along(dense(way, 1.0), 9, 0):
            if math.dist((x, y), start) < SHADOW or math.dist((x, y), end) < fence:
                continue
            p = off_lanes((x, y), (ux, uy), lanes)
            if p and clear_of(p, boxes, 6) and math.dist(p, end) >= fence:
                out.append(p)
        # A step left alone where the trail crosses a lane reads as a speck.
        return [p for k, p in enumerate(out)
                if any(math.dist(p, q) < 14 for q in out[max(0, k - 1):k] + out[k + 1:k + 2])]

    dots = steps(line[:-1] + [end])
    if len(dots) < ERRAND_STEPS:
        # The pickup lies right by the worker: the trail leaves his shadow
        # on the side facing it and goes round him to the ring.
        w = boxes[0]
        side = w[2] + 8 if end[0] >= (w[0] + w[2]) / 2 else w[0] - 8
        dots = steps([(side, start[1]), (side, end[1]), end])
    parts = [f'<circle cx="{num(x)}" cy="{num(y)}" r="2.8" fill="@flowerYellow" {outline_attrs(1.3)}/>'
             for x, y in dots]
    parts.append(ring(end[0], end[1], "@flowerYellow"))
    return "".join(parts)


def arrow(line, style, side, tip_size, others=(), boxes=()):
    colour = {"blue": "@bannerBlueLit", "red": "@bannerRedLit"}[side]
    width = LANE_WIDTH[style]
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in line)
    doubled = doubling(line)
    parts = []
    if any(doubled):
        # A lane that turns back on itself gets a faint glow of its own colour,
        # so that the eye follows one ribbon through the turns.
        parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width + 12)}" '
                     f'stroke-linecap="round" stroke-linejoin="round" opacity="0.22"/>')
    parts += [
        f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(width + 3.4)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    # A lighter line down the middle, and chevrons along the way: where
    # another arrow runs beside it, only the barb on the open side, so that
    # no chevron reaches over the next lane; none where both sides are taken.
    parts.append(f'<path d="{d}" fill="none" stroke="@cloudLit" stroke-width="{num(width * 0.25)}" '
                 f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
    gap = 76 if style == "knight" else 60
    size = width * 1.7 + 6
    total = sum(math.dist(a, b) for a, b in zip(line, line[1:]))
    # A lane that doubles back gets smaller chevrons, one to a straight at most.
    last_way = None
    for k, (x, y, ux, uy) in enumerate(along(line, gap, gap * 0.6)):
        # None just before the head, measured along the lane (a lane that
        # turns back on itself would otherwise show two heads in a row).
        if total - gap * (0.6 + k) <= gap * 0.8 or math.dist((x, y), line[-1]) <= gap * 0.5:
            continue
        near = any(doubled)
        if near:
            if last_way is not None and last_way[0] * ux + last_way[1] * uy > 0.9:
                continue
            last_way = (ux, uy)
        else:
            last_way = None
        left, right = crowding(x, y, ux, uy, others)
        if left and right:
            continue
        parts.append(head(x, y, ux, uy, size * (0.55 if near else 0.75), colour,
                          half=1 if left else -1 if right else 0))
    a, b = line[-2], line[-1]
    length = math.dist(a, b) or 1
    # The lane's head is painted apart, over all: it never needs hiding.
    tip = head(b[0], b[1], (b[0] - a[0]) / length, (b[1] - a[1]) / length, tip_size, colour) if tip_size else ""
    return "".join(parts), tip


def paint(level: int) -> None:
    data = load(level)
    lines = route_lines(data)
    # The worker's errands first, then the archers, then the knights on top.
    order = {"errand": 0, "archer": 1, "knight": 2}
    lines.sort(key=lambda l: order[l[1]])
    ways = [l[0] for l in lines if l[1] != "errand"]
    boxes = standing(data) + site_bars(data)
    # Lanes of one side that end together show one head between them: the
    # one drawn last, on top.
    lanes = [l for l in lines if l[1] != "errand"]
    for k, l in enumerate(lanes):
        if any(m[2] == l[2] and m[3] and math.dist(m[0][-1], l[0][-1]) < TOGETHER for m in lanes[k + 1:]):
            lanes[k] = lines[lines.index(l)] = (l[0], l[1], l[2], 0)
    bodies = heads = ""
    for l in lines:
        if l[1] == "errand":
            heads += errand(l[0], [(m[0], LANE_WIDTH[m[1]]) for m in lanes], boxes)
            continue
        drawn = arrow(*l, others=[w for w in ways if w is not l[0]], boxes=boxes)
        bodies += drawn[0]
        heads += drawn[1]
        if l[3] and ends_in_open(l[0][-1], data):
            colour = {"blue": "@bannerBlueLit", "red": "@bannerRedLit"}[l[2]]
            heads += target(l[0], l[3], colour)
    dim = f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@night" opacity="0.45"/>'
    # Where a lane runs on past the worker or a castle, it runs under him.
    # The gap fades in over a few units, so that the lane's cut ends are soft.
    holes = "".join(f'<rect x="{num(b[0] - FADE)}" y="{num(b[1] - FADE)}" width="{num(b[2] - b[0] + 2 * FADE)}" '
                    f'height="{num(b[3] - b[1] + 2 * FADE)}" rx="{num(FADE)}"/>' for b in boxes)
    under = (f'<filter id="fadeGap" x="-50%" y="-50%" width="200%" height="200%">'
             f'<feGaussianBlur stdDeviation="{num(FADE / 2.6)}"/></filter>'
             f'<mask id="underStanding" maskUnits="userSpaceOnUse" x="{LEFT}" y="0" width="{WIDTH}" '
             f'height="{HEIGHT}"><rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="white"/>'
             f'<g fill="black" filter="url(#fadeGap)">{holes}</g></mask>')
    cell0 = (f'<g data-cell="0" data-anchor="0 0">{dim}{under}'
             f'<g mask="url(#underStanding)">{bodies}</g>{heads}</g>')
    cx, cy, w = PLATES[level]
    h = PLATE_H
    plate = (
        f'<g data-cell="1" data-anchor="{cx} {cy}">'
        f'<rect x="{num(cx - w / 2 + 3)}" y="{num(cy - h / 2 + 4)}" width="{w}" height="{h}" rx="12" '
        f'fill="@shadow" opacity="0.4"/>'
        f'<rect x="{num(cx - w / 2)}" y="{num(cy - h / 2)}" width="{w}" height="{h}" rx="12" '
        f'fill="@woodMid" {outline_attrs(2)}/>'
        f'<rect x="{num(cx - w / 2 + 6)}" y="{num(cy - h / 2 + 6)}" width="{w - 12}" height="{h - 12}" '
        f'rx="8" fill="@dustLit" stroke="@woodShade" stroke-width="1.5"/>'
        + "".join(f'<circle cx="{num(cx + sx * (w / 2 - 3.5))}" cy="{num(cy)}" r="2.2" fill="@goldShade" '
                  f'{outline_attrs(0.8)}/>' for sx in (-1, 1))
        + f'</g>'
    )
    print(svg((LEFT, 0, WIDTH, HEIGHT), cell0 + plate, scale=2))
