"""Small icons for buttons and counters, each about 32 units across, anchored
on its middle: back, close, confirm, cancel, play, map, shop, trophy, web (the
button icons, in that order), then coin, lumber and medal, then the
sponsor's button icon, and last the warning seal for an answer that loses
something. Light from the upper
left, a warm dark outline, bright faces that read on dark wood and on
parchment alike.
"""

import math

from svgart import num, outline_attrs, pts, smooth, svg

OUT = 2.0  # outline width


def path(d, fill, width=OUT, extra=""):
    return f'<path d="{d}" fill="{fill}" {outline_attrs(width)} {extra}/>'


def poly(points, fill, width=OUT):
    return f'<polygon points="{pts(points)}" fill="{fill}" {outline_attrs(width)}/>'


def line(points, colour, width, opacity=1.0):
    return (
        f'<polyline points="{pts(points)}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round" opacity="{num(opacity)}"/>'
    )


def chunky(points, fill, lit, shade, width=7.5):
    """A thick stroke with an outline, a lit top edge and a shaded lower edge."""
    return (
        line(points, "@outline", width + 2 * OUT)
        + line(points, shade, width)
        + line([(x - 0.7, y - 0.9) for x, y in points], fill, width - 2.2)
        + line([(x - 1.2, y - 1.6) for x, y in points], lit, 1.6, 0.9)
    )


def back():
    arrow = [(-13, 0), (-1, -11), (-1, -5), (12, -5), (12, 5), (-1, 5), (-1, 11)]
    lit = [(-10, -0.5), (-2.5, -7.5)]
    return (
        poly(arrow, "@gold")
        + poly([(-1, 5), (12, 5), (12, 1.5), (-1, 1.5)], "@goldShade", 0)
        + line(lit, "@goldLit", 1.8)
        + line([(0.5, -3.5), (10.5, -3.5)], "@goldLit", 1.6)
        + poly(arrow, "none")
    )


def cross(fill, lit, shade):
    return chunky([(-9, -9), (9, 9)], fill, lit, shade) + chunky([(9, -9), (-9, 9)], fill, lit, shade)


def tick():
    return chunky([(-11, 0), (-4, 8), (11, -9)], "@grassMid", "@grassLit", "@grassDeep", 8)


def play():
    tri = [(-8, -12), (12, 0), (-8, 12)]
    return (
        path(smooth(tri, tension=0.25), "@gold")
        + path(smooth([(-8, 4), (12, 0), (-8, 12)], tension=0.25), "@goldShade", 0)
        + line([(-5.5, -7.5), (-5.5, 2)], "@goldLit", 2)
        + path(smooth(tri, tension=0.25), "none")
    )


def map_icon():
    panels = [(-13, -9), (-5, -12), (4, -9), (13, -12), (13, 9), (4, 12), (-5, 9), (-13, 12)]
    return (
        poly(panels, "@roadLit")
        + poly([(-5, -12), (4, -9), (4, 12), (-5, 9)], "@roadMid", 0)
        + poly([(4, -9), (13, -12), (13, 9), (4, 12)], "@roadLit", 0)
        + f'<path d="M-10,7 Q-6,0 -1,3 T8,-4" fill="none" stroke="@flowerRed" stroke-width="1.8" '
        f'stroke-dasharray="2.4 2" stroke-linecap="round"/>'
        + line([(7, -8), (11, -4)], "@outline", 1.8)
        + line([(11, -8), (7, -4)], "@outline", 1.8)
        + line([(-5, -12), (-5, 9)], "@roadEdge", 1.2)
        + line([(4, -9), (4, 12)], "@roadEdge", 1.2)
        + poly(panels, "none")
    )


def coin(cx=0.0, cy=0.0, r=11.0):
    return (
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@goldShade" {outline_attrs(OUT)}/>'
        f'<circle cx="{num(cx - r * 0.1)}" cy="{num(cy - r * 0.1)}" r="{num(r * 0.78)}" fill="@gold"/>'
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.62)}" fill="none" stroke="@goldShade" stroke-width="1.2"/>'
        # a little tower struck on its face
        + poly([(cx - r * 0.3, cy + r * 0.38), (cx - r * 0.3, cy - r * 0.2), (cx - r * 0.4, cy - r * 0.2),
                (cx - r * 0.4, cy - r * 0.42), (cx - r * 0.14, cy - r * 0.42), (cx - r * 0.14, cy - r * 0.3),
                (cx + r * 0.14, cy - r * 0.3), (cx + r * 0.14, cy - r * 0.42), (cx + r * 0.4, cy - r * 0.42),
                (cx + r * 0.4, cy - r * 0.2), (cx + r * 0.3, cy - r * 0.2), (cx + r * 0.3, cy + r * 0.38)],
               "@goldShade", 0)
        + f'<path d="M{num(cx - r * 0.62)},{num(cy - r * 0.3)} A{num(r * 0.7)},{num(r * 0.7)} 0 0 1 '
        f'{num(cx - r * 0.2)},{num(cy - r * 0.66)}" fill="none" stroke="@goldLit" stroke-width="1.8" '
        f'stroke-linecap="round"/>'
    )


def shop():
    # A purse of coins, tied at the neck, with a coin in front.
    sack = [(-10, 12), (-13, 3), (-8, -5), (-4, -8), (4, -8), (8, -5), (13, 3), (10, 12)]
    return (
        path(smooth(sack, tension=0.8), "@woodLit")
        + path(smooth([(2, -6), (8, -4), (12, 4), (9, 11.5), (0, 12.5)], closed=False, tension=0.8)
               + " L0,-6Z", "@woodMid", 0)
        + poly([(-5, -8), (-8, -14), (-3, -11), (0, -14), (3, -11), (8, -14), (5, -8)], "@woodLit", 1.6)
        + line([(-6, -7), (6, -7)], "@outline", 2.4)
        + line([(-7.5, 0), (-6, -3)], "@roadLit", 1.8, 0.8)
        + coin(4, 5, 7.5)
    )


def trophy():
    cup = [(-10, -12), (10, -12), (9, -3), (4, 3), (-4, 3), (-9, -3)]
    return (
        f'<path d="M-9,-9 Q-16,-9 -14,-3 Q-12,2 -5,1" fill="none" {outline_attrs(5.4)}/>'
        f'<path d="M9,-9 Q16,-9 14,-3 Q12,2 5,1" fill="none" {outline_attrs(5.4)}/>'
        f'<path d="M-9,-9 Q-16,-9 -14,-3 Q-12,2 -5,1" fill="none" stroke="@gold" stroke-width="1.8"/>'
        f'<path d="M9,-9 Q16,-9 14,-3 Q12,2 5,1" fill="none" stroke="@goldShade" stroke-width="1.8"/>'
        + poly([(-2.5, 2), (2.5, 2), (3, 8), (-3, 8)], "@goldShade", 1.6)
        + path("M-8,8 H8 L9,13 H-9Z", "@woodMid", 1.8)
        + path(smooth(cup, tension=0.5), "@gold")
        + path("M2,-11.5 L9.5,-11.5 Q9,-3 3,2.5 L1,2.5 Q5,-4 2,-11.5Z", "@goldShade", 0)
        + line([(-6.5, -9.5), (-6, -3.5)], "@goldLit", 2)
        + path(smooth(cup, tension=0.5), "none")
        + line([(-11.5, -12), (11.5, -12)], "@outline", 2.2)
    )


def web():
    # A globe: sea and two lands, with its meridians.
    return (
        f'<circle cx="0" cy="0" r="12.5" fill="@waterMid" {outline_attrs(OUT)}/>'
        f'<clipPath id="globe"><circle cx="0" cy="0" r="12.5"/></clipPath>'
        f'<g clip-path="url(#globe)">'
        f'<circle cx="3" cy="3" r="13" fill="@waterShade"/>'
        f'<circle cx="-1" cy="-1" r="11" fill="@waterMid"/>'
        + path(smooth([(-9, -8), (-2, -10), (1, -5), (-3, -1), (-1, 4), (-6, 6), (-11, 1)], tension=0.7),
               "@grassMid", 1.2)
        + path(smooth([(4, 1), (10, -2), (13, 4), (8, 10), (3, 8)], tension=0.7), "@grassShade", 1.2)
        + f'<ellipse cx="0" cy="0" rx="5.5" ry="12.5" fill="none" stroke="@cloudLit" stroke-width="1" opacity="0.75"/>'
        f'<path d="M-12.5,0 H12.5 M0,-12.5 V12.5 M-11,-6 H11 M-11,6 H11" stroke="@cloudLit" stroke-width="1" '
        f'opacity="0.75"/>'
        f'<path d="M-8,-6 A9,9 0 0 1 -2,-10" fill="none" stroke="@cloudLit" stroke-width="2" '
        f'stroke-linecap="round"/>'
        "</g>"
        f'<circle cx="0" cy="0" r="12.5" fill="none" {outline_attrs(OUT)}/>'
    )


def lumber():
    # Three logs stacked, their cut ends towards us.
    out = []
    for cx, cy in ((-6.5, 5), (6.5, 5), (0, -5.5)):
        r = 6.6
        out.append(
            f'<rect x="{num(cx - r * 0.2)}" y="{num(cy - r)}" width="{num(r * 1.3)}" height="{num(2 * r)}" '
            f'fill="@woodMid" {outline_attrs(1.6)}/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@fieldBrown" {outline_attrs(1.8)}/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.62)}" fill="none" stroke="@woodLit" stroke-width="1.1"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.25)}" fill="@woodLit"/>'
            f'<path d="M{num(cx - r * 0.75)},{num(cy - r * 0.25)} A{num(r * 0.8)},{num(r * 0.8)} 0 0 1 '
            f'{num(cx - r * 0.2)},{num(cy - r * 0.78)}" fill="none" stroke="@roadLit" stroke-width="1.4" '
            f'stroke-linecap="round"/>'
        )
    return "".join(out)


def medal():
    return (
        poly([(-8, -14), (-2, -14), (3, -2), (-3, -2)], "@bannerBlue", 1.6)
        + poly([(8, -14), (2, -14), (-3, -2), (3, -2)], "@bannerBlueShade", 1.6)
        + coin(0, 4, 9.5)
    )


def sponsor():
    # A red heart, for the friend who helps the game along.
    heart = ("M0,12 C-6,7 -13,2 -13,-4 C-13,-10 -8,-13 -4,-12 C-2,-11.5 -0.8,-10 0,-8.5 "
             "C0.8,-10 2,-11.5 4,-12 C8,-13 13,-10 13,-4 C13,2 6,7 0,12Z")
    return (
        path(heart, "@bannerRed")
        + path("M0,12 C6,7 13,2 13,-4 C13,-8 11,-11 8,-12 C11,-9 11,-4 8,0 C5,4 2,8 0,12Z",
               "@bannerRedShade", 0)
        + line([(-9, -6), (-7.5, -9.5), (-4.5, -10)], "@cloudLit", 2.2, 0.9)
        + path(heart, "none")
    )


def warning():
    """A red wax seal with a white mark of warning: the answer that loses
    something."""
    rim = [(math.cos(a * math.pi / 8) * (13.5 if a % 2 == 0 else 12.2),
            math.sin(a * math.pi / 8) * (13.5 if a % 2 == 0 else 12.2)) for a in range(16)]
    return (
        poly(rim, "@bannerRedShade")
        + f'<circle cx="-0.6" cy="-0.8" r="9.6" fill="@bannerRed"/>'
        + line([(-7, -5), (-4, -8.2)], "@bannerRedLit", 1.8, 0.9)
        + chunky([(0, -6.5), (0, 1.5)], "@flowerWhite", "@cloudLit", "@cloudShade", 4.2)
        + f'<circle cx="0" cy="7" r="2.9" fill="@flowerWhite" {outline_attrs(1.6)}/>'
    )


ICONS = [back, lambda: cross("@cloudLit", "@sunCore", "@stoneShade"), tick,
         lambda: cross("@flowerRed", "@cloudLit", "@goldDeep"), play, map_icon, shop, trophy, web,
         coin, lumber, medal, sponsor, warning]

cells = [
    f'<g data-cell="{i}" data-anchor="0 0">{draw()}</g>' for i, draw in enumerate(ICONS)
]
print(svg((-18, -18, 36, 36), "\n".join(cells), scale=3))
