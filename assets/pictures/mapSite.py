"""The level map's site icons: one cell per level and state, first the ten open
sites, then the ten closed ones.

An open site is a heater shield of the blue kingdom, gilded rim, lit from the
upper left, with the level's number in gold. A closed site is the same shield
cut in weathered stone, its number worn dull, with an iron padlock hung on it.
Below the shield a short plank of dark wood carries the three medal sockets
that the medal pictures fill. Every cell is drawn in the icon's own frame, whose
top-left corner is the anchor (the icon's box is 66 x 76 from there).
"""

import os

from glyphs import Font
from svgart import Shadows, num, outline_attrs, svg

W, H = 66, 76
CX = 33  # the shield's middle
TOP, TIP = 3, 56  # the shield's top edge and the point of its tip
HALF = 25  # half the shield's width at the shoulders

defs = []
font = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], "title.ttf"))


def shield_path(inset: float = 0.0) -> str:
    """A heater shield: a flat top with rounded shoulders, sides that swell and then
    curve in to the tip."""
    l, r = CX - HALF + inset, CX + HALF - inset
    t, tip = TOP + inset, TIP - inset * 1.3
    return (
        f"M{num(l + 4)},{num(t)} H{num(r - 4)} Q{num(r)},{num(t)} {num(r)},{num(t + 4)} "
        f"V{num(t + 20)} C{num(r)},{num(t + 36)} {num(CX + 10)},{num(tip - 7)} {num(CX)},{num(tip)} "
        f"C{num(CX - 10)},{num(tip - 7)} {num(l)},{num(t + 36)} {num(l)},{num(t + 20)} "
        f"V{num(t + 4)} Q{num(l)},{num(t)} {num(l + 4)},{num(t)}Z"
    )


def numeral(text: str, size: float, cx: float, baseline: float) -> str:
    unit = size / font.units_per_em
    widths = [font.advance(ch) * unit for ch in text]
    track = -1.0 if len(text) > 1 else 0.0
    x = cx - (sum(widths) + track * (len(text) - 1)) / 2
    parts = []
    for ch, w in zip(text, widths):
        parts.append(font.outline(ch, lambda fx, fy, x=x: (x + fx * unit, baseline - fy * unit)))
        x += w + track
    return " ".join(parts)


def plank() -> str:
    """The little board that carries the medal sockets."""
    return (
        f'<rect x="0.5" y="{num(54.5)}" width="65" height="21" rx="6" fill="@woodShade" '
        f'{outline_attrs(1.4)}/>'
        f'<rect x="2.5" y="56" width="61" height="4" rx="2" fill="@woodMid" opacity="0.8"/>'
    )


def open_site(level: int) -> str:
    shadows = Shadows(f"openShadow{level}", 2.2, 0.34)
    shadows.path(shield_path(-1))
    defs.append(shadows.defs())
    text = str(level + 1)
    size = 34 if len(text) == 1 else 29
    digits = numeral(text, size, CX, 40.5)
    return (
        f'<g data-cell="open{level + 1}">'
        f'<g transform="translate(2.5 3)">{shadows.group()}</g>'
        + plank()
        # the gilded rim, then the blue field inside it
        + f'<path d="{shield_path()}" fill="@goldShade" {outline_attrs(1.8)}/>'
        f'<path d="{shield_path(1.2)}" fill="@gold"/>'
        f'<path d="M{num(CX - HALF + 2)},{num(TOP + 6)} Q{num(CX - HALF + 2)},{num(TOP + 2)} '
        f'{num(CX - HALF + 6)},{num(TOP + 1.5)} H{num(CX + 6)} L{num(CX - HALF + 2)},{num(TOP + 30)}Z" '
        f'fill="@goldLit" opacity="0.8"/>'
        f'<path d="{shield_path(4.2)}" fill="@bannerBlue" stroke="@goldDeep" stroke-width="1"/>'
        # light from the upper left, shade on the right
        f'<path d="M{num(CX)},{num(TOP + 4.5)} H{num(CX + HALF - 7)} Q{num(CX + HALF - 4.5)},{num(TOP + 4.5)} '
        f'{num(CX + HALF - 4.5)},{num(TOP + 8)} V{num(TOP + 22)} C{num(CX + HALF - 4.5)},{num(TOP + 34)} '
        f'{num(CX + 8)},{num(TIP - 11)} {num(CX)},{num(TIP - 5.6)}Z" fill="@bannerBlueShade"/>'
        f'<path d="M{num(CX - HALF + 5)},{num(TOP + 9)} Q{num(CX - HALF + 5)},{num(TOP + 5)} '
        f'{num(CX - HALF + 9)},{num(TOP + 5)} H{num(CX - 2)} L{num(CX - HALF + 5)},{num(TOP + 26)}Z" '
        f'fill="@bannerBlueLit" opacity="0.85"/>'
        # the number, gilded with a dark edge and a drop
        f'<path d="{digits}" transform="translate(1.2 1.6)" fill="@titleRim" opacity="0.9"/>'
        f'<path d="{digits}" fill="@goldLit" stroke="@goldDeep" stroke-width="1.1" '
        f'stroke-linejoin="round"/>'
        # a glint on the rim
        f'<circle cx="{num(CX - HALF + 5)}" cy="{num(TOP + 4.5)}" r="1.4" fill="@sunCore"/>'
        "</g>"
    )


def closed_site(level: int) -> str:
    shadows = Shadows(f"closedShadow{level}", 2.2, 0.3)
    shadows.path(shield_path(-1))
    defs.append(shadows.defs())
    text = str(level + 1)
    size = 34 if len(text) == 1 else 29
    digits = numeral(text, size, CX, 40.5)
    # cracks and chips in the stone
    cracks = (
        f'<path d="M{num(CX + 14)},{num(TOP + 6)} l-3,5 l2,4 l-4,6" fill="none" stroke="@outlineSoft" '
        f'stroke-width="0.9" stroke-linecap="round"/>'
        f'<path d="M{num(CX - 17)},{num(TOP + 30)} l4,3 l-1,4" fill="none" stroke="@outlineSoft" '
        f'stroke-width="0.9" stroke-linecap="round"/>'
    )
    lock_x, lock_y = CX + 13, 44
    padlock = (
        # the shackle, then the body with its keyhole
        f'<path d="M{num(lock_x - 5)},{num(lock_y)} V{num(lock_y - 5)} a5,5 0 0 1 10,0 V{num(lock_y)}" '
        f'fill="none" stroke="@outline" stroke-width="4.4" stroke-linecap="round"/>'
        f'<path d="M{num(lock_x - 5)},{num(lock_y)} V{num(lock_y - 5)} a5,5 0 0 1 10,0 V{num(lock_y)}" '
        f'fill="none" stroke="@stoneMid" stroke-width="2" stroke-linecap="round"/>'
        f'<rect x="{num(lock_x - 8)}" y="{num(lock_y - 1)}" width="16" height="13" rx="2.5" '
        f'fill="@goldShade" {outline_attrs(1.4)}/>'
        f'<rect x="{num(lock_x - 6.5)}" y="{num(lock_y + 0.5)}" width="7" height="4" rx="1.5" '
        f'fill="@gold"/>'
        f'<circle cx="{num(lock_x)}" cy="{num(lock_y + 4.8)}" r="1.8" fill="@outline"/>'
        f'<path d="M{num(lock_x)},{num(lock_y + 5)} v3.6" stroke="@outline" stroke-width="1.6" '
        f'stroke-linecap="round"/>'
    )
    return (
        f'<g data-cell="closed{level + 1}">'
        f'<g transform="translate(2.5 3)">{shadows.group()}</g>'
        + plank()
        + f'<path d="{shield_path()}" fill="@outlineSoft" {outline_attrs(1.8)}/>'
        f'<path d="{shield_path(1.4)}" fill="@stoneDeep"/>'
        f'<path d="{shield_path(4)}" fill="@stoneShade" stroke="@outlineSoft" stroke-width="0.9"/>'
        f'<path d="M{num(CX)},{num(TOP + 4.5)} H{num(CX + HALF - 7)} Q{num(CX + HALF - 4)},{num(TOP + 4.5)} '
        f'{num(CX + HALF - 4)},{num(TOP + 8)} V{num(TOP + 22)} C{num(CX + HALF - 4)},{num(TOP + 34)} '
        f'{num(CX + 8)},{num(TIP - 11)} {num(CX)},{num(TIP - 5.2)}Z" fill="@stoneDeep" opacity="0.55"/>'
        f'<path d="M{num(CX - HALF + 5)},{num(TOP + 9)} Q{num(CX - HALF + 5)},{num(TOP + 5)} '
        f'{num(CX - HALF + 9)},{num(TOP + 5)} H{num(CX - 3)} L{num(CX - HALF + 5)},{num(TOP + 24)}Z" '
        f'fill="@stoneMid" opacity="0.7"/>'
        + cracks
        # the number cut into the stone: a dark groove with a lit lower edge
        + f'<path d="{digits}" transform="translate(0.8 1)" fill="@stoneMid" opacity="0.9"/>'
        f'<path d="{digits}" fill="@outlineSoft"/>'
        + padlock
        + "</g>"
    )


cells = [open_site(i) for i in range(10)] + [closed_site(i) for i in range(10)]
print(svg((0, 0, W, H), "\n".join(cells), scale=3, anchor=(0, 0), defs="".join(defs)))
