"""What the tutorial's book and desk are drawn with: the red kingdom's
colours, the outline, a group placed and scaled, the pointing hand, a coin
and words set as shapes. The pages' pictures are not drawn here: the game
puts them together from the battle's and the screens' own sheets.

Colours are palette names, except the red kingdom's, which stand in RED below.
"""

from __future__ import annotations

import os

from svgart import num, outline_attrs

# The red kingdom's colours.
RED = {
    "roofLit": "#e27a62",
    "roofMid": "#b9453a",
    "roofShade": "#86302a",
    "bannerLit": "#ee7a63",
    "banner": "#c73a2e",
    "bannerShade": "#8f2722",
}
# Skin and steel.
SKIN = ("#f6d2ad", "#e3ac82")
STEEL = ("#e6eaf0", "#aab3c2", "#737c90")


def ol(width: float) -> str:
    return outline_attrs(width)


def g(body: str, x: float = 0, y: float = 0, s: float = 1, flip: bool = False,
      opacity: float = 1) -> str:
    sx = -s if flip else s
    extra = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(sx)} {num(s)})"{extra}>{body}</g>'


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
