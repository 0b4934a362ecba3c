"""The parts of a shop row, drawn in the row's own coordinates (332 x 56):

0  the row: a strip of parchment on the board, with an iron-rimmed
   medallion at its left end for the item's icon
1  the same row gilded, for an item bought out
2  an empty pip, a socket pressed into the parchment
3  a lit pip, a gold stud
4  the price tag: a small board of dark wood with iron ends and a gold rim
5  the same tag greyed, for a price the player cannot pay yet
6  the blue ribbon that stands where the price was once the item is bought out

Rows, tags and the ribbon are anchored on the row's top-left corner, the pips
on their middle.
"""

import random

from svgart import Shadows, num, outline_attrs, radial, smooth, soft_gradient, svg

W, H = 332.0, 56.0
MEDAL = (28.0, 28.0, 23.0)  # the medallion: centre and radius
PIP = (237.0, 15.0, 7.0)  # the first pip: centre and radius
TAG = (224.0, 28.0, 102.0, 24.0)  # left, top, width, height
RIBBON = (226.0, 27.0, 100.0, 25.0)

defs = [
    soft_gradient("parchment", [(0, "@stoneLit"), (0.55, "@roadLit"), (1, "@stoneMid")],
                  x1=0, y1=0, x2=0.35, y2=1),
    soft_gradient("gilded", [(0, "@goldLit"), (0.5, "@stoneLit"), (1, "@fieldGold")],
                  x1=0, y1=0, x2=0.35, y2=1),
    radial("disc", [(0, "@peakFarLit", 1), (0.7, "@peakNearShade", 1), (1, "@outlineFar", 1)],
           cx=0.36, cy=0.32, r=0.75),
    radial("discGold", [(0, "@goldLit", 1), (0.6, "@fieldGold", 1), (1, "@goldShade", 1)],
           cx=0.36, cy=0.32, r=0.75),
    soft_gradient("tagWood", [(0, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("tagGrey", [(0, "@stoneDeep"), (1, "@outlineSoft")]),
    soft_gradient("ribbon", [(0, "@bannerBlueLit"), (0.45, "@bannerBlue"), (1, "@bannerBlueShade")]),
]


def rounded(x, y, w, h, r):
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} V{num(y + r)} "
            f"Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z")


def parchment_edge(rng):
    """The strip's outline: nearly straight edges that waver a little, as cut paper does."""
    points = []
    steps = 16
    for i in range(steps + 1):
        points.append((3 + (W - 6) * i / steps, 1.2 + rng.uniform(-0.5, 0.5)))
    for i in range(1, 5):
        points.append((W - 1.2 + rng.uniform(-0.4, 0.4), H * i / 5))
    for i in range(steps, -1, -1):
        points.append((3 + (W - 6) * i / steps, H - 1.6 + rng.uniform(-0.5, 0.5)))
    for i in range(4, 0, -1):
        points.append((1.2 + rng.uniform(-0.4, 0.4), H * i / 5))
    return smooth(points, tension=0.6)


def row(gilded: bool, seed: int) -> str:
    rng = random.Random(seed)
    edge = parchment_edge(rng)
    shadows = Shadows(f"rowShadow{seed}", 2.2, 0.34)
    shadows.path(edge.replace("M", "M", 1))
    out = [f'<g transform="translate(2.5 3.5)">{shadows.group()}</g>']
    defs.append(shadows.defs())
    fill = "url(#gilded)" if gilded else "url(#parchment)"
    out.append(f'<path d="{edge}" fill="{fill}"/>')
    clip = f"rowClip{seed}"
    out.append(f'<clipPath id="{clip}"><path d="{edge}"/></clipPath><g clip-path="url(#{clip})">')
    # Light along the top and left, a darker band along the bottom right.
    out.append(f'<path d="M0,3 H{num(W)}" stroke="@cloudLit" stroke-width="2.4" opacity="0.7"/>')
    out.append(f'<path d="M0,{num(H - 2.5)} H{num(W)}" stroke="@stoneShade" stroke-width="3" opacity="0.55"/>')
    # Fibres and foxing: faint strokes and spots that make it paper, not plastic.
    for _ in range(26):
        x = rng.uniform(56, W - 6)
        y = rng.uniform(6, H - 6)
        length = rng.uniform(6, 22)
        out.append(f'<path d="M{num(x)},{num(y)} q{num(length / 2)},{num(rng.uniform(-1.5, 1.5))} '
                   f'{num(length)},0" stroke="@stoneShade" stroke-width="0.6" fill="none" opacity="0.28"/>')
    for _ in range(7):
        out.append(f'<circle cx="{num(rng.uniform(60, W - 10))}" cy="{num(rng.uniform(8, H - 8))}" '
                   f'r="{num(rng.uniform(1.2, 3.2))}" fill="@fieldBrown" opacity="0.14"/>')
    if gilded:
        out.append(f'<path d="{rounded(4, 4, W - 8, H - 8, 5)}" fill="none" stroke="@goldShade" '
                   f'stroke-width="1.6" opacity="0.9"/>')
        out.append(f'<path d="{rounded(6.5, 6.5, W - 13, H - 13, 4)}" fill="none" stroke="@goldLit" '
                   f'stroke-width="0.9" opacity="0.9"/>')
    out.append("</g>")
    out.append(f'<path d="{edge}" fill="none" {outline_attrs(1.5)}/>')
    # The medallion: a disc set in an iron (or, once bought out, golden) ring.
    cx, cy, r = MEDAL
    ring_mid, ring_lit, ring_dark = (("@goldShade", "@goldLit", "@goldDeep") if gilded
                                     else ("@outlineFar", "@peakFarShade", "@windowDark"))
    out.append(f'<circle cx="{num(cx + 1.2)}" cy="{num(cy + 1.8)}" r="{num(r + 1.2)}" fill="@shadow" opacity="0.3"/>')
    out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{ring_mid}" {outline_attrs(1.4)}/>')
    out.append(f'<path d="M{num(cx - r + 2.2)},{num(cy + 2)} A{num(r - 2.2)},{num(r - 2.2)} 0 0 1 '
               f'{num(cx + 2)},{num(cy - r + 2.2)}" fill="none" stroke="{ring_lit}" stroke-width="2" '
               f'stroke-linecap="round"/>')
    out.append(f'<path d="M{num(cx + r - 2.2)},{num(cy - 2)} A{num(r - 2.2)},{num(r - 2.2)} 0 0 1 '
               f'{num(cx - 2)},{num(cy + r - 2.2)}" fill="none" stroke="{ring_dark}" stroke-width="2" '
               f'stroke-linecap="round"/>')
    disc = "url(#discGold)" if gilded else "url(#disc)"
    out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r - 4.5)}" fill="{disc}" {outline_attrs(1.1)}/>')
    for a in range(4):
        import math
        angle = math.pi / 4 + a * math.pi / 2
        rx = cx + math.cos(angle) * (r - 2.2)
        ry = cy + math.sin(angle) * (r - 2.2)
        out.append(f'<circle cx="{num(rx)}" cy="{num(ry)}" r="1.3" fill="{ring_lit}" '
                   f'stroke="{ring_dark}" stroke-width="0.6"/>')
    return "".join(out)


def pip(full: bool) -> str:
    x, y, r = PIP
    if full:
        return (f'<circle cx="{num(x + 0.8)}" cy="{num(y + 1.2)}" r="{num(r)}" fill="@shadow" opacity="0.35"/>'
                f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="@gold" {outline_attrs(1.3)}/>'
                f'<path d="M{num(x + r * 0.75)},{num(y - r * 0.1)} A{num(r * 0.75)},{num(r * 0.75)} 0 0 1 '
                f'{num(x - r * 0.1)},{num(y + r * 0.75)}" fill="none" stroke="@goldShade" stroke-width="2"/>'
                f'<circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.32)}" r="{num(r * 0.34)}" fill="@goldLit"/>'
                f'<circle cx="{num(x - r * 0.38)}" cy="{num(y - r * 0.4)}" r="{num(r * 0.14)}" fill="@sunCore"/>')
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="@stoneShade" {outline_attrs(1.2, "@outlineSoft")}/>'
            f'<path d="M{num(x - r * 0.8)},{num(y + r * 0.1)} A{num(r * 0.8)},{num(r * 0.8)} 0 0 1 '
            f'{num(x + r * 0.1)},{num(y - r * 0.8)}" fill="none" stroke="@stoneDeep" stroke-width="2"/>'
            f'<path d="M{num(x + r * 0.75)},{num(y + r * 0.2)} A{num(r * 0.75)},{num(r * 0.75)} 0 0 1 '
            f'{num(x - r * 0.2)},{num(y + r * 0.75)}" fill="none" stroke="@stoneLit" stroke-width="1.2"/>')


def tag(live: bool) -> str:
    x, y, w, h = TAG
    fill = "url(#tagWood)" if live else "url(#tagGrey)"
    edge = "@goldShade" if live else "@stoneShade"
    shape = rounded(x, y, w, h, 5)
    out = [
        f'<path d="{rounded(x + 1.5, y + 2.2, w, h, 5)}" fill="@shadow" opacity="0.3"/>',
        f'<path d="{shape}" fill="{fill}" {outline_attrs(1.4)}/>',
        f'<path d="{rounded(x + 2.4, y + 2.4, w - 4.8, h - 4.8, 3.4)}" fill="none" stroke="{edge}" '
        f'stroke-width="1.1" opacity="{"0.95" if live else "0.6"}"/>',
        # Grain of the wood along the tag.
        f'<path d="M{num(x + 30)},{num(y + 7)} H{num(x + w - 14)} M{num(x + 36)},{num(y + h - 7)} '
        f'H{num(x + w - 20)}" stroke="@outline" stroke-width="0.6" opacity="0.25"/>',
    ]
    # Iron caps on both ends.
    for side in (0, 1):
        cx = x + 5 if side == 0 else x + w - 5
        iron = "@outlineFar" if live else "@stoneShade"
        out.append(f'<rect x="{num(cx - 3)}" y="{num(y + 3.5)}" width="6" height="{num(h - 7)}" rx="1.6" '
                   f'fill="{iron}" {outline_attrs(0.8)}/>')
        out.append(f'<circle cx="{num(cx)}" cy="{num(y + h / 2)}" r="1.1" fill="@peakFarLit" opacity="0.8"/>')
    if live:
        out.append(f'<path d="M{num(x + 8)},{num(y + 1.6)} H{num(x + w - 8)}" stroke="@woodLit" '
                   f'stroke-width="1.3" opacity="0.9"/>')
    return "".join(out)


def ribbon() -> str:
    x, y, w, h = RIBBON
    notch = 6
    tail = (f"M{num(x - 4)},{num(y + 4)} H{num(x + 10)} V{num(y + h + 2)} H{num(x - 4)} "
            f"L{num(x + notch - 4)},{num(y + h / 2 + 3)}Z")
    tail_r = (f"M{num(x + w + 4)},{num(y + 4)} H{num(x + w - 10)} V{num(y + h + 2)} H{num(x + w + 4)} "
              f"L{num(x + w - notch + 4)},{num(y + h / 2 + 3)}Z")
    body = rounded(x + 2, y, w - 4, h - 2, 2.5)
    return (f'<path d="{tail}" fill="@bannerBlueShade" {outline_attrs(1.2)}/>'
            f'<path d="{tail_r}" fill="@bannerBlueShade" {outline_attrs(1.2)}/>'
            f'<path d="{rounded(x + 3.5, y + 2.5, w - 4, h - 2, 2.5)}" fill="@shadow" opacity="0.3"/>'
            f'<path d="{body}" fill="url(#ribbon)" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x + 6)},{num(y + 3)} H{num(x + w - 6)}" stroke="@bannerBlueLit" '
            f'stroke-width="1.2" opacity="0.9"/>'
            f'<path d="M{num(x + 6)},{num(y + h - 5.5)} H{num(x + w - 6)}" stroke="@goldShade" '
            f'stroke-width="1" stroke-dasharray="3 2" opacity="0.9"/>')


cells = [
    (row(False, 3), (0, 0)),
    (row(True, 5), (0, 0)),
    (pip(False), PIP[:2]),
    (pip(True), PIP[:2]),
    (tag(True), (0, 0)),
    (tag(False), (0, 0)),
    (ribbon(), (0, 0)),
]
body = "\n".join(
    f'<g data-cell="{i}" data-anchor="{num(a[0])} {num(a[1])}">{c}</g>' for i, (c, a) in enumerate(cells)
)
print(svg((-4, -4, W + 12, H + 12), body, scale=3, defs="".join(defs)))
