"""The entries of the achievements roll, drawn in a row's own coordinates:

0  an open goal (520 x 58): an inked entry on the roll, with an empty wax-seal
   ring at its left that the goal's medal will fill once it is won
1  a goal won (520 x 40): a gilded band with a round bed at its left for the
   medal that the pop-ups show too, and a golden tick at its right end
2  the trough of the progress bar (196 x 16), pressed into the paper

All are anchored on their top-left corner. The entries are opaque, so the
roll's watermark shows only where the list has ended.
"""

import math
import random

from svgart import num, outline_attrs, pts, smooth, soft_gradient, svg

W = 520.0
OPEN_H = 58.0
WON_H = 40.0
SEAL = (29.0, 29.0, 19.0)  # the open entry's seal ring: centre and radius
TROUGH = (196.0, 16.0)

defs = [
    soft_gradient("entry", [(0, "@cloudLit"), (0.4, "@stoneLit"), (1, "@roadLit")],
                  x1=0, y1=0, x2=0.12, y2=1),
    soft_gradient("band", [(0, "@goldLit"), (0.45, "@stoneLit"), (0.8, "@fieldGold"),
                           (1, "@fieldGoldShade")], x1=0, y1=0, x2=0.08, y2=1),
    soft_gradient("trough", [(0, "@stoneDeep"), (0.35, "@stoneShade"), (1, "@stoneMid")]),
]


def rounded(x, y, w, h, r):
    """A rectangle with rounded corners as path data."""
    k = r * 0.45
    return (
        f"M{num(x + r)},{num(y)} H{num(x + w - r)} C{num(x + w - k)},{num(y)} {num(x + w)},{num(y + k)} "
        f"{num(x + w)},{num(y + r)} V{num(y + h - r)} C{num(x + w)},{num(y + h - k)} {num(x + w - k)},"
        f"{num(y + h)} {num(x + w - r)},{num(y + h)} H{num(x + r)} C{num(x + k)},{num(y + h)} {num(x)},"
        f"{num(y + h - k)} {num(x)},{num(y + h - r)} V{num(y + r)} C{num(x)},{num(y + k)} {num(x + k)},"
        f"{num(y)} {num(x + r)},{num(y)}Z"
    )


def wavering(x0, y0, x1, rng, amount=0.5, steps=18):
    """Points along a hand-ruled line from (x0, y0) to (x1, y0)."""
    return [(x0 + (x1 - x0) * i / steps, y0 + rng.uniform(-amount, amount)) for i in range(steps + 1)]


def grain(height, rng, count, colour, opacity):
    """Short faint fibres across the paper."""
    out = []
    for _ in range(count):
        x = rng.uniform(60, W - 20)
        y = rng.uniform(5, height - 5)
        length = rng.uniform(8, 26)
        out.append(
            f'<path d="M{num(x)},{num(y)} c{num(length * 0.3)},{num(rng.uniform(-1, 1))} '
            f'{num(length * 0.7)},{num(rng.uniform(-1, 1))} {num(length)},0" fill="none" '
            f'stroke="{colour}" stroke-width="0.55" opacity="{num(opacity)}"/>'
        )
    return "".join(out)


def star(cx, cy, outer, inner, turn=-math.pi / 2):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / 5
        points.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return points


def card(height, radius, fill, drop, lit, grain_tone, edge, inside=""):
    """An entry's card: a soft drop to the lower right (it lies on the roll), its
    face with a lit top edge and paper grain, whatever `inside` adds under the
    outline, and the outline."""
    rng = random.Random(int(height * 7))
    shape = rounded(1, 1, W - 2, height - 2, radius)
    cid = f"card{int(height)}"
    return (
        f'<path d="{rounded(3, 3.5, W - 2, height - 2, radius)}" fill="{drop[0]}" opacity="{num(drop[1])}"/>'
        f'<path d="{shape}" fill="{fill}"/>'
        f'<clipPath id="{cid}"><path d="{shape}"/></clipPath><g clip-path="url(#{cid})">'
        f'<path d="M0,2.6 H{num(W)}" stroke="{lit}" stroke-width="2.2" opacity="0.9"/>'
        + grain(height, rng, int(height / 2), grain_tone, 0.3)
        + inside
        + "</g>"
        f'<path d="{shape}" fill="none" {outline_attrs(1.3, edge)}/>'
    )


def recess(cx, cy, r, fill, edge, dark, lit):
    """A round hollow pressed into the card: shaded inside its upper left rim,
    lit inside its lower right."""
    return (
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}" {outline_attrs(1.2, edge)}/>'
        f'<path d="M{num(cx - r + 1.4)},{num(cy + 3)} A{num(r - 1.4)},{num(r - 1.4)} 0 0 1 '
        f'{num(cx + 3)},{num(cy - r + 1.4)}" fill="none" stroke="{dark}" stroke-width="2.2" '
        f'stroke-linecap="round" opacity="0.7"/>'
        f'<path d="M{num(cx + r - 1.4)},{num(cy - 3)} A{num(r - 1.4)},{num(r - 1.4)} 0 0 1 '
        f'{num(cx - 3)},{num(cy + r - 1.4)}" fill="none" stroke="{lit}" stroke-width="1.6" '
        f'stroke-linecap="round" opacity="0.9"/>'
    )


def open_entry():
    rng = random.Random(28)
    bottom = f'<path d="M0,{num(OPEN_H - 2.2)} H{num(W)}" stroke="@stoneMid" stroke-width="2.6"/>'
    out = [
        card(OPEN_H, 7, "url(#entry)", ("@stoneShade", 0.55), "@cloudLit", "@stoneShade", "@outlineSoft",
             bottom),
        # A ruled line under the name, as a clerk would draw it.
        f'<path d="{smooth(wavering(56, 31.5, W - 12, rng, 0.35), closed=False)}" fill="none" '
        f'stroke="@roadEdge" stroke-width="0.9" opacity="0.75"/>',
    ]
    # The empty seal: a pressed ring, dashed where the medal will go, and a faint star.
    cx, cy, r = SEAL
    out.append(recess(cx, cy, r, "@stoneMid", "@outlineSoft", "@stoneDeep", "@cloudLit"))
    out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r - 6)}" fill="none" stroke="@stoneDeep" '
               f'stroke-width="1.2" stroke-dasharray="3 2.4" opacity="0.8"/>')
    out.append(f'<polygon points="{pts(star(cx, cy + 0.5, 8.5, 3.8))}" fill="@stoneShade" '
               f'stroke="@stoneDeep" stroke-width="0.9" stroke-linejoin="round" opacity="0.85"/>')
    return "".join(out)


def won_entry():
    # A sheen that runs across the band from the upper left.
    sheen = (f'<path d="M70,0 L110,0 L80,{num(WON_H)} L40,{num(WON_H)}Z" fill="@sunCore" opacity="0.35"/>'
             f'<path d="M118,0 L130,0 L100,{num(WON_H)} L88,{num(WON_H)}Z" fill="@sunCore" opacity="0.3"/>')
    out = [
        card(WON_H, 6, "url(#band)", ("@goldDeep", 0.35), "@sunCore", "@goldShade", "@goldDeep", sheen),
        f'<path d="{rounded(4.5, 4.5, W - 9, WON_H - 9, 4)}" fill="none" stroke="@goldShade" '
        f'stroke-width="1" opacity="0.8"/>',
        # The bed of the medal that the game lays on it.
        recess(24, 20, 15.5, "@fieldGoldShade", "@goldDeep", "@goldDeep", "@sunCore"),
    ]
    # The tick: a bold golden stroke with an outline and a lit edge.
    tick = [(W - 34, 20.5), (W - 26.5, 28), (W - 12, 11)]
    out.append(f'<polyline points="{pts([(x + 1, y + 1.5) for x, y in tick])}" fill="none" stroke="@goldDeep" '
               f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="0.4"/>')
    out.append(f'<polyline points="{pts(tick)}" fill="none" stroke="@outline" stroke-width="8.4" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<polyline points="{pts(tick)}" fill="none" stroke="@gold" stroke-width="5" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<polyline points="{pts([(x - 0.6, y - 1) for x, y in tick])}" fill="none" stroke="@goldLit" '
               f'stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(out)


def trough():
    w, h = TROUGH
    shape = rounded(0, 0, w, h, h / 2)
    return (
        f'<path d="{rounded(0, 1, w, h, h / 2)}" fill="@cloudLit" opacity="0.9"/>'
        f'<path d="{shape}" fill="url(#trough)" {outline_attrs(1.2, "@outlineSoft")}/>'
        f'<path d="M{num(h / 2)},2.2 H{num(w - h / 2)}" stroke="@outlineSoft" stroke-width="1.4" '
        f'stroke-linecap="round" opacity="0.45"/>'
    )


cells = [open_entry(), won_entry(), trough()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-2, -2, W + 8, OPEN_H + 8), body, scale=3, defs="".join(defs)))
