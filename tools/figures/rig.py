"""A small world in three dimensions for the battle's figures, seen from above at
three quarters and written out as outlined storybook shapes sorted by depth.

World axes: x east, y north, z up. The camera looks down from the south at
ELEVATION: a height shows COS_E of itself on the screen, a step north SIN_E of
itself, and the screen's y grows downwards. Light comes from the upper left of
the screen. Every shape is drawn in its darkest tone with a warm outline, then
lit: the middle tone is the shape moved towards the light and cut to the
shape, the highlight the shape moved further. Colours are palette names.
"""

from __future__ import annotations

import itertools
import math



def num(v: float) -> str:
    """A coordinate to a tenth of a unit: a fifth of a pixel at the sheets' scale."""
    text = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text

ELEVATION = math.radians(34)
COS_E = math.cos(ELEVATION)
SIN_E = math.sin(ELEVATION)
TO_CAMERA = (0.0, -COS_E, SIN_E)


# --- Vectors -------------------------------------------------------------------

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


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 0.0, 1.0)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def rotate(v, axis, angle):
    """v turned about the unit vector `axis` by `angle` (right-handed)."""
    c, s = math.cos(angle), math.sin(angle)
    k = axis
    kv = cross(k, v)
    kd = dot(k, v) * (1 - c)
    return (v[0] * c + kv[0] * s + k[0] * kd, v[1] * c + kv[1] * s + k[1] * kd,
            v[2] * c + kv[2] * s + k[2] * kd)


LIGHT = unit((-0.55, -0.3, 0.78))


class Frame:
    """A place and three axes in the world: x to the right, y forward, z up."""

    def __init__(self, origin, x=(1.0, 0.0, 0.0), y=(0.0, 1.0, 0.0), z=(0.0, 0.0, 1.0)):
        self.o, self.x, self.y, self.z = origin, x, y, z

    def point(self, p):
        return add(self.o, self.vec(p))

    def vec(self, v):
        return (self.x[0] * v[0] + self.y[0] * v[1] + self.z[0] * v[2],
                self.x[1] * v[0] + self.y[1] * v[1] + self.z[1] * v[2],
                self.x[2] * v[0] + self.y[2] * v[1] + self.z[2] * v[2])

    def local(self, p):
        """A world point in this frame's terms."""
        d = sub(p, self.o)
        return (dot(d, self.x), dot(d, self.y), dot(d, self.z))

    def moved(self, p) -> "Frame":
        return Frame(self.point(p), self.x, self.y, self.z)

    def turned(self, axis: str, angle: float) -> "Frame":
        """Turned about one of its own axes: 'z' turns to the left, 'x' leans forward
        (its up towards its forward), 'y' rolls to the right."""
        if angle == 0:
            return self
        k = {"x": self.x, "y": self.y, "z": self.z}[axis]
        if axis == "x":
            angle = -angle
        return Frame(self.o, rotate(self.x, k, angle), rotate(self.y, k, angle),
                     rotate(self.z, k, angle))


def facing_frame(direction: tuple[float, float]) -> Frame:
    """The figure's frame on the ground for a screen direction (x right, y down):
    turned so that its forward axis, seen through the camera, points that way."""
    sx, sy = direction
    f = unit((sx, -sy / SIN_E, 0.0))
    r = (f[1], -f[0], 0.0)
    return Frame((0.0, 0.0, 0.0), r, f, (0.0, 0.0, 1.0))


def screen(p) -> tuple[float, float]:
    return (p[0], -(p[2] * COS_E + p[1] * SIN_E))


def depth(p) -> float:
    """Nearness to the camera: the larger, the later drawn."""
    return -p[1] * COS_E + p[2] * SIN_E


def screen_vec(v) -> tuple[float, float]:
    return (v[0], -(v[2] * COS_E + v[1] * SIN_E))


def facing_camera(n) -> float:
    return dot(n, TO_CAMERA)


# The light's direction on the screen (towards the upper left).
_lx, _ly = screen_vec(LIGHT)
_ln = math.hypot(_lx, _ly)
LIGHT_2D = (_lx / _ln, _ly / _ln)


# --- Drawing -------------------------------------------------------------------

OUTLINE = 0.9  # width of the warm outline outside every shape, in stage units at scale 1
_ids = itertools.count(1)


def fresh_id(prefix: str) -> str:
    return f"{prefix}{next(_ids)}"


def poly_d(points, closed=True) -> str:
    if not points:
        return ""
    out = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return out + ("Z" if closed else "")


def convex_hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) <= 2:
        return pts

    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and turn(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and turn(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def ellipse_of(centre, axes):
    """The outline of a solid ellipsoid on the screen: centre (x, y), radii and the
    angle of the first radius in degrees. `axes` are its three half-axes."""
    a = [screen_vec(v) for v in axes]
    m00 = sum(v[0] * v[0] for v in a)
    m01 = sum(v[0] * v[1] for v in a)
    m11 = sum(v[1] * v[1] for v in a)
    tr, det = m00 + m11, m00 * m11 - m01 * m01
    disc = math.sqrt(max(0.0, tr * tr / 4 - det))
    l1, l2 = tr / 2 + disc, max(1e-9, tr / 2 - disc)
    angle = math.degrees(math.atan2(l1 - m00, m01)) if abs(m01) > 1e-9 else (0.0 if m00 >= m11 else 90.0)
    return screen(centre), math.sqrt(l1), math.sqrt(l2), angle


def ellipse_points(centre2, rx, ry, angle_deg, count=28):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((centre2[0] + x * ca - y * sa, centre2[1] + x * sa + y * ca))
    return out


class Cell:
    """The shapes of one picture, gathered with their depths and written out far to near."""

    def __init__(self):
        self.items: list[tuple[float, int, str]] = []
        self.shadow: list[str] = []
        self._order = itertools.count()

    def add(self, d: float, svg: str) -> None:
        self.items.append((d, next(self._order), svg))

    def svg(self) -> str:
        return "".join(s for _, _, s in sorted(self.items))


def circle_pts(c2, r, count=None):
    count = count or max(12, min(40, int(r * 3.2)))
    return [(c2[0] + r * math.cos(2 * math.pi * k / count), c2[1] + r * math.sin(2 * math.pi * k / count))
            for k in range(count)]


def circle_el(c2, r):
    return circle_pts(c2, r)


def ellipse_el(c2, rx, ry, angle):
    return ellipse_points(c2, rx, ry, angle, count=max(14, min(40, int(max(rx, ry) * 3.2))))


def path_el(points):
    return list(points)


def _area(points) -> float:
    return sum(points[i - 1][0] * p[1] - p[0] * points[i - 1][1] for i, p in enumerate(points)) / 2


def clip_convex(subject, window):
    """The part of a polygon inside a convex polygon (Sutherland and Hodgman)."""
    sign = 1 if _area(window) > 0 else -1
    out = list(subject)
    for i in range(len(window)):
        a, b = window[i - 1], window[i]
        src, out = out, []
        if not src:
            break

        def inside(p):
            return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

        for k in range(len(src)):
            p, q = src[k - 1], src[k]
            pin, qin = inside(p), inside(q)
            if qin != pin:
                dx, dy = q[0] - p[0], q[1] - p[1]
                ex, ey = b[0] - a[0], b[1] - a[1]
                den = dx * ey - dy * ex
                if abs(den) > 1e-12:
                    t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / den
                    out.append((p[0] + dx * t, p[1] + dy * t))
            if qin:
                out.append(q)
    return out


def _moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def toned(shape, tones, *, ol: float = OUTLINE, size: float = 4.0, shine: float = 1.0,
          outline: str = "@outline", convex: bool = True) -> str:
    """A closed shape (a polygon on the screen) in two or three tones under a warm
    outline: its darkest tone, then the part that the shape moved towards the
    light still covers in the middle tone, and the part that a further move
    covers in the light one. `size` is about its width."""
    lit, mid, shade = tones
    lx, ly = LIGHT_2D
    s1 = size * 0.17
    s2 = size * 0.62 * shine
    d = poly_d(shape)
    parts = [f'<path d="{d}" fill="{shade}" stroke="{outline}" stroke-width="{num(2 * ol)}" '
             'stroke-linejoin="round" paint-order="stroke"/>']
    if convex:
        m = clip_convex(_moved(shape, lx * s1, ly * s1), shape)
        if len(m) > 2:
            parts.append(f'<path d="{poly_d(m)}" fill="{mid}"/>')
        if lit and shine > 0:
            h = clip_convex(_moved(shape, lx * s2, ly * s2), shape)
            if len(h) > 2:
                parts.append(f'<path d="{poly_d(h)}" fill="{lit}"/>')
    else:
        cid = fresh_id("t")
        parts.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath><g clip-path="url(#{cid})">'
                     f'<path d="{d}" fill="{mid}" transform="translate({num(lx * s1)} {num(ly * s1)})"/>')
        if lit and shine > 0:
            parts.append(f'<path d="{d}" fill="{lit}" transform="translate({num(lx * s2)} {num(ly * s2)})"/>')
        parts.append("</g>")
    return "".join(parts)


def _lens(rx, ry, ux, uy):
    """In an ellipse's own frame: the part of it that a copy moved by (ux, uy) still
    covers, as path data of two elliptic arcs, or "" when the copy misses it."""
    cx, cy = ux / rx, uy / ry  # the move, where the ellipse is a unit circle
    d = math.hypot(cx, cy)
    if d >= 2 or d < 1e-9:
        return ""
    h = math.sqrt(1 - (d / 2) ** 2)
    nx, ny = -cy / d, cx / d
    p1 = (cx / 2 + nx * h, cy / 2 + ny * h)
    p2 = (cx / 2 - nx * h, cy / 2 - ny * h)
    # Along the circle through the side that faces the move: clockwise on the
    # screen when the move lies to the right of p1 -> p2.
    cw = (p2[0] - p1[0]) * cy - (p2[1] - p1[1]) * cx < 0
    a, b = (p1[0] * rx, p1[1] * ry), (p2[0] * rx, p2[1] * ry)
    f1 = 1 if cw else 0
    return (f"M{num(a[0])},{num(a[1])} A{num(rx)},{num(ry)} 0 0 {f1} {num(b[0])},{num(b[1])} "
            f"A{num(rx)},{num(ry)} 0 0 {f1} {num(a[0])},{num(a[1])}Z")


def toned_ellipse(c2, rx, ry, angle, tones, *, ol: float = OUTLINE, size: float | None = None,
                  shine: float = 1.0) -> str:
    """An ellipse on the screen (a ball, a boot, a head) toned like `toned`."""
    lit, mid, shade = tones
    size = size if size is not None else 2 * min(rx, ry)
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    lx, ly = LIGHT_2D
    frame = f'transform="translate({num(c2[0])} {num(c2[1])}) rotate({num(angle)})"'
    parts = [f'<ellipse rx="{num(rx)}" ry="{num(ry)}" {frame} fill="{shade}" stroke="@outline" '
             f'stroke-width="{num(2 * ol)}" paint-order="stroke"/>']
    for k, colour in ((0.17, mid), (0.62 * shine, lit)):
        if not colour or k <= 0:
            continue
        tx, ty = lx * size * k, ly * size * k
        lens = _lens(rx, ry, tx * ca + ty * sa, -tx * sa + ty * ca)
        if lens:
            parts.append(f'<path d="{lens}" {frame} fill="{colour}"/>')
    return "".join(parts)


def toned_circle(c2, r, tones, **kw) -> str:
    return toned_ellipse(c2, r, r, 0.0, tones, **kw)


def flat(shape, fill: str, *, ol: float = OUTLINE, outline: str = "@outline") -> str:
    """A shape in one tone under the outline."""
    return (f'<path d="{poly_d(shape)}" fill="{fill}" stroke="{outline}" stroke-width="{num(2 * ol)}" '
            'stroke-linejoin="round" paint-order="stroke"/>')


# --- Solids --------------------------------------------------------------------

def ball(cell: Cell, c, r, tones, *, bias=0.0, shine=1.0, extra: str = "") -> None:
    cell.add(depth(c) + bias, toned(circle_pts(screen(c), r), tones, size=2 * r, shine=shine) + extra)


def ellipsoid(cell: Cell, c, axes, tones, *, bias=0.0, shine=1.0) -> None:
    c2, rx, ry, ang = ellipse_of(c, axes)
    cell.add(depth(c) + bias, toned(ellipse_el(c2, rx, ry, ang), tones, size=2 * ry, shine=shine))


def hull_svg(points3, tones, *, size=None, shine=1.0) -> tuple[str, list]:
    pts = convex_hull([screen(p) for p in points3])
    if size is None:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        size = min(max(xs) - min(xs), max(ys) - min(ys))
    return toned(pts, tones, size=size, shine=shine), pts


def hull(cell: Cell, points3, tones, *, bias=0.0, shine=1.0, size=None, at=None) -> None:
    svg, _ = hull_svg(points3, tones, size=size, shine=shine)
    d = depth(at) if at is not None else sum(depth(p) for p in points3) / len(points3)
    cell.add(d + bias, svg)


def ring(frame: Frame, z: float, rx: float, ry: float, count=16, y0=0.0):
    return [frame.point((rx * math.cos(2 * math.pi * i / count), y0 + ry * math.sin(2 * math.pi * i / count), z))
            for i in range(count)]


def limb_svg(points3, width, tones, *, ol=OUTLINE) -> str:
    """A round-ended tube through the points, lit along its upper left."""
    lit, mid, shade = tones
    d = poly_d([screen(p) for p in points3], closed=False)
    lx, ly = LIGHT_2D
    o1 = width * 0.16
    o2 = width * 0.26
    common = f'd="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    out = (f'<path {common} stroke="@outline" stroke-width="{num(width + 2 * ol)}"/>'
           f'<path {common} stroke="{shade}" stroke-width="{num(width)}"/>'
           f'<path {common} stroke="{mid}" stroke-width="{num(width * 0.62)}" '
           f'transform="translate({num(lx * o1)} {num(ly * o1)})"/>')
    if lit:
        out += (f'<path {common} stroke="{lit}" stroke-width="{num(width * 0.22)}" '
                f'transform="translate({num(lx * o2)} {num(ly * o2)})"/>')
    return out


def limb(cell: Cell, points3, width, tones, *, bias=0.0) -> None:
    d = sum(depth(p) for p in points3) / len(points3)
    cell.add(d + bias, limb_svg(points3, width, tones))


def stick_svg(points3, width, fill, *, ol=OUTLINE * 0.85, glint: str | None = None) -> str:
    """A thin rod (a handle, a bow, a string): one tone, outlined."""
    d = poly_d([screen(p) for p in points3], closed=False)
    common = f'd="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    out = ""
    if ol > 0:
        out += f'<path {common} stroke="@outline" stroke-width="{num(width + 2 * ol)}"/>'
    out += f'<path {common} stroke="{fill}" stroke-width="{num(width)}"/>'
    if glint:
        lx, ly = LIGHT_2D
        o = width * 0.22
        out += (f'<path {common} stroke="{glint}" stroke-width="{num(width * 0.35)}" '
                f'transform="translate({num(lx * o)} {num(ly * o)})"/>')
    return out


def plate_points(frame: Frame, outline2d, offset=0.0):
    """A flat shape drawn in a frame's x-z plane (y is its normal)."""
    return [frame.point((x, offset, z)) for x, z in outline2d]


def tone_for(normal, tones):
    """The tone of a flat face by how it meets the light."""
    lit, mid, shade = tones
    k = dot(normal, LIGHT)
    return lit if k > 0.55 else mid if k > 0.05 else shade


# --- Marks on a sphere ----------------------------------------------------------

def _basis(a):
    helper = (0.0, 0.0, 1.0) if abs(a[2]) < 0.9 else (1.0, 0.0, 0.0)
    u = unit(cross(a, helper))
    w = cross(a, u)
    return u, w


def cap_region(c, radius, axis, alpha, count=40):
    """The part of a sphere's surface within `alpha` of `axis` that faces the camera,
    as a polygon on the screen, or None when it is all behind."""
    a = unit(axis)
    u, w = _basis(a)
    ca, sa = math.cos(alpha), math.sin(alpha)
    rim = []
    for i in range(count):
        t = 2 * math.pi * i / count
        d = add(mul(a, ca), add(mul(u, sa * math.cos(t)), mul(w, sa * math.sin(t))))
        rim.append(d)
    front = [dot(d, TO_CAMERA) for d in rim]
    if all(f > 0 for f in front):
        return [screen(add(c, mul(d, radius))) for d in rim]
    if not any(f > 0 for f in front):
        return None
    # The rim's front arc runs between two crossings of the silhouette; the
    # silhouette's arc inside the cap closes it.
    start = next(i for i in range(count) if front[i] > 0 and front[i - 1] <= 0)
    arc = []
    i = start
    prev = (start - 1) % count
    t0 = front[prev] / (front[prev] - front[start])
    enter = unit(lerp(rim[prev], rim[start], t0))
    while front[i % count] > 0:
        arc.append(rim[i % count])
        i += 1
    last = (i - 1) % count
    t1 = front[last] / (front[last] - front[i % count])
    leave = unit(lerp(rim[last], rim[i % count], t1))
    # Walk the silhouette from `leave` back to `enter` on the side within the cap.
    p = (1.0, 0.0, 0.0)
    q = unit(cross(TO_CAMERA, p))

    def angle_of(d):
        return math.atan2(dot(d, q), dot(d, p))

    a0, a1 = angle_of(leave), angle_of(enter)
    span = (a1 - a0) % (2 * math.pi)
    mid = a0 + span / 2
    if dot(add(mul(p, math.cos(mid)), mul(q, math.sin(mid))), a) < ca:
        span -= 2 * math.pi
    sil = []
    steps = max(2, int(abs(span) / (2 * math.pi) * count))
    for k in range(steps + 1):
        ang = a0 + span * k / steps
        sil.append(add(mul(p, math.cos(ang)), mul(q, math.sin(ang))))
    pts = [enter] + arc + [leave] + sil[1:-1]
    return [screen(add(c, mul(d, radius))) for d in pts]


def disk_points(p, t1, t2, w, h, count=14):
    """A small flat oval around p in the plane of t1 and t2, on the screen."""
    c2 = screen(p)
    a, b = screen_vec(mul(t1, w)), screen_vec(mul(t2, h))
    return [(c2[0] + a[0] * math.cos(t) + b[0] * math.sin(t), c2[1] + a[1] * math.cos(t) + b[1] * math.sin(t))
            for t in (2 * math.pi * i / count for i in range(count))]


def dot_mark(c, radius, direction, up, w, h, fill, *, min_facing=0.12, opacity=1.0) -> str:
    """A small oval mark lying on a sphere (an eye, a cheek), squeezed as it turns
    away; `up` is the head's up, which the mark's height follows."""
    d = unit(direction)
    if facing_camera(d) < min_facing:
        return ""
    t1 = unit(cross(up, d))
    t2 = cross(d, t1)
    pts = disk_points(add(c, mul(d, radius)), t1, t2, w, h)
    extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<path d="{poly_d(pts)}" fill="{fill}"{extra}/>'


def tapered_points(points3, widths):
    """The outline, on the screen, of a band along the points whose width changes
    from point to point (a plume, a feather, a blade)."""
    pts = [screen(p) for p in points3]
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(0, i - 1)]
        b = pts[min(len(pts) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]
