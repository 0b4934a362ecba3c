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
    """A round-crowned tree standing at (x, y), about `size` units tall."""
    lit, mid, shade = tones
    crown_r = size * 0.36
    cy = y - size + crown_r
    trunk_w = max(1.5, size * 0.09)
    trunk = (
        f'<path d="M{num(x - trunk_w)},{num(y)} L{num(x - trunk_w * 0.7)},{num(cy + crown_r * 0.3)}'
        f' L{num(x + trunk_w * 0.7)},{num(cy + crown_r * 0.3)} L{num(x + trunk_w)},{num(y)}'
        f' Q{num(x)},{num(y + trunk_w * 0.6)} {num(x - trunk_w)},{num(y)}Z" fill="@trunk" '
        f'{outline_attrs(outline)}/>'
    )
    body = blob(x, cy, crown_r * 1.05, crown_r, rng, points=10, wobble=0.1)
    crown = f'<path d="{smooth(body)}" fill="{mid}" {outline_attrs(outline)}/>'
    # Shade on the lower right, light on the upper left, each a lumpy patch
    # inside the crown.
    shade_pts = blob(x + crown_r * 0.28, cy + crown_r * 0.3, crown_r * 0.72, crown_r * 0.62, rng,
                     points=8, wobble=0.12)
    lit_pts = blob(x - crown_r * 0.3, cy - crown_r * 0.32, crown_r * 0.55, crown_r * 0.45, rng,
                   points=8, wobble=0.15)
    clip_id = f"c{rng.randrange(1 << 30)}"
    inner = (
        f'<clipPath id="{clip_id}"><path d="{smooth(body)}"/></clipPath>'
        f'<g clip-path="url(#{clip_id})">'
        f'<path d="{smooth(shade_pts)}" fill="{shade}"/>'
        f'<path d="{smooth(lit_pts)}" fill="{lit}"/></g>'
    )
    # A few leaf clusters drawn as short strokes give the crown texture.
    tufts = []
    for _ in range(3):
        a = rng.uniform(math.pi * 0.9, math.pi * 1.6)
        r = crown_r * rng.uniform(0.35, 0.7)
        tx, ty = x + math.cos(a) * r, cy + math.sin(a) * r
        tufts.append(
            f'<path d="M{num(tx - crown_r * 0.16)},{num(ty + crown_r * 0.05)} '
            f'q{num(crown_r * 0.16)},{num(-crown_r * 0.16)} {num(crown_r * 0.32)},0" fill="none" '
            f'stroke="@leafShade" stroke-width="{num(outline * 0.7)}" stroke-linecap="round" '
            f'opacity="0.55"/>'
        )
    stroke_again = f'<path d="{smooth(body)}" fill="none" {outline_attrs(outline)}/>'
    return trunk + crown + inner + "".join(tufts) + stroke_again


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
    puffs lit from the upper left, a lavender shade along the bottom."""
    puffs = []
    n = max(3, int(w / (h * 0.9)))
    for i in range(n):
        t = i / (n - 1)
        px = cx - w / 2 + t * w
        ph = h * (0.55 + 0.45 * math.sin(math.pi * t)) * rng.uniform(0.85, 1.1)
        puffs.append((px, cy - ph * 0.55, ph * 0.75))
    base = (
        f'<rect x="{num(cx - w / 2)}" y="{num(cy - h * 0.35)}" width="{num(w)}" '
        f'height="{num(h * 0.35)}" rx="{num(h * 0.17)}"/>'
    )
    lumps = "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/>' for x, y, r in puffs)
    cid = f"cloudClip{rng.randrange(1 << 30)}"
    return (
        f'<g opacity="{num(opacity)}">'
        f'<clipPath id="{cid}">{base}{lumps}</clipPath>'
        f'<g fill="@cloudMid" stroke="@cloudShade" stroke-width="2.4">{base}{lumps}</g>'
        f'<g fill="@cloudMid">{base}{lumps}</g>'
        f'<g clip-path="url(#{cid})">'
        f'<g fill="@cloudShade" transform="translate(0 {num(h * 0.3)})">{base}</g>'
        f'<g fill="@cloudLit" transform="translate({num(-h * 0.12)} {num(-h * 0.1)})">{lumps}</g>'
        "</g></g>"
    )
