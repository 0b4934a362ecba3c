"""The guide on the war table, in five cells laid out on the stage (anchor at
the stage's origin):

0. the scroll rolled up and tied with the blue kingdom's ribbon and seal, as it
   lies while the player is asked whether to read it;
1. the scroll unrolled across the whole stage between its two wooden rollers:
   the kingdom's crest in the upper left above the page number and the hint
   to tap, the gilt frame that holds each page's picture on the right, and
   room for the page's text under the frame;
2. the pointing hand beside the hint, under the crest;
3. a larger hand, its fingertip on the anchor, that a page's picture lays on
   the thing to press;
4. a gilt arrow on a parchment disc, pointing right, its middle at ONWARD:
   it stands between two halves of a picture that show a before and an after;
5. a small gilt frame round an opening of INSET, its top left at INSET_AT,
   that holds a second, smaller picture of what comes next.
"""

import math
import random

import _tutorialArt as art
from _tutorialArt import STEEL, ol
from svgart import Shadows, blur_filter, num, pts, radial, smooth, soft_gradient, svg

rng = random.Random(50)

# The open scroll's sheet and its painting's frame, in stage units.
SHEET = (12, 24, 628, 456)  # left, top, right, bottom of the parchment
PAINT = (176, 44, 600, 300)  # the picture's opening, 424 x 256
CREST = (95, 100)  # the middle of the crest
CREST_SCALE = 0.86
COLUMN = (26, 160)  # left and right of the column under the crest

defs = "".join([
    soft_gradient("sheet", [(0, "#fbf1d8"), (0.5, "#f4e4bf"), (1, "#ead49f")]),
    soft_gradient("roller", [(0, "@woodLit"), (0.45, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("rolled", [(0, "#fbf1d8"), (0.5, "#ead49f"), (1, "#c9aa5c")]),
    soft_gradient("gilt", [(0, "@goldLit"), (0.5, "@gold"), (1, "@goldShade")]),
    radial("stain", [(0, "#c9aa5c", 0.22), (1, "#c9aa5c", 0)]),
    blur_filter("bookShadow", 7),
])


def roller(y: float, x0: float = -4, x1: float = 644) -> str:
    """A wooden roller across the sheet, with iron-capped knobs at its ends."""
    r = 11
    parts = [f'<rect x="{num(x0 + 14)}" y="{num(y - r)}" width="{num(x1 - x0 - 28)}" height="{2 * r}" rx="{r}" '
             f'fill="url(#roller)" {ol(1.8)}/>',
             f'<path d="M{num(x0 + 22)},{num(y - r * 0.5)} H{num(x1 - 22)}" stroke="@woodLit" stroke-width="3" '
             f'stroke-linecap="round" opacity="0.8"/>']
    for cx, d in ((x0 + 8, -1), (x1 - 8, 1)):
        parts.append(f'<ellipse cx="{num(cx)}" cy="{num(y)}" rx="12" ry="15" fill="url(#roller)" {ol(1.8)}/>'
                     f'<ellipse cx="{num(cx + d * 6)}" cy="{num(y)}" rx="6" ry="9" fill="{STEEL[1]}" {ol(1.4)}/>'
                     f'<ellipse cx="{num(cx + d * 5)}" cy="{num(y - 3)}" rx="2.4" ry="3.4" fill="{STEEL[0]}"/>'
                     f'<path d="M{num(cx - d * 4)},{num(y - 13)} V{num(y + 13)}" stroke="{STEEL[2]}" stroke-width="3"/>')
    return "".join(parts)


def crest(cx: float, cy: float, s: float = 1) -> str:
    """The blue kingdom's arms: a blue shield with a golden tower, on crossed
    swords, under a crown, with a ribbon beneath."""
    parts = []
    for flip in (False, True):
        parts.append(art.g(
            '<path d="M-44,44 L40,-40" stroke="@outline" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M-44,44 L40,-40" stroke="{STEEL[0]}" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M-42,30 L-30,42" stroke="@outline" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M-42,30 L-30,42" stroke="@gold" stroke-width="3.4" stroke-linecap="round"/>',
            0, 0, 1, flip))
    shield = "M-32,-34 H32 V2 Q32,30 0,44 Q-32,30 -32,2Z"
    parts.append(f'<path d="{shield}" fill="@bannerBlue" {ol(2.2)}/>'
                 f'<path d="M-27,-29 H-2 V40 Q-27,26 -27,2Z" fill="@bannerBlueLit" opacity="0.55"/>'
                 f'<path d="M-26,-28 H26 V2 Q26,25 0,37 Q-26,25 -26,2Z" fill="none" stroke="@gold" stroke-width="2.2"/>')
    tower = [(-12, 22), (-12, -6), (-15, -6), (-15, -16), (-10, -16), (-10, -11), (-5, -11), (-5, -16), (5, -16),
             (5, -11), (10, -11), (10, -16), (15, -16), (15, -6), (12, -6), (12, 22)]
    parts.append(f'<polygon points="{pts(tower)}" fill="@gold" {ol(1.6)}/>'
                 f'<path d="M-4,22 V12 A4,4 0 0 1 4,12 V22Z" fill="@goldDeep"/>'
                 f'<path d="M-10,-4 H-4 V20 H-10Z" fill="@goldLit" opacity="0.8"/>')
    crown = [(-22, -40), (-24, -58), (-12, -48), (0, -64), (12, -48), (24, -58), (22, -40)]
    parts.append(f'<polygon points="{pts(crown)}" fill="url(#gilt)" {ol(1.8)}/>'
                 + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="@gold" {ol(1)}/>'
                           for x, y in ((-24, -58), (0, -64), (24, -58)))
                 + '<circle cx="0" cy="-46" r="3" fill="@bannerBlueLit" stroke="@outline" stroke-width="1"/>')
    ribbon = "M-70,50 Q-60,44 -48,46 L-40,56 Q0,64 40,56 L48,46 Q60,44 70,50 L62,62 L70,74 Q56,70 46,72 L40,64 Q0,74 -40,64 L-46,72 Q-56,70 -70,74 L-62,62Z"
    parts.append(f'<path d="{ribbon}" fill="@bannerBlue" {ol(1.8)}/>'
                 f'<path d="M-40,58 Q0,66 40,58" fill="none" stroke="@bannerBlueLit" stroke-width="2"/>')
    parts.append(art.label("Varnholt", 0, 68, 17, "@goldLit", role="title", anchor="middle", rim=2.6))
    return art.g("".join(parts), cx, cy, s)


def corner(x: float, y: float, dx: int, dy: int, size: float = 40) -> str:
    """A flourish of brown ink in a corner of the sheet."""
    k = size / 40
    d = (f"M{num(x)},{num(y + dy * 40 * k)} Q{num(x)},{num(y)} {num(x + dx * 40 * k)},{num(y)} "
         f"M{num(x + dx * 8 * k)},{num(y + dy * 26 * k)} Q{num(x + dx * 8 * k)},{num(y + dy * 8 * k)} "
         f"{num(x + dx * 26 * k)},{num(y + dy * 8 * k)}")
    return (f'<path d="{d}" fill="none" stroke="@outlineSoft" stroke-width="2" stroke-linecap="round" opacity="0.7"/>'
            f'<circle cx="{num(x + dx * 14 * k)}" cy="{num(y + dy * 14 * k)}" r="3" fill="@bannerBlue" opacity="0.8"/>')


def open_scroll() -> str:
    x0, y0, x1, y1 = SHEET
    parts = []
    sh = Shadows("bookShadow", 7, 0.45)
    sh.path(f"M{x0 + 6},{y0 + 10} H{x1 + 10} V{y1 + 14} H{x0 + 6}Z")
    sh.path(f"M0,{y0 - 4} H656 V{y0 + 22} H0Z")
    sh.path(f"M0,{y1 - 4} H656 V{y1 + 24} H0Z")
    parts.append(sh.group())
    # The sheet, its edges a little uneven and darkened with age.
    edge_l = [(x0 + rng.uniform(-1.5, 1.5), y) for y in range(int(y0), int(y1) + 1, 30)]
    edge_r = [(x1 + rng.uniform(-1.5, 1.5), y) for y in range(int(y1), int(y0) - 1, -30)]
    outline = edge_l + edge_r
    parts.append(f'<polygon points="{pts(outline)}" fill="url(#sheet)" {ol(1.8)}/>')
    parts.append(f'<rect x="{x0 + 4}" y="{y0}" width="{x1 - x0 - 8}" height="{y1 - y0}" fill="none" '
                 f'stroke="#e2c68a" stroke-width="6" opacity="0.6"/>')
    for cx, cy, r in ((90, 400, 60), (560, 400, 80), (130, 300, 50), (350, 430, 40)):
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#stain)"/>')
    # A ruled border in ink, with flourishes in its corners.
    parts.append(f'<rect x="{x0 + 12}" y="{y0 + 12}" width="{x1 - x0 - 24}" height="{y1 - y0 - 24}" rx="3" fill="none" '
                 f'stroke="@outlineSoft" stroke-width="1.4" opacity="0.55"/>')
    for cx, cy, dx, dy in ((x0 + 18, y0 + 18, 1, 1), (x1 - 18, y0 + 18, -1, 1), (x0 + 18, y1 - 18, 1, -1),
                           (x1 - 18, y1 - 18, -1, -1)):
        # The foot's flourishes stay small, clear of the page's text.
        parts.append(corner(cx, cy, dx, dy, 40 if dy > 0 else 24))
    # The crest, and a rule under the page number beneath it.
    parts.append(crest(*CREST, CREST_SCALE))
    c0, c1 = COLUMN
    cm = (c0 + c1) / 2
    parts.append(f'<path d="M{c0 + 12},228 Q{cm},222 {c1 - 12},228" fill="none" stroke="@outlineSoft" '
                 'stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>'
                 f'<path d="M{cm},222 l4,6 l-4,6 l-4,-6z" fill="@bannerBlue" opacity="0.85"/>')
    # The gilt frame of the painting, with iron corner pieces.
    px0, py0, px1, py1 = PAINT
    f = 10
    parts.append(f'<rect x="{px0 - f + 3}" y="{py0 - f + 5}" width="{px1 - px0 + 2 * f}" height="{py1 - py0 + 2 * f}" '
                 f'fill="@shadow" opacity="0.3"/>')
    parts.append(f'<rect x="{px0 - f}" y="{py0 - f}" width="{px1 - px0 + 2 * f}" height="{py1 - py0 + 2 * f}" rx="3" '
                 f'fill="url(#gilt)" {ol(1.8)}/>')
    parts.append(f'<rect x="{px0 - f + 3}" y="{py0 - f + 3}" width="{px1 - px0 + 2 * f - 6}" '
                 f'height="{py1 - py0 + 2 * f - 6}" rx="2" fill="none" stroke="@goldLit" stroke-width="1.6"/>')
    parts.append(f'<rect x="{px0 - 2}" y="{py0 - 2}" width="{px1 - px0 + 4}" height="{py1 - py0 + 4}" '
                 f'fill="@goldDeep" {ol(1.4)}/>')
    for cx, cy in ((px0 - f, py0 - f), (px1 + f, py0 - f), (px0 - f, py1 + f), (px1 + f, py1 + f)):
        parts.append(f'<rect x="{cx - 8}" y="{cy - 8}" width="16" height="16" rx="2" fill="{STEEL[2]}" {ol(1.3)}/>'
                     f'<circle cx="{cx}" cy="{cy}" r="3" fill="{STEEL[0]}" {ol(0.9)}/>')
    parts.append(roller(y0 - 2))
    parts.append(roller(y1 + 2))
    return "".join(parts)


def closed_scroll() -> str:
    """The scroll rolled up, lying a little askew in the middle of the table."""
    parts = []
    sh = Shadows("bookShadow", 7, 0.45)
    sh.path("M104,410 L544,396 L546,452 L106,466Z")
    parts.append(sh.group())
    body = []
    length, r = 440, 28
    body.append(f'<rect x="{-length / 2}" y="{-r}" width="{length}" height="{2 * r}" rx="6" fill="url(#rolled)" {ol(2)}/>')
    for k in range(5):
        yy = -r + 8 + k * 11
        body.append(f'<path d="M{-length / 2 + 10},{yy} H{length / 2 - 10}" stroke="@fieldGoldShade" stroke-width="1" '
                    f'opacity="0.5"/>')
    body.append(f'<path d="M{-length / 2 + 8},{-r + 7} H{length / 2 - 8}" stroke="#fffaf0" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.8"/>')
    # The rollers' knobs.
    for cx, d in ((-length / 2 - 10, -1), (length / 2 + 10, 1)):
        body.append(f'<rect x="{cx - 10 if d < 0 else cx - 12}" y="-14" width="22" height="28" rx="6" fill="url(#roller)" {ol(1.8)}/>'
                    f'<ellipse cx="{cx + d * 14}" cy="0" rx="9" ry="16" fill="url(#roller)" {ol(1.8)}/>'
                    f'<ellipse cx="{cx + d * 17}" cy="0" rx="4.5" ry="9" fill="{STEEL[1]}" {ol(1.2)}/>')
    # The ribbon and its wax seal.
    body.append(f'<path d="M-14,{-r - 1} H14 V{r + 1} H-14Z" fill="@bannerBlue" {ol(1.6)}/>'
                f'<path d="M-10,{-r} H-2 V{r} H-10Z" fill="@bannerBlueLit" opacity="0.6"/>'
                f'<path d="M-6,{r - 4} L-22,{r + 46} L-10,{r + 38} L-4,{r + 52} L4,{r + 4}Z" fill="@bannerBlue" {ol(1.4)}/>'
                f'<path d="M6,{r - 4} L24,{r + 40} L12,{r + 36} L6,{r + 48} L-2,{r + 4}Z" fill="@bannerBlueShade" {ol(1.4)}/>')
    seal = [(math.cos(a) * (22 + (3 if k % 2 else 0)), 8 + math.sin(a) * (22 + (3 if k % 2 else 0)))
            for k, a in enumerate(2 * math.pi * i / 14 for i in range(14))]
    body.append(f'<path d="{smooth(seal)}" fill="{art.RED["banner"]}" {ol(1.8)}/>'
                f'<circle cx="0" cy="8" r="15" fill="{art.RED["bannerShade"]}" opacity="0.7"/>'
                f'<circle cx="-6" cy="1" r="6" fill="{art.RED["bannerLit"]}" opacity="0.6"/>')
    tower = [(-7, 18), (-7, 2), (-9, 2), (-9, -4), (-6, -4), (-6, -1), (-2, -1), (-2, -4), (2, -4), (2, -1), (6, -1),
             (6, -4), (9, -4), (9, 2), (7, 2), (7, 18)]
    body.append(f'<polygon points="{pts(tower)}" fill="{art.RED["bannerShade"]}" stroke="#5c1712" stroke-width="1.2"/>')
    parts.append(f'<g transform="translate(320 424) rotate(-2)">{"".join(body)}</g>')
    # A quill laid above it, at the table's far edge.
    parts.append(f'<path d="M392,62 C430,34 500,20 560,24 C536,44 466,62 398,68Z" fill="@flowerWhite" {ol(1.6)}/>'
                 f'<path d="M396,66 C450,44 510,30 556,26" fill="none" stroke="@cloudEdge" stroke-width="1.4"/>'
                 f'<path d="M392,62 L366,74" stroke="@outline" stroke-width="2.6" stroke-linecap="round"/>')
    return "".join(parts)


def hand() -> str:
    # The fingertip points right, at (66, 292), just before the hint; the
    # pages move it where they need it.
    return art.finger(66, 292, 0.78, 84)


def pointer() -> str:
    return art.finger(0, 0, 1.25, -24)


ONWARD = (20, 20)


def onward() -> str:
    r = 13
    body = (f'<circle cx="0" cy="0" r="{r}" fill="url(#sheet)" {ol(1.6)}/>'
            f'<path d="M-7,-6.5 H0.5 V-10.5 L10,0 L0.5,10.5 V6.5 H-7Z" fill="url(#gilt)" {ol(1.4)}/>'
            f'<path d="M-5,-4.2 H2.4 V-7" fill="none" stroke="@goldLit" stroke-width="1.2" '
            f'stroke-linecap="round" opacity="0.9"/>')
    return art.g(body, *ONWARD)


INSET = (112, 84)
INSET_AT = (20, 20)


def inset() -> str:
    w, h = INSET
    f = 4
    return art.g(f'<rect x="{-f + 2}" y="{-f + 3}" width="{w + 2 * f}" height="{h + 2 * f}" fill="@shadow" opacity="0.35"/>'
            f'<rect x="{-f}" y="{-f}" width="{w + 2 * f}" height="{h + 2 * f}" rx="2" fill="url(#gilt)" {ol(1.4)}/>'
            f'<rect x="{-f + 1.6}" y="{-f + 1.6}" width="{w + 2 * f - 3.2}" height="{h + 2 * f - 3.2}" rx="1.5" '
            f'fill="none" stroke="@goldLit" stroke-width="1"/>'
            f'<rect x="-1" y="-1" width="{w + 2}" height="{h + 2}" fill="@goldDeep" {ol(1)}/>', *INSET_AT)


cells = [closed_scroll(), open_scroll(), hand(), pointer(), onward(), inset()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-214, 0, 1068, 480), body, scale=2, anchor=(0, 0), defs=defs))
