"""The marker on the chosen site of the level map: a ring of warm light around the
site's shield and the blue kingdom's swallow-tailed banner on a lance planted
beside it, waving. Eight cells make one wave; the ring breathes with it. The
anchor is the middle of the site's box; the ring clears the medals below the
shield.
"""

import math

from svgart import blur_filter, num, outline_attrs, smooth, svg

CELLS = 8
SHIELD_Y = -11  # the shield's middle, from the anchor (a little above the box's)
POLE_X, POLE_FOOT, POLE_TOP = 42, -2, -58


def banner(phase: float) -> str:
    """A swallow-tailed banner hanging from the lance's top, rippling to the right."""
    length, depth = 30.0, 15.0
    top, bottom = [], []
    steps = 8
    for i in range(steps + 1):
        t = i / steps
        wave = math.sin(phase + t * 4.2) * 2.6 * t
        x = POLE_X + 1.5 + t * length
        top.append((x, POLE_TOP + 2 + wave))
        bottom.append((x, POLE_TOP + 2 + depth * (1 - 0.1 * t) + wave))
    tail = (POLE_X + 1.5 + length * 0.8, POLE_TOP + 2 + depth * 0.5 + math.sin(phase + 3.4) * 2.1)
    outline_pts = top + [tail] + list(reversed(bottom))
    d = smooth(outline_pts, closed=True, tension=0.6)
    # the lower half in shade, and a white chevron so it reads without colour
    shade_pts = [(x, y + depth * 0.55) for x, y in top[:-1]] + [tail] + list(reversed(bottom))
    chev = []
    for t, off in ((0.18, 0), (0.42, 0), (0.6, 0)):
        x = POLE_X + 1.5 + t * length
        wave = math.sin(phase + t * 4.2) * 2.6 * t
        chev.append((x, POLE_TOP + 2 + depth * 0.5 + wave + off))
    return (
        f'<path d="{d}" fill="@bannerBlue" {outline_attrs(1.3)}/>'
        f'<path d="{smooth(shade_pts, closed=True, tension=0.6)}" fill="@bannerBlueShade" opacity="0.9"/>'
        f'<path d="{smooth(top[:5] + [(top[4][0], top[4][1] + 4), (top[0][0], top[0][1] + 4)], True, 0.4)}" '
        'fill="@bannerBlueLit" opacity="0.9"/>'
        f'<circle cx="{num(chev[0][0] + 5)}" cy="{num(chev[0][1] - 1)}" r="3.3" fill="@goldLit" '
        'stroke="@goldDeep" stroke-width="0.8"/>'
        f'<path d="{d}" fill="none" {outline_attrs(1.3)}/>'
    )


def cell(i: int) -> str:
    phase = 2 * math.pi * i / CELLS
    glow = 0.7 + 0.25 * math.sin(phase)
    ring = (
        f'<g filter="url(#ringBlur)" opacity="{num(glow)}">'
        f'<ellipse cx="0" cy="{SHIELD_Y}" rx="32" ry="30" fill="none" stroke="@sunWarm" stroke-width="9"/>'
        "</g>"
        f'<ellipse cx="0" cy="{SHIELD_Y}" rx="30.5" ry="28.5" fill="none" stroke="@goldShade" '
        f'stroke-width="4.6" stroke-dasharray="8 5" stroke-dashoffset="{num(-13 * i / CELLS)}"/>'
        f'<ellipse cx="0" cy="{SHIELD_Y}" rx="30.5" ry="28.5" fill="none" stroke="@goldLit" '
        f'stroke-width="2.4" stroke-dasharray="8 5" stroke-dashoffset="{num(-13 * i / CELLS)}"/>'
    )
    pole = (
        f'<path d="M{POLE_X},{POLE_FOOT} L{POLE_X},{POLE_TOP}" stroke="@outline" stroke-width="3.6" '
        'stroke-linecap="round"/>'
        f'<path d="M{POLE_X},{POLE_FOOT} L{POLE_X},{POLE_TOP}" stroke="@woodLit" stroke-width="1.6" '
        'stroke-linecap="round"/>'
        f'<path d="M{POLE_X - 2.4},{POLE_TOP + 1} L{POLE_X},{POLE_TOP - 6} L{POLE_X + 2.4},{POLE_TOP + 1}Z" '
        f'fill="@goldLit" {outline_attrs(1)}/>'
        f'<ellipse cx="{POLE_X}" cy="{POLE_FOOT + 1}" rx="4" ry="1.6" fill="@shadow" opacity="0.35"/>'
    )
    return f'<g data-cell="wave{i}">{ring}{pole}{banner(phase)}</g>'


print(
    svg(
        (-48, -72, 126, 120),
        "\n".join(cell(i) for i in range(CELLS)),
        scale=3,
        anchor=(0, 0),
        defs=blur_filter("ringBlur", 2.4),
    )
)
