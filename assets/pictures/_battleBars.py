"""The battlefield's bars. Each bar is a sheet of 101 cells: cell n - 1 shows
n per cent filled (n from 1 to 100) and cell 100 shows the bar empty. Every
cell is anchored on the middle of its trough. Baked at 3 pixels a unit: thin
frames and one per cent steps stay crisp on the sharpest phones.

  battleBarBlue      a castle's or tower's health, blue: 52 x 7 in an iron
                     frame, a round shield with the golden tower at its left
                     end, the fill striped
  battleBarRed       the same, red: a diamond badge with the crown, the fill plain
                     (these two sheets end with one cell more: the dark wooden
                     plate that a castle's two bars lie on)
  battleGauge        the production gauge below the health bar: 48 x 4, gold
  battleBuildBar     a tower's build bar: 48 x 6 in a wooden frame with a
                     hammer at its left end, the fill of fresh timber
  battleWorkBar      the worker's chopping and mending: 15 x 3 in a wooden
                     frame over his health bar, the fill of fresh timber, its
                     tab a log with an axe in it
  battleUnitBarBlue  a unit's health, blue: 15 x 4, a thin iron frame, striped,
                     a round blue tab with a gold boss at its left end
  battleUnitBarRed   the same, red, plain, in a dark wooden frame, its tab a
                     red diamond: the two sides' bars differ in shape as well
"""

from _battleArt import BLUE, RED, cloth_tones, device, line, ol, poly, sheet
from svgart import blur_filter, num

CELLS = 101


class Bar:
    def __init__(self, w: float, h: float, fill, *, frame="@steelShade", frame_w=1.6, badge=None, stripes=False,
                 outline=1.0, badge_gap=3.5):
        self.w, self.h = w, h
        self.fill = fill  # lit, middle, shaded
        self.frame = frame
        self.frame_w = frame_w
        self.badge = badge
        self.stripes = stripes
        self.outline = outline
        self.badge_gap = badge_gap

    def cell(self, percent: int, uid: str) -> str:
        w, h = self.w, self.h
        x0, y0 = -w / 2, -h / 2
        r = h / 2
        fw = self.frame_w
        lit, mid, shade = self.fill
        parts = [
            # Frame and trough.
            f'<rect x="{num(x0 - fw)}" y="{num(y0 - fw)}" width="{num(w + 2 * fw)}" height="{num(h + 2 * fw)}" '
            f'rx="{num(r + fw)}" fill="{self.frame}" {ol(self.outline)}/>',
            f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" fill="@trough"/>',
            f'<rect x="{num(x0 + r * 0.6)}" y="{num(y0 + h * 0.62)}" width="{num(w - r * 1.2)}" '
            f'height="{num(h * 0.22)}" rx="{num(h * 0.11)}" fill="@troughLit" opacity="0.6"/>',
        ]
        if percent > 0:
            # The fill grows from a round dot at 1 per cent to the whole trough,
            # so that even the smallest share shows.
            fill_w = h + (w - h) * percent / 100
            parts.append(f'<clipPath id="{uid}f"><rect x="{num(x0)}" y="{num(y0)}" width="{num(fill_w)}" '
                         f'height="{num(h)}" rx="{num(r)}"/></clipPath>')
            parts.append(f'<g clip-path="url(#{uid}f)">')
            parts.append(f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" fill="{mid}"/>')
            parts.append(f'<rect x="{num(x0)}" y="{num(y0 + h * 0.66)}" width="{num(w)}" height="{num(h * 0.34)}" '
                         f'fill="{shade}"/>')
            if self.stripes:
                step = max(3.0, h * 0.9)
                d = []
                sx = x0 - h
                while sx < x0 + fill_w:
                    d.append(f"M{num(sx)},{num(y0 + h)} L{num(sx + h)},{num(y0)}")
                    sx += step
                parts.append(f'<path d="{" ".join(d)}" stroke="{lit}" stroke-width="{num(step * 0.32)}" '
                             f'opacity="0.55"/>')
            parts.append(f'<rect x="{num(x0)}" y="{num(y0 + h * 0.12)}" width="{num(w)}" height="{num(h * 0.24)}" '
                         f'fill="{lit}"/>')
            parts.append(f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(fill_w)}" height="{num(h)}" '
                         f'rx="{num(r)}" fill="none" stroke="{shade}" stroke-width="0.7"/>')
            parts.append("</g>")
        parts.append(f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
                     f'fill="none" stroke="@outline" stroke-width="{num(self.outline * 0.7)}"/>')
        # The frame's lit upper rim.
        parts.append(line(x0 + r * 0.5, y0 - fw * 0.55, x0 + w - r * 0.5, y0 - fw * 0.55, "@steelLit",
                          fw * 0.4, opacity=0.8) if self.frame == "@steelShade" else
                     line(x0 + r * 0.5, y0 - fw * 0.55, x0 + w - r * 0.5, y0 - fw * 0.55, "@woodLit",
                          fw * 0.45, opacity=0.9))
        if self.badge:
            parts.append(self.badge(x0 - fw - self.badge_gap, 0))
        return "".join(parts)


def blue_badge(x: float, y: float) -> str:
    """A round-bottomed shield with the golden tower."""
    shield = (f"M{num(x - 5)},{num(y - 5.5)} H{num(x + 5)} V{num(y)} Q{num(x + 5)},{num(y + 4.5)} {num(x)},"
              f"{num(y + 6.5)} Q{num(x - 5)},{num(y + 4.5)} {num(x - 5)},{num(y)}Z")
    return (f'<path d="{shield}" fill="@bannerBlue" {ol(1)}/>'
            f'<path d="M{num(x - 4)},{num(y - 4.6)} H{num(x - 1)} V{num(y + 3)} Q{num(x - 3.5)},{num(y + 2)} '
            f'{num(x - 4)},{num(y)}Z" fill="@bannerBlueLit" opacity="0.8"/>'
            + device(BLUE, x, y - 0.2, 0.95))


def red_badge(x: float, y: float) -> str:
    """A diamond with the crown."""
    d = [(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)]
    return (poly(d, "@bannerRed", ol(1))
            + poly([(x, y - 5.8), (x - 4.8, y), (x, y)], "@bannerRedLit", 'opacity="0.8"')
            + device(RED, x, y + 0.2, 0.85))


def unit_tab_blue(x: float, y: float) -> str:
    """A unit bar's tab: a small round shield with a gold boss, the blue
    knights' own shape."""
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="3" fill="@bannerBlue" {ol(0.8)}/>'
            f'<path d="M{num(x - 2.2)},{num(y + 0.4)} A2.3,2.3 0 0 1 {num(x + 0.6)},{num(y - 2.2)}" fill="none" '
            f'stroke="@bannerBlueLit" stroke-width="0.9" stroke-linecap="round"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="1.1" fill="@gold"/>')


def unit_tab_red(x: float, y: float) -> str:
    """A unit bar's tab: a small red diamond with a gold stud, the red badge's shape."""
    d = [(x, y - 3.8), (x + 3, y), (x, y + 3.8), (x - 3, y)]
    return (poly(d, "@bannerRed", ol(0.8))
            + poly([(x, y - 2.9), (x - 2.2, y), (x, y)], "@bannerRedLit", 'opacity="0.8"')
            + f'<circle cx="{num(x)}" cy="{num(y)}" r="1" fill="@gold"/>')


def hammer_badge(x: float, y: float) -> str:
    """A builder's hammer across the bar's end."""
    return (line(x - 3.5, y + 4.5, x + 2, y - 2.5, "@outline", 3)
            + line(x - 3.5, y + 4.5, x + 2, y - 2.5, "@woodLit", 1.4)
            + f'<g transform="rotate(-52 {num(x + 2)} {num(y - 2.5)})">'
            f'<rect x="{num(x - 1.5)}" y="{num(y - 4.5)}" width="7.5" height="4" rx="0.8" fill="@steelMid" {ol(0.9)}/>'
            f'<rect x="{num(x - 1)}" y="{num(y - 4)}" width="6.5" height="1.2" fill="@steelLit"/></g>')


def work_tab(x: float, y: float) -> str:
    """The worker's bar's tab: a log end-on, its rings showing, with an axe
    standing in it."""
    return (f'<ellipse cx="{num(x)}" cy="{num(y + 0.3)}" rx="3" ry="2.4" fill="@woodMid" {ol(0.8)}/>'
            f'<ellipse cx="{num(x - 0.3)}" cy="{num(y + 0.1)}" rx="1.9" ry="1.5" fill="@fieldGold"/>'
            f'<ellipse cx="{num(x - 0.3)}" cy="{num(y + 0.1)}" rx="0.9" ry="0.7" fill="none" '
            f'stroke="@woodMid" stroke-width="0.45"/>'
            + line(x + 0.4, y - 0.2, x + 2.6, y - 4.2, "@outline", 2.0)
            + line(x + 0.4, y - 0.2, x + 2.6, y - 4.2, "@woodLit", 0.9)
            + poly([(x + 1.2, y - 3.4), (x + 3.6, y - 5.0), (x + 4.4, y - 2.8), (x + 2.2, y - 1.8)], "@steelMid",
                   ol(0.6)))


BARS = {
    "healthBlue": Bar(52, 7, cloth_tones(BLUE), badge=blue_badge, stripes=True),
    "healthRed": Bar(52, 7, cloth_tones(RED), badge=red_badge),
    "gauge": Bar(48, 4, ("@goldLit", "@gold", "@goldShade"), frame_w=1.2, outline=0.9),
    "build": Bar(48, 6, ("@fieldGold", "@woodLit", "@woodMid"), frame="@woodShade", frame_w=1.5,
                 badge=hammer_badge, stripes=True),
    "work": Bar(15, 3, ("@fieldGold", "@woodLit", "@woodMid"), frame="@woodShade", frame_w=0.9, outline=0.8,
                stripes=True, badge=work_tab, badge_gap=1.2),
    "unitBlue": Bar(15, 4, cloth_tones(BLUE), frame_w=0.9, outline=0.8, stripes=True, badge=unit_tab_blue,
                    badge_gap=1.2),
    "unitRed": Bar(15, 4, cloth_tones(RED), frame="@woodShade", frame_w=0.9, outline=0.8, badge=unit_tab_red,
                   badge_gap=1.2),
}


def castle_plate() -> str:
    """The board a castle's bars lie on, anchored like a health cell on the
    middle of its trough: a low board of dark wood under the health bar and
    the production gauge 7 units below it, with a soft shadow to the lower
    right, so that the pair reads as a label hung in front of the castle."""
    x0, x1, y0, y1 = -37.5, 31.5, -8.0, 12.0
    w, h = x1 - x0, y1 - y0
    r = 5.0
    return (f'<rect x="{num(x0 + 1.2)}" y="{num(y0 + 2)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
            f'fill="@shadow" opacity="0.5" filter="url(#plateSoft)"/>'
            f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" fill="@woodShade" '
            f'{ol(1.0)}/>'
            f'<rect x="{num(x0 + 1.4)}" y="{num(y0 + 1.2)}" width="{num(w - 2.8)}" height="{num(h - 2.6)}" '
            f'rx="{num(r - 1.2)}" fill="@woodMid" opacity="0.55"/>'
            + line(x0 + r, y0 + 0.9, x1 - r, y0 + 0.9, "@woodLit", 0.7, opacity=0.7)
            + line(x0 + 3, y0 + h * 0.52, x1 - 3, y0 + h * 0.52, "@woodShade", 0.6, opacity=0.7))


def print_bar(kind: str, plate: bool = False) -> None:
    """Prints the sheet of one bar: 100 cells from 1 to 100 per cent, then
    empty, and for a health bar then the castle's plate."""
    bar = BARS[kind]
    cells = []
    for k in range(CELLS):
        percent = k + 1 if k < 100 else 0
        cells.append(f'<g data-cell="{k}" data-anchor="0 0">{bar.cell(percent, f"p{percent}")}</g>')
    if plate:
        cells.append(f'<g data-cell="{CELLS}" data-anchor="0 0">{castle_plate()}</g>')
    print(sheet((-40, -12, 80, 27), "\n".join(cells), scale=3, defs=blur_filter("plateSoft", 1.0)))
