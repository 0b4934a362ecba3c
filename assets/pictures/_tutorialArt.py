"""Things the tutorial's paintings show, drawn small and clear: castles, towers,
figures, bars, logs, the trebuchet and the battle's own buttons. Each function
returns SVG for one thing standing at a point, at a scale `s` (1 is the size at
which the pages show it most often). Light comes from the upper left; every
surface has two or three tones and a warm dark outline.

Colours are palette names, except the red kingdom's, which stand in RED below.
"""

from __future__ import annotations

import math
import os
import random

from svgart import num, outline_attrs, pts, smooth

# The red kingdom's colours.
RED = {
    "roofLit": "#e27a62",
    "roofMid": "#b9453a",
    "roofShade": "#86302a",
    "bannerLit": "#ee7a63",
    "banner": "#c73a2e",
    "bannerShade": "#8f2722",
}
# Skin, steel and the bars' colours.
SKIN = ("#f6d2ad", "#e3ac82")
STEEL = ("#e6eaf0", "#aab3c2", "#737c90")
HEALTH = ("#a6e07a", "#5fae45", "#2f6a2c")
TROUGH = "#3a2a2e"


def side_tones(side: str):
    """Lit, middle and shaded tones of a side's cloth and roofs."""
    if side == "blue":
        return "@bannerBlueLit", "@bannerBlue", "@bannerBlueShade"
    return RED["bannerLit"], RED["banner"], RED["bannerShade"]


def roof_tones(side: str):
    if side == "blue":
        return "@roofBlueLit", "@roofBlueMid", "@roofBlueShade"
    return RED["roofLit"], RED["roofMid"], RED["roofShade"]


def ol(width: float) -> str:
    return outline_attrs(width)


def g(body: str, x: float = 0, y: float = 0, s: float = 1, flip: bool = False,
      opacity: float = 1) -> str:
    sx = -s if flip else s
    extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(sx)} {num(s)})"{extra}>{body}</g>'


def shadow(cx: float, cy: float, rx: float, ry: float, opacity: float = 0.28) -> str:
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'fill="@shadow" opacity="{num(opacity)}"/>')


# --- Banners ----------------------------------------------------------------------

def pennant(side: str, x: float, y: float, s: float = 1, phase: float = 0.0) -> str:
    """A flag on its pole, the pole's foot at (x, y). The blue kingdom flies a
    swallow-tailed pennant with a golden tower; the red king a plain triangle
    with a white bar."""
    lit, mid, shade = side_tones(side)
    pole = 22
    top = -pole + 1
    edge_t, edge_b = [], []
    for i in range(9):
        u = i / 8
        dy = 1.6 * u * math.sin(2 * math.pi * (u * 0.9 - phase))
        depth = 10 * (1 - 0.2 * u) if side == "blue" else 10 * (1 - u * 0.92)
        edge_t.append((1.2 + u * 22, top + dy + (u * 1.2 if side == "blue" else u * 4.6)))
        edge_b.append((1.2 + u * 22, top + dy + depth if side == "blue" else top + dy + depth + u * 4.6 * 0.1))
    if side == "blue":
        notch = (edge_t[-1][0] - 6, (edge_t[-1][1] + edge_b[-1][1]) / 2)
        shape = edge_t + [notch] + list(reversed(edge_b))
    else:
        shape = edge_t[:-1] + [((edge_t[-1][0] + edge_b[-1][0]) / 2, (edge_t[-1][1] + edge_b[-1][1]) / 2)] \
            + list(reversed(edge_b[:-1]))
    body = [f'<polygon points="{pts(shape)}" fill="{mid}"/>']
    lower = [p for p in edge_b]
    shade_band = [(p[0], p[1] - 3.2) for p in lower] if side == "blue" else []
    if shade_band:
        band = shade_band + list(reversed(lower))
        body.append(f'<polygon points="{pts(band)}" fill="{shade}" opacity="0.8"/>')
    body.append(f'<polygon points="{pts(shape)}" fill="none" {ol(1.1)}/>')
    ex, ey = edge_t[2][0], (edge_t[2][1] + edge_b[2][1]) / 2
    if side == "blue":
        tower = [(ex - 2.4, ey + 3.2), (ex - 2.4, ey - 3.2), (ex - 1.4, ey - 3.2), (ex - 1.4, ey - 2.2),
                 (ex - 0.5, ey - 2.2), (ex - 0.5, ey - 3.2), (ex + 0.5, ey - 3.2), (ex + 0.5, ey - 2.2),
                 (ex + 1.4, ey - 2.2), (ex + 1.4, ey - 3.2), (ex + 2.4, ey - 3.2), (ex + 2.4, ey + 3.2)]
        body.append(f'<polygon points="{pts(tower)}" fill="@gold" stroke="@outline" stroke-width="0.5"/>')
    else:
        body.append(f'<path d="M{num(ex - 1)},{num(ey - 3)} L{num(ex + 3)},{num(ey + 2.4)}" '
                    f'stroke="@flowerWhite" stroke-width="1.8" stroke-linecap="round"/>')
    body.append(f'<path d="M0,0 V{num(-pole)}" stroke="@outline" stroke-width="2.6" stroke-linecap="round"/>')
    body.append(f'<path d="M0,0 V{num(-pole)}" stroke="@woodLit" stroke-width="1.1" stroke-linecap="round"/>')
    body.append(f'<circle cx="0" cy="{num(-pole - 1.2)}" r="1.8" fill="@gold" {ol(0.7)}/>')
    return g("".join(body), x, y, s)


# --- Buildings --------------------------------------------------------------------

def _crenels(x0: float, x1: float, y: float, h: float, count: int, fill: str, lw: float) -> str:
    w = (x1 - x0) / (count * 2 - 1)
    parts = []
    for i in range(count):
        cx = x0 + i * 2 * w
        parts.append(f'<rect x="{num(cx)}" y="{num(y - h)}" width="{num(w)}" height="{num(h + 0.6)}" '
                     f'fill="{fill}" {ol(lw)}/>')
    return "".join(parts)


def _masonry(x0: float, x1: float, y0: float, y1: float, rows: int, rng: random.Random) -> str:
    parts = []
    step = (y1 - y0) / rows
    for r in range(1, rows):
        yy = y0 + r * step
        parts.append(f'<path d="M{num(x0 + 1)},{num(yy)} H{num(x1 - 1)}" stroke="@stoneShade" stroke-width="0.7"/>')
    for r in range(rows):
        off = rng.uniform(0, 9)
        xx = x0 + off
        while xx < x1 - 2:
            yy = y0 + r * step
            parts.append(f'<path d="M{num(xx)},{num(yy + 0.4)} V{num(yy + step - 0.4)}" stroke="@stoneShade" '
                         f'stroke-width="0.7"/>')
            xx += rng.uniform(8, 12)
    return "".join(parts)


def turret(cx: float, base: float, r: float, height: float, side: str, rng: random.Random,
           lw: float = 1.3, roof: bool = True, window: bool = True) -> str:
    """A round turret whose foot's middle is at (cx, base)."""
    rl, rm, rs = roof_tones(side)
    top = base - height
    parts = [
        f'<path d="M{num(cx - r)},{num(top)} V{num(base)} A{num(r)},{num(r * 0.35)} 0 0 0 {num(cx + r)},{num(base)} '
        f'V{num(top)}Z" fill="@stoneMid" {ol(lw)}/>',
        # Lit left flank, shaded right flank.
        f'<path d="M{num(cx - r + 0.6)},{num(top + 1)} V{num(base - 0.5)} A{num(r)},{num(r * 0.35)} 0 0 0 '
        f'{num(cx - r * 0.25)},{num(base + r * 0.3)} V{num(top + 1)}Z" fill="@stoneLit"/>',
        f'<path d="M{num(cx + r * 0.45)},{num(top + 1)} V{num(base + r * 0.28)} A{num(r)},{num(r * 0.35)} 0 0 0 '
        f'{num(cx + r - 0.6)},{num(base - 0.5)} V{num(top + 1)}Z" fill="@stoneShade"/>',
    ]
    for k in range(1, int(height / 6)):
        yy = top + k * 6
        parts.append(f'<path d="M{num(cx - r + 0.8)},{num(yy)} A{num(r)},{num(r * 0.3)} 0 0 0 {num(cx + r - 0.8)},{num(yy)}" '
                     f'fill="none" stroke="@stoneDeep" stroke-width="0.55" opacity="0.55"/>')
    parts.append(f'<path d="M{num(cx - r)},{num(top)} V{num(base)} A{num(r)},{num(r * 0.35)} 0 0 0 {num(cx + r)},{num(base)} '
                 f'V{num(top)}" fill="none" {ol(lw)}/>')
    if window:
        wy = top + height * 0.38
        parts.append(f'<path d="M{num(cx - r * 0.2)},{num(wy + r * 0.5)} V{num(wy)} a{num(r * 0.2)},{num(r * 0.2)} 0 0 1 '
                     f'{num(r * 0.4)},0 V{num(wy + r * 0.5)}Z" fill="@windowDark" {ol(lw * 0.6)}/>')
    if roof:
        rh = r * 1.9
        eave = r * 1.18
        parts.append(f'<path d="M{num(cx - eave)},{num(top + 1)} L{num(cx)},{num(top - rh)} L{num(cx + eave)},{num(top + 1)} '
                     f'Q{num(cx)},{num(top + r * 0.55)} {num(cx - eave)},{num(top + 1)}Z" fill="{rm}" {ol(lw)}/>')
        parts.append(f'<path d="M{num(cx - eave + 1)},{num(top + 0.6)} L{num(cx)},{num(top - rh + 1.5)} '
                     f'L{num(cx - eave * 0.2)},{num(top + r * 0.42)}Z" fill="{rl}"/>')
        parts.append(f'<path d="M{num(cx + eave * 0.35)},{num(top + r * 0.38)} L{num(cx)},{num(top - rh + 1.5)} '
                     f'L{num(cx + eave - 0.8)},{num(top + 0.6)}Z" fill="{rs}"/>')
        parts.append(f'<path d="M{num(cx - eave)},{num(top + 1)} L{num(cx)},{num(top - rh)} L{num(cx + eave)},{num(top + 1)} '
                     f'Q{num(cx)},{num(top + r * 0.55)} {num(cx - eave)},{num(top + 1)}Z" fill="none" {ol(lw)}/>')
    else:
        parts.append(_crenels(cx - r, cx + r, top, 3.2, 3, "@stoneMid", lw * 0.8))
    return "".join(parts)


def castle(x: float, y: float, s: float = 1, side: str = "blue", seed: int = 1,
           banner: str | None = None, phase: float = 0.0) -> str:
    """A castle whose gate's foot is at (x, y), about 100 units wide at s = 1: a
    keep with a pyramid roof behind a curtain wall, two corner turrets, a gate
    with its doors shut and the side's banner on the keep."""
    rng = random.Random(seed)
    lw = 1.4
    rl, rm, rs = roof_tones(side)
    parts = [shadow(4, 2, 58, 9)]
    # The keep.
    kx0, kx1, ktop = -20, 20, -66
    parts.append(f'<rect x="{kx0}" y="{ktop}" width="{kx1 - kx0}" height="{-ktop - 20}" fill="@stoneMid" {ol(lw)}/>')
    parts.append(f'<rect x="{kx0 + 0.7}" y="{ktop + 0.7}" width="13" height="{-ktop - 21.4}" fill="@stoneLit"/>')
    parts.append(f'<rect x="{kx1 - 8}" y="{ktop + 0.7}" width="7.3" height="{-ktop - 21.4}" fill="@stoneShade"/>')
    parts.append(_masonry(kx0, kx1, ktop, -22, 5, rng))
    parts.append(f'<rect x="{kx0}" y="{ktop}" width="{kx1 - kx0}" height="{-ktop - 20}" fill="none" {ol(lw)}/>')
    parts.append(f'<path d="M{kx0 - 3},{ktop + 1} L0,{ktop - 26} L{kx1 + 3},{ktop + 1}Z" fill="{rm}" {ol(lw)}/>')
    parts.append(f'<path d="M{kx0 - 2},{ktop + 0.3} L0,{ktop - 24.5} L-4,{ktop + 0.3}Z" fill="{rl}"/>')
    parts.append(f'<path d="M6,{ktop + 0.3} L0,{ktop - 24.5} L{kx1 + 2},{ktop + 0.3}Z" fill="{rs}"/>')
    parts.append(f'<path d="M{kx0 - 3},{ktop + 1} L0,{ktop - 26} L{kx1 + 3},{ktop + 1}Z" fill="none" {ol(lw)}/>')
    for wx in (-9, 5):
        parts.append(f'<path d="M{wx},{ktop + 20} V{ktop + 13} a2.2,2.2 0 0 1 4.4,0 V{ktop + 20}Z" fill="@windowGlow" {ol(0.9)}/>')
    parts.append(pennant(banner or side, 0, ktop - 25, 0.9, phase))
    # The curtain wall.
    wx0, wx1, wtop = -44, 44, -30
    parts.append(f'<rect x="{wx0}" y="{wtop}" width="{wx1 - wx0}" height="{-wtop}" fill="@stoneMid" {ol(lw)}/>')
    parts.append(f'<rect x="{wx0 + 0.7}" y="{wtop + 0.7}" width="{wx1 - wx0 - 1.4}" height="5" fill="@stoneLit"/>')
    parts.append(f'<rect x="{wx0 + 0.7}" y="-5" width="{wx1 - wx0 - 1.4}" height="4.3" fill="@stoneShade"/>')
    parts.append(_masonry(wx0, wx1, wtop + 5, -5, 3, rng))
    parts.append(_crenels(wx0, wx1, wtop, 4, 8, "@stoneMid", lw * 0.8))
    parts.append(f'<rect x="{wx0}" y="{wtop}" width="{wx1 - wx0}" height="{-wtop}" fill="none" {ol(lw)}/>')
    # The gate.
    parts.append(f'<path d="M-10,0 V-14 A10,10 0 0 1 10,-14 V0Z" fill="@stoneDeep" {ol(lw)}/>')
    parts.append(f'<path d="M-8,0 V-14 A8,8 0 0 1 8,-14 V0Z" fill="@woodMid" {ol(0.9)}/>')
    parts.append('<path d="M0,0 V-21.6" stroke="@outline" stroke-width="0.9"/>')
    for gx in (-4.5, 4.5):
        parts.append(f'<path d="M{gx},-1 V{-19 + abs(gx) * 0.1}" stroke="@woodShade" stroke-width="0.8"/>')
    for gy in (-5, -13):
        parts.append(f'<path d="M-7.6,{gy} H7.6" stroke="@stoneDeep" stroke-width="1.4"/>')
    parts.append('<circle cx="-2.2" cy="-8" r="0.9" fill="@gold"/><circle cx="2.2" cy="-8" r="0.9" fill="@gold"/>')
    # Corner turrets.
    parts.append(turret(wx0, 2, 11, 44, side, rng, lw))
    parts.append(turret(wx1, 2, 11, 44, side, rng, lw))
    return g("".join(parts), x, y, s)


def tower(x: float, y: float, s: float = 1, side: str = "blue", seed: int = 2,
          phase: float = 0.0) -> str:
    """A tower whose foot's middle is at (x, y), about 60 units tall at s = 1.
    `side` is "blue", "red", "ruin" or "scaffold" (a ruin being rebuilt)."""
    rng = random.Random(seed)
    lw = 1.3
    parts = [shadow(3, 1.5, 20, 5)]
    if side in ("blue", "red"):
        parts.append(turret(0, 0, 14, 42, side, rng, lw))
        parts.append(f'<path d="M-4.5,0.4 V-8 a4.5,4.5 0 0 1 9,0 V0.4Z" fill="@woodShade" {ol(0.9)}/>')
        parts.append(pennant(side, 0, -68, 0.7, phase))
        return g("".join(parts), x, y, s)
    # A ruin: the stump of a tower with a jagged top and rubble around it.
    top = [(-14, -14), (-10, -21), (-6, -17), (-2, -26), (3, -20), (7, -23), (11, -15), (14, -18)]
    body = [(-14, 0)] + top + [(14, 0)]
    parts.append(f'<path d="M-14,0 {" ".join(f"L{num(a)},{num(b)}" for a, b in top)} L14,0 '
                 f'A14,4.9 0 0 1 -14,0Z" fill="@stoneMid" {ol(lw)}/>')
    parts.append(f'<path d="M-13.3,-1 L-13.3,-14 L-10,-20 L-6.5,-16 L-5,0.9 A14,4.9 0 0 1 -13.3,-1Z" fill="@stoneLit"/>')
    parts.append(f'<path d="M6,3.4 L7,-22 L11,-15 L13.3,-17.5 L13.3,-1 A14,4.9 0 0 1 6,3.4Z" fill="@stoneShade"/>')
    parts.append(f'<path d="M-14,0 {" ".join(f"L{num(a)},{num(b)}" for a, b in top)} L14,0 '
                 f'A14,4.9 0 0 1 -14,0Z" fill="none" {ol(lw)}/>')
    parts.append('<path d="M-4,-4 q2,-4 5,-2 q3,2 5,-1" fill="none" stroke="@stoneDeep" stroke-width="0.8"/>')
    parts.append('<path d="M-9,-10 l3,2 M2,-12 l4,1" stroke="@stoneDeep" stroke-width="0.8"/>')
    for i in range(9):
        rx = rng.uniform(-22, 22)
        ry = rng.uniform(0, 6)
        r = rng.uniform(1.6, 3.2)
        parts.append(f'<ellipse cx="{num(rx)}" cy="{num(ry)}" rx="{num(r * 1.2)}" ry="{num(r * 0.8)}" '
                     f'fill="@stoneMid" {ol(0.8)}/>')
        parts.append(f'<ellipse cx="{num(rx - r * 0.3)}" cy="{num(ry - r * 0.25)}" rx="{num(r * 0.6)}" '
                     f'ry="{num(r * 0.35)}" fill="@stoneLit"/>')
    if side == "scaffold":
        wood = 'stroke="@woodMid" stroke-width="1.8" stroke-linecap="round"'
        dark = 'stroke="@outline" stroke-width="3.2" stroke-linecap="round"'
        poles = [(-19, 3, -19, -34), (19, 3, 19, -34), (-8, 5, -8, -36), (9, 5, 9, -36)]
        for ax, ay, bx, by in poles:
            parts.append(f'<path d="M{ax},{ay} L{bx},{by}" {dark}/><path d="M{ax},{ay} L{bx},{by}" {wood}/>')
        for yy in (-12, -27):
            parts.append(f'<path d="M-22,{yy} H22" {dark}/><path d="M-22,{yy} H22" stroke="@woodLit" '
                         f'stroke-width="2.2" stroke-linecap="round"/>')
        parts.append('<path d="M-19,-12 L-8,-27 M19,-12 L9,-27" stroke="@woodShade" stroke-width="1.1"/>')
        # A bucket of mortar and a few new stones.
        parts.append(f'<path d="M16,-27 h5 l-0.8,-4 h-3.4Z" fill="@woodShade" {ol(0.7)}/>')
    return g("".join(parts), x, y, s)


# --- Figures -------------------------------------------------------------------

def _limb(x0, y0, x1, y1, width, fill) -> str:
    return (f'<path d="M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}" stroke="@outline" stroke-width="{num(width + 1.8)}" '
            f'stroke-linecap="round"/><path d="M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}" stroke="{fill}" '
            f'stroke-width="{num(width)}" stroke-linecap="round"/>')


def _head(cx, cy, r) -> str:
    lit, shade = SKIN
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{shade}" {ol(1.1)}/>'
            f'<circle cx="{num(cx - r * 0.18)}" cy="{num(cy - r * 0.16)}" r="{num(r * 0.78)}" fill="{lit}"/>'
            f'<circle cx="{num(cx + r * 0.32)}" cy="{num(cy + r * 0.05)}" r="{num(r * 0.13)}" fill="@outline"/>'
            f'<path d="M{num(cx + r * 0.1)},{num(cy + r * 0.5)} q{num(r * 0.25)},{num(r * 0.18)} {num(r * 0.5)},0" '
            f'fill="none" stroke="@outline" stroke-width="0.7" stroke-linecap="round"/>'
            f'<circle cx="{num(cx + r * 0.62)}" cy="{num(cy + r * 0.32)}" r="{num(r * 0.16)}" fill="#ec9a86" opacity="0.7"/>')


def _body(tones, lw=1.1) -> str:
    lit, mid, shade = tones
    return (f'<path d="M-6.5,-7 Q-7.5,-17 -4,-20 H4 Q7.5,-17 6.5,-7 Q0,-4.5 -6.5,-7Z" fill="{mid}" {ol(lw)}/>'
            f'<path d="M-5.6,-8 Q-6.4,-16.5 -3.4,-19 H-0.5 Q-2.5,-14 -1.5,-6.2 Q-4,-6.3 -5.6,-8Z" fill="{lit}"/>'
            f'<path d="M3.2,-19 H4 Q7,-16.5 6,-7.6 Q4.6,-6.6 3,-6.3 Q4.4,-13 3.2,-19Z" fill="{shade}"/>')


def figure(kind: str, x: float, y: float, s: float = 1, side: str = "blue", flip: bool = False,
           pose: str = "stand", step: float = 0.0) -> str:
    """A chunky figure with its feet at (x, y), about 36 units tall at s = 1,
    facing right (or left when flipped). `kind` is "worker", "knight" or
    "archer"; `pose` is "stand", "walk", "chop", "hammer" or "cheer"."""
    parts = [shadow(0, 0, 8, 2.4, 0.3)]
    lw = 1.1
    sw = math.sin(step * 2 * math.pi) * 3 if pose == "walk" else 0
    # Legs.
    leg = "@woodShade" if kind == "worker" else STEEL[2] if kind == "knight" else "@trunkShade"
    parts.append(_limb(-2.5, -7, -2.5 - sw, -1, 3.4, leg))
    parts.append(_limb(2.5, -7, 2.5 + sw, -1, 3.4, leg))
    parts.append(f'<ellipse cx="{num(-2.8 - sw)}" cy="-0.6" rx="2.8" ry="1.4" fill="@outline"/>')
    parts.append(f'<ellipse cx="{num(3.2 + sw)}" cy="-0.6" rx="2.8" ry="1.4" fill="@outline"/>')
    if kind == "worker":
        tones = ("@fieldBrown", "@woodLit", "@woodMid")
    elif kind == "knight":
        tones = STEEL
    else:
        tones = side_tones(side)
    # Back things first: the quiver, the shield arm.
    if kind == "archer":
        parts.append(f'<path d="M-6,-22 L-9,-9 L-5.5,-8.4 L-3,-21Z" fill="@woodMid" {ol(0.9)}/>')
        for fx in (-7.2, -5.5):
            parts.append(f'<path d="M{fx},-22 l-0.6,-4" stroke="@flowerWhite" stroke-width="1.4" stroke-linecap="round"/>')
    parts.append(_body(tones, lw))
    if kind == "knight":
        lit, mid, shade = side_tones(side)
        parts.append(f'<path d="M-5.8,-12 H5.8 L5.2,-8.2 Q0,-6.2 -5.2,-8.2Z" fill="{mid}" {ol(0.8)}/>')
    if kind == "worker":
        parts.append(f'<path d="M-4,-16 H4 L4.6,-6.6 Q0,-5 -4.6,-6.6Z" fill="@stoneLit" {ol(0.8)}/>')
        parts.append('<path d="M-4,-15.5 L-2.5,-20 M4,-15.5 L2.5,-20" stroke="@stoneLit" stroke-width="1"/>')
    # Head and headgear.
    parts.append(_head(0.5, -26, 7.4))
    if kind == "worker":
        parts.append(f'<path d="M-7.4,-27.5 Q-7,-35.2 0.5,-35 Q7.8,-34.6 7.6,-28.5 Q0,-30.5 -7.4,-27.5Z" '
                     f'fill="@flowerRed" {ol(1)}/>')
        parts.append(f'<path d="M4,-29.2 Q9.5,-29.6 11,-27.6 Q7.6,-27 4.6,-27.8Z" fill="#b9483a" {ol(0.8)}/>')
        parts.append('<path d="M-5,-31 Q-2,-33.8 2,-33.6" fill="none" stroke="#f29a86" stroke-width="1.3" '
                     'stroke-linecap="round"/>')
    elif kind == "knight":
        hl, hm, hs = STEEL
        parts.append(f'<path d="M-7.8,-24 Q-8.6,-35.6 0.5,-35.8 Q9.4,-35.6 8.6,-24 L8.6,-21.5 H3 V-26 H-3 '
                     f'Q-7,-25 -7.8,-21.5Z" fill="{hm}" {ol(1)}/>')
        parts.append('<path d="M-6.4,-25 Q-6.8,-33.6 0,-34.2 Q-3.8,-31 -4.4,-25Z" fill="#ffffff" opacity="0.55"/>')
        parts.append(f'<path d="M3,-27.4 H8.4" stroke="@outline" stroke-width="1.1"/>')
        lit, mid, shade = side_tones(side)
        if side == "blue":
            parts.append(f'<path d="M0,-35.5 Q-3,-42 -8,-41 Q-5,-38 -4,-35Z" fill="{mid}" {ol(0.9)}/>')
        else:
            parts.append(f'<path d="M-1.5,-35.5 L0.5,-42 L2.5,-35.5Z" fill="{mid}" {ol(0.9)}/>')
    else:
        lit, mid, shade = side_tones(side)
        parts.append(f'<path d="M-8,-22 Q-9.5,-35 0.5,-35.8 Q9.8,-35.2 8.8,-25 Q7,-30.4 2,-30.6 Q-4.6,-30.6 '
                     f'-5.4,-22Z" fill="{mid}" {ol(1)}/>')
        parts.append(f'<path d="M-6.6,-24 Q-7.6,-33.4 0,-34.4 Q-4.4,-31.6 -5.2,-24Z" fill="{lit}"/>')
        parts.append(f'<path d="M-1,-35.6 Q-5,-38 -7.6,-36.4" fill="none" stroke="{mid}" stroke-width="2.4" '
                     f'stroke-linecap="round"/>')
    # Arms and what they hold.
    skin = SKIN[0]
    if kind == "worker":
        if pose == "chop":
            parts.append(_limb(2, -17, 7, -25, 3, "@woodLit"))
            parts.append(f'<path d="M6,-26 L-6,-38" stroke="@outline" stroke-width="3.4" stroke-linecap="round"/>'
                         f'<path d="M6,-26 L-6,-38" stroke="@woodLit" stroke-width="1.8" stroke-linecap="round"/>')
            parts.append(f'<path d="M-4.5,-36.5 L-10.5,-38 Q-12,-33.5 -9,-31 L-3,-34.6Z" fill="{STEEL[1]}" {ol(0.9)}/>')
            parts.append('<path d="M-10,-36.6 Q-11,-34 -9.2,-32" fill="none" stroke="#ffffff" stroke-width="0.9"/>')
            parts.append(f'<circle cx="7" cy="-25" r="2" fill="{skin}" {ol(0.8)}/>')
        elif pose == "hammer":
            parts.append(_limb(2, -17, 9, -22, 3, "@woodLit"))
            parts.append(f'<path d="M9,-22 L13,-31" stroke="@outline" stroke-width="3.2" stroke-linecap="round"/>'
                         f'<path d="M9,-22 L13,-31" stroke="@woodLit" stroke-width="1.6" stroke-linecap="round"/>')
            parts.append(f'<path d="M9.5,-32.5 L16.5,-29.5 L17.6,-32 L10.6,-35Z" fill="{STEEL[1]}" {ol(0.9)}/>')
            parts.append(f'<circle cx="9" cy="-22" r="2" fill="{skin}" {ol(0.8)}/>')
        else:
            parts.append(_limb(3, -17, 6 + sw * 0.5, -10, 3, "@woodLit"))
            parts.append(f'<path d="M6,-9 L9,-27" stroke="@outline" stroke-width="3.4" stroke-linecap="round"/>'
                         f'<path d="M6,-9 L9,-27" stroke="@woodLit" stroke-width="1.8" stroke-linecap="round"/>')
            parts.append(f'<path d="M8,-25.5 L14,-27.5 Q15.2,-23 12.4,-20.6 L8.8,-22.6Z" fill="{STEEL[1]}" {ol(0.9)}/>')
            parts.append(f'<circle cx="6.4" cy="-10" r="2" fill="{skin}" {ol(0.8)}/>')
    elif kind == "knight":
        lit, mid, shade = side_tones(side)
        if pose == "cheer":
            parts.append(_limb(3, -17, 8, -27, 3, STEEL[1]))
            parts.append(f'<path d="M8,-27 L12,-44" stroke="@outline" stroke-width="3.6" stroke-linecap="round"/>'
                         f'<path d="M8,-27 L12,-44" stroke="{STEEL[0]}" stroke-width="2" stroke-linecap="round"/>')
        else:
            parts.append(_limb(3, -17, 8, -12, 3, STEEL[1]))
            parts.append(f'<path d="M8,-12 L17,-24" stroke="@outline" stroke-width="3.6" stroke-linecap="round"/>'
                         f'<path d="M8,-12 L17,-24" stroke="{STEEL[0]}" stroke-width="2" stroke-linecap="round"/>')
            parts.append('<path d="M6,-15 L10,-9.5" stroke="@goldShade" stroke-width="2" stroke-linecap="round"/>')
        # The shield: round with a golden tower for blue, a kite with a white bar for red.
        if side == "blue":
            parts.append(f'<circle cx="-3" cy="-13.5" r="7" fill="{mid}" {ol(1.1)}/>'
                         f'<circle cx="-3" cy="-13.5" r="4.8" fill="none" stroke="@gold" stroke-width="1.2"/>'
                         f'<path d="M-5,-11 V-16 H-4.2 V-15 H-3.4 V-16 H-2.6 V-15 H-1.8 V-16 H-1 V-11Z" fill="@gold"/>')
        else:
            parts.append(f'<path d="M-9.5,-20 H3.5 Q3.5,-9 -3,-5 Q-9.5,-9 -9.5,-20Z" fill="{mid}" {ol(1.1)}/>'
                         f'<path d="M-9,-15 H3" stroke="@flowerWhite" stroke-width="2.2"/>')
    else:
        lit, mid, shade = side_tones(side)
        parts.append(f'<path d="M9,-33 Q17,-20 9,-7" fill="none" stroke="@outline" stroke-width="3.2" stroke-linecap="round"/>'
                     f'<path d="M9,-33 Q17,-20 9,-7" fill="none" stroke="@woodLit" stroke-width="1.6" stroke-linecap="round"/>'
                     f'<path d="M9,-33 L9,-7" stroke="@flowerWhite" stroke-width="0.6"/>')
        parts.append(_limb(2, -17, 10, -20, 3, mid))
        parts.append(f'<circle cx="10.5" cy="-20" r="2" fill="{skin}" {ol(0.8)}/>')
    return g("".join(parts), x, y, s, flip)


# --- Things on the field -----------------------------------------------------------

def log_end(cx, cy, r) -> str:
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@fieldGold" {ol(1)}/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.62)}" fill="none" stroke="@woodLit" stroke-width="0.8"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.28)}" fill="none" stroke="@woodLit" stroke-width="0.7"/>')


def log(x0, y0, length, r) -> str:
    """A log lying across, its cut end facing the viewer at (x0, y0)."""
    return (f'<path d="M{num(x0)},{num(y0 - r)} H{num(x0 + length)} A{num(r * 0.5)},{num(r)} 0 0 1 {num(x0 + length)},{num(y0 + r)} '
            f'H{num(x0)}Z" fill="@trunk" {ol(1)}/>'
            f'<path d="M{num(x0 + 1)},{num(y0 - r * 0.55)} H{num(x0 + length)}" stroke="@woodLit" stroke-width="{num(r * 0.35)}" '
            f'stroke-linecap="round" opacity="0.8"/>'
            f'<path d="M{num(x0 + 2)},{num(y0 + r * 0.5)} H{num(x0 + length - 2)}" stroke="@trunkShade" stroke-width="0.8"/>'
            + log_end(x0, y0, r))


def lumber_pile(x: float, y: float, s: float = 1, sparkle: bool = True) -> str:
    """A pile of six cut logs, its foot at (x, y), about 44 units wide."""
    parts = [shadow(8, 1, 26, 5)]
    r = 5
    rows = [(0, 3), (1, 2), (2, 1)]
    for row, count in rows:
        for i in range(count):
            cx = -14 + i * 2 * r + row * r
            cy = -r - row * r * 1.7
            parts.append(log(cx, cy, 22, r))
    if sparkle:
        parts.append(star(2, -36, 4.2) + star(24, -26, 2.8))
    return g("".join(parts), x, y, s)


def star(cx, cy, r, fill="@goldLit") -> str:
    p = [(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25),
         (cx, cy + r), (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)]
    return f'<polygon points="{pts(p)}" fill="{fill}" stroke="@goldShade" stroke-width="0.7" stroke-linejoin="round"/>'


def stump(x, y, s=1) -> str:
    return g(shadow(2, 1, 9, 3) +
             '<path d="M-7,0 V-6 H7 V0 Q0,2.5 -7,0Z" fill="@trunk" stroke="@outline" stroke-width="1" stroke-linejoin="round"/>'
             '<ellipse cx="0" cy="-6" rx="7" ry="2.6" fill="@fieldGold" stroke="@outline" stroke-width="1"/>'
             '<ellipse cx="0" cy="-6" rx="4" ry="1.4" fill="none" stroke="@woodLit" stroke-width="0.7"/>', x, y, s)


def chips(x, y, rng: random.Random, n=6, spread=14) -> str:
    parts = []
    for _ in range(n):
        cx = x + rng.uniform(-spread, spread)
        cy = y + rng.uniform(-spread * 0.7, spread * 0.3)
        a = rng.uniform(0, 180)
        parts.append(f'<rect x="{num(cx - 1.8)}" y="{num(cy - 0.9)}" width="3.6" height="1.8" rx="0.6" fill="@fieldGold" '
                     f'stroke="@outline" stroke-width="0.6" transform="rotate({num(a)} {num(cx)} {num(cy)})"/>')
    return "".join(parts)


def boulder(cx, cy, r, rng: random.Random) -> str:
    pts_ = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        k = rng.uniform(0.85, 1.1)
        pts_.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * k))
    return (f'<path d="{smooth(pts_)}" fill="@stoneShade" {ol(1.1)}/>'
            f'<circle cx="{num(cx - r * 0.3)}" cy="{num(cy - r * 0.3)}" r="{num(r * 0.45)}" fill="@stoneLit"/>')


def trebuchet(x: float, y: float, s: float = 1, state: str = "ready", arm: float = -40.0) -> str:
    """A trebuchet, the middle of its base at (x, y), about 70 units long at
    s = 1. `state` is "ready" or "broken"; `arm` is the throwing arm's angle
    in degrees from level (negative lifts the sling's end)."""
    rng = random.Random(7)
    parts = [shadow(0, 2, 40, 6)]
    wood = lambda a, b, w=3.0, col="@woodMid": (
        f'<path d="M{num(a[0])},{num(a[1])} L{num(b[0])},{num(b[1])}" stroke="@outline" stroke-width="{num(w + 2)}" stroke-linecap="round"/>'
        f'<path d="M{num(a[0])},{num(a[1])} L{num(b[0])},{num(b[1])}" stroke="{col}" stroke-width="{num(w)}" stroke-linecap="round"/>')
    def wheel(cx, cy, r=6.5):
        return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@woodShade" {ol(1.1)}/>'
                f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.62)}" fill="none" stroke="@woodLit" stroke-width="1.2"/>'
                f'<path d="M{num(cx - r * 0.6)},{num(cy)} H{num(cx + r * 0.6)} M{num(cx)},{num(cy - r * 0.6)} V{num(cy + r * 0.6)}" '
                f'stroke="@woodLit" stroke-width="1"/>'
                f'<circle cx="{num(cx)}" cy="{num(cy)}" r="1.4" fill="{STEEL[1]}" {ol(0.6)}/>')
    if state == "broken":
        parts.append(wood((-30, -4), (28, -2), 4.2, "@woodShade"))
        parts.append(wood((-22, -4), (-8, -26), 3.2))
        parts.append(wood((-8, -26), (-2, -14), 3.2))
        parts.append(wood((6, -3), (26, -12), 3.2, "@woodShade"))
        parts.append(wheel(-24, -2))
        parts.append(f'<ellipse cx="22" cy="3" rx="6.5" ry="2.6" fill="@woodShade" {ol(1)}/>')
        # The arm lies snapped on the ground, the weight box tipped over.
        parts.append(wood((-6, 4), (34, -1), 3.6, "@woodLit"))
        parts.append(f'<path d="M-20,6 L-8,2 L-5,-8 L-17,-5Z" fill="@woodShade" {ol(1.1)}/>')
        parts.append(boulder(36, 4, 3.2, rng))
        return g("".join(parts), x, y, s)
    parts.append(wood((-30, -4), (30, -4), 4.2, "@woodShade"))
    parts.append(wood((-18, -4), (0, -34), 3.4))
    parts.append(wood((18, -4), (0, -34), 3.4))
    parts.append(wood((-10, -18), (10, -18), 2.6, "@woodShade"))
    a = math.radians(arm)
    long_end = (0 + math.cos(a) * 34, -34 + math.sin(a) * 34)
    short_end = (0 - math.cos(a) * 12, -34 - math.sin(a) * 12)
    parts.append(wood(short_end, long_end, 3.2, "@woodLit"))
    # The counterweight: an iron-bound box hanging from the short end.
    bx, by = short_end
    parts.append(f'<path d="M{num(bx)},{num(by)} V{num(by + 6)}" stroke="@outline" stroke-width="1.2"/>')
    parts.append(f'<rect x="{num(bx - 7)}" y="{num(by + 6)}" width="14" height="11" rx="1" fill="@woodMid" {ol(1.1)}/>'
                 f'<path d="M{num(bx - 7)},{num(by + 11.5)} H{num(bx + 7)}" stroke="{STEEL[2]}" stroke-width="1.6"/>'
                 f'<rect x="{num(bx - 6)}" y="{num(by + 7)}" width="5" height="4" fill="@woodLit" opacity="0.7"/>')
    lx, ly = long_end
    parts.append(f'<path d="M{num(lx)},{num(ly)} q4,6 1,11" fill="none" stroke="@outline" stroke-width="1"/>')
    parts.append(f'<circle cx="0" cy="-34" r="2.2" fill="{STEEL[1]}" {ol(0.8)}/>')
    parts.append(wheel(-24, -1) + wheel(24, -1))
    return g("".join(parts), x, y, s)


# --- Bars and buttons ---------------------------------------------------------------

def bar(x: float, y: float, w: float, h: float, frac: float, fill=HEALTH) -> str:
    """A bar whose middle is at (x, y), filled from the left."""
    lit, mid, shade = fill
    x0 = x - w / 2
    fw = max(0.0, (w - 2) * frac)
    parts = [f'<rect x="{num(x0)}" y="{num(y - h / 2)}" width="{num(w)}" height="{num(h)}" rx="{num(h / 2)}" '
             f'fill="{TROUGH}" {ol(1)}/>']
    if fw > 0:
        parts.append(f'<rect x="{num(x0 + 1)}" y="{num(y - h / 2 + 1)}" width="{num(fw)}" height="{num(h - 2)}" '
                     f'rx="{num((h - 2) / 2)}" fill="{mid}"/>')
        parts.append(f'<rect x="{num(x0 + 2)}" y="{num(y - h / 2 + 1.4)}" width="{num(max(0, fw - 2))}" '
                     f'height="{num((h - 2) * 0.35)}" rx="{num((h - 2) * 0.17)}" fill="{lit}" opacity="0.9"/>')
    return "".join(parts)


GAUGE = ("@goldLit", "@gold", "@goldShade")


def wood_panel(x0, y0, w, h, r=5, lw=1.6) -> str:
    """A wooden board with iron corners, its top-left at (x0, y0)."""
    parts = [f'<rect x="{num(x0 + 2)}" y="{num(y0 + 3)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" fill="@shadow" opacity="0.3"/>',
             f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" fill="@woodMid" {ol(lw)}/>',
             f'<rect x="{num(x0 + 3)}" y="{num(y0 + 3)}" width="{num(w - 6)}" height="{num(h - 6)}" rx="{num(r * 0.6)}" '
             f'fill="@woodLit" opacity="0.45"/>']
    plank = 9
    yy = y0 + plank
    while yy < y0 + h - 3:
        parts.append(f'<path d="M{num(x0 + 2)},{num(yy)} H{num(x0 + w - 2)}" stroke="@woodShade" stroke-width="0.8" opacity="0.7"/>')
        yy += plank
    for cx, cy, dx, dy in ((x0, y0, 1, 1), (x0 + w, y0, -1, 1), (x0, y0 + h, 1, -1), (x0 + w, y0 + h, -1, -1)):
        c = [(cx, cy + dy * 9), (cx, cy), (cx + dx * 9, cy), (cx + dx * 9, cy + dy * 3), (cx + dx * 3, cy + dy * 3),
             (cx + dx * 3, cy + dy * 9)]
        parts.append(f'<polygon points="{pts(c)}" fill="{STEEL[2]}" {ol(0.9)}/>')
        parts.append(f'<circle cx="{num(cx + dx * 2)}" cy="{num(cy + dy * 2)}" r="0.9" fill="{STEEL[0]}"/>')
    return "".join(parts)


def parchment_card(x0, y0, w, h, lw=1.2) -> str:
    return (f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" rx="3" fill="@skyLow" {ol(lw)}/>'
            f'<rect x="{num(x0 + 2)}" y="{num(y0 + h - 4)}" width="{num(w - 4)}" height="2.4" rx="1" fill="@fieldGoldShade" opacity="0.5"/>')


def round_button(cx, cy, r, icon: str, lw=1.4) -> str:
    """A round wooden button with an iron rim and an icon: "pause", "play"."""
    parts = [f'<circle cx="{num(cx + 1.5)}" cy="{num(cy + 2.5)}" r="{num(r)}" fill="@shadow" opacity="0.3"/>',
             f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{STEEL[2]}" {ol(lw)}/>',
             f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.82)}" fill="@woodMid" {ol(lw * 0.7)}/>',
             f'<path d="M{num(cx - r * 0.6)},{num(cy - r * 0.2)} A{num(r * 0.64)},{num(r * 0.64)} 0 0 1 {num(cx + r * 0.2)},{num(cy - r * 0.62)}" '
             f'fill="none" stroke="@woodLit" stroke-width="{num(r * 0.16)}" stroke-linecap="round"/>']
    if icon == "pause":
        for dx in (-0.28, 0.12):
            parts.append(f'<rect x="{num(cx + dx * r)}" y="{num(cy - r * 0.36)}" width="{num(r * 0.17)}" height="{num(r * 0.72)}" '
                         f'rx="{num(r * 0.05)}" fill="@stoneLit" {ol(lw * 0.6)}/>')
    elif icon == "play":
        p = [(cx - r * 0.24, cy - r * 0.38), (cx + r * 0.4, cy), (cx - r * 0.24, cy + r * 0.38)]
        parts.append(f'<polygon points="{pts(p)}" fill="@gold" {ol(lw * 0.6)}/>')
    return "".join(parts)


def tap_ring(cx, cy, r) -> str:
    """The ripple where a finger presses."""
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="none" stroke="@cloudLit" stroke-width="2.2" opacity="0.9"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.6)}" fill="@cloudLit" opacity="0.45"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 1.45)}" fill="none" stroke="@cloudLit" stroke-width="1.2" opacity="0.55"/>')


def finger(x: float, y: float, s: float = 1, angle: float = -20) -> str:
    """A pointing hand whose fingertip is at (x, y)."""
    lit, shade = SKIN
    body = (f'<path d="M0,0 Q-2.6,0 -2.8,3 L-3,15 Q-7,12 -9,14 Q-10,16 -7,19 L-1,27 Q2,31 8,31 L14,30 Q19,28 19,21 '
            f'L18,13 Q17,10 14,10.5 Q13,8 10,8.6 Q8.6,6.4 5.8,7.4 Q4,6.8 2.8,7.6 L2.8,3 Q2.6,0 0,0Z" fill="{lit}" {ol(1.3)}/>'
            f'<path d="M2.8,7.6 V14 M5.8,7.4 L6,14 M10,8.6 L10,14.4" fill="none" stroke="{shade}" stroke-width="1" stroke-linecap="round"/>'
            f'<path d="M2,27 Q8,30 14,28 Q17,26 18,21" fill="none" stroke="{shade}" stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M-3,30 L-1,27 Q2,31 8,31 L14,30 L13,36 H-2Z" fill="@bannerBlue" {ol(1.2)}/>')
    return f'<g transform="translate({num(x)} {num(y)}) rotate({num(angle)}) scale({num(s)})">{body}</g>'


def coin(cx, cy, r) -> str:
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@goldShade" {ol(1)}/>'
            f'<circle cx="{num(cx - r * 0.1)}" cy="{num(cy - r * 0.1)}" r="{num(r * 0.78)}" fill="@gold"/>'
            f'<circle cx="{num(cx - r * 0.1)}" cy="{num(cy - r * 0.1)}" r="{num(r * 0.5)}" fill="none" stroke="@goldShade" stroke-width="{num(r * 0.14)}"/>'
            f'<path d="M{num(cx - r * 0.55)},{num(cy - r * 0.35)} A{num(r * 0.6)},{num(r * 0.6)} 0 0 1 {num(cx - r * 0.05)},{num(cy - r * 0.7)}" '
            f'fill="none" stroke="@goldLit" stroke-width="{num(r * 0.2)}" stroke-linecap="round"/>')


def pips(x0, cy, count, filled, r=4.3, gap=10.4) -> str:
    """A row of level pips, filled ones gold with a lit dab, the rest dark sockets:
    big enough that a phone shows how many are lit."""
    parts = []
    for i in range(count):
        cx = x0 + i * gap
        if i < filled:
            parts.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@gold" {ol(1.1)}/>'
                         f'<circle cx="{num(cx - r * 0.3)}" cy="{num(cy - r * 0.32)}" r="{num(r * 0.38)}" '
                         f'fill="@goldLit"/>')
        else:
            parts.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{TROUGH}" {ol(1.1)}/>'
                         f'<circle cx="{num(cx + r * 0.2)}" cy="{num(cy + r * 0.25)}" r="{num(r * 0.5)}" '
                         f'fill="@outlineSoft" opacity="0.5"/>')
    return "".join(parts)


def check(cx, cy, r) -> str:
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@leafMid" {ol(1)}/>'
            f'<path d="M{num(cx - r * 0.45)},{num(cy)} L{num(cx - r * 0.1)},{num(cy + r * 0.4)} L{num(cx + r * 0.5)},{num(cy - r * 0.4)}" '
            f'fill="none" stroke="@flowerWhite" stroke-width="{num(r * 0.3)}" stroke-linecap="round" stroke-linejoin="round"/>')


def trophy(cx, base, s=1) -> str:
    body = (f'<path d="M-7,-22 H7 Q7,-10 0,-8 Q-7,-10 -7,-22Z" fill="@gold" {ol(1.2)}/>'
            f'<path d="M-5.6,-20.6 H-1 Q-1.5,-12 -0.6,-9.5 Q-5.4,-11.4 -5.6,-20.6Z" fill="@goldLit"/>'
            f'<path d="M-7,-19 Q-12,-19 -11,-14.5 Q-10,-11.5 -5.5,-12.5 M7,-19 Q12,-19 11,-14.5 Q10,-11.5 5.5,-12.5" '
            f'fill="none" stroke="@outline" stroke-width="3"/>'
            f'<path d="M-7,-19 Q-12,-19 -11,-14.5 Q-10,-11.5 -5.5,-12.5 M7,-19 Q12,-19 11,-14.5 Q10,-11.5 5.5,-12.5" '
            f'fill="none" stroke="@gold" stroke-width="1.4"/>'
            f'<rect x="-1.6" y="-8.5" width="3.2" height="4" fill="@goldShade" {ol(0.9)}/>'
            f'<path d="M-6,0 L-5,-4.5 H5 L6,0Z" fill="@woodMid" {ol(1.1)}/>')
    return g(body, cx, base, s)


# --- Icons for the upgrades --------------------------------------------------------

def icon_axe(cx, cy, s=1) -> str:
    body = (f'<path d="M-6,8 L5,-7" stroke="@outline" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-6,8 L5,-7" stroke="@woodLit" stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M2,-9 L9,-4 Q11,-10 6,-13Z" fill="{STEEL[1]}" {ol(1)}/>'
            f'<path d="M7,-11.6 Q9.6,-9.4 8.8,-5.6" fill="none" stroke="#ffffff" stroke-width="0.9"/>')
    return g(body, cx, cy, s)


def icon_wall(cx, cy, s=1) -> str:
    body = (f'<rect x="-9" y="-5" width="18" height="12" fill="@stoneMid" {ol(1.1)}/>'
            + _crenels(-9, 9, -5, 4, 3, "@stoneMid", 0.9)
            + f'<path d="M-8,1 H8 M-3,-4.5 V1 M4,1 V6.5" stroke="@stoneShade" stroke-width="0.8"/>'
            f'<path d="M-8,-4.4 H0 V0.4 H-8Z" fill="@stoneLit" opacity="0.8"/>')
    return g(body, cx, cy, s)


def icon_sword(cx, cy, s=1) -> str:
    body = (f'<path d="M-7,7 L6,-6" stroke="@outline" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="M-7,7 L6,-6" stroke="{STEEL[0]}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M-7.5,1.5 L-1.5,7.5" stroke="@outline" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="M-7.5,1.5 L-1.5,7.5" stroke="@gold" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M-7,7 L-9.5,9.5" stroke="@woodShade" stroke-width="2.6" stroke-linecap="round"/>')
    return g(body, cx, cy, s)


def icon_bow(cx, cy, s=1) -> str:
    body = (f'<path d="M-5,-9 Q7,0 -5,9" fill="none" stroke="@outline" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M-5,-9 Q7,0 -5,9" fill="none" stroke="@woodLit" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M-5,-9 V9" stroke="@flowerWhite" stroke-width="0.7"/>'
            f'<path d="M-8,0 H8" stroke="@outline" stroke-width="1.4"/><path d="M8,0 l-3,-2 v4z" fill="{STEEL[1]}" {ol(0.6)}/>')
    return g(body, cx, cy, s)


def icon_log(cx, cy, s=1) -> str:
    return g(log(-3, 2, 10, 4.2) + log(-7, -5, 10, 4.2), cx, cy, s)


# --- Text as shapes ----------------------------------------------------------------

_fonts = {}


def font(role: str = "text"):
    from glyphs import Font

    if role not in _fonts:
        _fonts[role] = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], f"{role}.ttf"))
    return _fonts[role]


def text_path(word: str, x: float, y: float, size: float, role: str = "text", anchor: str = "start") -> str:
    """Path data of a word set on the baseline at (x, y), `size` units to the em."""
    f = font(role)
    unit = size / f.units_per_em
    total = sum(f.advance(c) for c in word) * unit
    if anchor == "middle":
        x -= total / 2
    elif anchor == "end":
        x -= total
    out = []
    pen = x
    for c in word:
        if c != " ":
            out.append(f.outline(c, lambda fx, fy, pen=pen: (pen + fx * unit, y - fy * unit)))
        pen += f.advance(c) * unit
    return " ".join(out)


def label(word, x, y, size, fill="@flowerWhite", role="text", anchor="start", rim=2.2) -> str:
    d = text_path(word, x, y, size, role, anchor)
    return (f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(rim)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}"/>')
