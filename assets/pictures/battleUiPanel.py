"""The battle's windows and the parts of an upgrade item:

0  the upgrade window: a sheet of parchment in a frame of dark wood with iron
   corners, a wooden sign across its top edge for the page's name; anchored
   on its middle
1  the pause window: the same frame, wider and lower
2  an upgrade item's plaque: a raised board of parchment in a wooden rim with
   an iron-ringed medallion for the icon at its left end, so that it reads as
   a button; anchored on the item's top-left corner
3  the same plaque gilded, for an upgrade bought out
4  an empty pip, a hollow socket sunk in the plaque; anchored on its middle
5  a lit pip, a bright gold stud with a star's glint; anchored on its middle
6  the blue ribbon that stands where the price was, once the item is bought
   out; anchored on the item's top-left corner
7  a grey wash over an item the lumber cannot pay for; anchored on the
   item's top-left corner

src/library/battle_ui.cpp lays the game's texts out on these in the same units.
"""

import random

from svgart import blur_filter, num, outline_attrs, radial, rounded, smooth, soft_gradient, svg

UPGRADE = (400.0, 352.0)
PAUSE = (470.0, 306.0)
SIGN = (200.0, 48.0)  # the name's sign: width and height, its middle on the top edge
# The upgrade board hangs just under the strength bar, so its sign is cut
# narrower to leave air between the two.
UPGRADE_SIGN = 164.0
ITEM = (356.0, 64.0)
MEDAL = (33.0, 32.0, 25.0)  # centre and radius of the item's medallion
RIBBON = (250.0, 36.0, 98.0, 24.0)  # left, top, width, height in the item
PIP_R = 6.4

DEFS = "".join([
    blur_filter("soft", 3),
    blur_filter("small", 1.2),
    blur_filter("cast", 9),
    soft_gradient("parch", [(0, "@stoneLit"), (0.5, "@roadLit"), (1, "@roadMid")], x1=0, y1=0, x2=0.3, y2=1),
    soft_gradient("gild", [(0, "@goldLit"), (0.55, "@stoneLit"), (1, "@fieldGold")], x1=0, y1=0, x2=0.3, y2=1),
    soft_gradient("signWood", [(0, "@woodLit"), (0.45, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("ribbon", [(0, "@bannerBlueLit"), (0.45, "@bannerBlue"), (1, "@bannerBlueShade")]),
    # A field of green for the icon, on which wood, steel, gold and both kingdoms' colours stand out.
    radial("disc", [(0, "@grassLit", 1), (0.7, "@grassMid", 1), (1, "@grassShade", 1)],
           cx=0.36, cy=0.32, r=0.75),
    radial("discGold", [(0, "@goldLit", 1), (0.6, "@fieldGold", 1), (1, "@goldShade", 1)],
           cx=0.36, cy=0.32, r=0.75),
])


def ol(width=2.0):
    return outline_attrs(width)



def rivet(cx, cy, r=2.2):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@outlineFar" {ol(0.9)}/>'
            f'<circle cx="{num(cx - r * 0.3)}" cy="{num(cy - r * 0.3)}" r="{num(r * 0.42)}" fill="@cloudShade"/>')


def grain(x0, y0, x1, y1, rng, count, colour="@woodShade"):
    out = []
    horizontal = (x1 - x0) > (y1 - y0)
    for i in range(count):
        t = (i + 0.5) / count
        if horizontal:
            y = y0 + (y1 - y0) * t + rng.uniform(-1, 1)
            a, b = x0 + rng.uniform(0.02, 0.3) * (x1 - x0), x0 + rng.uniform(0.6, 0.98) * (x1 - x0)
            out.append(f'<path d="M{num(a)},{num(y)} Q{num((a + b) / 2)},{num(y + rng.uniform(-1.5, 1.5))} '
                       f'{num(b)},{num(y)}" fill="none" stroke="{colour}" stroke-width="1" opacity="0.6"/>')
        else:
            x = x0 + (x1 - x0) * t + rng.uniform(-1, 1)
            a, b = y0 + rng.uniform(0.02, 0.3) * (y1 - y0), y0 + rng.uniform(0.6, 0.98) * (y1 - y0)
            out.append(f'<path d="M{num(x)},{num(a)} Q{num(x + rng.uniform(-1.5, 1.5))},{num((a + b) / 2)} '
                       f'{num(x)},{num(b)}" fill="none" stroke="{colour}" stroke-width="1" opacity="0.6"/>')
    return "".join(out)


def corner_plate(cx, cy, sx, sy):
    s, t = 26, 11
    shape = [(cx, cy), (cx + sx * s, cy), (cx + sx * s, cy + sy * t), (cx + sx * t, cy + sy * t),
             (cx + sx * t, cy + sy * s), (cx, cy + sy * s)]
    d = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in shape) + "Z"
    return (f'<path d="{d}" fill="@outlineFar" {ol(1.4)}/>'
            f'<path d="M{num(cx + sx * 2)},{num(cy + sy * 2)} L{num(cx + sx * (s - 2))},{num(cy + sy * 2)}" '
            f'stroke="@cloudShade" stroke-width="1.2" opacity="{0.9 if sy > 0 else 0.45}"/>'
            + rivet(cx + sx * t * 0.55, cy + sy * t * 0.55)
            + rivet(cx + sx * (s - 5), cy + sy * t * 0.55, 1.7)
            + rivet(cx + sx * t * 0.55, cy + sy * (s - 5), 1.7))


def window(w, h, seed, sign_width=SIGN[0], cast=False):
    rng = random.Random(seed)
    left, top = -w / 2, -h / 2
    frame = 13.0
    out = []
    if cast:
        # A broad, soft shadow cast down onto the field, so that whatever the
        # board cuts off at its foot falls into shade rather than dangling.
        out.append(f'<path d="{rounded(left - 4, top + 24, w + 8, h + 14, 24)}" fill="@shadow" opacity="0.8" '
                   f'filter="url(#cast)"/>')
    out += [f'<path d="{rounded(left + 5, top + 8, w, h, 12)}" fill="@shadow" opacity="0.5" filter="url(#soft)"/>',
           f'<path d="{rounded(left, top, w, h, 12)}" fill="@woodShade" {ol(2.4)}/>',
           f'<path d="{rounded(left + 2.5, top + 2.5, w - 5, h - 5, 10)}" fill="@woodMid"/>',
           f'<path d="M{num(left + 10)},{num(top + 3.5)} H{num(left + w - 10)}" stroke="@woodLit" stroke-width="2" '
           f'stroke-linecap="round"/>',
           f'<path d="M{num(left + 3.5)},{num(top + 10)} V{num(top + h - 10)}" stroke="@woodLit" stroke-width="1.6" '
           f'stroke-linecap="round" opacity="0.8"/>']
    out.append(grain(left + 4, top + 3, left + w - 4, top + frame - 2, rng, 2))
    out.append(grain(left + 4, top + h - frame + 2, left + w - 4, top + h - 3, rng, 2))
    out.append(grain(left + 3, top + 14, left + frame - 2, top + h - 14, rng, 2))
    out.append(grain(left + w - frame + 2, top + 14, left + w - 3, top + h - 14, rng, 2))
    # The parchment, with a darker band along its lower right and a faint
    # inked border.
    px, py, pw, ph = left + frame, top + frame, w - 2 * frame, h - 2 * frame
    sheet = rounded(px, py, pw, ph, 4)
    out.append(f'<path d="{sheet}" fill="@roadMid" {ol(1.6)}/>')
    out.append(f'<clipPath id="sheet{seed}"><path d="{sheet}"/></clipPath><g clip-path="url(#sheet{seed})">'
               f'<path d="{rounded(px - 4, py - 4, pw, ph, 4)}" fill="url(#parch)"/>')
    for _ in range(int(pw * ph / 5000)):
        x, y = rng.uniform(px + 10, px + pw - 10), rng.uniform(py + 10, py + ph - 10)
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(4, 12))}" ry="{num(rng.uniform(2, 6))}" '
                   f'fill="@roadEdge" opacity="{num(rng.uniform(0.05, 0.12))}"/>')
    out.append('</g>')
    out.append(f'<path d="{rounded(px + 7, py + 7, pw - 14, ph - 14, 3)}" fill="none" stroke="@roadEdge" '
               f'stroke-width="1.4" opacity="0.9"/>')
    out.append(f'<path d="{sheet}" fill="none" {ol(1.6)}/>')
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        out.append(corner_plate(left + 1.5 if sx > 0 else left + w - 1.5, top + 1.5 if sy > 0 else top + h - 1.5,
                                sx, sy))
    out.append(f'<path d="{rounded(left, top, w, h, 12)}" fill="none" {ol(2.4)}/>')
    out.append(name_sign(0, top + 4, sign_width))
    return "".join(out)


def name_sign(cx, cy, w):
    h = SIGN[1]
    x, y = cx - w / 2, cy - h / 2
    out = [f'<path d="{rounded(x + 3, y + 5, w, h, 8)}" fill="@shadow" opacity="0.45" filter="url(#small)"/>']
    # The ends are cut like a banner board, with iron bands.
    board = [(x, y + 6), (x + 10, y), (x + w - 10, y), (x + w, y + 6), (x + w - 4, y + h / 2), (x + w, y + h - 6),
             (x + w - 10, y + h), (x + 10, y + h), (x, y + h - 6), (x + 4, y + h / 2)]
    d = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in board) + "Z"
    out.append(f'<path d="{d}" fill="url(#signWood)" {ol(2.2)}/>')
    out.append(f'<path d="M{num(x + 12)},{num(y + 3.5)} H{num(x + w - 12)}" stroke="@woodLit" stroke-width="1.6" '
               f'stroke-linecap="round" opacity="0.9"/>')
    out.append(f'<path d="M{num(x + 10)},{num(y + h / 2 + 1)} H{num(x + w - 10)}" stroke="@woodShade" '
               f'stroke-width="1" opacity="0.35"/>')
    out.append(f'<path d="{rounded(x + 14, y + 5.5, w - 28, h - 11, 5)}" fill="none" stroke="@goldShade" '
               f'stroke-width="1.3" opacity="0.95"/>')
    for bx in (x + 14, x + w - 14):
        out.append(rivet(bx - 5 if bx < cx else bx + 5, y + h / 2, 2.4))
    return "".join(out)


def plaque(gilded, seed):
    rng = random.Random(seed)
    w, h = ITEM
    out = [f'<path d="{rounded(2.5, 4, w - 3, h - 3, 9)}" fill="@shadow" opacity="0.42" filter="url(#small)"/>',
           f'<path d="{rounded(0.5, 0.5, w - 3, h - 4, 9)}" fill="{"@goldShade" if gilded else "@woodShade"}" {ol(2)}/>',
           f'<path d="{rounded(2, 2, w - 7, h - 8, 7.5)}" fill="{"@gold" if gilded else "@woodMid"}"/>',
           f'<path d="M10,2.6 H{num(w - 14)}" stroke="{"@goldLit" if gilded else "@woodLit"}" stroke-width="1.6" '
           f'stroke-linecap="round"/>']
    face = rounded(6, 5.5, w - 14, h - 15, 5)
    out.append(f'<path d="{face}" fill="{"url(#gild)" if gilded else "url(#parch)"}" {ol(1.2)}/>')
    out.append(f'<clipPath id="face{seed}"><path d="{face}"/></clipPath><g clip-path="url(#face{seed})">')
    for _ in range(6):
        x, y = rng.uniform(70, w - 20), rng.uniform(10, h - 14)
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(4, 10))}" ry="{num(rng.uniform(2, 4))}" '
                   f'fill="@roadEdge" opacity="{num(rng.uniform(0.06, 0.12))}"/>')
    out.append(f'<path d="M8,{num(h - 12)} H{num(w - 10)}" stroke="@roadEdge" stroke-width="2.2" opacity="0.45"/>')
    out.append('</g>')
    # The medallion for the icon, standing proud of the left end.
    cx, cy, r = MEDAL
    out.append(f'<circle cx="{num(cx + 1)}" cy="{num(cy + 2)}" r="{num(r)}" fill="@shadow" opacity="0.35"/>'
               f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{"@goldShade" if gilded else "@outlineFar"}" {ol(1.8)}/>'
               f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r - 3.2)}" fill="{"url(#discGold)" if gilded else "url(#disc)"}" '
               f'{ol(1.1)}/>'
               f'<path d="M{num(cx - r + 2)},{num(cy - 4)} A{num(r - 1.6)},{num(r - 1.6)} 0 0 1 {num(cx - 4)},{num(cy - r + 2)}" '
               f'fill="none" stroke="{"@goldLit" if gilded else "@cloudShade"}" stroke-width="1.4" stroke-linecap="round"/>')
    for a in (0.6, 2.6, 4.3):
        import math
        out.append(rivet(cx + math.cos(a) * (r - 1.4), cy + math.sin(a) * (r - 1.4), 1.3))
    return "".join(out)


def pip(full):
    """A lit pip is a bright gold stud standing up from the plaque, a little
    larger than its socket; an empty one is a hollow socket sunk into it, so the
    two read apart at a glance."""
    r = PIP_R
    if full:
        g = r + 1.2
        return (f'<circle cx="0.9" cy="1.4" r="{num(g)}" fill="@shadow" opacity="0.4"/>'
                f'<circle cx="0" cy="0" r="{num(g)}" fill="@goldShade" {ol(1.5)}/>'
                f'<circle cx="-0.5" cy="-0.6" r="{num(g * 0.78)}" fill="@gold"/>'
                f'<path d="M0,{num(-g * 0.55)} L{num(g * 0.16)},{num(-g * 0.16)} L{num(g * 0.55)},0 '
                f'L{num(g * 0.16)},{num(g * 0.16)} L0,{num(g * 0.55)} L{num(-g * 0.16)},{num(g * 0.16)} '
                f'L{num(-g * 0.55)},0 L{num(-g * 0.16)},{num(-g * 0.16)}Z" fill="@goldLit"/>'
                f'<circle cx="{num(-g * 0.38)}" cy="{num(-g * 0.4)}" r="{num(g * 0.16)}" fill="@flowerWhite" '
                f'opacity="0.9"/>')
    # The socket: a parchment hollow with its shade along the upper edge, where
    # the plaque's rim overhangs it, and a lit lip below.
    return (f'<circle cx="0" cy="0" r="{num(r)}" fill="@roadMid" {outline_attrs(1.3)}/>'
            f'<path d="M{num(-r * 0.78)},{num(-r * 0.1)} A{num(r * 0.8)},{num(r * 0.8)} 0 0 1 '
            f'{num(r * 0.78)},{num(-r * 0.1)}" fill="none" stroke="@woodShade" stroke-width="2.2" opacity="0.75"/>'
            f'<path d="M{num(r * 0.6)},{num(r * 0.45)} A{num(r * 0.75)},{num(r * 0.75)} 0 0 1 '
            f'{num(-r * 0.6)},{num(r * 0.45)}" fill="none" stroke="@stoneLit" stroke-width="1.2" opacity="0.8"/>')


def ribbon():
    x, y, w, h = RIBBON
    tails = (f'<path d="M{num(x - 5)},{num(y + 4)} H{num(x + 10)} V{num(y + h + 3)} H{num(x - 5)} '
             f'L{num(x + 1)},{num(y + h / 2 + 3.5)}Z" fill="@bannerBlueShade" {ol(1.2)}/>'
             f'<path d="M{num(x + w + 5)},{num(y + 4)} H{num(x + w - 10)} V{num(y + h + 3)} H{num(x + w + 5)} '
             f'L{num(x + w - 1)},{num(y + h / 2 + 3.5)}Z" fill="@bannerBlueShade" {ol(1.2)}/>')
    return (tails
            + f'<path d="{rounded(x + 3.5, y + 2.5, w - 4, h - 1, 2.5)}" fill="@shadow" opacity="0.3"/>'
            f'<path d="{rounded(x + 2, y, w - 4, h - 1, 2.5)}" fill="url(#ribbon)" {ol(1.3)}/>'
            f'<path d="M{num(x + 6)},{num(y + 3)} H{num(x + w - 6)}" stroke="@bannerBlueLit" stroke-width="1.2"/>'
            f'<path d="M{num(x + 6)},{num(y + h - 4.5)} H{num(x + w - 6)}" stroke="@goldShade" stroke-width="1" '
            f'stroke-dasharray="3 2"/>')


def item_veil():
    """A wash over an item that the lumber cannot pay for. The medallion and
    its icon, the pips and the rim stand back under grey; the parchment under
    the line is only paled, so that the line keeps its full contrast. The code
    sets the line and the red price above it."""
    w, h = ITEM
    cx, cy, r = MEDAL
    rim = rounded(0.5, 0.5, w - 3, h - 4, 9)
    face = rounded(6, 5.5, w - 14, h - 15, 5)
    pips = rounded(250, 9, 98, 20, 8)
    # The pale wash over the parchment leaves the medallion out: over the
    # icon it read as a milky smudge at a phone's size.
    hole = (f'M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 1 0 {num(cx + r)},{num(cy)} '
            f'A{num(r)},{num(r)} 0 1 0 {num(cx - r)},{num(cy)}Z')
    return (f'<path d="{rim} {face}" fill="@stoneShade" fill-rule="evenodd" opacity="0.55"/>'
            f'<path d="{face} {hole}" fill="@cloudLit" fill-rule="evenodd" opacity="0.35"/>'
            f'<path d="{pips}" fill="@stoneLit" opacity="0.55"/>'
            # Only a light grey over the medallion: the icon, already faded by
            # the code, must still show what the upgrade is.
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@stoneShade" opacity="0.15"/>')


cells = [
    (window(*UPGRADE, 11, sign_width=UPGRADE_SIGN), "0 0"),
    (window(*PAUSE, 12, cast=True), "0 0"),
    (plaque(False, 3), "0 0"),
    (plaque(True, 4), "0 0"),
    (pip(False), "0 0"),
    (pip(True), "0 0"),
    (ribbon(), "0 0"),
    (item_veil(), "0 0"),
]
body = "\n".join(f'<g data-cell="{i}" data-anchor="{a}">{c}</g>' for i, (c, a) in enumerate(cells))
print(svg((-250, -215, 620, 430), body, scale=2, defs=DEFS))
