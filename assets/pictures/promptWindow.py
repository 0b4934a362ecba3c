"""The confirm-or-cancel window: a sheet of parchment between two wooden
rollers, with a faint inked border and gilded corners; the question, the price
and the two buttons are drawn on it by the game. Cell 0 is the window,
anchored on its middle. Cell 1 is the dim laid over the screen around it: a
small even patch that the game stretches over the whole backdrop. Cell 2 is
the red wax seal set over the warning that a new game clears the saved one,
anchored on its middle. Cell 3 is the soft shadow under the front end's
scrolls, anchored on the window's middle.
"""

import math
import random

from svgart import blur_filter, num, outline_attrs, smooth, svg

W, H = 470, 244  # the sheet
ROLLER = 15  # the rollers' thickness
DIM_W, DIM_H = 287, 140  # the dim patch (src/library/menus.cpp stretches it four times)
rng = random.Random(77)


def edge(x0, y0, x1, y1, steps, wobble):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        pts.append((x0 + (x1 - x0) * t + rng.uniform(-wobble, wobble) * (y1 != y0),
                    y0 + (y1 - y0) * t + rng.uniform(-wobble, wobble) * (x1 != x0)))
    return pts


left, top, right, bottom = -W / 2, -H / 2, W / 2, H / 2
outline_pts = (edge(left, top, right, top, 10, 1.6)[:-1] + edge(right, top, right, bottom, 5, 0)[:-1]
               + edge(right, bottom, left, bottom, 10, 1.6)[:-1] + edge(left, bottom, left, top, 5, 0)[:-1])
sheet = smooth(outline_pts, tension=0.4)

parts = [
    f'<path d="{sheet}" transform="translate(5 7)" fill="@shadow" opacity="0.45" filter="url(#soft)"/>',
    f'<path d="{sheet}" fill="@roadMid" {outline_attrs(2.4)}/>',
    f'<clipPath id="sheet"><path d="{sheet}"/></clipPath>',
    '<g clip-path="url(#sheet)">',
    # the lit face, leaving a darker band along the lower right
    f'<path d="{smooth([(x - 5, y - 6) for x, y in outline_pts], tension=0.4)}" fill="@roadLit"/>',
    f'<ellipse cx="-60" cy="-40" rx="{W * 0.42}" ry="{H * 0.38}" fill="@stoneLit" opacity="0.55" filter="url(#wide)"/>',
]
# age spots and fibres
for _ in range(18):
    x, y = rng.uniform(left + 20, right - 20), rng.uniform(top + 14, bottom - 14)
    parts.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(3, 11))}" '
                 f'ry="{num(rng.uniform(2, 6))}" fill="@roadEdge" opacity="{num(rng.uniform(0.06, 0.14))}"/>')
for _ in range(10):
    x, y = rng.uniform(left + 20, right - 40), rng.uniform(top + 14, bottom - 14)
    parts.append(f'<path d="M{num(x)},{num(y)} q{num(rng.uniform(8, 18))},{num(rng.uniform(-3, 3))} '
                 f'{num(rng.uniform(20, 36))},0" fill="none" stroke="@roadEdge" stroke-width="0.8" opacity="0.25"/>')
parts.append("</g>")
# an inked border, doubled
inset = 16
parts.append(f'<rect x="{num(left + inset + 6)}" y="{num(top + inset)}" width="{num(W - 2 * inset - 12)}" '
             f'height="{num(H - 2 * inset)}" rx="6" fill="none" stroke="@roadEdge" stroke-width="1.6"/>')
parts.append(f'<rect x="{num(left + inset + 10)}" y="{num(top + inset + 4)}" width="{num(W - 2 * inset - 20)}" '
             f'height="{num(H - 2 * inset - 8)}" rx="4" fill="none" stroke="@roadEdge" stroke-width="0.8" opacity="0.8"/>')


def corner(cx, cy, sx, sy):
    d = (f"M{num(cx)},{num(cy + sy * 18)} Q{num(cx)},{num(cy)} {num(cx + sx * 18)},{num(cy)} "
         f"Q{num(cx + sx * 8)},{num(cy + sy * 8)} {num(cx)},{num(cy + sy * 18)}Z")
    return (f'<path d="{d}" fill="@gold" {outline_attrs(1.2)}/>'
            f'<circle cx="{num(cx + sx * 5)}" cy="{num(cy + sy * 5)}" r="2.4" fill="@goldLit" {outline_attrs(0.9)}/>')


# Gilded corners at the top only: the buttons stand along the foot of the sheet,
# over where the lower pair would be.
for sx, sy in ((1, 1), (-1, 1)):
    parts.append(corner((left + inset + 6) if sx > 0 else (right - inset - 6),
                        (top + inset) if sy > 0 else (bottom - inset), sx, sy))


def roller(cx):
    y0, y1 = top - 12, bottom + 12
    w = ROLLER
    return (
        f'<rect x="{num(cx - w / 2)}" y="{num(y0)}" width="{num(w)}" height="{num(y1 - y0)}" rx="6" '
        f'fill="@woodMid" {outline_attrs(2)}/>'
        f'<rect x="{num(cx - w / 2 + 2.5)}" y="{num(y0 + 4)}" width="3.4" height="{num(y1 - y0 - 8)}" rx="1.7" '
        f'fill="@woodLit"/>'
        f'<rect x="{num(cx + w / 2 - 4.5)}" y="{num(y0 + 4)}" width="2.6" height="{num(y1 - y0 - 8)}" rx="1.3" '
        f'fill="@woodShade"/>'
        + "".join(
            f'<ellipse cx="{num(cx)}" cy="{num(y)}" rx="{num(w / 2 + 3)}" ry="5" fill="@gold" {outline_attrs(1.6)}/>'
            f'<ellipse cx="{num(cx - 2)}" cy="{num(y - 1.5)}" rx="{num(w / 2 - 2)}" ry="1.8" fill="@goldLit"/>'
            for y in (y0 + 2, y1 - 2)
        )
    )


parts.append(roller(left + 2))
parts.append(roller(right - 2))
body = "".join(parts)

def seal():
    """The red wax seal over a warning: a pressed blob of wax with two ribbon
    tails beneath and a raised exclamation mark."""
    srng = random.Random(5)
    blob = [(math.cos(i * math.pi / 9) * (17 + srng.uniform(-1.2, 1.2)),
             math.sin(i * math.pi / 9) * (17 + srng.uniform(-1.2, 1.2))) for i in range(18)]
    tails = "".join(
        f'<path d="M{num(sx * 4)},6 L{num(sx * 13)},27 L{num(sx * 8)},24 L{num(sx * 5)},29 L{num(sx * -2)},9Z" '
        f'fill="@bannerRedShade" {outline_attrs(1.4)}/>'
        for sx in (-1, 1))
    mark = ('<path d="M-2.6,-10 H2.6 L1.6,3 H-1.6Z" fill="{0}"/>'
            '<circle cx="0" cy="8" r="2.6" fill="{0}"/>')
    return (
        tails
        + f'<path d="{smooth(blob, tension=0.4)}" transform="translate(1.5 2)" fill="@shadow" opacity="0.35"/>'
        f'<path d="{smooth(blob, tension=0.4)}" fill="@bannerRed" {outline_attrs(1.8)}/>'
        '<circle cx="0" cy="0" r="11.5" fill="none" stroke="@bannerRedShade" stroke-width="2"/>'
        '<path d="M-12,-6 A13,13 0 0 1 -4,-13" fill="none" stroke="@bannerRedLit" stroke-width="2.2" '
        'stroke-linecap="round"/>'
        + '<g transform="translate(0.8 0.8)">' + mark.format("@bannerRedShade") + "</g>"
        + mark.format("@roadLit")
    )


def halo():
    """The shadow a front-end scroll casts on the screen behind it. The light
    comes from the upper left, so the scroll's own outline falls a little down
    and to the right, soft-edged and light."""
    rollers = "".join(
        f'<rect x="{num(cx - ROLLER / 2)}" y="{num(top - 12)}" width="{ROLLER}" height="{num(H + 24)}" rx="6"/>'
        for cx in (left + 2, right - 2))
    return (f'<g transform="translate(6 6)" fill="@shadow" opacity="0.35" filter="url(#drop)">'
            f'<path d="{sheet}"/>{rollers}</g>')


cells = (
    f'<g data-cell="0" data-anchor="0 0">{body}</g>'
    f'<g data-cell="1" data-anchor="-268 -148">'
    f'<rect x="-268" y="-148" width="{DIM_W}" height="{DIM_H}" fill="@night" opacity="0.5"/></g>'
    f'<g data-cell="2" data-anchor="0 0">{seal()}</g>'
    f'<g data-cell="3" data-anchor="0 0">{halo()}</g>'
)
defs = blur_filter("soft", 4) + blur_filter("wide", 30) + blur_filter("drop", 6)
print(svg((-370, -220, 740, 440), cells, scale=2, defs=defs))
