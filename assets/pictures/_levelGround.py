"""The ground of a battle: one place of its own for each of the ten levels,
with its roads painted from the level's own paths.

The levels' data comes from the game itself (src/levels, printed as JSON by
the build's levels tool into $VARNHOLT_LEVELS_JSON), so a road is always
where its units walk: the knights' roads are broad, the archers' narrower,
the worker's errands and his walks to his chop spots are footpaths. A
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
    # `kinds`: the trees of the place and how often each grows; `thickness`:
    # how thick the woods stand at the picture's edges and on the open field;
    # `clear`: the paler tone of the ground along the roads (None: none).
    1: dict(name="meadow", ground=("meadowLit", "meadowMid", "meadowShade"), trees="leafy",
            kinds=[("leafy", 4), ("blossom", 4), ("birch", 1)],
            flowers=("flowerYellow", "flowerWhite", "flowerRed"), density=1.0, groves=24,
            thickness=(0.26, 0.03), wash=("dustLit", 0.22)),
    2: dict(name="ford", ground=("fordLit", "fordMid", "fordShade"), trees="leafy",
            kinds=[("willow", 6), ("leafy", 2)],
            flowers=("flowerWhite",), density=0.9, river=True, groves=20,
            thickness=(0.36, 0.03), wash=("stoneLit", 0.22)),
    3: dict(name="farm", ground=("farmLit", "farmMid", "farmShade"), trees="leafy",
            kinds=[("leafy", 3), ("birch", 1)],
            flowers=("flowerYellow",), density=0.7, fields=True, thickness=(0.4, 0.03),
            wash=("dustLit", 0.2), lanes=0.5),
    4: dict(name="forest", ground=("forestLit", "forestMid", "forestShade"), trees="pine",
            kinds=[("pine", 5), ("darkleafy", 2)],
            flowers=("flowerWhite",), density=2.0, mushrooms=True, undergrowth=True,
            groves=22, thickness=(0.8, 0.06), wash=("mudMid", 0.12)),
    5: dict(name="shore", ground=("shoreLit", "shoreMid", "shoreShade"), trees="leafy",
            kinds=[("birch", 5), ("pine", 2), ("leafy", 1)],
            flowers=("flowerYellow",), density=0.9, lake=True, groves=20,
            thickness=(0.36, 0.03), wash=("dustLit", 0.18)),
    6: dict(name="autumn", ground=("autumnLit", "autumnMid", "autumnShade"), trees="autumn",
            flowers=("leafAutumnMid", "leafGoldMid"), density=1.2, thickness=(0.42, 0.03),
            road=("dustLit", "roadLit", "mudMid"), clear="autumnShade", hills=True, patches=0.45,
            wash=("dustLit", 0.2)),
    7: dict(name="marsh", ground=("marshLit", "marshMid", "marshShade"), trees="dead",
            kinds=[("dead", 3), ("marshwillow", 1)],
            flowers=("flowerWhite",), density=0.8, pools=True, wash=("autumnLit", 0.32)),
    8: dict(name="canyon", ground=("canyonLit", "canyonMid", "canyonShade"), trees="dry",
            flowers=("flowerRed",), density=0.6, rocks=True, strata=True, tree_share=0.45,
            road=("dustLit", "canyonLit", "roadCanyonEdge"), clear="canyonShade", walls=True, tracks=False),
    9: dict(name="snow", ground=("snowLit", "snowMid", "snowShade"), trees="snowpine",
            flowers=(), density=1.3, rocks=True, ice=True, thickness=(0.6, 0.04),
            road=("roadFrostMid", "dustShade", "mudShade"), slush="mudMid", ruts=0.6),
    10: dict(name="ash", ground=("ashLit", "ashMid", "ashShade"), trees="dead",
             flowers=("emberGlow",), density=0.7, rocks=True, embers=True,
             road=("stoneMid", "dustShade", "roadAshEdge"), clear="ashShade", lava=True, middle=0.45, lanes=0.6,
             wear=2.0),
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


ROAD_WIDTH = {"knight": 25, "archer": 15, "errand": 9}


def roads_of(data):
    """Every road of the level as (points, width): knights, archers, errands, walks."""
    roads, foot = paths_of(data)
    return roads + foot


def stub_links(paths):
    """A road that ends in the open, where archers stop to shoot, or that
    sets out from the open, is joined at that end to the nearest other road
    by a narrow way, so that no road leads nowhere or starts from nowhere.
    Only roads not yet joined are linked, the nearest first: a second way
    between two roads already joined would close a ring round a patch of
    ground, which then fills in."""
    group = list(range(len(paths)))

    def root(k):
        while group[k] != k:
            group[k] = group[group[k]]
            k = group[k]
        return k

    for k, (line, w) in enumerate(paths):
        for j in range(k):
            other, ow = paths[j]
            if road_gap(line, other) < (w + ow) / 2 + 4:
                group[root(k)] = root(j)
    wanted = []
    for k, (line, w) in enumerate(paths):
        if w >= ROAD_WIDTH["knight"]:
            continue
        for end in (line[-1], line[0]):
            link = nearest_link(paths, k, end, w)
            if link is not None:
                wanted.append(link)
    out = []
    for gap, k, j, way in sorted(wanted, key=lambda link: link[0]):
        if root(k) != root(j):
            group[root(k)] = root(j)
            out.append((way, 11))
    return out


def road_gap(line, other):
    """How near two roads' middle lines come."""
    dense = [(a[0] + (b[0] - a[0]) * i / 4, a[1] + (b[1] - a[1]) * i / 4) for a, b in zip(line, line[1:])
             for i in range(5)]
    return min(seg_dist(p, a, b) for p in dense for a, b in zip(other, other[1:]))


def nearest_link(paths, k, end, w):
    """A narrow way from `end` of road `k` to the nearest other road, if that
    lies apart from it but near: (gap, k, that road, the way)."""
    best = None
    for j, (other, ow) in enumerate(paths):
        if j == k:
            continue
        for a, b in zip(other, other[1:]):
            q = nearest_on(end, a, b)
            gap = math.dist(end, q) - ow / 2 - w / 2
            if best is None or gap < best[0]:
                best = (gap, q, j)
    if best is not None and 4 < best[0] < 110:
        return best[0], k, best[2], [end, best[1]]
    return None


def nearest_on(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    return a[0] + dx * t, a[1] + dy * t


def paths_of(data):
    """The level's roads, the knights' and archers' as (points, width) with
    the narrow ways that join their loose ends to the next road, and apart
    from them the worker's footpaths: his errands and his walks between the
    route start and his chop spots."""
    roads, foot = [], []
    for route in data["routes"].values():
        line = ground_line(route)
        if route["kind"] == "errand":
            # Only the way out: he comes back much the same way, and two
            # ways a little apart would tread a wedge.
            far = max(range(len(line)), key=lambda k: math.dist(line[k], line[0]))
            line = line[:far + 1]
        line = thin(line)
        if len(line) >= 2:
            (foot if route["kind"] == "errand" else roads).append((line, ROAD_WIDTH[route["kind"]]))
    roads = shared_lanes(roads)
    start = (data["routeStart"][0] + FEET[0], data["routeStart"][1] + FEET[1])
    spots = [(x + FEET[0], y + FEET[1]) for x, y in data["chopSpots"]]
    for s in spots:
        foot.append(([start, s], 8))
    # The worker's ways run into one track where they run near, as a
    # trodden path does, and part only where they go apart.
    foot = shared_lanes(foot, footpaths=True)
    return roads + stub_links(roads) + gate_ways(data, roads), foot


# Where a narrower road runs near a broader one laid before it, it is drawn
# in towards that road's lane: wholly within SHARE_IN units, less and less out
# to SHARE units, so that two paths that run near make one road of one width
# and part smoothly, not in a wedge, while the narrow road's walkers still
# tread on road. A road as broad as the one laid joins its lane only where
# its walkers would tread on that road anyway.
SHARE_IN, SHARE = 8.0, 30.0


def shared_lanes(roads, footpaths=False):
    """The roads with every stretch that runs near a road laid before it
    (the broad ones first) laid into that road's lane; footpaths join one
    another's lanes whatever their width."""
    laid, out_of = [], {}
    for k in sorted(range(len(roads)), key=lambda k: -roads[k][1]):
        line, w = roads[k]
        dense = []
        for a, b in zip(line, line[1:]):
            n = max(1, int(math.dist(a, b) / 3))
            dense.extend((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n))
        dense.append(line[-1])
        out = []
        for p in dense:
            best = None
            for other, ow in laid:
                inner, reach = (ow / 2 - 1, ow / 2 - 1) if ow == w and not footpaths else (SHARE_IN, SHARE)
                for a, b in zip(other, other[1:]):
                    q = nearest_on(p, a, b)
                    d = math.dist(p, q)
                    if d < reach and (best is None or d < best[0]):
                        best = (d, q, inner, reach)
            if best is None:
                out.append(p)
                continue
            d, q, inner, reach = best
            keep = 0.0 if d <= inner else (d - inner) / (reach - inner) * reach / d
            out.append((q[0] + (p[0] - q[0]) * keep, q[1] + (p[1] - q[1]) * keep))
        moved = any(math.dist(p, q) > 0.5 for p, q in zip(dense, out))
        out = thin(out) if moved else line
        if len(out) >= 2:
            laid.append((out, w))
            out_of[k] = (out, w)
    return [out_of[k] for k in sorted(out_of)]


def gate_of(castle):
    """Where a castle's gate meets the ground, and a step out in front of it."""
    return (castle[0] + 30, castle[1] + 30), (castle[0] + 30, castle[1] + 44)


def gate_ways(data, roads):
    """A short piece of road out of each castle's gate to the nearest road,
    where the knights' road passes the castle at its side."""
    out = []
    for castle in (data["blueCastle"], data["redCastle"]):
        gate, step = gate_of(castle)
        best = None
        for line, w in roads:
            if w < ROAD_WIDTH["knight"]:
                continue
            for a, b in zip(line, line[1:]):
                q = nearest_on(step, a, b)
                if best is None or math.dist(step, q) < math.dist(step, best):
                    best = q
        if best is None or not 6 < math.dist(step, best) < 110:
            continue
        # A small round forecourt before the gate, and from it the way out.
        out.append(([gate, (step[0], step[1] - 2)], 30))
        if best[1] < castle[1] + 20:
            # The road passes behind the castle: round its side to the gate,
            # in a bend, so that no square of road lies under the wall.
            side = castle[0] - 20 if best[0] < castle[0] + 30 else castle[0] + 80
            out.append((rounded([step, (side, step[1]), (side, best[1] + 10), best]), 21))
        else:
            out.append(([gate, step, best], 21))
    return out


def rounded(line, passes=3):
    """An open line with its corners cut into bends, its ends kept."""
    for _ in range(passes):
        out = [line[0]]
        for a, b in zip(line, line[1:]):
            out.append((a[0] * 0.75 + b[0] * 0.25, a[1] * 0.75 + b[1] * 0.25))
            out.append((a[0] * 0.25 + b[0] * 0.75, a[1] * 0.25 + b[1] * 0.75))
        out.append(line[-1])
        line = out
    return thin(line)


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


class Grid:
    """A value for every cell (3 x 3 units unless asked) of the picture and a
    little beyond it."""

    X0, Y0 = LEFT - 30, -30

    def __init__(self, cell=3.0):
        self.CELL = cell
        self.NX, self.NY = int((WIDTH + 60) / cell), int((HEIGHT + 60) / cell)
        self.cells = [False] * (self.NX * self.NY)

    def index(self, p):
        i = int((p[0] - self.X0) / self.CELL)
        j = int((p[1] - self.Y0) / self.CELL)
        if 0 <= i < self.NX and 0 <= j < self.NY:
            return j * self.NX + i
        return -1

    def centre(self, i, j):
        return self.X0 + (i + 0.5) * self.CELL, self.Y0 + (j + 0.5) * self.CELL

    def span(self, x0, y0, x1, y1):
        i0 = max(0, int((x0 - self.X0) / self.CELL))
        i1 = min(self.NX - 1, int((x1 - self.X0) / self.CELL))
        j0 = max(0, int((y0 - self.Y0) / self.CELL))
        j1 = min(self.NY - 1, int((y1 - self.Y0) / self.CELL))
        return range(i0, i1 + 1), range(j0, j1 + 1)

    def mark_segment(self, a, b, half):
        columns, rows = self.span(min(a[0], b[0]) - half, min(a[1], b[1]) - half,
                                  max(a[0], b[0]) + half, max(a[1], b[1]) + half)
        for j in rows:
            for i in columns:
                if seg_dist(self.centre(i, j), a, b) <= half:
                    self.cells[j * self.NX + i] = True

    def mark_box(self, x0, y0, x1, y1):
        columns, rows = self.span(x0, y0, x1, y1)
        for j in rows:
            for i in columns:
                self.cells[j * self.NX + i] = True

    def mark_polygon(self, poly):
        """Fill a polygon row by row (even-odd)."""
        for j in range(self.NY):
            y = self.Y0 + (j + 0.5) * self.CELL
            xs = []
            for k in range(len(poly)):
                (x0, y0), (x1, y1) = poly[k], poly[(k + 1) % len(poly)]
                if (y0 > y) != (y1 > y):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                columns, _ = self.span(a, y, b, y)
                for i in columns:
                    cx = self.X0 + (i + 0.5) * self.CELL
                    if a <= cx <= b:
                        self.cells[j * self.NX + i] = True

    def distances(self):
        """For every cell, how far (in units) the nearest marked cell lies:
        an exact distance transform, one pass down the columns and one along
        the rows."""
        inf = 1e20
        nx, ny = self.NX, self.NY
        d = [0.0 if c else inf for c in self.cells]
        for i in range(nx):
            column = _edt1d(d[i::nx])
            d[i::nx] = column
        for j in range(ny):
            d[j * nx:(j + 1) * nx] = _edt1d(d[j * nx:(j + 1) * nx])
        return [math.sqrt(v) * self.CELL if v < 1e19 else 1e9 for v in d]


def _edt1d(f):
    """Squared distances along one line to its nearest zero (lower envelope of parabolas)."""
    n = len(f)
    v = [0] * n
    z = [0.0] * (n + 1)
    k = 0
    z[0], z[1] = -1e30, 1e30
    for q in range(1, n):
        fq = f[q] + q * q
        p = v[k]
        s = (fq - (f[p] + p * p)) / (2 * (q - p))
        while s <= z[k]:
            k -= 1
            p = v[k]
            s = (fq - (f[p] + p * p)) / (2 * (q - p))
        k += 1
        v[k] = q
        z[k], z[k + 1] = s, 1e30
    out = [0.0] * n
    k = 0
    for q in range(n):
        while z[k + 1] < q:
            k += 1
        p = v[k]
        out[q] = (q - p) * (q - p) + f[p]
    return out


class Field:
    """The level's keep-out: how far a point is from every road and box,
    looked up in a grid baked once, and where the water lies."""

    def __init__(self, roads, boxes, water=(), networks=()):
        grid = Grid()
        for line, w in roads:
            for a, b in zip(line, line[1:]):
                grid.mark_segment(a, b, w / 2)
        for b in boxes:
            grid.mark_box(*b)
        # The ground that closed up between near roads is road too.
        for network in networks:
            for j in range(grid.NY):
                for i in range(grid.NX):
                    if network.at(grid.centre(i, j)) < 1.5:
                        grid.cells[j * grid.NX + i] = True
        self.grid = grid
        self.clear = grid.distances()
        self.add_water(water)

    def add_water(self, water):
        wet = Grid()
        for poly in water:
            wet.mark_polygon(poly)
        self.wet_cells = wet.cells
        self.wet = wet.distances() if water else None

    def clearance(self, p, cap=200.0):
        k = self.grid.index(p)
        if k < 0:
            return cap
        # The nearest marked cell's centre may lie up to a cell's diagonal
        # nearer than the road's edge it stands for.
        return min(cap, self.clear[k] - 3.5) if not self.grid.cells[k] else -1

    def free(self, p, r):
        return self.clearance(p, r + 1) > r

    def inside(self, p):
        k = self.grid.index(p)
        return k >= 0 and self.wet_cells[k]

    def shore(self, p):
        """How far a point lies from the water."""
        if self.wet is None:
            return 1e9
        k = self.grid.index(p)
        return self.wet[k] if k >= 0 else 1e9

    def block(self, b):
        """Mark a box taken after the grid was baked (near enough: only the
        box itself, not the distance around it)."""
        self.grid.mark_box(*b)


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


# The roads are painted from one shape, the union of every path's road, on a
# finer grid than the keep-out's. Ground narrower than JOIN units between two
# roads (or between a road and its own bend) closes up into road, so that
# paths that run near each other make one broad road with no doubled lanes
# and no slivers between them.
ROAD_CELL = 2.0
JOIN = 17.0
ISLAND = 22.0


class Network:
    """A set of roads as one shape. `depth` is signed, in units, for every
    cell: negative on the road (how far in from its edge), positive off it
    (how far out)."""

    def __init__(self, roads, join, areas=(), islands=False):
        grid = Grid(ROAD_CELL)
        for line, w in roads:
            for a, b in zip(line, line[1:]):
                grid.mark_segment(a, b, w / 2 - 1)
        for poly in areas:
            grid.mark_polygon(poly)
        out = grid.distances()
        beyond = Grid(ROAD_CELL)
        beyond.cells = [d > join for d in out]
        back = beyond.distances()
        self.grid = grid
        self.depth = [join - b if d <= join else d for d, b in zip(out, back)]
        if islands:
            self.fill_islands()

    def fill_islands(self):
        """Ground that the roads close in on every side and that lies nowhere
        farther than ISLAND units from a road's middle strip is trodden into
        road too: no thin tongue of grass is left between two roads, while
        broad ones stay ground."""
        g = self.grid
        nx, ny = g.NX, g.NY
        depth = self.depth
        # The broad ones are kept: each as its heart and how far that lies
        # from the road.
        self.islands = []
        self.filled = set()
        seen = bytearray(nx * ny)
        filled = False
        for start in range(nx * ny):
            if seen[start] or depth[start] <= 0:
                continue
            seen[start] = 1
            stack, cells, open_edge, broad = [start], [], False, 0.0
            while stack:
                k = stack.pop()
                cells.append(k)
                broad = max(broad, depth[k])
                i, j = k % nx, k // nx
                if i == 0 or j == 0 or i == nx - 1 or j == ny - 1:
                    open_edge = True
                    continue
                for n in (k - 1, k + 1, k - nx, k + nx):
                    if not seen[n] and depth[n] > 0:
                        seen[n] = 1
                        stack.append(n)
            if not open_edge and broad < ISLAND:
                for k in cells:
                    depth[k] = -6.0
                    self.filled.add(k)
                filled = True
            elif not open_edge:
                heart = max(cells, key=lambda k: depth[k])
                self.islands.append((g.centre(heart % nx, heart // nx), depth[heart]))
        # A trodden island is road right through: how deep its ground lies
        # is measured from the ground still left around it, so that the lit
        # middle and the wear spread over it whole, with no pale ring where
        # its shore was.
        self.walked_depth = list(depth)
        if filled:
            ground = Grid(ROAD_CELL)
            ground.cells = [d > 0 for d in depth]
            out = ground.distances()
            for k, d in enumerate(depth):
                if d <= 0:
                    depth[k] = min(d, ROAD_CELL / 2 - out[k])

    def at(self, p):
        k = self.grid.index(p)
        return self.depth[k] if k >= 0 else 1e9

    def outline(self, level, rng, wear=0.0):
        """Path data for where the depth is `level`: every loop, holes too
        (fill it even-odd), with its edge worn by up to `wear` units."""
        parts = []
        for loop in self.loops(level):
            loop = soften(loop)
            if len(loop) < 6:
                continue
            if wear:
                loop = worn(loop, wear, rng)
            parts.append("M" + " L".join(f"{num(x)},{num(y)}" for x, y in loop[::2]) + "Z")
        return "".join(parts)

    def loops(self, level):
        """The closed lines where the depth crosses `level` (marching squares)."""
        g = self.grid
        nx, ny, cell = g.NX, g.NY, g.CELL
        f = list(self.depth)
        for i in range(nx):
            f[i] = max(f[i], level + 1)
            f[(ny - 1) * nx + i] = max(f[(ny - 1) * nx + i], level + 1)
        for j in range(ny):
            f[j * nx] = max(f[j * nx], level + 1)
            f[j * nx + nx - 1] = max(f[j * nx + nx - 1], level + 1)
        links = {}

        def link(e0, e1):
            links.setdefault(e0, []).append(e1)
            links.setdefault(e1, []).append(e0)

        for j in range(ny - 1):
            row, below = j * nx, (j + 1) * nx
            for i in range(nx - 1):
                a, b = f[row + i] < level, f[row + i + 1] < level
                c, d = f[below + i + 1] < level, f[below + i] < level
                case = a | b << 1 | c << 2 | d << 3
                if case == 0 or case == 15:
                    continue
                top, right, bottom, left = (0, i, j), (1, i + 1, j), (0, i, j + 1), (1, i, j)
                for e0, e1 in _CASES[case]:
                    link((top, right, bottom, left)[e0], (top, right, bottom, left)[e1])

        def point(e):
            horizontal, i, j = e
            v0 = f[j * nx + i]
            v1 = f[j * nx + i + 1] if horizontal == 0 else f[(j + 1) * nx + i]
            t = (level - v0) / (v1 - v0) if v1 != v0 else 0.5
            x, y = g.centre(i, j)
            return (x + t * cell, y) if horizontal == 0 else (x, y + t * cell)

        out = []
        seen = set()
        for start in links:
            if start in seen:
                continue
            loop = [start]
            seen.add(start)
            previous, here = None, start
            while True:
                nxt = [e for e in links[here] if e != previous and e not in seen]
                if not nxt:
                    break
                previous, here = here, nxt[0]
                seen.add(here)
                loop.append(here)
            out.append([point(e) for e in loop])
        return out


# The edges crossed in each case of marching squares, corners numbered top
# left, top right, bottom right, bottom left; edges top, right, bottom, left.
_CASES = {1: [(0, 3)], 2: [(0, 1)], 3: [(3, 1)], 4: [(1, 2)], 5: [(0, 3), (1, 2)], 6: [(0, 2)],
          7: [(3, 2)], 8: [(3, 2)], 9: [(0, 2)], 10: [(0, 1), (3, 2)], 11: [(1, 2)], 12: [(3, 1)],
          13: [(0, 1)], 14: [(0, 3)]}


def soften(loop, passes=2):
    """Smooths a closed line, each point the mean of itself and its neighbours."""
    for _ in range(passes):
        n = len(loop)
        loop = [((loop[k - 1][0] + 2 * loop[k][0] + loop[(k + 1) % n][0]) / 4,
                 (loop[k - 1][1] + 2 * loop[k][1] + loop[(k + 1) % n][1]) / 4) for k in range(n)]
    return loop


def worn(loop, wear, rng):
    """Pushes a closed line in and out along its normal, unevenly: a trodden edge."""
    n = len(loop)
    phase = [rng.uniform(0, 6.3) for _ in range(3)]
    out = []
    walked = 0.0
    for k in range(n):
        a, b = loop[k - 1], loop[(k + 1) % n]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        if k:
            walked += math.dist(loop[k - 1], loop[k])
        push = wear * (0.5 * math.sin(walked / 9 + phase[0]) + 0.3 * math.sin(walked / 3.7 + phase[1])
                       + 0.2 * math.sin(walked / 1.9 + phase[2]))
        out.append((loop[k][0] - dy / length * push, loop[k][1] + dx / length * push))
    return out


def road_svg(network, paths, tones, rng, verge, embers=False, slush=None, middle=0.5, ruts_strength=0.38,
             lanes=None, wear=1.0, fill_middle=0.5, tracks=True):
    """The road network: a dark worn rim, the road, a lighter trodden
    middle (`middle` its strength), bites of the rim into its edge, two cart
    ruts along the broad roads, and stones. Where roads meet and close up
    into a broad trodden place, its ground is worn in patches and cut by
    wheel tracks, not one flat blot. `slush`: a tone trodden out beyond the
    rim, soft, as in wet snow. `lanes`: the roads alone, unjoined; where
    given, the trodden middle follows each road's own lane, and the ground
    that closed up between them is duller beaten earth, so that roads that
    meet read as roads and not as one spill, keeping `fill_middle` of the
    lighter middle's strength. `tracks`: wheel tracks across the broad
    places. `wear`: how ragged the road's
    edges are worn, 1 as most roads."""
    lit, mid, edge = tones
    out = []
    if slush:
        out.append(f'<g filter="url(#roadSoft)"><path d="{network.outline(4.5, random.Random(5), 1.6)}" fill="@{slush}" '
                   f'fill-rule="evenodd" opacity="0.45"/></g>')
    out += [f'<path d="{network.outline(2.4, rng, 1.0 * wear)}" fill="@{edge}" fill-rule="evenodd" opacity="0.9"/>',
            f'<path d="{network.outline(0, rng, 0.8 * wear)}" fill="@{mid}" fill-rule="evenodd"/>']
    if lit != mid:
        # Where the lanes are given, the lighter middle is theirs: over the
        # ground that closed up between them it is only a trace, so that the
        # fill stays a step duller than the lanes.
        out.append(f'<g filter="url(#roadSoft)"><path d="{network.outline(-4, rng, 1.0 * wear)}" fill="@{lit}" '
                   f'fill-rule="evenodd" opacity="{num(middle * (fill_middle if lanes else 1))}"/></g>')
        if lanes:
            out.append(f'<g filter="url(#roadSoft)"><path d="{lanes.outline(-4, rng, 1.0)}" fill="@{lit}" '
                       f'fill-rule="evenodd" opacity="{num(middle)}"/></g>')
    out.append(trodden(network, random.Random(len(network.depth)), mid, edge, pale=not lanes,
                       tracked=tracks and not lanes))
    if lanes:
        out.append(beaten(network, lanes, random.Random(len(lanes.depth)), mid, edge, 0.24 * (1 - fill_middle)))
    for loop in network.loops(0):
        loop = soften(loop)
        for k in range(0, len(loop), 6):
            if rng.random() < 0.45:
                x, y = loop[k]
                r = rng.uniform(0.9, 1.8)
                colour = verge if rng.random() < 0.6 else edge
                if embers and rng.random() < 0.35:
                    colour = "leafAutumnMid"
                out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.6)}" ry="{num(r)}" '
                           f'fill="@{colour}"/>')
    out.append(ruts(network, paths, edge, ruts_strength))
    for line, w in paths:
        if w < 20:
            continue
        for a, b in zip(line, line[1:]):
            for _ in range(int(math.dist(a, b) / 30)):
                t = rng.random()
                x = a[0] + (b[0] - a[0]) * t + rng.uniform(-w / 3, w / 3)
                y = a[1] + (b[1] - a[1]) * t + rng.uniform(-w / 3, w / 3)
                if network.at((x, y)) < -4:
                    out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="1.6" ry="1.1" fill="@{edge}" '
                               f'opacity="0.7"/>')
    return "".join(out)


# Ground deeper than TRODDEN units inside the road is a broad place where
# roads meet, not the lane of one road.
TRODDEN = 13.0


def trodden(network, rng, mid, edge, pale=True, tracked=True):
    """Worn patches over the broad places where roads meet: duller hollows
    and (`pale`) paler beaten ground, so that the place reads as trodden
    earth and not as one flat blot, and faint wheel tracks across it. Where
    the lanes are painted apart the patches are duller only and fewer and
    there are no tracks: pale patches read as ghost ruts there, and tracks
    across the fill as scratches left under the paint."""
    g = network.grid
    deep = [k for k, d in enumerate(network.depth) if d < -TRODDEN]
    out = []
    for k in rng.sample(deep, min(len(deep), len(deep) // (60 if pale else 90))):
        x, y = g.centre(k % g.NX, k // g.NX)
        r = rng.uniform(4, 9)
        if network.at((x + r, y)) > -6 or network.at((x - r, y)) > -6:
            continue
        tone, strength = (mid, 0.55) if not pale or rng.random() < 0.5 else ("dustLit", 0.35)
        turn = rng.uniform(-35, 35)
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 2)}" ry="{num(r * 0.6)}" fill="@{tone}" '
                   f'opacity="{num(strength)}" transform="rotate({num(turn)} {num(x)} {num(y)})"/>')
    if tracked:
        out.extend(wheel_tracks(network, rng, edge))
    return f'<g filter="url(#roadSoft)">{"".join(out)}</g>' if out else ""


def wheel_tracks(network, rng, edge):
    """Faint wheel tracks across the broad places where the roads themselves
    meet, never the ground that only closed up between two roads."""
    g = network.grid
    deep = [k for k, d in enumerate(network.depth) if d < -TRODDEN]
    filled = getattr(network, "filled", set())
    walked = getattr(network, "walked_depth", network.depth)
    tracks = []
    for k in rng.sample(deep, min(len(deep), len(deep) // 400)):
        if k in filled or walked[k] >= -TRODDEN:
            continue
        x, y = g.centre(k % g.NX, k // g.NX)
        a = rng.uniform(-0.6, 0.6) + (math.pi / 2 if rng.random() < 0.3 else 0)
        for side in (-5, 5):
            line = []
            for t in range(-8, 9):
                bend = a + t * 0.03
                p = (x + math.cos(bend) * t * 4 - math.sin(a) * side, y + math.sin(bend) * t * 4 + math.cos(a) * side)
                i = g.index(p)
                if i >= 0 and walked[i] < -4 and i not in filled:
                    line.append(p)
                elif len(line) >= 3:
                    tracks.append(line)
                    line = []
                else:
                    line = []
            if len(line) >= 3:
                tracks.append(line)
    return [f'<polyline points="{pts(line)}" fill="none" stroke="@{edge}" stroke-width="1.2" '
            f'stroke-linecap="round" opacity="0.35"/>' for line in tracks]


def beaten(network, lanes, rng, mid, edge, dulled=0.12):
    """The earth that closed up between two roads where they meet: trodden
    bare, duller than either road's lane in broad patches and scuffed, but
    still road: a blade of grass there would read as a strip of ground."""
    g = network.grid
    between = [k for k, d in enumerate(network.depth)
               if d < -3 and lanes.at(g.centre(k % g.NX, k // g.NX)) > 4]
    # The whole of it a step duller than the lanes, its edge soft where it
    # meets them.
    fill = Network.__new__(Network)
    fill.grid = g
    fill.depth = [max(d, 5 - lanes.depth[k]) for k, d in enumerate(network.depth)]
    dull = (f'<g filter="url(#clearSoft)"><path d="{fill.outline(-1, rng)}" fill="@{edge}" fill-rule="evenodd" '
            f'opacity="{num(dulled)}"/></g>')
    patches, scuffs = [], []
    for k in rng.sample(between, len(between) // 40):
        x, y = g.centre(k % g.NX, k // g.NX)
        r = rng.uniform(4, 8)
        patches.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.7)}" ry="{num(r * 0.7)}" '
                       f'transform="rotate({num(rng.uniform(-40, 40))} {num(x)} {num(y)})"/>')
    for k in rng.sample(between, len(between) // 90):
        x, y = g.centre(k % g.NX, k // g.NX)
        scuffs.append(f'M{num(x - 3)},{num(y)} q3,{num(rng.uniform(-1.5, 1.5))} 6,0')
    return (dull + f'<g filter="url(#roadSoft)" fill="@{mid}" opacity="0.42">{"".join(patches)}</g>'
            f'<path d="{"".join(scuffs)}" fill="none" stroke="@{edge}" stroke-width="0.8" stroke-linecap="round" '
            f'opacity="0.45"/>')


def ruts(network, paths, edge, strength=0.38):
    """Two wheel ruts a cart's width apart along each broad road, broken
    where they would leave the road or where another road's ruts already
    run."""
    out = []
    worn = Grid(4.0)
    for line, w in paths:
        if w < 20:
            continue
        first = len(out)
        for side in (-1, 1):
            run = []
            for a, b in zip(line, line[1:]):
                length = math.dist(a, b)
                if length < 1:
                    continue
                nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
                for i in range(int(length / 3) + 1):
                    t = min(1.0, i * 3 / length)
                    p = (a[0] + (b[0] - a[0]) * t + nx * side * 5, a[1] + (b[1] - a[1]) * t + ny * side * 5)
                    k = worn.index(p)
                    ok = network.at(p) < -3 and k >= 0 and not worn.cells[k]
                    if ok:
                        run.append(p)
                    elif len(run) >= 3:
                        out.append(run)
                        run = []
                    else:
                        run = []
            if len(run) >= 3:
                out.append(run)
        for run in out[first:]:
            for p in run:
                k = worn.index(p)
                if k >= 0:
                    worn.cells[k] = True
    return "".join(f'<polyline points="{pts(run[::2] + [run[-1]])}" fill="none" stroke="@{edge}" '
                   f'stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round" opacity="{num(strength)}" '
                   f'stroke-dasharray="9 3"/>' for run in out)


def footpath_svg(network, tones):
    """The worker's footpaths: narrow, trodden bare, with a faint worn rim."""
    lit, mid, edge = tones
    rng = random.Random(7)
    return (f'<path d="{network.outline(1.0, rng, 0.6)}" fill="@{edge}" fill-rule="evenodd" opacity="0.2"/>'
            f'<path d="{network.outline(0, rng, 0.6)}" fill="@{mid}" fill-rule="evenodd" opacity="0.75"/>')


def bridges(paths, network, inside, rng, tones=("roadLit", "roadMid", "roadEdge")):
    """Planks across the water wherever the roads cross it: one bridge for
    each crossing of the network, as broad as the road is there."""
    out = []
    placed = []
    for line, w in sorted(paths, key=lambda r: -r[1]):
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
                middle = run[len(run) // 2]
                if all(math.dist(middle, q) > 30 for q in placed):
                    placed.append(middle)
                    out.append(bridge(run, network, rng, tones))
            run = []
    return "".join(out)


def bridge(run, network, rng, tones):
    a, b = run[0], run[-1]
    length = math.dist(a, b)
    ux, uy = ((b[0] - a[0]) / length, (b[1] - a[1]) / length) if length else (1, 0)
    nx, ny = -uy, ux
    # As broad as the road where it meets the water, and centred on it.
    middle = run[len(run) // 2]
    reach = []
    for s in (1, -1):
        t = 0.0
        while t < 40 and network.at((middle[0] + nx * t * s, middle[1] + ny * t * s)) < 0:
            t += 1
        reach.append(t)
    shift = (reach[0] - reach[1]) / 2
    # As broad as the road at its broadest where it comes down to the banks,
    # so that the road never spills past the planks.
    for end in (a, b):
        across = 0.0
        for s in (1, -1):
            t = 0.0
            while t < 40 and network.at((end[0] + nx * (t * s + shift), end[1] + ny * (t * s + shift))) < 0:
                t += 1
            across = max(across, t)
        reach.append(min(across, max(reach[:2]) + 6))
    half = max(reach) + 3
    a = (a[0] - ux * 12 + nx * shift, a[1] - uy * 12 + ny * shift)
    b = (b[0] + ux * 12 + nx * shift, b[1] + uy * 12 + ny * shift)
    length += 24
    corners = [(a[0] + nx * half, a[1] + ny * half), (b[0] + nx * half, b[1] + ny * half),
               (b[0] - nx * half, b[1] - ny * half), (a[0] - nx * half, a[1] - ny * half)]
    # The road runs on to the planks at each end: trodden banks as broad as
    # the bridge, worn into the road behind them.
    turn = math.degrees(math.atan2(uy, ux))
    parts = []
    for end, out_dir in ((a, -1), (b, 1)):
        ex, ey = end[0] + ux * out_dir * 3, end[1] + uy * out_dir * 3
        parts.append(f'<g filter="url(#roadSoft)"><ellipse cx="{num(ex)}" cy="{num(ey)}" rx="12" ry="{num(half)}" '
                     f'fill="@{tones[1]}" transform="rotate({num(turn)} {num(ex)} {num(ey)})"/>'
                     f'<ellipse cx="{num(ex)}" cy="{num(ey)}" rx="8" ry="{num(half * 0.6)}" fill="@{tones[0]}" '
                     f'opacity="0.6" transform="rotate({num(turn)} {num(ex)} {num(ey)})"/></g>')
    parts += [f'<polygon points="{pts([(x + 2, y + 3) for x, y in corners])}" fill="@shadow" opacity="0.3"/>',
             f'<polygon points="{pts(corners)}" fill="@plankMid" {outline_attrs(1.2)}/>']
    planks = int(length / 4.5)
    for i in range(1, planks):
        t = i / planks
        cx, cy = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        j = rng.uniform(-0.6, 0.6)
        parts.append(f'<line x1="{num(cx + nx * half + j)}" y1="{num(cy + ny * half)}" '
                     f'x2="{num(cx - nx * half - j)}" y2="{num(cy - ny * half)}" '
                     f'stroke="@plankShade" stroke-width="0.9"/>')
    # The deck's edge beams, then a railing along each side: a post at
    # each end of it and a rail across their tops, the far one first.
    rise = 5
    sides = sorted((1, -1), key=lambda s: (a[1] + b[1]) / 2 + ny * half * s)
    for s in sides:
        edge = [(a[0] + nx * (half - 1) * s, a[1] + ny * (half - 1) * s),
                (b[0] + nx * (half - 1) * s, b[1] + ny * (half - 1) * s)]
        parts.append(f'<line x1="{num(edge[0][0])}" y1="{num(edge[0][1])}" x2="{num(edge[1][0])}" '
                     f'y2="{num(edge[1][1])}" stroke="@plankShade" stroke-width="2.4" stroke-linecap="round"/>')
    for s in sides:
        foot = [(a[0] + ux * 3 + nx * (half - 1) * s, a[1] + uy * 3 + ny * (half - 1) * s),
                (b[0] - ux * 3 + nx * (half - 1) * s, b[1] - uy * 3 + ny * (half - 1) * s)]
        top = [(x, y - rise) for x, y in foot]
        for (fx, fy), (tx, ty) in zip(foot, top):
            parts.append(f'<line x1="{num(fx)}" y1="{num(fy + 1)}" x2="{num(tx)}" y2="{num(ty - 1)}" '
                         f'stroke="@outline" stroke-width="4" stroke-linecap="round"/>'
                         f'<line x1="{num(fx)}" y1="{num(fy + 1)}" x2="{num(tx)}" y2="{num(ty - 1)}" '
                         f'stroke="@woodShade" stroke-width="2.4" stroke-linecap="round"/>')
        for lift, width in ((rise, 2.4), (rise * 0.45, 1.6)):
            r0, r1 = (foot[0][0], foot[0][1] - lift), (foot[1][0], foot[1][1] - lift)
            parts.append(f'<line x1="{num(r0[0])}" y1="{num(r0[1])}" x2="{num(r1[0])}" y2="{num(r1[1])}" '
                         f'stroke="@woodShade" stroke-width="{num(width + 1)}" stroke-linecap="round"/>'
                         f'<line x1="{num(r0[0])}" y1="{num(r0[1])}" x2="{num(r1[0])}" y2="{num(r1[1])}" '
                         f'stroke="@plankLit" stroke-width="{num(width)}" stroke-linecap="round"/>')
    # Stone banks where the deck meets the land, reaching past it on both sides.
    for end, out_dir in ((a, 1), (b, -1)):
        for t in (half + 1.5, half + 6.5, -half - 1.5, -half - 6.5):
            along = out_dir * (2 + abs(abs(t) - half) * 0.6)
            sx = end[0] + ux * along + nx * t + rng.uniform(-0.8, 0.8)
            sy = end[1] + uy * along + ny * t + rng.uniform(-0.8, 0.8)
            r = rng.uniform(2.8, 3.8) if abs(t) < half + 3 else rng.uniform(2.2, 3)
            parts.append(f'<ellipse cx="{num(sx)}" cy="{num(sy)}" rx="{num(r * 1.2)}" ry="{num(r)}" fill="@stoneMid" '
                         f'{outline_attrs(0.9)}/><ellipse cx="{num(sx - r * 0.3)}" cy="{num(sy - r * 0.35)}" '
                         f'rx="{num(r * 0.55)}" ry="{num(r * 0.4)}" fill="@stoneLit"/>')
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


def marsh_pool(cx, cy, rx, ry, rng):
    """A bog pool within the ellipse (rx, ry) about (cx, cy): its shore
    swells and bites in at a few broad lobes and many small ones, never a
    rounded box."""
    waves = [(f, rng.uniform(0, 6.3), amp) for f, amp in ((2, rng.uniform(0.06, 0.1)), (3, rng.uniform(0.07, 0.11)),
                                                           (5, rng.uniform(0.04, 0.07)), (7, rng.uniform(0.02, 0.04)))]
    tilt = rng.uniform(-0.35, 0.35)
    out = []
    for i in range(22):
        a = 2 * math.pi * i / 22
        k = 0.9 + sum(amp * math.sin(f * a + phase) for f, phase, amp in waves)
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        out.append((cx + x * math.cos(tilt) - y * math.sin(tilt) * 0.6, cy + x * math.sin(tilt) * 0.6 + y * math.cos(tilt)))
    return out


def river(data):
    """Level 2's river, running from the top of the field to its foot between
    the two castles: east of the field's middle above the ford, then bending
    west below it, so that the log pile and the worker's yard lie on its
    eastern bank."""
    left = []
    right = []
    for i in range(0, 49):
        y = -20 + i * 10.5
        x = 404 + 8 * math.sin(y / 70) + 4 * math.sin(y / 23) - 112 * smoothstep(236, 318, y)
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


TREE_TONES = {
    "leafy": ("@leafLit", "@leafMid", "@leafShade"),
    "blossom": ("@blossomLit", "@blossomMid", "@blossomShade"),
    "birch": ("@fieldGreen", "@leafLit", "@leafMid"),
    "willow": ("@hillMidLit", "@grassShade", "@pineMid"),
    "darkleafy": ("@forestLit", "@forestShade", "@pineShade"),
    "marshwillow": ("@reed", "@marshShade", "@reedShade"),
}


def tree(kind, x, y, size, rng):
    if kind in TREE_TONES:
        return leafy_tree(x, y, size, rng, tones=TREE_TONES[kind])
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
            # Each fork splits in two or three, or one limb has broken off.
            turns = [rng.uniform(0.3, 0.8), -rng.uniform(0.3, 0.8)]
            if rng.random() < 0.3:
                turns.append(rng.uniform(-0.15, 0.15))
            if rng.random() < 0.25:
                turns.pop(rng.randrange(len(turns)))
            for turn in turns:
                branch(x1, y1, angle + turn, length * rng.uniform(0.45, 0.75), width * 0.6, depth - 1)

    # Trees lean, grow tall and thin or low and broad, and some are snags.
    lean = rng.uniform(-0.3, 0.3)
    tall = rng.uniform(0.32, 0.55)
    branch(x, y, math.pi / 2 + lean, size * tall, max(2.2, size * rng.uniform(0.08, 0.12)),
           rng.choice((1, 2, 2, 3)))
    return "".join(parts)


def rock(x, y, size, rng, tones=("@stoneLit", "@stoneMid", "@stoneShade"), snowy=False):
    lit, mid, shade = tones
    body = ring(x, y - size * 0.35, size * 0.55, size * 0.4, rng, n=8, wobble=0.2)
    d = smooth(body)
    top = ring(x - size * 0.12, y - size * 0.48, size * 0.32, size * 0.2, rng, n=7, wobble=0.15)
    if snowy:
        mid, lit, shade = "@peakNearShade", "@snowLit", "@outlineFar"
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


def crop_field(cx, cy, r, rng, plot_rng):
    """A small field of one crop, turned a little."""
    w, h = r * 1.5, r * 1.0
    angle = rng.uniform(-20, 20)
    tone = rng.choice(["fieldGold", "fieldGreen", "fieldBrown"])
    furrow = {"fieldGold": "fieldGoldShade", "fieldGreen": "farmShade", "fieldBrown": "dustShade"}[tone]
    return (f'<g transform="translate({num(cx)} {num(cy)}) rotate({num(angle)})">'
            f'{farm_plot(-w / 2, -h / 2, w / 2, h / 2, tone, furrow, plot_rng)}</g>')


_plots = [0]


def farm_plot(x0, y0, x1, y1, crop, furrow, rng, path_edge=False):
    """A field of one crop over (x0, y0)-(x1, y1): its edge uneven, as dug
    by hand; its furrows run its length and bow a little with it, each
    ridge lit on its upper side and shaded below, and the crop stands in
    rows along them: leafy tufts of green, sheaves of gold on stubble, or
    bare turned earth with clods. The field shades towards its lower
    right, away from the light. `path_edge`: a trodden path runs along
    its head."""
    _plots[0] += 1
    clip = f"plot{_plots[0]}"
    w, h = x1 - x0, y1 - y0
    n, m = max(4, int(w / 11)), max(2, int(h / 8))
    j = 1.6
    edge = [(x0 + w * i / n + rng.uniform(-j, j), y0 + rng.uniform(-j, j)) for i in range(n + 1)]
    edge += [(x1 + rng.uniform(-j, j), y0 + h * k / m) for k in range(1, m)]
    edge += [(x0 + w * i / n + rng.uniform(-j, j), y1 + rng.uniform(-j, j)) for i in range(n, -1, -1)]
    edge += [(x0 + rng.uniform(-j, j), y0 + h * k / m) for k in range(m - 1, 0, -1)]
    d = smooth(edge)
    bow = rng.uniform(1.5, 3.0) * rng.choice((-1, 1))
    parts = [f'<clipPath id="{clip}"><path d="{d}"/></clipPath>']
    if path_edge:
        parts.append(f'<path d="M{num(x0 - 4)},{num(y0 - 2.5)} Q{num((x0 + x1) / 2)},{num(y0 - 2.5 + bow * 0.5)} '
                     f'{num(x1 + 4)},{num(y0 - 2.5)}" fill="none" stroke="@dustMid" stroke-width="3.2" '
                     f'stroke-linecap="round" opacity="0.75"/>')
    parts.append(f'<path d="{d}" fill="@{crop}" stroke="@outlineSoft" stroke-width="1.3" stroke-linejoin="round"/>')
    rows = [f'<g clip-path="url(#{clip})">',
            f'<ellipse cx="{num(x1 - w * 0.15)}" cy="{num(y1)}" rx="{num(w * 0.5)}" ry="{num(h * 0.7)}" '
            f'fill="@{furrow}" opacity="0.35" filter="url(#clearSoft)"/>']
    step = 4.5
    fy = y0 + 3.5
    while fy < y1 - 1.5:
        row = (f'M{num(x0 - 2)},{num(fy)} Q{num((x0 + x1) / 2)},{num(fy + bow)} {num(x1 + 2)},{num(fy)}')
        rows.append(f'<path d="{row}" fill="none" stroke="@{furrow}" stroke-width="1.6" opacity="0.85"/>')
        rows.append(f'<path d="{row}" fill="none" stroke="@dustLit" stroke-width="0.8" opacity="0.45" '
                    f'transform="translate(0 -1.4)"/>')
        # The crop along the ridge above this furrow.
        x = x0 + rng.uniform(1, 4)
        while x < x1 - 1:
            t = (x - x0) / w
            y = fy + bow * 4 * t * (1 - t) - 1.6
            if crop == "fieldGreen":
                rows.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(1.5, 2.2))}" ry="1.4" '
                            f'fill="@{rng.choice(("leafLit", "leafLit", "leafMid"))}" stroke="@leafShade" '
                            f'stroke-width="0.4"/>')
                x += rng.uniform(4.5, 6.5)
            elif crop == "fieldGold":
                rows.append(f'<path d="M{num(x - 1)},{num(y + 0.6)} l0.5,-2.2 M{num(x + 1)},{num(y + 0.6)} '
                            f'l-0.3,-2" stroke="@fieldGoldShade" stroke-width="0.6" stroke-linecap="round"/>')
                x += rng.uniform(3, 5)
            else:
                if rng.random() < 0.35:
                    rows.append(f'<ellipse cx="{num(x)}" cy="{num(y + 0.6)}" rx="1.3" ry="0.8" fill="@dustShade"/>')
                x += rng.uniform(4, 8)
        fy += step
    rows.append("</g>")
    parts.extend(rows)
    if crop == "fieldGold":
        # Sheaves stooked in rows across the stubble.
        for sy in (y0 + h * 0.32, y0 + h * 0.75):
            x = x0 + rng.uniform(6, 12)
            while x < x1 - 6:
                t = (x - x0) / w
                y = sy + bow * 4 * t * (1 - t)
                parts.append(sheaf(x, y, rng))
                x += rng.uniform(20, 30)
    return "".join(parts)


def sheaf(x, y, rng):
    """A little stook of sheaves standing on the stubble."""
    s = rng.uniform(6, 8)
    return (f'<ellipse cx="{num(x + 1.5)}" cy="{num(y + 0.5)}" rx="{num(s * 0.6)}" ry="1.4" fill="@fieldGoldShade" '
            f'opacity="0.9"/>'
            f'<path d="M{num(x - s * 0.45)},{num(y)} Q{num(x - s * 0.4)},{num(y - s * 0.8)} {num(x)},{num(y - s)} '
            f'Q{num(x + s * 0.4)},{num(y - s * 0.8)} {num(x + s * 0.45)},{num(y)}Z" fill="@fieldGold" '
            f'stroke="@outlineSoft" stroke-width="0.8" stroke-linejoin="round"/>'
            f'<path d="M{num(x + s * 0.05)},{num(y)} Q{num(x + s * 0.3)},{num(y - s * 0.6)} {num(x)},{num(y - s * 0.95)} '
            f'Q{num(x + s * 0.4)},{num(y - s * 0.8)} {num(x + s * 0.45)},{num(y)}Z" fill="@fieldGoldShade"/>'
            f'<path d="M{num(x - s * 0.38)},{num(y - s * 0.45)} Q{num(x)},{num(y - s * 0.35)} {num(x + s * 0.38)},'
            f'{num(y - s * 0.45)}" fill="none" stroke="@trunk" stroke-width="0.8"/>')


def hedge(x0, x1, y, rng):
    """A hedge along a field's foot: bushes of uneven size, close set, lit
    from the upper left, over a shaded base."""
    base, lumps = [], []
    x = x0
    while x < x1:
        r = rng.uniform(2.8, 4.6)
        cy = y + rng.uniform(-0.8, 0.8)
        base.append(f'<circle cx="{num(x + 0.8)}" cy="{num(cy + 0.8)}" r="{num(r + 0.9)}"/>')
        lumps.append((x, cy, r))
        x += rng.uniform(4.5, 7)
    return (f'<g fill="@leafShade" stroke="@outline" stroke-width="1.6">{"".join(base)}</g>'
            + "".join(f'<circle cx="{num(a)}" cy="{num(b)}" r="{num(r)}" fill="@leafMid"/>'
                      f'<circle cx="{num(a - r * 0.3)}" cy="{num(b - r * 0.3)}" r="{num(r * 0.5)}" fill="@leafLit"/>'
                      for a, b, r in lumps))


STRIP = 30
STRIP_CROPS = (("fieldGold", "fieldGoldShade"), ("fieldGreen", "farmShade"), ("fieldBrown", "dustShade"))


def field_strips(field, rng, plot_rng, area=(-10, 60, 650, 410), keep=22):
    """The farm's crop strips: bands STRIP units deep across the stage, each
    run of open ground along a band (at least `keep` units from every road
    and box) laid out in plots as a farmer lays them: a long run cut in two
    by a ditch, each plot of its own crop, its ends staggered, turned a
    little off the band and with a track along its head, furrowed along its
    length and hedged along its foot where it is long enough. Each plot is
    blocked on the field, so that nothing grows on it."""
    out, hedges, stacks = [], [], []
    y = area[1]
    band = 0
    while y + STRIP <= area[3]:
        crop, furrow = STRIP_CROPS[(band + rng.randint(0, 1)) % len(STRIP_CROPS)]
        runs, start = [], None
        x = area[0]
        while x <= area[2]:
            ok = all(field.clearance((x, y + dy), keep + 1) > keep for dy in (4, STRIP / 2, STRIP - 4))
            if ok and start is None:
                start = x
            if (not ok or x + 4 > area[2]) and start is not None:
                if x - start >= 60:
                    runs.append((start, x - 4))
                start = None
            x += 4
        plots = []
        for x0, x1 in runs:
            # A long run is two plots with a ditch between them, cut where
            # the ground gives, not in the middle.
            if x1 - x0 >= 170:
                cut = x0 + (x1 - x0) * plot_rng.uniform(0.35, 0.62)
                plots += [(x0, cut - 4, True), (cut + 4, x1, False)]
            else:
                plots.append((x0, x1, False))
        for x0, x1, ditch in plots:
            # Each plot's ends stand in or out of the next band's, and it
            # lies at a slight slant of its own.
            x0 += plot_rng.uniform(0, 12)
            x1 -= plot_rng.uniform(0, 12)
            y0, y1 = y + 2 + plot_rng.uniform(0, 2.5), y + STRIP - 2 - plot_rng.uniform(0, 2.5)
            if plot_rng.random() < 0.55:
                crop, furrow = STRIP_CROPS[plot_rng.randrange(len(STRIP_CROPS))]
            turn = plot_rng.uniform(-3.2, 3.2)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            plot = farm_plot(x0, y0, x1, y1, crop, furrow, plot_rng, path_edge=True)
            if ditch:
                plot += (f'<path d="M{num(x1 + 4)},{num(y0 - 1)} Q{num(x1 + 5)},{num(cy)} {num(x1 + 4)},{num(y1 + 1)}" '
                         f'fill="none" stroke="@farmShade" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
                         f'<path d="M{num(x1 + 4)},{num(y0)} Q{num(x1 + 5)},{num(cy)} {num(x1 + 4)},{num(y1)}" '
                         f'fill="none" stroke="@leafShade" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>')
            out.append(f'<g transform="rotate({num(turn)} {num(cx)} {num(cy)})">{plot}</g>')
            # The slant swings the plot's corners up to this far off its band.
            lean = abs(math.sin(math.radians(turn))) * (x1 - x0) / 2 + 1
            field.block((x0 - 2, y0 - lean, x1 + 2, y1 + lean))
            if x1 - x0 >= 110:
                hedges.append((y1 + 2, f'<g transform="rotate({num(turn)} {num(cx)} {num(cy)})">'
                                       f'{hedge(x0 + 4, x1 - 4, y1 + 0.5, plot_rng)}</g>'))
            else:
                stacks.append((x1 + 8, y1 - 4))
        y += STRIP + 4
        band += 1
    return out, hedges, stacks


# Landmarks: the things that make each place its own. Each is drawn standing
# at its foot (x, y) and `s` units across, and takes a disc of the ground.

def cottage(x, y, s, rng, roof=("@roofRedLit", "@roofRedMid", "@roofRedShade"), snow=False,
            wall=("@dustLit", "@dustMid")):
    w, h = s, s * 0.42
    side = s * 0.3
    x0 = x - w / 2
    top = y - h
    ridge = top - s * 0.36
    parts = [
        # The gable end, in shade, and the long front wall, lit.
        f'<polygon points="{pts([(x0 + w, y), (x0 + w + side, y - side * 0.45), (x0 + w + side, top - side * 0.45), (x0 + w + side / 2, ridge - side * 0.2), (x0 + w, top)])}" '
        f'fill="{wall[1]}" {outline_attrs(1.3)}/>',
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(h)}" fill="{wall[0]}" {outline_attrs(1.3)}/>',
        f'<rect x="{num(x0 + w * 0.42)}" y="{num(y - h * 0.72)}" width="{num(w * 0.16)}" height="{num(h * 0.72)}" '
        f'rx="1.5" fill="@woodShade" {outline_attrs(1)}/>',
    ]
    for wx in (x0 + w * 0.14, x0 + w * 0.72):
        parts.append(f'<rect x="{num(wx)}" y="{num(top + h * 0.25)}" width="{num(w * 0.14)}" '
                     f'height="{num(h * 0.32)}" fill="@windowGlow" {outline_attrs(0.9)}/>')
    lit, mid, dark = roof
    if snow:
        lit, mid, dark = "@snowLit", "@snowMid", "@snowShade"
    parts.append(f'<polygon points="{pts([(x0 - 3, top + 2), (x0 + side / 2, ridge - side * 0.2), (x0 + w + side / 2, ridge - side * 0.2), (x0 + w + 3, top + 2)])}" '
                 f'fill="{mid}" {outline_attrs(1.4)}/>')
    parts.append(f'<polygon points="{pts([(x0 + 1, top - 1), (x0 + side / 2 + 1, ridge - side * 0.2 + 2), (x0 + w * 0.55, ridge - side * 0.2 + 2), (x0 + w * 0.4, top - 1)])}" fill="{lit}"/>')
    for k in range(1, 4):
        t = k / 4
        parts.append(f'<line x1="{num(x0 - 3 + t * (side / 2 + 3))}" y1="{num(top + 2 - t * (top + 2 - ridge + side * 0.2))}" '
                     f'x2="{num(x0 + w + 3 - t * (w + 3 - w - side / 2))}" y2="{num(top + 2 - t * (top + 2 - ridge + side * 0.2))}" '
                     f'stroke="{dark}" stroke-width="0.8"/>')
    parts.append(f'<rect x="{num(x0 + w * 0.7)}" y="{num(ridge - s * 0.12)}" width="{num(s * 0.1)}" '
                 f'height="{num(s * 0.2)}" fill="@stoneMid" {outline_attrs(1)}/>')
    return "".join(parts)


def windmill(x, y, s, rng):
    w = s * 0.42
    h = s * 0.95
    top = y - h
    parts = [f'<polygon points="{pts([(x - w / 2, y), (x + w / 2, y), (x + w * 0.33, top), (x - w * 0.33, top)])}" '
             f'fill="@dustLit" {outline_attrs(1.4)}/>',
             f'<polygon points="{pts([(x + w * 0.1, y), (x + w / 2, y), (x + w * 0.33, top), (x + w * 0.05, top)])}" fill="@dustMid"/>',
             f'<rect x="{num(x - w * 0.12)}" y="{num(y - h * 0.3)}" width="{num(w * 0.24)}" height="{num(h * 0.3)}" '
             f'rx="2" fill="@woodShade" {outline_attrs(1)}/>',
             f'<path d="M{num(x - w * 0.42)},{num(top + 2)} Q{num(x)},{num(top - s * 0.3)} {num(x + w * 0.42)},{num(top + 2)}Z" '
             f'fill="@roofRedMid" {outline_attrs(1.4)}/>']
    hub = (x - w * 0.05, top - s * 0.02)
    turn = rng.uniform(0, 90)
    for k in range(4):
        a = math.radians(turn + 90 * k)
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        l0, l1, half = s * 0.08, s * 0.62, s * 0.07
        quad = [(hub[0] + ux * l0, hub[1] + uy * l0), (hub[0] + ux * l1, hub[1] + uy * l1),
                (hub[0] + ux * l1 + nx * half * 2, hub[1] + uy * l1 + ny * half * 2),
                (hub[0] + ux * l0 + nx * half * 2, hub[1] + uy * l0 + ny * half * 2)]
        parts.append(f'<line x1="{num(hub[0])}" y1="{num(hub[1])}" x2="{num(hub[0] + ux * l1)}" y2="{num(hub[1] + uy * l1)}" '
                     f'stroke="@outline" stroke-width="2.6" stroke-linecap="round"/>')
        parts.append(f'<polygon points="{pts(quad)}" fill="@cloudMid" {outline_attrs(1.1)}/>')
        for t in (0.4, 0.7):
            parts.append(f'<line x1="{num(hub[0] + ux * l1 * t)}" y1="{num(hub[1] + uy * l1 * t)}" '
                         f'x2="{num(hub[0] + ux * l1 * t + nx * half * 2)}" y2="{num(hub[1] + uy * l1 * t + ny * half * 2)}" '
                         f'stroke="@woodShade" stroke-width="0.8"/>')
    parts.append(f'<circle cx="{num(hub[0])}" cy="{num(hub[1])}" r="{num(s * 0.05)}" fill="@woodMid" {outline_attrs(1)}/>')
    return "".join(parts)


def haystack(x, y, s, rng):
    return (f'<path d="M{num(x - s / 2)},{num(y)} Q{num(x - s * 0.5)},{num(y - s * 0.9)} {num(x)},{num(y - s * 0.85)} '
            f'Q{num(x + s * 0.5)},{num(y - s * 0.9)} {num(x + s / 2)},{num(y)}Z" fill="@fieldGold" {outline_attrs(1.2)}/>'
            f'<path d="M{num(x + s * 0.05)},{num(y)} Q{num(x + s * 0.4)},{num(y - s * 0.5)} {num(x + s * 0.1)},{num(y - s * 0.8)} '
            f'Q{num(x + s * 0.5)},{num(y - s * 0.8)} {num(x + s / 2)},{num(y)}Z" fill="@fieldGoldShade"/>'
            f'<path d="M{num(x - s * 0.3)},{num(y - s * 0.35)} q{num(s * 0.3)},{num(-s * 0.08)} {num(s * 0.55)},0" '
            f'fill="none" stroke="@fieldGoldShade" stroke-width="1"/>')


def fence(points):
    parts = []
    for a, b in zip(points, points[1:]):
        for lift in (3.5, 7):
            parts.append(f'<line x1="{num(a[0])}" y1="{num(a[1] - lift)}" x2="{num(b[0])}" y2="{num(b[1] - lift)}" '
                         f'stroke="@outline" stroke-width="2.4" stroke-linecap="round"/>'
                         f'<line x1="{num(a[0])}" y1="{num(a[1] - lift)}" x2="{num(b[0])}" y2="{num(b[1] - lift)}" '
                         f'stroke="@woodLit" stroke-width="1.1" stroke-linecap="round"/>')
    for p in points:
        parts.append(f'<rect x="{num(p[0] - 1.2)}" y="{num(p[1] - 9)}" width="2.4" height="9.5" fill="@woodMid" {outline_attrs(0.8)}/>')
    return "".join(parts)


def standing_stones(x, y, s, rng):
    parts = []
    stones = []
    for k in range(7):
        a = 2 * math.pi * k / 7 + 0.3
        stones.append((x + math.cos(a) * s * 0.5, y + math.sin(a) * s * 0.3))
    stones.sort(key=lambda p: p[1])
    for sx, sy in stones:
        h = rng.uniform(9, 14)
        wdt = rng.uniform(4.5, 6)
        parts.append(f'<path d="M{num(sx - wdt / 2)},{num(sy)} L{num(sx - wdt / 2 + 0.6)},{num(sy - h)} '
                     f'Q{num(sx)},{num(sy - h - 2.5)} {num(sx + wdt / 2)},{num(sy - h + 0.5)} L{num(sx + wdt / 2)},{num(sy)}Z" '
                     f'fill="@stoneMid" {outline_attrs(1.1)}/>'
                     f'<path d="M{num(sx + 0.4)},{num(sy - 0.5)} L{num(sx + 0.6)},{num(sy - h + 0.5)} '
                     f'L{num(sx + wdt / 2 - 0.3)},{num(sy - h + 1)} L{num(sx + wdt / 2 - 0.3)},{num(sy - 0.5)}Z" fill="@stoneShade"/>')
    return "".join(parts)


def jetty(x, y, s, rng, angle):
    """Planks out over the water from (x, y) on the shore, and a boat beside them."""
    ux, uy = math.cos(angle), math.sin(angle)
    nx, ny = -uy, ux
    half = 4.5
    end = (x + ux * s, y + uy * s)
    quad = [(x + nx * half, y + ny * half), (end[0] + nx * half, end[1] + ny * half),
            (end[0] - nx * half, end[1] - ny * half), (x - nx * half, y - ny * half)]
    parts = [f'<polygon points="{pts([(px + 1.5, py + 3) for px, py in quad])}" fill="@shadow" opacity="0.3"/>',
             f'<polygon points="{pts(quad)}" fill="@plankMid" {outline_attrs(1.1)}/>']
    for k in range(1, int(s / 4)):
        cx, cy = x + ux * k * 4, y + uy * k * 4
        parts.append(f'<line x1="{num(cx + nx * half)}" y1="{num(cy + ny * half)}" x2="{num(cx - nx * half)}" '
                     f'y2="{num(cy - ny * half)}" stroke="@plankShade" stroke-width="0.8"/>')
    bx, by = end[0] + nx * 12 - ux * 8, end[1] + ny * 12 - uy * 8
    a = math.degrees(angle)
    parts.append(f'<g transform="translate({num(bx)} {num(by)}) rotate({num(a)})">'
                 f'<path d="M-11,0 Q-8,5 0,5 Q8,5 12,0 Q8,-5 0,-5 Q-8,-5 -11,0Z" fill="@woodMid" {outline_attrs(1.2)}/>'
                 f'<path d="M-8,0 Q-6,3 0,3 Q6,3 9,0 Q6,-3 0,-3 Q-6,-3 -8,0Z" fill="@woodShade"/>'
                 f'<line x1="-2" y1="-3.5" x2="-2" y2="3.5" stroke="@woodLit" stroke-width="1.4"/></g>')
    return "".join(parts)


def mesa(x, y, w, h, rng):
    """A butte of banded red rock seen from above: a ragged, angular plateau
    with a lit rim, and below it a fluted cliff face of broken columns and a
    spill of fallen stones along its foot, y."""
    depth = w * 0.42
    face_top = y - h
    top_y = face_top - depth * 0.45
    # The plateau: an angular outline with notches, never a smooth oval.
    plateau = []
    n = 11
    for i in range(n):
        t = 2 * math.pi * i / n + rng.uniform(-0.12, 0.12)
        k = rng.uniform(0.78, 1.0) if i % 3 else rng.uniform(0.62, 0.8)
        plateau.append((x + math.cos(t) * w / 2 * k, top_y + math.sin(t) * depth / 2 * k))
    rim = sorted((p for p in plateau if p[1] >= top_y - depth * 0.05), key=lambda p: p[0])
    rim = [min(plateau, key=lambda p: p[0])] + [p for p in rim if p not in (min(plateau, key=lambda p: p[0]),
                                                                           max(plateau, key=lambda p: p[0]))] \
        + [max(plateau, key=lambda p: p[0])]
    # The face drops from the rim, its foot ragged and a little wider.
    foot = [(p[0] + (p[0] - x) * 0.08, p[1] + h + rng.uniform(-1.5, 1.5)) for p in reversed(rim)]
    face = rim + foot
    parts = [f'<ellipse cx="{num(x + w * 0.12)}" cy="{num(y + 2)}" rx="{num(w * 0.6)}" ry="{num(depth * 0.3)}" '
             f'fill="@canyonDeep" opacity="0.35"/>',
             f'<polygon points="{pts(face)}" fill="@canyonShade" {outline_attrs(1.6)}/>']
    # The lit western face, and fluting: columns of light and shade down the cliff.
    cols = max(4, int(w / 7))
    for i in range(cols):
        u = (i + rng.uniform(0.2, 0.8)) / cols
        px = rim[0][0] + (rim[-1][0] - rim[0][0]) * u
        top = min(rim, key=lambda p: abs(p[0] - px))[1] + 1
        lit = u < 0.45
        colour = "@canyonMid" if lit else "@canyonDeep"
        cw = rng.uniform(2.5, 5.0) if lit else rng.uniform(0.8, 1.6)
        length = h * rng.uniform(0.55, 0.95)
        parts.append(f'<path d="M{num(px - cw / 2)},{num(top)} L{num(px + cw / 2)},{num(top)} '
                     f'L{num(px + cw * 0.3)},{num(top + length)} L{num(px - cw * 0.3)},{num(top + length)}Z" '
                     f'fill="{colour}" opacity="{0.9 if lit else 0.7}"/>')
    band = [(p[0], p[1] + h * 0.55 + rng.uniform(-1, 1)) for p in rim]
    parts.append(f'<polyline points="{pts(band)}" fill="none" stroke="@canyonDeep" stroke-width="1.4" opacity="0.8"/>')
    parts.append(f'<polygon points="{pts(plateau)}" fill="@canyonLit" stroke="@outline" stroke-width="1.4" '
                 f'stroke-linejoin="round"/>')
    # Sun on the plateau's north-west rim, and cracks across its top.
    west = [p for p in plateau if p[1] <= top_y + depth * 0.1 or p[0] <= x - w * 0.25]
    if len(west) >= 3:
        west.sort(key=lambda p: math.atan2(p[1] - top_y, p[0] - x))
        parts.append(f'<polyline points="{pts(west)}" fill="none" stroke="@dustLit" stroke-width="2.2" '
                     f'stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>')
    for _ in range(2):
        px = x + rng.uniform(-w * 0.25, w * 0.2)
        py = top_y + rng.uniform(-depth * 0.15, depth * 0.15)
        parts.append(f'<path d="M{num(px)},{num(py)} l{num(rng.uniform(5, 9))},{num(rng.uniform(-2, 2))} '
                     f'l{num(rng.uniform(3, 6))},{num(rng.uniform(1, 3))}" fill="none" stroke="@canyonShade" '
                     f'stroke-width="1.1" stroke-linecap="round"/>')
    # A tuft of dry scrub on top, and fallen stones along the foot.
    for _ in range(rng.randint(1, 2)):
        px = x + rng.uniform(-w * 0.2, w * 0.25)
        py = top_y + rng.uniform(-depth * 0.1, depth * 0.2)
        parts.append(bush(px, py, rng.uniform(4, 6), rng, tones=("@leafGoldMid", "@leafAutumnMid", "@canyonDeep")))
    for _ in range(int(w / 9)):
        px = x + rng.uniform(-w * 0.55, w * 0.6)
        r = rng.uniform(1.8, 3.6)
        parts.append(f'<ellipse cx="{num(px)}" cy="{num(y + rng.uniform(0, 4))}" rx="{num(r * 1.3)}" ry="{num(r)}" '
                     f'fill="@canyonMid" {outline_attrs(0.9)}/>')
    return "".join(parts)


def spire(x, y, s, rng):
    lean = rng.uniform(-3, 3)
    return (f'<path d="M{num(x - s * 0.22)},{num(y)} L{num(x + lean)},{num(y - s)} L{num(x + s * 0.22)},{num(y)}Z" '
            f'fill="@roadAshEdge" {outline_attrs(1.2)}/>'
            f'<path d="M{num(x - s * 0.18)},{num(y - 0.5)} L{num(x + lean - 0.5)},{num(y - s + 2)} L{num(x - s * 0.02)},{num(y - 0.5)}Z" '
            f'fill="@roadAshMid"/>'
            f'<path d="M{num(x + s * 0.04)},{num(y - s * 0.2)} l{num(s * 0.05)},{num(-s * 0.18)}" stroke="@emberGlow" '
            f'stroke-width="1.1" stroke-linecap="round"/>')


def ruin(x, y, s, rng):
    w, h = s * 0.5, s * 0.8
    x0 = x - w / 2
    jag = [(x0, y - h * 0.7), (x0 + w * 0.2, y - h * 0.85), (x0 + w * 0.35, y - h * 0.75), (x0 + w * 0.5, y - h),
           (x0 + w * 0.7, y - h * 0.9), (x0 + w * 0.85, y - h * 0.55), (x0 + w, y - h * 0.6)]
    body = [(x0, y)] + jag + [(x0 + w, y)]
    parts = [f'<polygon points="{pts(body)}" fill="@stoneMid" {outline_attrs(1.4)}/>',
             f'<polygon points="{pts([(x0 + w * 0.62, y)] + [p for p in jag if p[0] >= x0 + w * 0.62] + [(x0 + w, y)])}" fill="@stoneShade"/>']
    for k in range(1, 5):
        ly = y - h * k / 5.5
        parts.append(f'<line x1="{num(x0 + 1)}" y1="{num(ly)}" x2="{num(x0 + w - 1)}" y2="{num(ly)}" stroke="@stoneDeep" stroke-width="0.7"/>')
    parts.append(f'<path d="M{num(x - 3)},{num(y - h * 0.35)} v-6 a3,3 0 0 1 6,0 v6Z" fill="@night" {outline_attrs(0.8)}/>')
    for _ in range(4):
        parts.append(rock(x + rng.uniform(-s * 0.5, s * 0.5), y + rng.uniform(1, 5), rng.uniform(5, 8), rng))
    return "".join(parts)


def log_pile(x, y, s, rng):
    """A fallen trunk, mossy."""
    l = s
    return (f'<rect x="{num(x - l / 2)}" y="{num(y - 7)}" width="{num(l)}" height="7" rx="3.5" fill="@trunk" {outline_attrs(1.2)}/>'
            f'<rect x="{num(x - l / 2 + 3)}" y="{num(y - 2.6)}" width="{num(l - 6)}" height="1.6" fill="@trunkShade"/>'
            f'<path d="M{num(x - l * 0.2)},{num(y - 7)} q{num(l * 0.15)},{num(-3)} {num(l * 0.35)},0" fill="@leafMid" {outline_attrs(0.8)}/>'
            f'<ellipse cx="{num(x + l / 2 - 1)}" cy="{num(y - 3.5)}" rx="2.6" ry="3.5" fill="@dustLit" {outline_attrs(1)}/>'
            f'<ellipse cx="{num(x + l / 2 - 1)}" cy="{num(y - 3.5)}" rx="1.2" ry="1.8" fill="none" stroke="@trunk" stroke-width="0.6"/>')


def fern(x, y, s, rng):
    """A fern: fronds arching out from its crown, each a lit rib with its
    leaflets, darker at the heart."""
    out = [f'<ellipse cx="{num(x)}" cy="{num(y - 1)}" rx="{num(s * 0.3)}" ry="{num(s * 0.12)}" fill="@leafShade"/>']
    n = rng.randint(5, 7)
    for k in range(n):
        a = math.pi * (0.12 + 0.76 * (k + rng.uniform(-0.2, 0.2)) / (n - 1))
        reach = s * rng.uniform(0.55, 0.8)
        tip = (x - math.cos(a) * reach, y - math.sin(a) * reach * 0.7)
        bend = (x - math.cos(a) * reach * 0.5, y - math.sin(a) * reach * 0.9 - s * 0.12)
        tone = "leafMid" if k % 2 else "leafShade"
        out.append(f'<path d="M{num(x)},{num(y - 1)} Q{num(bend[0])},{num(bend[1])} {num(tip[0])},{num(tip[1])}" '
                   f'fill="none" stroke="@{tone}" stroke-width="{num(s * 0.16)}" stroke-linecap="round"/>')
        out.append(f'<path d="M{num(x)},{num(y - 1)} Q{num(bend[0])},{num(bend[1])} {num(tip[0])},{num(tip[1])}" '
                   f'fill="none" stroke="@leafLit" stroke-width="0.6" stroke-linecap="round" opacity="0.8"/>')
    return "".join(out)


def stilt_hut(x, y, s, rng):
    legs = "".join(f'<line x1="{num(x + dx)}" y1="{num(y)}" x2="{num(x + dx)}" y2="{num(y - s * 0.3)}" '
                   f'stroke="@outline" stroke-width="2.4"/><line x1="{num(x + dx)}" y1="{num(y)}" x2="{num(x + dx)}" '
                   f'y2="{num(y - s * 0.3)}" stroke="@woodMid" stroke-width="1.2"/>'
                   for dx in (-s * 0.4, -s * 0.1, s * 0.2, s * 0.45))
    return legs + cottage(x, y - s * 0.3, s, rng, roof=("@reed", "@fieldGoldShade", "@reedShade"),
                          wall=("@plankLit", "@plankMid"))


def well(x, y, s, rng):
    """A stone well under a little shingled roof on two posts."""
    r = s * 0.42
    parts = [f'<ellipse cx="{num(x)}" cy="{num(y - r * 0.5)}" rx="{num(r)}" ry="{num(r * 0.55)}" fill="@stoneMid" '
             f'{outline_attrs(1.2)}/>',
             f'<rect x="{num(x - r)}" y="{num(y - r * 0.5)}" width="{num(2 * r)}" height="{num(r * 0.5)}" '
             f'fill="@stoneShade"/>',
             f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r)}" ry="{num(r * 0.3)}" fill="@stoneShade" '
             f'{outline_attrs(1.2)}/>',
             f'<ellipse cx="{num(x)}" cy="{num(y - r * 0.55)}" rx="{num(r * 0.7)}" ry="{num(r * 0.35)}" '
             f'fill="@night"/>']
    for dx in (-r * 0.85, r * 0.85):
        parts.append(f'<rect x="{num(x + dx - 1.2)}" y="{num(y - s * 0.95)}" width="2.4" height="{num(s * 0.5)}" '
                     f'fill="@woodMid" {outline_attrs(0.8)}/>')
    parts.append(f'<polygon points="{pts([(x - r * 1.2, y - s * 0.82), (x, y - s * 1.12), (x + r * 1.2, y - s * 0.82)])}" '
                 f'fill="@roofRedMid" {outline_attrs(1.2)}/>')
    parts.append(f'<line x1="{num(x)}" y1="{num(y - s * 0.85)}" x2="{num(x)}" y2="{num(y - r * 0.6)}" '
                 f'stroke="@rope" stroke-width="0.8"/>')
    return "".join(parts)


def watermill(x, y, s, rng):
    """A timber mill with a thatched roof and a big wheel at its side."""
    parts = []
    wx, wy, wr = x + s * 0.5, y - s * 0.22, s * 0.26
    parts.append(cottage(x - s * 0.05, y, s * 0.8, rng, roof=("@reed", "@fieldGoldShade", "@reedShade"),
                         wall=("@plankLit", "@plankMid")))
    parts.append(f'<circle cx="{num(wx)}" cy="{num(wy)}" r="{num(wr)}" fill="@woodMid" {outline_attrs(1.4)}/>')
    parts.append(f'<circle cx="{num(wx)}" cy="{num(wy)}" r="{num(wr * 0.72)}" fill="@woodShade" {outline_attrs(0.9)}/>')
    for k in range(8):
        a = math.pi * k / 4 + 0.2
        parts.append(f'<line x1="{num(wx)}" y1="{num(wy)}" x2="{num(wx + math.cos(a) * wr)}" '
                     f'y2="{num(wy + math.sin(a) * wr)}" stroke="@woodLit" stroke-width="1.4"/>')
    parts.append(f'<circle cx="{num(wx)}" cy="{num(wy)}" r="{num(wr * 0.18)}" fill="@ironMid" {outline_attrs(0.8)}/>')
    return "".join(parts)


def tent(x, y, s, rng):
    """A hunter's tent of hides, its flap open, a cold fire-ring beside it."""
    w, h = s * 0.8, s * 0.62
    parts = [f'<polygon points="{pts([(x - w / 2, y), (x, y - h), (x + w / 2, y)])}" fill="@dustMid" {outline_attrs(1.4)}/>',
             f'<polygon points="{pts([(x + w * 0.05, y), (x, y - h), (x + w / 2, y)])}" fill="@dustShade"/>',
             f'<polygon points="{pts([(x - w * 0.14, y), (x, y - h * 0.55), (x + w * 0.1, y)])}" fill="@night"/>',
             f'<line x1="{num(x - 3)}" y1="{num(y - h - 4)}" x2="{num(x + 3)}" y2="{num(y - h + 3)}" '
             f'stroke="@woodShade" stroke-width="1.6"/>']
    fx, fy = x - w * 0.75, y + 2
    for k in range(7):
        a = 2 * math.pi * k / 7
        parts.append(f'<ellipse cx="{num(fx + math.cos(a) * 5)}" cy="{num(fy + math.sin(a) * 2.6)}" rx="1.6" ry="1.1" '
                     f'fill="@stoneMid" {outline_attrs(0.6)}/>')
    parts.append(f'<line x1="{num(fx - 3)}" y1="{num(fy)}" x2="{num(fx + 3)}" y2="{num(fy - 1)}" stroke="@trunkShade" '
                 f'stroke-width="1.6" stroke-linecap="round"/>')
    return "".join(parts)


def boat(x, y, s, rng):
    """A rowing boat drawn up on the shore, turned a little."""
    a = rng.uniform(-25, 25)
    l = s / 2
    return (f'<g transform="translate({num(x)} {num(y - 4)}) rotate({num(a)})">'
            f'<path d="M{num(-l)},0 Q{num(-l * 0.7)},{num(6)} 0,6 Q{num(l * 0.7)},6 {num(l)},-1 '
            f'Q{num(l * 0.7)},-6 0,-6 Q{num(-l * 0.7)},-6 {num(-l)},0Z" fill="@woodMid" {outline_attrs(1.3)}/>'
            f'<path d="M{num(-l * 0.8)},0 Q{num(-l * 0.6)},4 0,4 Q{num(l * 0.6)},4 {num(l * 0.82)},-0.5 '
            f'Q{num(l * 0.6)},-4 0,-4 Q{num(-l * 0.6)},-4 {num(-l * 0.8)},0Z" fill="@woodShade"/>'
            f'<line x1="{num(-l * 0.2)}" y1="-4" x2="{num(-l * 0.2)}" y2="4" stroke="@woodLit" stroke-width="1.6"/>'
            f'<line x1="{num(l * 0.3)}" y1="-4" x2="{num(l * 0.3)}" y2="4" stroke="@woodLit" stroke-width="1.6"/>'
            f'<line x1="{num(-l * 0.5)}" y1="1" x2="{num(l * 0.6)}" y2="8" stroke="@woodLit" stroke-width="1.1" '
            f'stroke-linecap="round"/></g>')


def nets(x, y, s, rng):
    """Fishing nets hung to dry between three poles."""
    poles = [(x - s * 0.5, y), (x, y + 2), (x + s * 0.5, y - 1)]
    h = s * 0.55
    parts = []
    for a, b in zip(poles, poles[1:]):
        top_a, top_b = (a[0], a[1] - h), (b[0], b[1] - h)
        sag = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - h * 0.45)
        parts.append(f'<path d="M{num(top_a[0])},{num(top_a[1])} Q{num(sag[0])},{num(sag[1] + 6)} {num(top_b[0])},'
                     f'{num(top_b[1])} L{num(b[0])},{num(b[1] - h * 0.3)} Q{num(sag[0])},{num(sag[1] + h * 0.6)} '
                     f'{num(a[0])},{num(a[1] - h * 0.3)}Z" fill="@reed" opacity="0.55" stroke="@reedShade" '
                     f'stroke-width="0.8"/>')
        for k in range(1, 5):
            t = k / 5
            px = a[0] + (b[0] - a[0]) * t
            parts.append(f'<line x1="{num(px)}" y1="{num(a[1] - h + 2)}" x2="{num(px)}" y2="{num(a[1] - h * 0.3)}" '
                         f'stroke="@reedShade" stroke-width="0.5"/>')
    for px, py in poles:
        parts.append(f'<rect x="{num(px - 1.2)}" y="{num(py - h - 2)}" width="2.4" height="{num(h + 2)}" fill="@woodMid" '
                     f'{outline_attrs(0.8)}/>')
    return "".join(parts)


def pumpkins(x, y, s, rng):
    """A patch of pumpkins among their leaves."""
    parts = []
    for _ in range(6):
        px, py = x + rng.uniform(-s * 0.5, s * 0.5), y + rng.uniform(-s * 0.3, 0)
        parts.append(f'<ellipse cx="{num(px + 3)}" cy="{num(py - 1)}" rx="3.2" ry="2" fill="@leafMid" {outline_attrs(0.7)}/>')
    for _ in range(rng.randint(4, 6)):
        px, py = x + rng.uniform(-s * 0.45, s * 0.45), y + rng.uniform(-s * 0.28, 0)
        r = rng.uniform(2.6, 4)
        parts.append(f'<ellipse cx="{num(px)}" cy="{num(py - r * 0.7)}" rx="{num(r * 1.25)}" ry="{num(r * 0.9)}" '
                     f'fill="@leafAutumnMid" {outline_attrs(0.9)}/>'
                     f'<path d="M{num(px)},{num(py - r * 1.5)} v{num(r * 1.5)}" stroke="@leafAutumnShade" '
                     f'stroke-width="0.8"/>'
                     f'<rect x="{num(px - 0.6)}" y="{num(py - r * 1.9)}" width="1.2" height="2" fill="@leafShade"/>')
    return "".join(parts)


def cairn(x, y, s, rng, snowy=False):
    """Stones piled into a cairn, a marker on the way."""
    parts = []
    level_y, w = y, s * 0.5
    while w > 2.5:
        parts.append(rock(x + rng.uniform(-1, 1), level_y, w, rng, snowy=snowy))
        level_y -= w * 0.55
        w *= 0.72
    return "".join(parts)


def banner(x, y, s, rng):
    """The red king's standard on a tall pole: pointed cloth and a crown."""
    h = s
    top = y - h
    cloth = [(x + 1, top + 2), (x + s * 0.42, top + 4), (x + s * 0.34, top + s * 0.3),
             (x + s * 0.42, top + s * 0.52), (x + 1, top + s * 0.48)]
    cx, cy = x + s * 0.2, top + s * 0.26
    crown = [(cx - 4, cy + 2.5), (cx - 4, cy - 2), (cx - 2, cy), (cx, cy - 3), (cx + 2, cy), (cx + 4, cy - 2),
             (cx + 4, cy + 2.5)]
    return (f'<rect x="{num(x - 1.3)}" y="{num(top - 2)}" width="2.6" height="{num(h + 2)}" fill="@woodShade" '
            f'{outline_attrs(0.9)}/>'
            f'<circle cx="{num(x)}" cy="{num(top - 2.5)}" r="1.8" fill="@gold" {outline_attrs(0.6)}/>'
            f'<polygon points="{pts(cloth)}" fill="@bannerRed" {outline_attrs(1.1)}/>'
            f'<polygon points="{pts(cloth[2:])}" fill="@bannerRedShade"/>'
            f'<polygon points="{pts(crown)}" fill="@gold" {outline_attrs(0.6)}/>')


def burnt_house(x, y, s, rng):
    """A house burnt to its walls: a charred gable, fallen beams, embers."""
    w, h = s, s * 0.45
    x0 = x - w / 2
    wall = [(x0, y), (x0, y - h), (x0 + w * 0.18, y - h * 1.1), (x0 + w * 0.3, y - h * 0.72),
            (x0 + w * 0.55, y - h * 0.9), (x0 + w * 0.7, y - h * 0.5), (x0 + w, y - h * 0.6), (x0 + w, y)]
    parts = [f'<polygon points="{pts(wall)}" fill="@ashShade" {outline_attrs(1.3)}/>',
             f'<polygon points="{pts([(x0 + w * 0.62, y)] + wall[5:7] + [(x0 + w, y)])}" fill="@roadAshEdge"/>',
             f'<rect x="{num(x0 + w * 0.12)}" y="{num(y - h * 0.62)}" width="{num(w * 0.14)}" height="{num(h * 0.3)}" '
             f'fill="@night"/>',
             f'<rect x="{num(x0 + w * 0.42)}" y="{num(y - h * 0.55)}" width="{num(w * 0.16)}" height="{num(h * 0.55)}" '
             f'fill="@night"/>']
    for _ in range(3):
        bx = x0 + rng.uniform(0, w)
        parts.append(f'<line x1="{num(bx)}" y1="{num(y + rng.uniform(1, 4))}" x2="{num(bx + rng.uniform(8, 14))}" '
                     f'y2="{num(y - rng.uniform(2, 8))}" stroke="@outline" stroke-width="3" stroke-linecap="round"/>')
    for _ in range(4):
        parts.append(f'<circle cx="{num(x0 + rng.uniform(0, w))}" cy="{num(y + rng.uniform(0, 3))}" r="1.1" '
                     f'fill="@emberGlow"/>')
    return "".join(parts)


LANDMARKS = {
    # place name: [(what, radius it needs, size), ...]
    "meadow": [("stones", 32, 52), ("blossom", 22, 40), ("blossom", 22, 36), ("blossom", 22, 38),
               ("well", 16, 24), ("haystack", 14, 18)],
    "ford": [("watermill", 36, 58), ("log", 16, 26), ("haystack", 14, 18), ("willowbig", 26, 58)],
    "farm": [("windmill", 40, 72), ("cottage", 34, 52), ("haystack", 14, 20), ("haystack", 14, 18),
             ("haystack", 14, 16)],
    "forest": [("bigtree", 30, 66), ("bigtree", 30, 60), ("bigtree", 30, 64), ("log", 16, 30), ("log", 16, 26),
               ("tent", 26, 34)],
    "shore": [("boat", 18, 30), ("boat", 16, 26), ("nets", 22, 34), ("log", 16, 24)],
    "autumn": [("ruin", 30, 56), ("pumpkins", 18, 28), ("pumpkins", 16, 24), ("haystack", 14, 20),
               ("haystack", 14, 18)],
    "marsh": [("stilt", 34, 48), ("log", 16, 26), ("log", 16, 24), ("stilt", 30, 40)],
    "canyon": [("mesa", 62, 110), ("mesa", 56, 96), ("mesa", 46, 80), ("mesa", 40, 64),
               ("mesa", 30, 46), ("cairn", 14, 20), ("cairn", 12, 16)],
    "snow": [("cabin", 34, 50), ("cabin", 30, 42), ("cairn", 14, 22), ("cairn", 12, 18), ("log", 16, 26)],
    "ash": [("burnt", 30, 50), ("burnt", 26, 42), ("banner", 14, 54), ("banner", 14, 50), ("banner", 14, 46),
            ("spire", 16, 40), ("spire", 14, 34), ("spire", 14, 30), ("spire", 16, 44)],
}


def landmark(what, x, y, s, rng, theme):
    if what == "well":
        return well(x, y, s, rng)
    if what == "watermill":
        return watermill(x, y, s, rng)
    if what == "tent":
        return tent(x, y, s, rng)
    if what == "boat":
        return boat(x, y, s, rng)
    if what == "nets":
        return nets(x, y, s, rng)
    if what == "pumpkins":
        return pumpkins(x, y, s, rng)
    if what == "cairn":
        return cairn(x, y, s, rng, snowy=theme.get("ice", False))
    if what == "banner":
        return banner(x, y, s, rng)
    if what == "burnt":
        return burnt_house(x, y, s, rng)
    if what == "willowbig":
        return leafy_tree(x, y, s, rng, tones=TREE_TONES["willow"])
    if what == "cottage":
        return cottage(x, y, s, rng)
    if what == "cabin":
        return cottage(x, y, s, rng, snow=True, wall=("@plankLit", "@plankMid"))
    if what == "windmill":
        return windmill(x, y, s, rng)
    if what == "haystack":
        return haystack(x, y, s, rng)
    if what == "stones":
        return standing_stones(x, y, s, rng)
    if what == "blossom":
        return leafy_tree(x, y, s, rng, tones=("@blossomLit", "@blossomMid", "@blossomShade"))
    if what == "bigtree":
        return pine_tree(x, y, s, rng)
    if what == "log":
        return log_pile(x, y, s, rng)
    if what == "mesa":
        return mesa(x, y, s, s * rng.uniform(0.38, 0.48), rng)
    if what == "spire":
        return spire(x, y, s, rng)
    if what == "ruin":
        return ruin(x, y, s, rng)
    if what == "stilt":
        return stilt_hut(x, y, s, rng)
    return ""


def find_spot(field, r, rng, taken, wings_first, near=None, fits=None):
    """A place where a landmark of radius r stands clear of every road, box,
    water and landmark; in the wings beyond the stage first, if asked."""
    choices = []
    for gx in range(LEFT + 50, RIGHT - 49, 8):
        for gy in range(int(r * 0.8) + 10, HEIGHT - 12, 8):
            p = (gx + rng.uniform(-3, 3), gy + rng.uniform(-3, 3))
            # The thing stands above its foot: clear around the middle of it.
            middle = (p[0], p[1] - r * 0.5)
            if field.clearance(middle, r + 2) < r or field.clearance(p, r) < r * 0.6:
                continue
            if field.shore(middle) < r * 0.8:
                continue
            if any(math.dist(p, q) < r + qr + 8 for q, qr in taken):
                continue
            if fits is not None and not fits(p):
                continue
            # The near wings, which every phone shows, before the far ones.
            wing = -150 < p[0] < -20 or 660 < p[0] < 790
            if near is not None:
                if math.dist(p, near) > 150:
                    continue
                choices.append((0, math.dist(p, near) + rng.uniform(0, 30), p))
                continue
            choices.append((0 if wing or not wings_first else 1, rng.random(), p))
    if not choices:
        return None
    choices.sort()
    return choices[0][2]


# The highest foot a red standard may have: its pole top then stays below
# the band along the top of the field.
BANNER_FOOT_LOWEST = 106


def bar_box(b):
    """Where a castle's or a site's bar lies, with a little room round it."""
    return (b[0] - 36, b[1] - 14, b[0] + 36, b[1] + 14)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def under_bar(bars, x, y):
    """Whether a small thing at (x, y) stands on a bar or just below it."""
    return any(overlaps((x - 3, y - 15, x + 3, y), (b[0] - 36, b[1] - 14, b[0] + 36, b[1] + 40)) for b in bars)


class Spaced:
    """Where standing things are, in buckets, so that a new one is quick to
    test against its neighbours."""

    def __init__(self):
        self.buckets = {}

    def near(self, x, y, size):
        bx, by = int(x // 24), int(y // 24)
        for i in (bx - 1, bx, bx + 1):
            for j in (by - 1, by, by + 1):
                for px, py, ps in self.buckets.get((i, j), ()):
                    if abs(x - px) < (size + ps) * 0.3 and abs(y - py) < (size + ps) * 0.2:
                        return True
        return False

    def add(self, x, y, size):
        self.buckets.setdefault((int(x // 24), int(y // 24)), []).append((x, y, size))


def groves_of(rng, count, stage_share):
    """Where woods stand thick: a few clumps of trees in the wings and some
    on the field, with open glades between them."""
    out = []
    for k in range(count):
        if rng.random() < stage_share:
            x = rng.uniform(0, 640)
        else:
            x = rng.uniform(LEFT, -10) if k % 2 else rng.uniform(650, RIGHT)
        out.append((x, rng.uniform(-20, HEIGHT + 20), rng.uniform(35, 85)))
    return out


def thickness(x, y, groves, edge_base, stage_base):
    """How likely a tree is to stand here (0 to 1), and how big the woods are:
    thick in the wings and along the top and foot of the picture, thin on
    the field, thicker in its groves."""
    edge = max(min(1, max(-x, x - 640, 0) / 110), min(1, max(0, 50 - y) / 50) * 0.8,
               min(1, max(0, y - 445) / 35) * 0.8)
    base = stage_base + (edge_base - stage_base) * edge
    bump = 0.0
    for gx, gy, gr in groves:
        d2 = ((x - gx) ** 2 + (y - gy) ** 2) / (gr * gr)
        if d2 < 4:
            bump = max(bump, math.exp(-d2))
    return min(1.0, base + 0.9 * bump), bump


def smoothstep(a, b, v):
    t = max(0.0, min(1.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


# Around the roads and what stands on the field the ground lies open: no
# tree, bush or rock nearer than CLEAR_NEAR units, the woods full only from
# CLEAR_FAR on.
CLEAR_NEAR, CLEAR_FAR = 26, 110


def paint(level: int) -> None:
    data = load(level)
    theme = THEMES[level]
    rng = random.Random(4200 + level)
    lit, mid, shade = theme["ground"]
    paths, foot_paths = paths_of(data)
    boxes = boxes_of(data)
    # The controls stand over the ground, so a track may run on under them.
    foot_paths += tracks_off(data, paths, foot_paths, boxes[:-len(CONTROLS)])
    roads = paths + foot_paths
    network = Network(paths, JOIN, islands=True)
    # The worker's ways are narrow footpaths that join the roads: a thin
    # track to each chop spot and along each errand, never a trodden yard.
    footways = Network(paths + foot_paths, 5)
    field = Field(roads, boxes, networks=(network, footways))
    defs = [blur_filter("groundSoft", 14), blur_filter("standShadow", 2.2), blur_filter("roadSoft", 1.4),
            blur_filter("clearSoft", 9)]
    ground = [f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@{mid}"/>']

    # Broad soft patches of the ground's other tones.
    patches = []
    for _ in range(70):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT)
        tone = rng.choice((lit, lit, shade))
        # The shade patches are faint: a strong one reads as a dirty smudge.
        strength = rng.uniform(0.35, 0.7) * (0.45 if tone == shade else 1) * theme.get("patches", 1)
        patches.append(f'<path d="{smooth(ring(x, y, rng.uniform(30, 90), rng.uniform(20, 60), rng))}" '
                       f'fill="@{tone}" opacity="{num(strength)}"/>')
    if theme.get("strata"):
        # Bands of bare rock across the gorge's floor.
        for k in range(9):
            y0 = rng.uniform(0, HEIGHT)
            d = f"M{LEFT - 20},{num(y0)}"
            for x in range(LEFT, RIGHT + 60, 60):
                d += f" Q{num(x - 30)},{num(y0 + rng.uniform(-14, 14))} {num(x)},{num(y0 + rng.uniform(-8, 8))}"
            patches.append(f'<path d="{d}" fill="none" stroke="@{rng.choice((shade, lit))}" '
                           f'stroke-width="{num(rng.uniform(10, 22))}" opacity="0.55"/>')
    ground.append(f'<g filter="url(#groundSoft)">{"".join(patches)}</g>')
    if theme.get("wash"):
        # A pale (or, in the marsh, muddy) wash takes the strength out of the
        # ground's colour, so that what stands on it is the stronger.
        tone, strength = theme["wash"]
        ground.append(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="@{tone}" '
                      f'opacity="{num(strength)}"/>')
    if theme.get("pools"):
        # Wet dark patches in the bog.
        for _ in range(26):
            x, y = rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT)
            ground.append(f'<path d="{smooth(ring(x, y, rng.uniform(18, 50), rng.uniform(10, 26), rng))}" '
                          f'fill="@mudShade" opacity="{num(rng.uniform(0.12, 0.22))}" filter="url(#clearSoft)"/>')
    hill_tops = []
    if theme.get("hills"):
        ground.append(hills_svg(field, rng, hill_tops, theme["ground"]))
    if theme.get("walls"):
        ground.append(canyon_walls(Field(roads, boxes_of(data)[:-len(CONTROLS)]), rng))
    # The wings beyond the stage sink into shade, so the field reads as the place that matters.
    defs.append(f'<linearGradient id="wingFade" x1="{LEFT}" y1="0" x2="{RIGHT}" y2="0" '
                f'gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="@{shade}" stop-opacity="0.6"/>'
                f'<stop offset="{num((-20 - LEFT) / WIDTH)}" stop-color="@{shade}" stop-opacity="0"/>'
                f'<stop offset="{num((660 - LEFT) / WIDTH)}" stop-color="@{shade}" stop-opacity="0"/>'
                f'<stop offset="1" stop-color="@{shade}" stop-opacity="0.6"/></linearGradient>')
    ground.append(f'<rect x="{LEFT}" y="0" width="{WIDTH}" height="{HEIGHT}" fill="url(#wingFade)"/>')
    # Clear, paler ground along the roads, where the fights are.
    clear = theme.get("clear", lit)
    if clear:
        ground.append(f'<g filter="url(#clearSoft)"><path d="{network.outline(26, rng)}" fill="@{clear}" '
                      f'fill-rule="evenodd" opacity="0.55"/></g>')

    water = []
    if theme.get("river"):
        water = river(data)
    if theme.get("lake"):
        for (p, c) in open_places(field, 1, 40, 120, rng, area=(20, 20, 620, 400)):
            water.append(ring(p[0], p[1], c * 1.05, c * 0.72, rng, n=16, wobble=0.1))
        water.append(ring(RIGHT - 70, 120, 150, 110, rng, n=16))
        # And a broad reach of it along the top of the field, inside the stage.
        for (p, c) in open_places(field, 1, 24, 60, rng, area=(120, 0, 540, 90)):
            water.append(water_within(field, (p[0], p[1] - 30), 190, 95, 12))
    if theme.get("pools"):
        # Each pool's outline draws on a stream of its own; the ring it
        # replaces is still drawn, so that the rest of the place lies as it did.
        shore_rng = random.Random(9700 + level)
        for area, count, rmin, rmax, kx, ky in (((0, 0, 640, 410), 6, 18, 45, 0.95, 0.62),
                                                  ((LEFT, 0, -10, 470), 3, 30, 70, 0.9, 0.6),
                                                  ((650, 0, RIGHT, 470), 3, 30, 70, 0.9, 0.6)):
            for (p, c) in open_places(field, count, rmin, rmax, rng, area=area):
                ring(p[0], p[1], c * kx, c * ky, rng, n=12, wobble=0.18)
                water.append(marsh_pool(p[0], p[1], c * kx, c * ky, shore_rng))
    ice = []
    if theme.get("ice"):
        # Well inside the picture's edge and below the bars along its top.
        for (p, c) in open_places(field, 1, 30, 60, rng, area=(LEFT + 90, 150, -40, 420)):
            ice.append(ring(p[0], p[1], c * 0.95, c * 0.6, rng, n=14, wobble=0.12))
        for (p, c) in open_places(field, 1, 30, 60, rng, area=(680, 150, RIGHT - 90, 420)):
            ice.append(ring(p[0], p[1], c * 0.95, c * 0.6, rng, n=14, wobble=0.12))
    lava = []
    if theme.get("lava"):
        # Pools of fire in the wings of the red king's land: one broad lake
        # of it on one side, a big pool and a small one on the other, each
        # of its own shape.
        pools_rng = random.Random(9600 + level)
        for area, sizes in (((LEFT + 20, 20, -30, 400), (1.0,)), ((670, 20, RIGHT - 20, 400), (0.95, 0.55))):
            found = open_places(field, len(sizes), 22, 44, rng, area=area)
            for (p, c), k in zip(found, sizes):
                flat = pools_rng.uniform(0.42, 0.66)
                lava.append(ring(p[0] + pools_rng.uniform(-4, 4), p[1], c * k, c * k * flat, pools_rng,
                                 n=pools_rng.choice((11, 13, 15)), wobble=pools_rng.uniform(0.16, 0.3)))
    field.add_water(water + ice + lava)
    inside = field.inside
    flats = []
    fences = []
    standing = []
    if theme.get("fields"):
        # Long strips of crops fill the open ground between the roads on the
        # field itself, hedged along their sides, and smaller fields lie in
        # the wings.
        # The fields' own furrows, crops and hedges draw from a stream of
        # their own, so that they leave the rest of the place as it lies.
        plot_rng = random.Random(9100 + level)
        strips, hedges, stacks = field_strips(field, rng, plot_rng)
        flats.extend(strips)
        for y, hedge in hedges:
            standing.append((y, hedge))
        for x, y in stacks[:4]:
            standing.append((y, haystack(x, y, 13, rng)))
        for (p, c) in open_places(field, 9, 22, 48, rng, area=(-200, 0, 840, 410)):
            flats.append(crop_field(p[0], p[1], c * 0.9, rng, plot_rng))
            if rng.random() < 0.6:
                # A fence along the field's foot.
                w = c * 0.9 * 1.5
                y = p[1] + c * 0.9 * 0.5 + 6
                posts = [(p[0] - w / 2 + w * k / 5, y + rng.uniform(-1, 1)) for k in range(6)]
                if all(field.free(q, 2) for q in posts):
                    fences.append((y, fence(posts)))
    if theme.get("embers"):
        for _ in range(70):
            p = (rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT))
            # Few cracks on the field itself, where the armies are the brighter.
            if 0 < p[0] < 640 and rng.random() < 0.6:
                continue
            if field.free(p, 6) and not inside(p):
                x, y = p
                d = f"M{num(x)},{num(y)}"
                for _ in range(rng.randint(3, 6)):
                    x += rng.uniform(-10, 10)
                    y += rng.uniform(-4, 4)
                    d += f" L{num(x)},{num(y)}"
                flats.append(f'<path d="{d}" fill="none" stroke="@ashShade" stroke-width="2.4" '
                             f'stroke-linecap="round"/><path d="{d}" fill="none" stroke="@leafAutumnLit" '
                             f'stroke-width="0.8" stroke-linecap="round" opacity="0.75"/>')
    if theme.get("strata"):
        # Cracks in the dry floor.
        for _ in range(50):
            p = (rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT))
            if field.free(p, 8):
                x, y = p
                d = f"M{num(x)},{num(y)}"
                for _ in range(rng.randint(2, 4)):
                    x += rng.uniform(-9, 9)
                    y += rng.uniform(-5, 5)
                    d += f" L{num(x)},{num(y)}"
                flats.append(f'<path d="{d}" fill="none" stroke="@canyonDeep" stroke-width="1" '
                             f'stroke-linecap="round" opacity="0.7"/>')

    tones = theme.get("road", ("dustLit", "roadMid", "roadEdge"))
    road_layer = footpath_svg(footways, tones) + road_svg(network, paths, tones, rng, mid, theme.get("embers", False),
                                                          theme.get("slush"), theme.get("middle", 0.75),
                                                          theme.get("ruts", 0.38),
                                                          Network(paths, 2) if theme.get("lanes") else None,
                                                          theme.get("wear", 1.0), theme.get("lanes") or 0.5,
                                                          theme.get("tracks", True))
    bridge_layer = bridges(paths + foot_paths, footways, inside, rng, tones) if water else ""

    # Small flat things: tufts, flowers, pebbles, fallen leaves.
    pebble = "ashLit" if theme.get("embers") else "stoneMid"
    small = []
    for _ in range(int(900 * max(theme["density"], 0.6))):
        p = (rng.uniform(LEFT, RIGHT), rng.uniform(0, HEIGHT))
        if not field.free(p, 7) or inside(p):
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
            small.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="1.8" ry="1.2" fill="@{pebble}" '
                         f'stroke="@outlineSoft" stroke-width="0.5"/>')

    # What stands: trees, bushes, rocks, reeds, mushrooms; never on a road,
    # a building or a pickup; gathered in woods and clumps with glades between.
    standing.extend(fences)
    shadows = Shadows("standShadow", 2.2, 0.3)
    kind = theme["trees"]
    spaced = Spaced()

    def stand(x, y, size, what, spread=0.42):
        shadows.ellipse(x + size * 0.18, y, size * spread, size * 0.13)
        standing.append((y, what))

    # The trees the worker chops at. He faces the way he walked to the spot,
    # from another spot or from his route start, and swings his axe ahead of
    # him on that side: the tree stands there, beside him and a little behind
    # his feet, so that his body never hides it and its crown shows above
    # his shoulder. A spot he reaches walking east and walking west gets a
    # tree on each side.
    spots = [(x + FEET[0], y + FEET[1]) for x, y in data["chopSpots"]]
    start = (data["routeStart"][0] + FEET[0], data["routeStart"][1] + FEET[1])
    chop_kind = kind
    chop_rng = random.Random(9300 + level)
    chopped = []
    for i, s in enumerate(spots):
        sides = sorted({1 if s[0] > o[0] else -1 for o in spots[:i] + spots[i + 1:] + [start]})
        for k, side in enumerate(sides):
            others = [o for o in spots + [start] if o != s]
            tx, ty = chop_tree_spot(field, s, side, others=others)
            # A second tree draws on a stream of its own, leaving the rest
            # of the place as it lies.
            drawn = tree(chop_kind, tx, ty, 40, chop_rng if k else rng)
            if not crown_clear(tx, ty, others):
                # Where there is no room to stand it clear of his other
                # places, it leans out to his axe side, half cut through.
                drawn = f'<g transform="rotate({num(side * 40)} {num(tx)} {num(ty)})">{drawn}</g>'
            stand(tx, ty, 40, drawn)
            chopped.append(((s[0] + side * 12, s[1] + 1), "tree"))
            spaced.add(tx, ty, 40)
            field.block((tx - 14, ty - 40, tx + 14, ty + 4))

    # Where archers stop to shoot out in the open, their way ends at a
    # shooting post: an arc of sharpened stakes beyond them.
    sites = [(t[0] + 78, t[1] + 100) for t in data["towers"]]
    castles = [(c[0] + 30, c[1]) for c in (data["redCastle"], data["blueCastle"])]
    bars = [data["redBar"], data["blueBar"]] + [s["bar"] for s in data["sites"]]
    for route in data["routes"].values():
        if route["kind"] != "archer":
            continue
        line = thin(ground_line(route))
        if len(line) < 2 or math.dist(line[0], line[-1]) < 40:
            continue
        end, before = line[-1], line[-2]
        if any(math.dist(end, q) < 70 for q in sites + castles):
            continue
        dx, dy = end[0] - before[0], end[1] - before[1]
        length = math.hypot(dx, dy) or 1
        ux, uy = dx / length, dy / length
        for k in range(-3, 4):
            a = math.atan2(uy, ux) + k * 0.32
            px, py = end[0] + math.cos(a) * 21, end[1] + math.sin(a) * 15
            # Kept as far off the roads as anything else that stands, so
            # that none pokes up among the knights marching past, and never
            # under a bar, where it would read as part of it.
            if not field.free((px, py), CLEAR_NEAR * 0.6) or under_bar(bars, px, py):
                continue
            standing.append((py, stake(px, py, rng)))

    # Where the worker's errand turns back there is a woodcutter's corner
    # where there is room: the stump of a felled tree and a whole one
    # standing beside it, within his reach.
    errand_rng = random.Random(9400 + level)
    for route in data["routes"].values():
        if route["kind"] != "errand":
            continue
        line = ground_line(route)
        far = max(range(len(line)), key=lambda k: math.dist(line[k], line[0]))
        before = line[max(0, far - 6)]
        dx, dy = line[far][0] - before[0], line[far][1] - before[1]
        length = math.hypot(dx, dy) or 1
        sx, sy = line[far][0] + dx / length * 11, line[far][1] + dy / length * 7 - 2
        if any(math.dist((sx, sy), q) < 12 for q, _ in chopped):
            continue
        # He turns back there, so the tree may stand on either hand; out on
        # a broad trodden place, or hard by a trebuchet, there is no room
        # for one, and so no stump either.
        side = 1 if dx >= 0 else -1
        spot = errand_tree_spot(field, line[far], side) or errand_tree_spot(field, line[far], -side)
        if spot:
            # The stump of the last one felled stands at the tree's foot,
            # on his side of it.
            tx, ty = spot
            sx, sy = tx + (13 if line[far][0] > tx else -13), ty + 3
            chopped.append(((sx, sy), "stump"))
            stand(tx, ty, 40, tree(chop_kind, tx, ty, 40, errand_rng))
            spaced.add(tx, ty, 40)
            field.block((tx - 14, ty - 40, tx + 14, ty + 4))
    for (x, y), what in chopped:
        flats.append(chips(x, y, rng))
        if what == "stump":
            stand(x, y, 14, stump(x, y, rng))
            field.block((x - 8, y - 8, x + 8, y + 3))

    # Rocks on the hills' brows, and hedges along their feet.
    for brow, (x, y), rx, ry in hill_tops:
        if field.free(brow, 12) and not spaced.near(brow[0], brow[1], 16):
            stand(brow[0], brow[1], 16, rock(brow[0], brow[1], 15, rng))
            spaced.add(brow[0], brow[1], 16)
        # A hedge along the foot of every other rise, its bushes apart.
        if len(hill_tops) < 2 or (x + y) % 2 < 1:
            continue
        for k in range(8, 25, 2):
            a = math.pi * k / 32
            p = (x + math.cos(a) * rx * 0.92, y + math.sin(a) * ry * 0.92)
            if field.free(p, 7):
                stand(p[0], p[1], 9, bush(p[0], p[1], 9, rng, tones=("@leafGoldMid", "@leafAutumnMid", "@leafAutumnShade")))
                spaced.add(p[0], p[1], 9)

    # The landmarks of the place, each in its own clearing.
    taken = []
    red = data["redCastle"]
    pole_clear = [bar_box(b) for b in bars] + [(red[0] + CASTLE[0] - 4, red[1] + CASTLE[1] - 4, red[0] + CASTLE[2] + 4,
                                                red[1] + CASTLE[3] + 4)]
    for what, r, size in LANDMARKS[theme["name"]]:
        # The red king's standards stand by his own castle only.
        # Their poles are tall: they stand low enough that no pole top
        # reaches up into the band along the top of the field, and none
        # runs up through a bar or behind the castle's walls.
        near = (data["redCastle"][0] + 30, data["redCastle"][1]) if what == "banner" else None
        fits = (lambda p, size=size: p[1] >= BANNER_FOOT_LOWEST
                and not any(overlaps((p[0] - 3, p[1] - size - 6, p[0] + size * 0.42 + 2, p[1]), box)
                            for box in pole_clear)) if what == "banner" else None
        p = find_spot(field, r, rng, taken, wings_first=what not in ("haystack", "blossom", "pumpkins", "banner"),
                      near=near, fits=fits)
        if p is None:
            continue
        taken.append((p, r))
        x, y = p
        spread = 0.55 if what in ("mesa", "cottage", "cabin", "stilt", "watermill", "burnt") else 0.42
        stand(x, y, size, landmark(what, x, y, size, rng, theme), spread)
        field.block((x - r * 0.8, y - r * 1.2, x + r * 0.8, y + 4))
        spaced.add(x, y, size * 1.6)

    if theme.get("undergrowth"):
        # The deep wood's floor between its roads: ferns and brambles, mossy
        # fallen trunks and a few old giants, on a stream of their own, each
        # as far from the roads as anything that stands.
        floor_rng = random.Random(9700 + level)
        logs = []
        for _ in range(2000):
            x, y = floor_rng.uniform(0, 640), floor_rng.uniform(24, 430)
            room = field.clearance((x, y), 200)
            roll = floor_rng.random()
            if room > CLEAR_NEAR + 14 and roll < 0.14:
                size = floor_rng.uniform(44, 52)
                need = size * 0.45
                which = floor_rng.choices([k for k, _ in theme["kinds"]], [w for _, w in theme["kinds"]])[0]
                what = lambda x=x, y=y, size=size, which=which: tree(which, x, y, size, floor_rng)
            elif roll < 0.2 and all(math.dist((x, y), q) > 90 for q in logs):
                size = floor_rng.uniform(24, 34)
                need = size * 0.5
                turn = floor_rng.uniform(-28, 28)
                what = lambda x=x, y=y, size=size, turn=turn: (
                    f'<g transform="rotate({num(turn)} {num(x)} {num(y - 3)})">{log_pile(x, y, size, floor_rng)}</g>')
            else:
                # Ferns lie low, as the tufts and flowers do, and so grow on
                # nearer the roads, into the loops between them.
                size = floor_rng.uniform(10, 16)
                if room > 14 and not spaced.near(x, y, size * 0.6):
                    spaced.add(x, y, size * 0.6)
                    flats.append(fern(x, y, size, floor_rng))
                continue
            if room < CLEAR_NEAR or not field.free((x, y - size * 0.6), CLEAR_NEAR * 0.6):
                continue
            if field.shore((x, y)) < 4 or spaced.near(x, y, size * 0.8):
                continue
            spaced.add(x, y, size * 0.8)
            stand(x, y, size, what())
            if 0.14 <= roll < 0.2:
                logs.append((x, y))
    groves = groves_of(rng, theme.get("groves", 16), 0.3)
    edge_base, stage_base = theme.get("thickness", (0.5, 0.04))
    tries = int(4200 * theme["density"])
    kinds = theme.get("kinds", [(kind, 1)])
    rock_tones = (("@canyonLit", "@canyonShade", "@canyonDeep") if theme.get("strata")
                  else ("@ashLit", "@ashShade", "@roadAshEdge") if theme.get("embers")
                  else ("@stoneLit", "@stoneMid", "@stoneShade"))
    # Ground that roads ring in on every side is an outcrop of the place's
    # rock with a little scrub: land between two roads, not a hole in one.
    # On green land its stones are grey and mossy, so that the patch reads
    # as land and not as a spill of the pale road round it.
    outcrop_tones = (rock_tones if theme.get("strata") or theme.get("embers") or theme.get("ice")
                     else ("@hillMidLit", "@stoneShade", "@stoneDeep"))
    for (cx, cy), broad in network.islands:
        if not (0 <= cx <= 640 and 0 <= cy <= HEIGHT):
            continue
        reach = broad - 6
        for k in range(int(min(9, reach / 4))):
            a = k * 2.4 + rng.uniform(-0.3, 0.3)
            far = reach * (0.15 + 0.5 * k / 9)
            x, y = cx + math.cos(a) * far, cy + math.sin(a) * far * 0.8
            size = rng.uniform(0.55, 0.8) * min(22, reach) * (1 - 0.4 * k / 9)
            if field.free((x, y), size * 0.6) and not spaced.near(x, y, size * 0.5):
                stand(x, y, size, rock(x, y, size, rng, tones=outcrop_tones))
                spaced.add(x, y, size * 0.9)
        for _ in range(int(reach / 3)):
            a, far = rng.uniform(0, 6.3), rng.uniform(0.3, 0.9) * reach
            x, y = cx + math.cos(a) * far, cy + math.sin(a) * far * 0.8
            size = rng.uniform(5, 8)
            if field.free((x, y), size) and not spaced.near(x, y, size):
                stand(x, y, size, bush(x, y, size, rng, tones=("@leafGoldMid", "@leafAutumnMid", "@canyonDeep")
                                       if theme.get("strata") else ("@leafLit", "@leafMid", "@leafShade")))
                spaced.add(x, y, size)
    tree_share = theme.get("tree_share", 0.6)
    for _ in range(tries):
        x, y = rng.uniform(LEFT - 10, RIGHT + 10), rng.uniform(-10, HEIGHT + 30)
        chance, bump = thickness(x, y, groves, edge_base, stage_base)
        chance *= smoothstep(CLEAR_NEAR, CLEAR_FAR, field.clearance((x, y), CLEAR_FAR + 1))
        if rng.random() > chance:
            continue
        roll = rng.random() if bump < 0.3 else rng.random() * 0.7
        if roll < tree_share:
            # Trees grow bigger in the heart of a wood.
            size = 30 * (0.75 + 0.55 * bump) * rng.uniform(0.82, 1.18)
            if x < -10 or x > 650:
                size *= 1.1
            need = size * 0.45
            which = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
            what = lambda x=x, y=y, size=size, which=which: tree(which, x, y, size, rng)
        elif roll < tree_share + 0.25:
            size = rng.uniform(12, 20)
            need = size * 0.6
            # Rocks lie in scattered heaps, not as a carpet.
            if theme.get("rocks") and rng.random() < 0.55:
                continue
            if theme.get("rocks"):
                what = lambda x=x, y=y, size=size: rock(x, y, size, rng, tones=rock_tones,
                                                        snowy=theme.get("ice", False))
            elif kind in ("dead",):
                what = lambda x=x, y=y: reeds(x, y, rng)
            else:
                what = lambda x=x, y=y, size=size: bush(x, y, size, rng)
        else:
            size = rng.uniform(10, 16)
            need = size * 0.6
            if (theme.get("rocks") or theme.get("embers")) and rng.random() < 0.5:
                continue
            if theme.get("rocks") or theme.get("embers"):
                what = lambda x=x, y=y, size=size: rock(x, y, size, rng, tones=rock_tones,
                                                        snowy=theme.get("ice", False))
            elif theme.get("mushrooms"):
                what = lambda x=x, y=y: mushroom(x, y, rng)
            else:
                what = lambda x=x, y=y, size=size: bush(x, y, size * 0.8, rng)
        # The crown of a tree rises above its foot: keep the whole of it clear.
        if not (field.free((x, y), need) and field.free((x, y - size * 0.6), need)):
            continue
        if field.shore((x, y)) < 4 or spaced.near(x, y, size):
            continue
        spaced.add(x, y, size)
        stand(x, y, size, what())

    if water:
        for poly in water:
            for p in poly[::2]:
                if 0 <= p[0] <= 640 and field.free(p, 6) and rng.random() < 0.7:
                    standing.append((p[1], reeds(p[0], p[1], rng)))
                elif (p[0] < 0 or p[0] > 640) and rng.random() < 0.8:
                    standing.append((p[1], reeds(p[0], p[1], rng)))

    if theme.get("lake") and water:
        # A jetty out into the big lake beyond the field.
        lake = water[-1]
        shore = min(lake, key=lambda q: q[0])
        centre = (sum(q[0] for q in lake) / len(lake), sum(q[1] for q in lake) / len(lake))
        angle = math.atan2(centre[1] - shore[1], centre[0] - shore[0])
        standing.append((shore[1] - 40, jetty(shore[0] - 6, shore[1], 46, rng, angle)))

    standing.sort(key=lambda s: s[0])
    defs.append(shadows.defs())
    body = ("".join(ground) + water_svg(water, rng) + ice_svg(ice, rng) + lava_svg(lava, random.Random(9500 + level)) + "".join(flats) + road_layer
            + bridge_layer + "".join(small) + shadows.group() + "".join(s[1] for s in standing))
    print(svg((LEFT, 0, WIDTH, HEIGHT), body, scale=2, anchor=(0, 0), defs="".join(defs)))


def water_within(field, centre, rx, ry, margin):
    """A lake round `centre` reaching out up to rx by ry, its shore drawn in
    wherever a road or a box comes nearer than `margin`."""
    out = []
    n = 48
    radii = []
    for k in range(n):
        a = 2 * math.pi * k / n
        ux, uy = math.cos(a), math.sin(a)
        reach = 0.0
        while reach < 1:
            p = (centre[0] + ux * rx * (reach + 0.02), centre[1] + uy * ry * (reach + 0.02))
            if p[1] > -40 and field.clearance(p, margin + 1) <= margin:
                break
            reach += 0.02
        radii.append(reach)
    # The shore only ever draws in when smoothed, never out over a road.
    smooth_r = [min(radii[k - 1], radii[k], radii[(k + 1) % n]) for k in range(n)]
    smooth_r = [(smooth_r[k - 1] + 2 * smooth_r[k] + smooth_r[(k + 1) % n]) / 4 for k in range(n)]
    for k in range(n):
        a = 2 * math.pi * k / n
        out.append((centre[0] + math.cos(a) * rx * smooth_r[k], centre[1] + math.sin(a) * ry * smooth_r[k]))
    return out


def hills_svg(field, rng, tops, tones):
    """Rolling hills: broad rises lit on their north-west flank and softly
    shaded on the south-east; their brows are kept in `tops` for rocks and
    hedges."""
    lit, mid, shade = tones
    out = []
    places = open_places(field, 6, 26, 80, rng, area=(0, 0, 640, 440))
    places += open_places(field, 4, 40, 120, rng, area=(LEFT, 0, -20, 480))
    places += open_places(field, 4, 40, 120, rng, area=(660, 0, RIGHT, 480))
    for (x, y), c in places:
        rx, ry = c * 1.9 + 30, c * 1.05 + 16
        body = smooth(ring(x, y, rx, ry, rng, n=14, wobble=0.1))
        out.append(f'<path d="{smooth(ring(x + rx * 0.12, y + ry * 0.2, rx, ry, rng, n=14, wobble=0.1))}" '
                   f'fill="@{shade}" opacity="0.5" filter="url(#clearSoft)"/>')
        out.append(f'<path d="{body}" fill="@{mid}" opacity="0.35" filter="url(#clearSoft)"/>')
        out.append(f'<path d="{smooth(ring(x - rx * 0.18, y - ry * 0.22, rx * 0.62, ry * 0.55, rng, n=12))}" '
                   f'fill="@{lit}" opacity="0.85" filter="url(#clearSoft)"/>')
        tops.append(((x - rx * 0.1, y - ry * 0.2), (x, y), rx, ry))
    return "".join(out)


def canyon_walls(field, rng):
    """The gorge's walls along the top and the foot of the picture: a high
    plateau whose cliff face drops to the canyon floor, as near the roads
    as they allow."""
    out = []
    step = 6
    xs = list(range(LEFT - 12, RIGHT + 13, step))

    def reach(x, down):
        limit = 0
        for k in range(0, 150, 3):
            y = k if down else HEIGHT - k
            if field.clearance((x, y), 31) < 30:
                break
            limit = k
        return limit

    for down in (True, False):
        raw = [reach(x, down) for x in xs]
        n = len(raw)
        eroded = [min(raw[max(0, k - 3):k + 4]) for k in range(n)]
        depth = [sum(eroded[max(0, k - 2):k + 3]) / len(eroded[max(0, k - 2):k + 3]) for k in range(n)]
        depth = [min(d, e + 2) for d, e in zip(depth, raw)]
        if max(depth) < 30:
            continue
        face = 18
        foot = [(x, d if down else HEIGHT - d) for x, d in zip(xs, depth)]
        if down:
            rim = [(x, max(-4, y - face * min(1, y / 40) + rng.uniform(-1.5, 1.5))) for x, y in foot]
            plateau = [(LEFT - 20, -20)] + rim + [(RIGHT + 20, -20)]
            cliff = rim + foot[::-1]
            out.append(f'<polygon points="{pts(cliff)}" fill="@canyonShade" stroke="@canyonDeep" stroke-width="1.4" stroke-linejoin="round"/>')
            for (x, y), (_, ry) in zip(foot, rim):
                if y - ry < 6 or rng.random() < 0.3:
                    continue
                lit = rng.random() < 0.5
                w = rng.uniform(2, 4) if lit else rng.uniform(1, 2)
                out.append(f'<path d="M{num(x - w / 2)},{num(ry + 1)} L{num(x + w / 2)},{num(ry + 1)} '
                           f'L{num(x + w * 0.3)},{num(y - 1)} L{num(x - w * 0.3)},{num(y - 1)}Z" '
                           f'fill="@{"canyonMid" if lit else "canyonDeep"}" opacity="0.8"/>')
            out.append(f'<polygon points="{pts(plateau)}" fill="@canyonLit" stroke="@canyonDeep" stroke-width="1.4" stroke-linejoin="round"/>')
            out.append(f'<polyline points="{pts(rim)}" fill="none" stroke="@dustLit" stroke-width="2" '
                       f'opacity="0.7" stroke-linecap="round"/>')
            for x, y in foot[::2]:
                if y > 8 and rng.random() < 0.5:
                    r = rng.uniform(1.8, 3.4)
                    out.append(f'<ellipse cx="{num(x + rng.uniform(-3, 3))}" cy="{num(y + rng.uniform(1, 4))}" '
                               f'rx="{num(r * 1.3)}" ry="{num(r)}" fill="@canyonMid" stroke="@canyonShade" stroke-width="0.8"/>')
        else:
            # The far side of the foot's wall is hidden: only its lip and
            # the shade it throws on the floor show.
            lip = [(x, y + rng.uniform(-1.2, 1.2)) for x, y in foot]
            plateau = [(LEFT - 20, HEIGHT + 20)] + lip + [(RIGHT + 20, HEIGHT + 20)]
            shade = [(x, y - 7) for x, y in lip]
            out.append(f'<polygon points="{pts(shade + lip[::-1])}" fill="@canyonDeep" opacity="0.3"/>')
            out.append(f'<polygon points="{pts(plateau)}" fill="@canyonLit" stroke="@canyonDeep" stroke-width="1.4" stroke-linejoin="round"/>')
            out.append(f'<polygon points="{pts([(x, y + 1) for x, y in lip] + [(x, y + 9) for x, y in lip[::-1]])}" '
                       f'fill="@canyonMid" opacity="0.8"/>')
            for x, y in lip[::3]:
                out.append(f'<path d="M{num(x)},{num(y + 10)} l{num(rng.uniform(-3, 3))},{num(rng.uniform(6, 14))}" '
                           f'stroke="@canyonShade" stroke-width="1.1" fill="none"/>')
    return "".join(out)


# Where a chop tree's foot stands from the worker's feet: CHOP_REACH units
# out to his axe side, CHOP_BEHIND units up the field from them.
CHOP_REACH, CHOP_BEHIND = 25, 7
# How far off a chop tree's trunk the worker's feet stand, across, wherever
# he stands below it, so that its crown stays clear of his cap.
CROWN_CLEAR = 18


def tracks_off(data, paths, foot_paths, boxes, reach=150):
    """Where the worker's track to a chop spot heads down towards the
    picture's foot, a woodcutters' track runs on from the spot out of the
    picture, bending downhill, so that his way does not fade into the grass.
    Only where it stays clear of every box and road on its way out."""
    spots = [(x + FEET[0], y + FEET[1]) for x, y in data["chopSpots"]]
    out = []
    for s in spots:
        ends = [line for line, _ in foot_paths if math.dist(line[-1], s) < 3]
        if not ends:
            continue
        line = ends[0]
        back = next((q for q in reversed(line[:-1]) if math.dist(q, s) >= 20), line[0])
        dx, dy = s[0] - back[0], s[1] - back[1]
        length = math.hypot(dx, dy) or 1
        dx, dy = dx / length, dy / length
        if dy < 0.3:
            continue
        track, p, ok = [s], s, True
        while p[1] < HEIGHT + 12 and ok:
            # Turning a little further downhill with every step.
            dx, dy = dx * 0.93, dy + 0.07 * (1 - dy)
            n = math.hypot(dx, dy)
            dx, dy = dx / n, dy / n
            p = (p[0] + dx * 6, p[1] + dy * 6)
            track.append(p)
            ok = math.dist(p, s) < reach and not any(
                b[0] - 8 < p[0] < b[2] + 8 and b[1] - 8 < p[1] < b[3] + 8 for b in boxes)
            if math.dist(p, s) > 16:
                ok = ok and all(seg_dist(p, a, b) > w / 2 + 10 for road, w in paths for a, b in zip(road, road[1:]))
        if ok:
            out.append((track, 7))
    return out


def chop_tree_spot(field, feet, side, reach=CHOP_REACH, others=()):
    """The foot of the tree the worker chops at from `feet`, his axe on
    `side` (1 east, -1 west): where he reaches it, nudged out or back where
    a road or a box lies there, and out along his axe side where he would
    otherwise stand under its crown at one of his `others` places: seen
    from below, a crown just over his head reads as a hat."""
    for out in (reach, reach + 4, reach + 8, reach + 12, reach + 16):
        for behind in (CHOP_BEHIND, CHOP_BEHIND + 4, CHOP_BEHIND + 7, CHOP_BEHIND - 3):
            p = (feet[0] + side * out, feet[1] - behind)
            if field.free(p, 4) and field.free((p[0], p[1] - 24), 8) and crown_clear(p[0], p[1], others):
                return p
    for out in (reach, reach + 4, reach + 8):
        for behind in (CHOP_BEHIND, CHOP_BEHIND + 4, CHOP_BEHIND - 3):
            p = (feet[0] + side * out, feet[1] - behind)
            if field.free(p, 4) and field.free((p[0], p[1] - 24), 8):
                return p
    return feet[0] + side * reach, feet[1] - CHOP_BEHIND


def crown_clear(x, y, places):
    """Whether a tree standing at (x, y) keeps its crown off the worker's
    head wherever he stands below it at one of `places`."""
    return all(abs(o[0] - x) >= CROWN_CLEAR or not 0 < o[1] - y < 90 for o in places)


def errand_tree_spot(field, feet, side):
    """The foot of the tree beyond the stump where an errand turns back:
    out on `side` of `feet`, clear of the roads by a crown's width where
    there is room, so that no tree stands in a strip between two roads;
    None where there is none."""
    for clear in (14, 11, 8):
        for out in (33, 29, 37, 25, 40, 20):
            for behind in (7, 11, 3, 13, 0):
                p = (feet[0] + side * out, feet[1] - behind)
                if field.free(p, clear / 2) and field.free((p[0], p[1] - 24), clear):
                    return p
    return None


def stake(x, y, rng):
    """A sharpened stake driven into the ground, leaning a little."""
    lean = rng.uniform(-1.5, 1.5)
    h = rng.uniform(9, 12)
    return (f'<path d="M{num(x - 1.4)},{num(y)} L{num(x - 1.2 + lean)},{num(y - h)} L{num(x + lean)},{num(y - h - 3)} '
            f'L{num(x + 1.2 + lean)},{num(y - h)} L{num(x + 1.4)},{num(y)}Z" fill="@woodLit" {outline_attrs(0.8)}/>')


def stump(x, y, rng):
    """A chopping stump, its cut face pale with rings, an axe mark in it."""
    r = 6.5
    return (f'<path d="M{num(x - r)},{num(y - 5)} L{num(x - r)},{num(y)} Q{num(x)},{num(y + 3)} {num(x + r)},{num(y)} '
            f'L{num(x + r)},{num(y - 5)}Z" fill="@trunk" {outline_attrs(1.1)}/>'
            f'<ellipse cx="{num(x)}" cy="{num(y - 5)}" rx="{num(r)}" ry="2.8" fill="@dustLit" {outline_attrs(1)}/>'
            f'<ellipse cx="{num(x)}" cy="{num(y - 5)}" rx="{num(r * 0.55)}" ry="1.5" fill="none" stroke="@trunk" '
            f'stroke-width="0.6"/>'
            f'<line x1="{num(x - 2)}" y1="{num(y - 6.5)}" x2="{num(x + 2.5)}" y2="{num(y - 4)}" stroke="@trunkShade" '
            f'stroke-width="1.1"/>')


def chips(x, y, rng):
    """Wood chips strewn where an axe has been at work."""
    out = []
    for _ in range(9):
        cx, cy = x + rng.uniform(-13, 13), y + rng.uniform(-3, 7)
        a = rng.uniform(0, 180)
        out.append(f'<rect x="{num(cx - 1.6)}" y="{num(cy - 0.7)}" width="3.2" height="1.4" rx="0.5" '
                   f'fill="@{rng.choice(("dustLit", "woodLit", "dustMid"))}" stroke="@trunkShade" stroke-width="0.4" '
                   f'transform="rotate({num(a)} {num(cx)} {num(cy)})"/>')
    return "".join(out)


def grown(poly, k):
    """A closed line scaled by `k` about its middle."""
    cx, cy = sum(p[0] for p in poly) / len(poly), sum(p[1] for p in poly) / len(poly)
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in poly]


def lava_svg(shapes, rng):
    """Pools of fire: a glow cast on the ash round them, a soft crust of
    cooled grey rock that breaks up towards the melt, and the melt itself,
    dull red at its rim and bright in its heart, veined with glow and
    carrying a few plates of crust."""
    out = []
    for poly in shapes:
        d = smooth(poly)
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
        out.append(f'<path d="{smooth(grown(poly, 1.45))}" fill="@emberGlow" opacity="0.22" filter="url(#clearSoft)"/>')
        out.append(f'<path d="{smooth(grown(poly, 1.22))}" fill="@ashShade" opacity="0.9" filter="url(#roadSoft)"/>')
        out.append(f'<path d="{smooth(grown(poly, 1.1))}" fill="@roadAshEdge" filter="url(#roadSoft)"/>')
        # Flakes of cooler crust on the rim, greyer the farther out.
        for k in range(0, len(poly)):
            for _ in range(2):
                t = rng.uniform(1.0, 1.2)
                x, y = cx + (poly[k][0] - cx) * t + rng.uniform(-3, 3), cy + (poly[k][1] - cy) * t + rng.uniform(-2, 2)
                r = rng.uniform(1.5, 3.2)
                tone = "ashMid" if t > 1.1 else "ashShade"
                out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(r * 1.4)}" ry="{num(r)}" fill="@{tone}" '
                           f'stroke="@roadAshEdge" stroke-width="0.6"/>')
        out.append(f'<path d="{d}" fill="@goldDeep" filter="url(#roadSoft)"/>')
        out.append(f'<path d="{smooth(grown(poly, 0.72))}" fill="@leafAutumnMid" opacity="0.85" filter="url(#roadSoft)"/>')
        out.append(f'<path d="{smooth(grown(poly, 0.38))}" fill="@leafGoldLit" opacity="0.55" filter="url(#clearSoft)"/>')
        inside = water_mask([grown(poly, 0.85)])
        for _ in range(int((max(xs) - min(xs)) / 6)):
            x, y = cx + rng.uniform(-1, 1) * (max(xs) - cx) * 0.7, cy + rng.uniform(-1, 1) * (max(ys) - cy) * 0.6
            line = [(x, y)]
            for _ in range(rng.randint(2, 4)):
                x, y = x + rng.uniform(-8, 8), y + rng.uniform(-4, 4)
                if not inside((x, y)):
                    break
                line.append((x, y))
            if len(line) >= 2:
                d2 = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in line)
                out.append(f'<path d="{d2}" fill="none" stroke="@leafAutumnLit" stroke-width="1.6" stroke-linecap="round" '
                           f'opacity="0.8"/>')
        for _ in range(rng.randint(2, 4)):
            x, y = cx + rng.uniform(-0.5, 0.5) * (max(xs) - cx), cy + rng.uniform(-0.5, 0.5) * (max(ys) - cy)
            if not inside((x, y)):
                continue
            plate = ring(x, y, rng.uniform(3, 6), rng.uniform(2, 3.5), rng, n=6, wobble=0.3)
            out.append(f'<path d="{smooth(plate)}" fill="@ashShade" stroke="@emberGlow" stroke-width="0.9"/>')
    return "".join(out)


def ice_svg(shapes, rng):
    out = []
    for poly in shapes:
        d = smooth(poly)
        out.append(f'<path d="{d}" fill="@iceMid" stroke="@iceShade" stroke-width="2.4"/>')
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
        w = (max(xs) - min(xs)) * 0.3
        out.append(f'<path d="M{num(cx - w)},{num(cy - 4)} l{num(w * 0.5)},{num(-6)} M{num(cx + w * 0.1)},'
                   f'{num(cy + 6)} l{num(w * 0.7)},{num(-9)}" fill="none" stroke="@iceLit" stroke-width="2.2" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


def mushroom(x, y, rng):
    r = rng.uniform(2.5, 4)
    return (f'<rect x="{num(x - 0.9)}" y="{num(y - r - 1)}" width="1.8" height="{num(r + 1)}" fill="@dustLit" '
            f'{outline_attrs(0.5)}/><path d="M{num(x - r)},{num(y - r)} a{num(r)},{num(r * 0.75)} 0 0 1 '
            f'{num(2 * r)},0Z" fill="@flowerRed" {outline_attrs(0.7)}/>'
            f'<circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 1.35)}" r="0.7" fill="@flowerWhite"/>')
