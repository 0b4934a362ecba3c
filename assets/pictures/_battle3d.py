"""A tiny model of things built of beams, boxes and wheels, posed in three
dimensions and written out as outlined, shaded SVG shapes sorted by depth.

The camera looks north from the south, from above at three quarters, with the
light from the upper left; x runs east, y north and z up, in stage units. A
model is made facing east (+x) and turned to any facing when it is drawn, so
one model serves all eight facings.

Each solid draws its own silhouette in the warm outline first and its faces
over it, in three tones chosen by how squarely each face meets the light;
solids are painted from the farthest to the nearest.
"""

from __future__ import annotations

import math

from svgart import Shadows, num, pts

ELEVATION = math.radians(30)  # a circle on the ground looks half as high as wide
SIN_E, COS_E = math.sin(ELEVATION), math.cos(ELEVATION)
_l = (-0.62, -0.38, 0.7)
_ln = math.sqrt(sum(c * c for c in _l))
LIGHT = tuple(c / _ln for c in _l)  # towards the light: from the west, the front and above
TO_CAMERA = (0.0, -COS_E, SIN_E)
# Shadows fall almost straight down, a little to the lower right, so that a
# tall arm does not streak across the field.
SHADOW_FALL = (0.22, -0.1)

WOOD = ("@woodLit", "@woodMid", "@woodShade")
DARK_WOOD = ("@woodMid", "@woodShade", "@trunkShade")
IRON = ("@steelLit", "@steelMid", "@steelShade")
DARK_IRON = ("@steelMid", "@steelShade", "@outlineSoft")
STONE = ("@stoneLit", "@stoneMid", "@stoneShade")
ROPE = ("@rope", "@fieldGoldShade", "@woodMid")


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    n = math.sqrt(dot(a, a))
    return mul(a, 1 / n) if n > 1e-9 else (0.0, 0.0, 0.0)


def project(p):
    """Screen position (x right, y down) of a world point; the origin on the
    ground stays at (0, 0)."""
    return (p[0], -(p[1] * SIN_E + p[2] * COS_E))


def depth(p):
    """Larger is farther from the camera."""
    return p[1] * COS_E - p[2] * SIN_E


class Solid:
    """A convex solid: its corners, its faces as lists of corner indices in
    counter-clockwise order seen from outside, and its tones."""

    def __init__(self, corners, faces, tones, outline: float = 0.9, edges: bool = False):
        self.corners = corners
        self.faces = faces
        self.tones = tones
        self.outline = outline
        self.edges = edges

    def centre(self):
        n = len(self.corners)
        return mul(tuple(sum(c[i] for c in self.corners) for i in range(3)), 1 / n)

    def turned(self, turn):
        return Solid([turn(c) for c in self.corners], self.faces, self.tones, self.outline, self.edges)

    def svg(self) -> str:
        lit, mid, shade = self.tones
        shown = []
        for face in self.faces:
            a, b, c = (self.corners[i] for i in face[:3])
            normal = unit(cross(sub(b, a), sub(c, a)))
            if dot(normal, TO_CAMERA) <= 1e-6:
                continue
            light = dot(normal, LIGHT)
            tone = lit if light > 0.55 else mid if light > 0.05 else shade
            shown.append((face, tone))
        if not shown:
            return ""
        polys = [pts(project(self.corners[i]) for i in face) for face, _ in shown]
        ow = num(self.outline * 2)
        back = "".join(f'<polygon points="{p}"/>' for p in polys)
        front = "".join(
            f'<polygon points="{p}" fill="{tone}" stroke="{tone}" stroke-width="0.3"/>'
            for p, (_, tone) in zip(polys, shown)
        )
        out = (f'<g fill="@outline" stroke="@outline" stroke-width="{ow}" stroke-linejoin="round">{back}</g>'
               f'<g stroke-linejoin="round">{front}</g>')
        if self.edges and len(shown) > 1:
            out += (f'<g fill="none" stroke="@outlineSoft" stroke-width="{num(self.outline * 0.45)}" '
                    f'stroke-linejoin="round" opacity="0.7">'
                    + "".join(f'<polygon points="{p}"/>' for p in polys) + "</g>")
        return out


def box(centre, axes, half, tones, outline: float = 0.9) -> Solid:
    """A box around `centre` with three perpendicular unit `axes` and half sizes."""
    u, v, w = (mul(a, h) for a, h in zip(axes, half))
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                corners.append(add(centre, add(mul(u, sx), add(mul(v, sy), mul(w, sz)))))
    # Corner index = 4 * (sx > 0) + 2 * (sy > 0) + (sz > 0).
    faces = [[0, 1, 3, 2], [4, 6, 7, 5], [0, 4, 5, 1], [2, 3, 7, 6], [0, 2, 6, 4], [1, 5, 7, 3]]
    # Make every face wind counter-clockwise seen from outside, whatever the axes' handedness.
    if dot(cross(u, v), w) < 0:
        faces = [list(reversed(f)) for f in faces]
    return Solid(corners, faces, tones, outline)


def beam(a, b, width: float, tones=WOOD, height: float | None = None, up=(0.0, 0.0, 1.0),
         outline: float = 0.8) -> Solid:
    """A squared timber from a to b, `width` across and `height` deep."""
    along = sub(b, a)
    length = math.sqrt(dot(along, along))
    d = unit(along)
    side = cross(d, up)
    if dot(side, side) < 1e-6:
        side = cross(d, (1.0, 0.0, 0.0))
    side = unit(side)
    normal = unit(cross(side, d))
    return box(mul(add(a, b), 0.5), (d, side, normal), (length / 2, width / 2, (height or width) / 2), tones,
               outline)


def wheel(centre, axis, radius: float, thickness: float, tones=DARK_WOOD, sides: int = 12,
          outline: float = 0.8) -> Solid:
    """A solid wheel: a many-sided disc turning about `axis`."""
    axis = unit(axis)
    ref = (0.0, 0.0, 1.0) if abs(axis[2]) < 0.9 else (1.0, 0.0, 0.0)
    e1 = unit(cross(axis, ref))
    e2 = cross(axis, e1)
    half = mul(axis, thickness / 2)
    ring = [add(mul(e1, math.cos(2 * math.pi * i / sides) * radius), mul(e2, math.sin(2 * math.pi * i / sides) * radius))
            for i in range(sides)]
    corners = [add(add(centre, half), p) for p in ring] + [sub(add(centre, p), half) for p in ring]
    faces = [list(range(sides)), list(range(2 * sides - 1, sides - 1, -1))]
    for i in range(sides):
        j = (i + 1) % sides
        faces.append([i + sides, j + sides, j, i])
    # Orient by the first cap's normal against the axis.
    a, b, c = (corners[i] for i in faces[0][:3])
    if dot(cross(sub(b, a), sub(c, a)), axis) < 0:
        faces = [list(reversed(f)) for f in faces]
    return Solid(corners, faces, tones, outline)


class Drawn:
    """Something that is not a solid (a rope, a ball) with a depth to sort by."""

    def __init__(self, where, draw):
        self.where = where
        self.draw = draw  # turn -> svg

    def centre(self):
        return self.where


class Model:
    """Solids and drawn things in the model's own frame (facing east), drawn
    turned to a facing in degrees counter-clockwise from east."""

    def __init__(self):
        self.parts: list[Solid | Drawn] = []

    def add(self, part) -> None:
        self.parts.append(part)

    def svg(self, facing: float, shadows: Shadows | None = None) -> str:
        a = math.radians(facing)
        ca, sa = math.cos(a), math.sin(a)

        def turn(p):
            return (p[0] * ca - p[1] * sa, p[0] * sa + p[1] * ca, p[2])

        placed = []
        for part in self.parts:
            if isinstance(part, Solid):
                solid = part.turned(turn)
                placed.append((depth(solid.centre()), solid.svg()))
                if shadows is not None:
                    shadows.path(_shadow_path(solid.corners))
            else:
                placed.append((depth(turn(part.centre())), part.draw(turn)))
        placed.sort(key=lambda item: -item[0])
        return "".join(s for _, s in placed)


def _shadow_path(corners) -> str:
    """The outline of a solid's shadow on the ground, cast away from the light."""
    flat = []
    for x, y, z in corners:
        flat.append(project((x + SHADOW_FALL[0] * max(z, 0.0), y + SHADOW_FALL[1] * max(z, 0.0), 0.0)))
    hull = _hull(flat)
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in hull) + "Z"


def _hull(points):
    points = sorted(set((round(x, 2), round(y, 2)) for x, y in points))
    if len(points) < 3:
        return points

    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and turn(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and turn(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def rope(points, width: float = 0.9, colour: str = "@rope"):
    """A rope through model points, sorted at its middle."""
    mid = points[len(points) // 2]

    def draw(turn):
        screen = [project(turn(p)) for p in points]
        d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in screen)
        return (f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(width + 1.1)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')

    return Drawn(mid, draw)


def ball(centre, radius: float, body_svg):
    """A round thing drawn by `body_svg(x, y, r)` at the projected centre."""

    def draw(turn):
        x, y = project(turn(centre))
        return body_svg(x, y, radius)

    return Drawn(centre, draw)


def screen_point(p, facing: float):
    a = math.radians(facing)
    return project((p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a), p[2]))
