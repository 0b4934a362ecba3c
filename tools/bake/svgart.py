"""Shapes that picture generators share: smooth outlines, trees, soft shadows.

Every shape follows the look of the game: light from the upper left, a warm
dark outline, two or three tones to a surface. Colours are palette names
(@name), which the baker fills in. Randomness comes from a seeded Random, so a
generator prints the same picture every time.
"""

from __future__ import annotations

import math
import random


def num(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points) -> str:
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def svg(view: tuple[float, float, float, float], body: str, *, scale: int = 2,
        anchor: tuple[float, float] | None = None, defs: str = "") -> str:
    """A picture's root element around its body; `view` is left, top, width, height."""
    x, y, w, h = view
    extra = f' data-scale="{scale}"'
    if anchor is not None:
        extra += f' data-anchor="{num(anchor[0])} {num(anchor[1])}"'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{num(x)} {num(y)} {num(w)} {num(h)}"'
        f'{extra}>\n<defs>{defs}</defs>\n{body}\n</svg>\n'
    )


def smooth(points, closed: bool = True, tension: float = 1.0) -> str:
    """Path data for a smooth curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    if n < 2:
        return ""
    out = [f"M{num(points[0][0])},{num(points[0][1])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        out.append(
            f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
        )
    if closed:
        out.append("Z")
    return "".join(out)


def blob(cx: float, cy: float, rx: float, ry: float, rng: random.Random, *, points: int = 9,
         wobble: float = 0.12, start: float = 0.0):
    """Points around a lumpy ellipse, for crowns, bushes and clouds."""
    result = []
    for i in range(points):
        a = start + 2 * math.pi * i / points
        k = 1 + rng.uniform(-wobble, wobble)
        result.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return result


def rounded(x: float, y: float, w: float, h: float, r: float) -> str:
    """A rectangle with corners rounded by `r`, as path data."""
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} V{num(y + r)} "
            f"Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z")


def sparkle_path(cx: float, cy: float, r: float, pinch: float = 0.14) -> str:
    """A four-pointed sparkle of radius `r` whose sides curve in to `pinch`
    of it, as path data."""
    p = r * pinch
    return (f"M{num(cx)},{num(cy - r)} Q{num(cx + p)},{num(cy - p)} {num(cx + r)},{num(cy)} "
            f"Q{num(cx + p)},{num(cy + p)} {num(cx)},{num(cy + r)} "
            f"Q{num(cx - p)},{num(cy + p)} {num(cx - r)},{num(cy)} "
            f"Q{num(cx - p)},{num(cy - p)} {num(cx)},{num(cy - r)}Z")


def hard_gradient(gid: str, stops, *, x1=0.0, y1=0.0, x2=1.0, y2=0.0) -> str:
    """A linear gradient of flat bands: stops are (offset, colour) where each band starts."""
    parts = []
    for i, (offset, colour) in enumerate(stops):
        end = stops[i + 1][0] if i + 1 < len(stops) else 1.0
        parts.append(f'<stop offset="{num(offset)}" stop-color="{colour}"/>')
        parts.append(f'<stop offset="{num(end)}" stop-color="{colour}"/>')
    return (
        f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
        + "".join(parts)
        + "</linearGradient>"
    )


def soft_gradient(gid: str, stops, *, x1=0.0, y1=0.0, x2=0.0, y2=1.0, units: str = "") -> str:
    attrs = f' gradientUnits="{units}"' if units else ""
    body = "".join(
        f'<stop offset="{num(o)}" stop-color="{c}"'
        + (f' stop-opacity="{num(a)}"' if a != 1 else "")
        + "/>"
        for o, c, a in ((s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops)
    )
    return (
        f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"'
        f"{attrs}>{body}</linearGradient>"
    )


def radial(gid: str, stops, *, cx=0.5, cy=0.5, r=0.5, units: str = "") -> str:
    attrs = f' gradientUnits="{units}"' if units else ""
    body = "".join(
        f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops
    )
    return f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{attrs}>{body}</radialGradient>'


def blur_filter(fid: str, deviation: float) -> str:
    return (
        f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{num(deviation)}"/></filter>'
    )


def outline_attrs(width: float, colour: str = "@outline") -> str:
    return f'stroke="{colour}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"'


class Shadows:
    """Soft shadows under everything that stands, gathered into one blurred group
    (one blur is far cheaper to render than one per shape)."""

    def __init__(self, fid: str, deviation: float, opacity: float = 0.32):
        self.fid = fid
        self.deviation = deviation
        self.opacity = opacity
        self.shapes: list[str] = []

    def ellipse(self, cx: float, cy: float, rx: float, ry: float) -> None:
        self.shapes.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"/>')

    def path(self, d: str) -> None:
        self.shapes.append(f'<path d="{d}"/>')

    def defs(self) -> str:
        return blur_filter(self.fid, self.deviation)

    def group(self) -> str:
        if not self.shapes:
            return ""
        return (
            f'<g fill="@shadow" opacity="{num(self.opacity)}" filter="url(#{self.fid})">'
            + "".join(self.shapes)
            + "</g>"
        )


def leafy_tree(x: float, y: float, size: float, rng: random.Random, *, outline: float = 1.4,
               tones=("@leafLit", "@leafMid", "@leafShade")) -> str:
    """A round-crowned tree standing at (x, y), about `size` units tall. The crown
    is a cluster of leafy lumps, each lit on its upper left, and shaded as a
    whole on its lower right."""
    lit, mid, shade = tones
    radius = size * 0.36
    cy = y - size + radius
    trunk_w = max(1.5, size * 0.075)
    fork = cy + radius * 0.35
    trunk = (
        f'<path d="M{num(x - trunk_w)},{num(y)} Q{num(x - trunk_w * 0.6)},{num(fork + (y - fork) * 0.5)} '
        f'{num(x - trunk_w * 0.55)},{num(fork)} L{num(x - trunk_w * 1.6)},{num(fork - radius * 0.3)} '
        f'L{num(x)},{num(fork - radius * 0.05)} L{num(x + trunk_w * 1.5)},{num(fork - radius * 0.32)} '
        f'L{num(x + trunk_w * 0.55)},{num(fork)} Q{num(x + trunk_w * 0.6)},{num(fork + (y - fork) * 0.5)} '
        f'{num(x + trunk_w * 1.1)},{num(y)} Q{num(x)},{num(y + trunk_w * 0.5)} {num(x - trunk_w)},{num(y)}Z" '
        f'fill="@trunk" {outline_attrs(outline)}/>'
        f'<path d="M{num(x + trunk_w * 0.15)},{num(y - 1)} Q{num(x + trunk_w * 0.2)},{num(fork + (y - fork) * 0.5)} '
        f'{num(x + trunk_w * 0.1)},{num(fork)} L{num(x + trunk_w * 0.55)},{num(fork)} '
        f'Q{num(x + trunk_w * 0.6)},{num(fork + (y - fork) * 0.5)} {num(x + trunk_w * 1.05)},{num(y - 0.5)}Z" '
        f'fill="@trunkShade"/>'
    )
    lumps = [(x + radius * 0.05, cy + radius * 0.02, radius * 0.6)]
    ring = rng.randint(6, 8)
    turn = rng.uniform(0, math.pi)
    for i in range(ring):
        a = turn + 2 * math.pi * i / ring
        d = radius * rng.uniform(0.5, 0.62)
        r = radius * rng.uniform(0.36, 0.46)
        lumps.append((x + math.cos(a) * d * 1.08, cy + math.sin(a) * d * 0.92, r))
    circles = "".join(f'<circle cx="{num(a)}" cy="{num(b)}" r="{num(r)}"/>' for a, b, r in lumps)
    uid = rng.randrange(1 << 30)
    highlights = "".join(
        f'<circle cx="{num(a - r * 0.28)}" cy="{num(b - r * 0.3)}" r="{num(r * 0.52)}"/>'
        for a, b, r in lumps
        if (a - x) + (b - cy) < radius * 0.35
    )
    tufts = "".join(
        f'<path d="M{num(a - r * 0.45)},{num(b + r * 0.1)} q{num(r * 0.45)},{num(-r * 0.42)} {num(r * 0.9)},0" '
        f'fill="none" stroke="{shade}" stroke-width="{num(outline * 0.75)}" stroke-linecap="round"/>'
        for a, b, r in lumps[1::2]
        if (a - x) + (b - cy) > -radius * 0.2
    )
    return (
        trunk
        + f'<clipPath id="crown{uid}">{circles}</clipPath>'
        + f'<g fill="{shade}" stroke="@outline" stroke-width="{num(outline * 2)}">{circles}</g>'
        + f'<g fill="{shade}">{circles}</g>'
        + f'<g clip-path="url(#crown{uid})">'
        + f'<g fill="{mid}" transform="translate({num(-radius * 0.12)} {num(-radius * 0.15)})">{circles}</g>'
        + f'<g fill="{lit}">{highlights}</g>{tufts}</g>'
    )


def pine_tree(x: float, y: float, size: float, rng: random.Random, *, outline: float = 1.3,
              tones=("@pineLit", "@pineMid", "@pineShade")) -> str:
    """A fir standing at (x, y): three stacked tiers, lit on the left."""
    lit, mid, shade = tones
    w = size * 0.34
    trunk_h = size * 0.12
    parts = [
        f'<rect x="{num(x - size * 0.04)}" y="{num(y - trunk_h - 1)}" width="{num(size * 0.08)}" '
        f'height="{num(trunk_h + 1)}" fill="@trunkShade" {outline_attrs(outline * 0.8)}/>'
    ]
    tiers = 3
    for t in range(tiers):
        top = y - size + t * size * 0.24
        bottom = y - trunk_h - (tiers - 1 - t) * size * 0.2
        half = w * (0.62 + 0.19 * t) * rng.uniform(0.95, 1.05)
        droop = size * 0.05
        outline_d = (
            f"M{num(x)},{num(top)} L{num(x + half)},{num(bottom)} "
            f"Q{num(x)},{num(bottom + droop)} {num(x - half)},{num(bottom)}Z"
        )
        shade_d = (
            f"M{num(x)},{num(top)} L{num(x + half)},{num(bottom)} "
            f"Q{num(x + half * 0.4)},{num(bottom + droop * 0.8)} {num(x + half * 0.05)},"
            f"{num(bottom + droop * 0.9)}Z"
        )
        lit_d = (
            f"M{num(x - 0.5)},{num(top + 2)} L{num(x - half * 0.78)},{num(bottom - 0.5)} "
            f"Q{num(x - half * 0.55)},{num(bottom + droop * 0.3)} {num(x - half * 0.35)},"
            f"{num(bottom + droop * 0.45)}Z"
        )
        parts.append(f'<path d="{outline_d}" fill="{mid}" {outline_attrs(outline)}/>')
        parts.append(f'<path d="{shade_d}" fill="{shade}"/>')
        parts.append(f'<path d="{lit_d}" fill="{lit}"/>')
        parts.append(f'<path d="{outline_d}" fill="none" {outline_attrs(outline)}/>')
    return "".join(parts)


def cloud(cx: float, cy: float, w: float, h: float, rng: random.Random,
          opacity: float = 1.0) -> str:
    """A flat-bottomed storybook cloud, `w` wide and about `h` high, its base at cy:
    a few big puffs in the middle and smaller ones towards the ends, lit from the
    upper left, with a lavender shade along the bottom."""
    puffs = []
    count = max(4, int(w / h * 1.3))
    for i in range(count):
        t = (i + 0.5) / count
        hump = math.sin(math.pi * t) ** 0.8
        r = h * (0.32 + 0.5 * hump) * rng.uniform(0.8, 1.15)
        px = cx - w / 2 + t * w + rng.uniform(-0.06, 0.06) * w
        py = cy - r * 0.6 - h * 0.3 * hump + rng.uniform(-0.08, 0.08) * h
        puffs.append((px, py, r))
    # A second, smaller row on top of the biggest puffs.
    for px, py, r in sorted(puffs, key=lambda p: -p[2])[:2]:
        puffs.append((px + r * rng.uniform(-0.5, 0.2), py - r * 0.55, r * 0.62))
    cut = f"M{num(cx - w)},{num(cy)} H{num(cx + w)} V{num(cy - 3 * h)} H{num(cx - w)}Z"
    # Where the puffs meet the flat base, for the line along it.
    feet = [(x - math.sqrt(r * r - (cy - y) ** 2), x + math.sqrt(r * r - (cy - y) ** 2))
            for x, y, r in puffs if r > abs(cy - y)]
    base_from = min(f[0] for f in feet) + 1
    base_to = max(f[1] for f in feet) - 1
    lumps = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/>' for x, y, r in puffs)
    lit = "".join(
        f'<circle cx="{num(x - r * 0.2)}" cy="{num(y - r * 0.22)}" r="{num(r * 0.72)}"/>'
        for x, y, r in puffs
    )
    uid = rng.randrange(1 << 30)
    return (
        f'<g opacity="{num(opacity)}">'
        f'<clipPath id="cloudCut{uid}"><path d="{cut}"/></clipPath>'
        f'<clipPath id="cloudBody{uid}">{lumps}</clipPath>'
        f'<g clip-path="url(#cloudCut{uid})">'
        f'<g fill="@cloudShade" stroke="@cloudEdge" stroke-width="2.6">{lumps}</g>'
        f'<g fill="@cloudShade">{lumps}</g>'
        f'<g clip-path="url(#cloudBody{uid})">'
        f'<g fill="@cloudMid" transform="translate({num(-h * 0.08)} {num(-h * 0.16)})">{lumps}</g>'
        f'<g fill="@cloudLit">{lit}</g></g>'
        f'<path d="M{num(base_from)},{num(cy - 0.8)} H{num(base_to)}" stroke="@cloudEdge" '
        f'stroke-width="1.6"/>'
        "</g></g>"
    )
