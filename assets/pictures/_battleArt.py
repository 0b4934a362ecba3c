"""Pieces that the battlefield's pictures share: the two sides' colours and
devices, stone walls, turrets, crenels, flags, rubble and scaffolding.

Every function returns SVG for one piece standing at a point in stage units.
Light comes from the upper left; surfaces take two or three tones and a warm
dark outline. The blue kingdom flies swallow-tailed cloth with a golden tower
and builds round turrets under tall cones; the red king flies pointed cloth
with a white bar and a crown and builds square towers under low, wide roofs,
so the sides differ in shape as well as in colour.
"""

from __future__ import annotations

import math
import random

from svgart import num, outline_attrs, pts, smooth, svg

BLUE, RED = "blue", "red"
SIDES = (BLUE, RED)


def sheet(view, body: str, *, scale: int = 2, defs: str = "") -> str:
    """A picture's root around its cells, asking the baker for a palette of at
    most 256 colours: these pictures are drawn in flat tones and keep their
    looks in a quarter of the bytes."""
    return svg(view, body, scale=scale, defs=defs).replace("<svg ", '<svg data-colours="256" ', 1)


def ol(width: float) -> str:
    return outline_attrs(width)


def roof_tones(side: str):
    """Lit, middle and shaded tones of a side's roofs."""
    return ("@roofBlueLit", "@roofBlueMid", "@roofBlueShade") if side == BLUE else (
        "@roofRedLit", "@roofRedMid", "@roofRedShade")


def cloth_tones(side: str):
    """Lit, middle and shaded tones of a side's banners and bars."""
    return ("@bannerBlueLit", "@bannerBlue", "@bannerBlueShade") if side == BLUE else (
        "@bannerRedLit", "@bannerRed", "@bannerRedShade")


def g(body: str, x: float = 0, y: float = 0, s: float = 1, flip: bool = False,
      opacity: float = 1) -> str:
    sx = -s if flip else s
    extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(sx)} {num(s)})"{extra}>{body}</g>'


def poly(points, fill: str, extra: str = "") -> str:
    return f'<polygon points="{pts(points)}" fill="{fill}" {extra}/>'


def line(x0, y0, x1, y1, colour: str, width: float, cap: str = "round", opacity: float = 1) -> str:
    op = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return (f'<path d="M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}" stroke="{colour}" '
            f'stroke-width="{num(width)}" stroke-linecap="{cap}"{op}/>')


# --- Devices and cloth --------------------------------------------------------------

def device(side: str, cx: float, cy: float, s: float = 1) -> str:
    """The side's device, about 6 units high at s = 1: the blue kingdom's golden
    tower, the red king's crown."""
    if side == BLUE:
        p = [(-2.6, 3), (-2.6, -2.2), (-3.2, -2.2), (-3.2, -3.4), (-2, -3.4), (-2, -2.6), (-0.6, -2.6),
             (-0.6, -3.4), (0.6, -3.4), (0.6, -2.6), (2, -2.6), (2, -3.4), (3.2, -3.4), (3.2, -2.2),
             (2.6, -2.2), (2.6, 3)]
        door = '<path d="M-0.9,3 V1.2 a0.9,0.9 0 0 1 1.8,0 V3Z" fill="@goldDeep"/>'
    else:
        p = [(-3.2, 2.6), (-3.4, -2.4), (-1.7, -0.6), (0, -3.4), (1.7, -0.6), (3.4, -2.4), (3.2, 2.6)]
        door = '<rect x="-3.2" y="1.2" width="6.4" height="1.4" fill="@goldShade"/>'
    body = poly(p, "@gold", 'stroke="@outline" stroke-width="0.6" stroke-linejoin="round"') + door
    return g(body, cx, cy, s)


def pennant(side: str, x: float, y: float, s: float = 1, phase: float = 0.0) -> str:
    """A flag on a pole whose foot is at (x, y); the pole is 16 units at s = 1.
    Blue: a swallow-tailed pennant; red: a long triangle with a white bar."""
    lit, mid, shade = cloth_tones(side)
    pole = 16.0
    top = -pole + 1
    length = 15.0
    upper, lower = [], []
    for i in range(7):
        u = i / 6
        dy = 1.2 * u * math.sin(2 * math.pi * (u * 0.8 - phase))
        fx = 1 + u * length
        if side == BLUE:
            upper.append((fx, top + dy + u * 0.8))
            lower.append((fx, top + dy + 7.5 - u * 0.8))
        else:
            upper.append((fx, top + dy + u * 3.4))
            lower.append((fx, top + dy + 7.5 - u * 3.4))
    if side == BLUE:
        notch = (upper[-1][0] - 4.5, (upper[-1][1] + lower[-1][1]) / 2)
        shape = upper + [notch] + list(reversed(lower))
    else:
        tip = ((upper[-1][0] + lower[-1][0]) / 2 + 1, (upper[-1][1] + lower[-1][1]) / 2)
        shape = upper[:-1] + [tip] + list(reversed(lower[:-1]))
    band = [(px, py - 2.4) for px, py in lower[:-1]] + list(reversed(lower[:-1]))
    parts = [
        poly(shape, mid),
        f'<clipPath id="flag{side}{num(x)}{num(y)}{num(phase * 100)}">{poly(shape, mid)}</clipPath>',
        f'<g clip-path="url(#flag{side}{num(x)}{num(y)}{num(phase * 100)})">{poly(band, shade)}'
        f'{poly([(1, top), (length * 0.6, top + 0.5), (1, top + 2.2)], lit)}</g>',
        poly(shape, "none", ol(0.9)),
    ]
    mx, my = upper[2][0], (upper[2][1] + lower[2][1]) / 2
    if side == BLUE:
        parts.append(device(BLUE, mx, my, 0.62))
    else:
        parts.append(line(mx - 1.6, my - 1.6, mx + 2.2, my + 1.4, "@flowerWhite", 1.5))
    parts.append(line(0, 0, 0, -pole, "@outline", 2.2))
    parts.append(line(0, 0, 0, -pole, "@woodLit", 0.9))
    parts.append(f'<circle cx="0" cy="{num(-pole - 1)}" r="1.4" fill="@gold" {ol(0.6)}/>')
    return g("".join(parts), x, y, s)


def hanging_banner(side: str, cx: float, top: float, w: float, h: float) -> str:
    """A banner hung from a rod at (cx, top): blue ends in a swallow tail, red
    in a single point; each shows its side's device."""
    lit, mid, shade = cloth_tones(side)
    x0, x1 = cx - w / 2, cx + w / 2
    if side == BLUE:
        shape = [(x0, top), (x1, top), (x1, top + h), (cx, top + h - w * 0.42), (x0, top + h)]
    else:
        shape = [(x0, top), (x1, top), (x1, top + h - w * 0.5), (cx, top + h), (x0, top + h - w * 0.5)]
    uid = f"bn{side}{num(cx * 10)}{num(top * 10)}"
    parts = [
        poly(shape, mid, ol(0.9)),
        f'<clipPath id="{uid}">{poly(shape, mid)}</clipPath><g clip-path="url(#{uid})">',
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w * 0.28)}" height="{num(h)}" fill="{lit}" opacity="0.8"/>',
        f'<rect x="{num(x1 - w * 0.24)}" y="{num(top)}" width="{num(w * 0.24)}" height="{num(h)}" fill="{shade}"/>',
    ]
    if side == RED:
        parts.append(f'<rect x="{num(x0)}" y="{num(top + h * 0.62)}" width="{num(w)}" height="{num(h * 0.1)}" '
                     f'fill="@flowerWhite"/>')
    else:
        parts.append(f'<rect x="{num(x0)}" y="{num(top + 1.2)}" width="{num(w)}" height="0.9" fill="@gold"/>')
    parts.append("</g>")
    parts.append(poly(shape, "none", ol(0.9)))
    parts.append(device(side, cx, top + h * 0.36, w / 9.5))
    parts.append(line(x0 - 1.2, top, x1 + 1.2, top, "@outline", 2))
    parts.append(line(x0 - 0.8, top, x1 + 0.8, top, "@woodLit", 0.8))
    return "".join(parts)


# --- Stone -------------------------------------------------------------------------

def crenels(x0: float, x1: float, y: float, h: float, count: int, lw: float,
            fill: str = "@stoneMid") -> str:
    """Merlons standing on the line y between x0 and x1, each lit on its left."""
    w = (x1 - x0) / (count * 2 - 1)
    parts = []
    for i in range(count):
        cx = x0 + i * 2 * w
        parts.append(f'<rect x="{num(cx)}" y="{num(y - h)}" width="{num(w)}" height="{num(h + 0.5)}" '
                     f'fill="{fill}" {ol(lw)}/>')
        parts.append(f'<rect x="{num(cx + 0.5)}" y="{num(y - h + 0.5)}" width="{num(w * 0.35)}" '
                     f'height="{num(h - 0.5)}" fill="@stoneLit"/>')
    return "".join(parts)


def courses(x0: float, x1: float, y0: float, y1: float, rows: int, rng: random.Random,
            colour: str = "@stoneShade", width: float = 0.6) -> str:
    """Mortar lines of a flat wall: rows of stones with staggered joints."""
    parts = []
    step = (y1 - y0) / rows
    d = []
    for r in range(1, rows):
        yy = y0 + r * step
        d.append(f"M{num(x0 + 0.8)},{num(yy)} H{num(x1 - 0.8)}")
    for r in range(rows):
        xx = x0 + rng.uniform(2, 7)
        yy = y0 + r * step
        while xx < x1 - 2:
            d.append(f"M{num(xx)},{num(yy + 0.3)} V{num(yy + step - 0.3)}")
            xx += rng.uniform(6, 9.5)
    parts.append(f'<path d="{" ".join(d)}" stroke="{colour}" stroke-width="{num(width)}" fill="none"/>')
    # A few stones catch the light.
    for _ in range(max(1, int((x1 - x0) * rows / 40))):
        r = rng.randrange(rows)
        xx = rng.uniform(x0 + 1, x1 - 6)
        parts.append(f'<rect x="{num(xx)}" y="{num(y0 + r * step + 0.6)}" width="{num(rng.uniform(3, 5))}" '
                     f'height="{num(step - 1.2)}" fill="@stoneLit" opacity="0.7"/>')
    return "".join(parts)


def wall(x0: float, x1: float, top: float, base: float, rng: random.Random, lw: float,
         rows: int = 3, shade_right: float = 0.0) -> str:
    """A flat stretch of wall facing the viewer: lit along its top, darker at
    its foot, and darker still over `shade_right` units at its right end."""
    h = base - top
    parts = [
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="{num(h)}" fill="@stoneMid"/>',
        f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="{num(min(3.0, h * 0.2))}" fill="@stoneLit"/>',
        f'<rect x="{num(x0)}" y="{num(base - min(3.5, h * 0.22))}" width="{num(x1 - x0)}" '
        f'height="{num(min(3.5, h * 0.22))}" fill="@stoneShade"/>',
    ]
    if shade_right > 0:
        parts.append(f'<rect x="{num(x1 - shade_right)}" y="{num(top)}" width="{num(shade_right)}" '
                     f'height="{num(h)}" fill="@stoneShade" opacity="0.85"/>')
    parts.append(courses(x0, x1, top + min(3.0, h * 0.2), base, rows, rng))
    parts.append(f'<rect x="{num(x0)}" y="{num(top)}" width="{num(x1 - x0)}" height="{num(h)}" fill="none" {ol(lw)}/>')
    return "".join(parts)


def cylinder(cx: float, base: float, r: float, height: float, rng: random.Random, lw: float,
             ry: float = 0.36) -> str:
    """A round stone drum whose foot's middle is at (cx, base): lit on the left,
    shaded on the right, with curved courses."""
    top = base - height
    e = r * ry
    body = (f"M{num(cx - r)},{num(top)} V{num(base)} A{num(r)},{num(e)} 0 0 0 {num(cx + r)},{num(base)} "
            f"V{num(top)}Z")
    parts = [
        f'<path d="{body}" fill="@stoneMid"/>',
        f'<path d="M{num(cx - r)},{num(top)} V{num(base)} A{num(r)},{num(e)} 0 0 0 {num(cx - r * 0.3)},'
        f'{num(base + e * 0.95)} V{num(top)}Z" fill="@stoneLit"/>',
        f'<path d="M{num(cx + r * 0.42)},{num(top)} V{num(base + e * 0.9)} A{num(r)},{num(e)} 0 0 0 '
        f'{num(cx + r)},{num(base)} V{num(top)}Z" fill="@stoneShade"/>',
        f'<path d="M{num(cx + r * 0.78)},{num(top)} V{num(base + e * 0.6)} A{num(r)},{num(e)} 0 0 0 '
        f'{num(cx + r)},{num(base)} V{num(top)}Z" fill="@stoneDeep" opacity="0.5"/>',
    ]
    d = []
    step = 5.0
    k = 1
    while top + k * step < base - 1:
        yy = top + k * step
        d.append(f"M{num(cx - r + 0.6)},{num(yy)} A{num(r)},{num(e)} 0 0 0 {num(cx + r - 0.6)},{num(yy)}")
        # Joints on the row below the line, spread around the drum.
        off = rng.uniform(0, 0.5)
        for j in range(4):
            a = math.pi * (0.12 + (j + off) * 0.22)
            jx = cx - math.cos(a) * r * 0.98
            jy = yy + math.sin(a) * e
            if yy + step < base:
                d.append(f"M{num(jx)},{num(jy + 0.3)} V{num(jy + step - 0.4)}")
        k += 1
    parts.append(f'<path d="{" ".join(d)}" stroke="@stoneDeep" stroke-width="0.55" fill="none" opacity="0.6"/>')
    parts.append(f'<path d="{body}" fill="none" {ol(lw)}/>')
    return "".join(parts)


def slit(cx: float, cy: float, h: float = 5, lw: float = 0.7) -> str:
    return (f'<path d="M{num(cx - 0.9)},{num(cy + h / 2)} V{num(cy - h / 2 + 0.9)} a0.9,0.9 0 0 1 1.8,0 '
            f'V{num(cy + h / 2)}Z" fill="@windowDark" {ol(lw)}/>')


def window(cx: float, cy: float, w: float = 3.6, h: float = 5, glow: bool = True,
           lw: float = 0.8) -> str:
    fill = "@windowGlow" if glow else "@windowDark"
    return (f'<path d="M{num(cx - w / 2)},{num(cy + h / 2)} V{num(cy - h / 2 + w / 2)} a{num(w / 2)},{num(w / 2)} '
            f'0 0 1 {num(w)},0 V{num(cy + h / 2)}Z" fill="{fill}" {ol(lw)}/>')


def cone_roof(cx: float, eave_y: float, r: float, height: float, side: str, lw: float,
              ry: float = 0.36) -> str:
    """A round turret's cone, its eave an ellipse of radius r around (cx, eave_y)."""
    lit, mid, shade = roof_tones(side)
    tip = (cx, eave_y - height)
    e = r * ry
    outline = (f"M{num(cx - r)},{num(eave_y)} L{num(tip[0])},{num(tip[1])} L{num(cx + r)},{num(eave_y)} "
               f"A{num(r)},{num(e)} 0 0 1 {num(cx - r)},{num(eave_y)}Z")
    parts = [
        f'<path d="{outline}" fill="{mid}"/>',
        f'<path d="M{num(cx - r)},{num(eave_y)} L{num(tip[0])},{num(tip[1])} L{num(cx - r * 0.3)},'
        f'{num(eave_y + e * 0.95)} A{num(r)},{num(e)} 0 0 1 {num(cx - r)},{num(eave_y)}Z" fill="{lit}"/>',
        f'<path d="M{num(cx + r * 0.35)},{num(eave_y + e * 0.93)} L{num(tip[0])},{num(tip[1])} L{num(cx + r)},'
        f'{num(eave_y)} A{num(r)},{num(e)} 0 0 1 {num(cx + r * 0.35)},{num(eave_y + e * 0.93)}Z" fill="{shade}"/>',
    ]
    # Rows of slates: arcs that follow the eave, shrinking towards the tip.
    d = []
    for k in (0.3, 0.55, 0.78):
        rr = r * (1 - k)
        yy = eave_y - height * k
        d.append(f"M{num(cx - rr)},{num(yy)} A{num(rr)},{num(rr * ry)} 0 0 0 {num(cx + rr)},{num(yy)}")
    parts.append(f'<path d="{" ".join(d)}" stroke="{shade}" stroke-width="0.6" fill="none" opacity="0.8"/>')
    parts.append(f'<path d="M{num(cx - r)},{num(eave_y)} A{num(r)},{num(e)} 0 0 0 {num(cx + r)},{num(eave_y)}" '
                 f'stroke="{lit}" stroke-width="0.8" fill="none" opacity="0.7"/>')
    parts.append(f'<path d="{outline}" fill="none" {ol(lw)}/>')
    return "".join(parts)


def round_turret(cx: float, base: float, r: float, height: float, side: str, rng: random.Random,
                 lw: float, roof: float | None = None, window_at: float = 0.4) -> str:
    """A blue round turret: a drum, a ring of stone under its eave and a tall cone."""
    top = base - height
    parts = [cylinder(cx, base, r, height, rng, lw)]
    parts.append(slit(cx - r * 0.15, top + height * window_at, 5.5, lw * 0.6))
    # A corbelled ring under the roof.
    parts.append(f'<path d="M{num(cx - r - 1)},{num(top - 0.5)} V{num(top + 2.2)} A{num(r + 1)},{num((r + 1) * 0.36)} '
                 f'0 0 0 {num(cx + r + 1)},{num(top + 2.2)} V{num(top - 0.5)}Z" fill="@stoneLit" {ol(lw * 0.8)}/>')
    parts.append(cone_roof(cx, top, r + 2.2, roof if roof is not None else r * 2.3, side, lw))
    return "".join(parts)


def pyramid_roof(x0: float, x1: float, eave_y: float, depth: float, height: float, side: str,
                 lw: float, spike: bool = True) -> str:
    """A square tower's roof: the front face between x0 and x1 at eave_y, the
    ridge above the middle of a footprint `depth` deep; the left face lit, the
    right in shade. Low and wide, the red king's kind."""
    lit, mid, shade = roof_tones(side)
    cx = (x0 + x1) / 2
    apex = (cx, eave_y - depth * 0.5 - height)
    back_y = eave_y - depth
    left = [(x0, eave_y), (x0 + 1.5, back_y), apex]
    right = [(x1, eave_y), (x1 - 1.5, back_y), apex]
    front = [(x0, eave_y), apex, (x1, eave_y)]
    parts = [poly(left, lit, ol(lw)), poly(right, shade, ol(lw)), poly(front, mid, ol(lw))]
    # Tiles: lines from the eave towards the apex, and one course across.
    d = []
    for t in (0.25, 0.5, 0.75):
        fx = x0 + (x1 - x0) * t
        d.append(f"M{num(fx)},{num(eave_y - 0.5)} L{num(apex[0] + (fx - apex[0]) * 0.25)},"
                 f"{num(apex[1] + (eave_y - apex[1]) * 0.25)}")
    my = apex[1] + (eave_y - apex[1]) * 0.55
    mx0 = apex[0] + (x0 - apex[0]) * 0.55
    mx1 = apex[0] + (x1 - apex[0]) * 0.55
    d.append(f"M{num(mx0 + 0.5)},{num(my)} L{num(mx1 - 0.5)},{num(my)}")
    parts.append(f'<path d="{" ".join(d)}" stroke="{shade}" stroke-width="0.6" fill="none"/>')
    parts.append(line(x0 + 1, eave_y - 0.6, x1 - 1, eave_y - 0.6, lit, 0.8, opacity=0.7))
    if spike:  # an iron spike on the apex
        parts.append(line(apex[0], apex[1], apex[0], apex[1] - 5, "@outline", 1.8))
        parts.append(line(apex[0], apex[1], apex[0], apex[1] - 5, "@steelMid", 0.7))
    return "".join(parts)


def parapet(x0: float, x1: float, top: float, count: int, lw: float, *, overhang: float = 2.0,
            height: float = 4.2, drop: float = 2.6) -> str:
    """The red king's overhanging parapet on a wall whose top runs from x0 to
    x1 at `top`: a row of `count` corbels under a band of stone lit along its
    top edge."""
    bx0, bx1 = x0 - overhang, x1 + overhang
    parts = []
    for k in range(count):
        kx = bx0 + 1.2 + k * (bx1 - bx0 - 2.4) / (count - 1)
        parts.append(f'<path d="M{num(kx - 1.1)},{num(top - 0.5)} L{num(kx - 0.5)},{num(top + drop)} '
                     f'L{num(kx + 0.5)},{num(top + drop)} L{num(kx + 1.1)},{num(top - 0.5)}Z" fill="@stoneShade" '
                     f'{ol(lw * 0.45)}/>')
    parts.append(f'<rect x="{num(bx0)}" y="{num(top - height)}" width="{num(bx1 - bx0)}" height="{num(height)}" '
                 f'fill="@stoneMid" {ol(lw * 0.8)}/>')
    parts.append(f'<rect x="{num(bx0 + 0.5)}" y="{num(top - height + 0.5)}" width="{num(bx1 - bx0 - 1)}" '
                 f'height="1.1" fill="@stoneLit"/>')
    return "".join(parts)


def square_turret(cx: float, base: float, w: float, height: float, side: str, rng: random.Random,
                  lw: float, roof: float = 8.0, depth: float = 7.0) -> str:
    """A red square turret: a block of masonry with overhanging battlements and
    a low, wide pyramid roof."""
    x0, x1 = cx - w / 2, cx + w / 2
    top = base - height
    parts = [wall(x0, x1, top, base, rng, lw, rows=max(2, int(height / 6)), shade_right=w * 0.28)]
    parts.append(slit(cx - w * 0.12, top + height * 0.45, 5.5, lw * 0.6))
    parts.append(parapet(x0, x1, top, 4, lw, overhang=1.6, height=3.5, drop=2.2))
    bx0, bx1 = x0 - 1.6, x1 + 1.6
    parts.append(pyramid_roof(bx0 - 0.6, bx1 + 0.6, top - 3.2, depth, roof, side, lw))
    return "".join(parts)


# --- Ground things --------------------------------------------------------------------

def stone(cx: float, cy: float, r: float, rng: random.Random, lw: float = 0.7) -> str:
    """A loose stone or a fallen block, lit on its upper left."""
    p = []
    n = 6
    turn = rng.uniform(0, math.pi)
    for i in range(n):
        a = turn + 2 * math.pi * i / n
        k = rng.uniform(0.8, 1.1)
        p.append((cx + math.cos(a) * r * k * 1.2, cy + math.sin(a) * r * k * 0.8))
    return (f'<path d="{smooth(p, tension=0.6)}" fill="@stoneMid" {ol(lw)}/>'
            f'<ellipse cx="{num(cx - r * 0.35)}" cy="{num(cy - r * 0.3)}" rx="{num(r * 0.55)}" '
            f'ry="{num(r * 0.32)}" fill="@stoneLit"/>')


def block(x: float, y: float, w: float, h: float, lw: float = 0.7) -> str:
    """A dressed block lying on the ground, its front face's top-left at (x, y)."""
    d = h * 0.5
    return (poly([(x, y), (x + w, y), (x + w + d * 0.4, y - d), (x + d * 0.4, y - d)], "@stoneLit", ol(lw))
            + poly([(x + w, y), (x + w + d * 0.4, y - d), (x + w + d * 0.4, y + h - d), (x + w, y + h)],
                   "@stoneShade", ol(lw))
            + f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="@stoneMid" {ol(lw)}/>')


def beam(x0, y0, x1, y1, width: float, colour: str = "@woodMid", lit: str = "@woodLit") -> str:
    """A round pole or plank seen from the side: outlined, with a lit edge."""
    return (line(x0, y0, x1, y1, "@outline", width + 1.6)
            + line(x0, y0, x1, y1, colour, width)
            + line(x0 - 0.3, y0 - 0.3, x1 - 0.3, y1 - 0.3, lit, max(0.5, width * 0.35), opacity=0.9))
