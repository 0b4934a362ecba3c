"""The shop: a merchant's room in the blue kingdom, seen from the front. A
timber-framed wall of warm plaster over a wainscot of planks; light falls in
through a leaded window on the left. On the left stands the counter with the
merchant's wares (a balance, a purse, logs, a lantern) and a note pinned to the
post above it; on the right hangs the price board of dark wood bound with iron,
under its sign, on which the rows are nailed.

The picture runs on 214 units past each side of the stage, so wide screens show
more of the room and never a bar. Nothing that matters stands in the stage's
top left, where award pop-ups slide in, nor in its top right, where the gold
shows.
"""

import math
import random

from svgart import (
    Shadows,
    blob,
    blur_filter,
    num,
    outline_attrs,
    pts,
    radial,
    smooth,
    soft_gradient,
    svg,
)

LEFT, WIDTH, HEIGHT = -214, 1068, 480
RIGHT = LEFT + WIDTH
rng = random.Random(2024)
defs = []
layers = []
shadows = Shadows("shadowBlur", 3.0, 0.34)

BOARD = (282, 56, 352, 420)  # the price board: left, top, width, height
SIGN = (294, 4, 172, 48)  # the title's sign
NOTE = (22, 204, 236, 88)  # the board with the note, under the lower shelf
WAINSCOT = 300  # where the planks start
COUNTER_TOP = 338  # the counter's top face
FLOOR = 452


def add(s: str) -> None:
    layers.append(s)


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{fill}" {extra}/>'


# --- The wall ------------------------------------------------------------------
defs.append(soft_gradient("plaster", [(0, "@roadLit"), (0.6, "@stoneLit"), (1, "@stoneMid")],
                          x1=0, y1=0, x2=0, y2=WAINSCOT, units="userSpaceOnUse"))
add(rect(LEFT, 0, WIDTH, WAINSCOT, "url(#plaster)"))
# Patches where the plaster is worn, and a few cracks.
for _ in range(38):
    x = rng.uniform(LEFT, RIGHT)
    y = rng.uniform(10, WAINSCOT - 20)
    add(f'<path d="{smooth(blob(x, y, rng.uniform(10, 34), rng.uniform(5, 14), rng))}" '
        f'fill="@stoneMid" opacity="{num(rng.uniform(0.18, 0.34))}"/>')
for _ in range(14):
    x = rng.uniform(LEFT, RIGHT)
    y = rng.uniform(20, WAINSCOT - 30)
    d = f"M{num(x)},{num(y)}"
    for _ in range(4):
        x += rng.uniform(-6, 6)
        y += rng.uniform(3, 9)
        d += f" L{num(x)},{num(y)}"
    add(f'<path d="{d}" fill="none" stroke="@stoneShade" stroke-width="0.8" opacity="0.6"/>')


def beam(x0, y0, x1, y1, w):
    """A timber of the frame, lit on its upper or left face."""
    horizontal = abs(x1 - x0) > abs(y1 - y0)
    if horizontal:
        body = rect(x0, y0 - w / 2, x1 - x0, w, "@woodMid", outline_attrs(1.4))
        lit = rect(x0, y0 - w / 2 + 1, x1 - x0, w * 0.3, "@woodLit")
        grain = "".join(
            f'<path d="M{num(x)},{num(y0 + rng.uniform(-w / 3, w / 3))} h{num(rng.uniform(20, 60))}" '
            f'stroke="@woodShade" stroke-width="0.9" opacity="0.7"/>'
            for x in [rng.uniform(x0, x1 - 40) for _ in range(int((x1 - x0) / 30))])
    else:
        body = rect(x0 - w / 2, y0, w, y1 - y0, "@woodMid", outline_attrs(1.4))
        lit = rect(x0 - w / 2 + 1, y0, w * 0.3, y1 - y0, "@woodLit")
        grain = "".join(
            f'<path d="M{num(x0 + rng.uniform(-w / 4, w / 3))},{num(y)} v{num(rng.uniform(20, 60))}" '
            f'stroke="@woodShade" stroke-width="0.9" opacity="0.7"/>'
            for y in [rng.uniform(y0, y1 - 40) for _ in range(int((y1 - y0) / 30))])
    return body + lit + grain + body.replace('fill="@woodMid"', 'fill="none"')


# Diagonal braces, behind the posts.
for x0, x1 in ((-170, -70),):
    add(f'<path d="M{x0},{WAINSCOT - 12} L{x1},{74}" stroke="@outline" stroke-width="15" />'
        f'<path d="M{x0},{WAINSCOT - 12} L{x1},{74}" stroke="@woodMid" stroke-width="12" />'
        f'<path d="M{x0 - 3},{WAINSCOT - 14} L{x1 - 3},{72}" stroke="@woodLit" stroke-width="3" />')
for x in (-200, 16, 266, 650, 840):
    add(beam(x, 0, x, WAINSCOT, 20))
add(beam(LEFT, 64, RIGHT, 64, 18))
add(beam(LEFT, WAINSCOT, RIGHT, WAINSCOT, 16))

# --- The window, far left, and the light it lets in --------------------------------
wx, wy, ww, wh = -170, 96, 126, 150
add(rect(wx - 8, wy - 8, ww + 16, wh + 16, "@woodShade", outline_attrs(1.6)))
defs.append(soft_gradient("glass", [(0, "@skyHigh"), (0.6, "@skyMid"), (1, "@skyLow")]))
add(rect(wx, wy, ww, wh, "url(#glass)", outline_attrs(1.4)))
# Green hills through the glass.
add(f'<path d="M{wx},{wy + wh * 0.72} Q{wx + ww * 0.4},{wy + wh * 0.56} {wx + ww},{wy + wh * 0.68} '
    f'V{wy + wh} H{wx}Z" fill="@hillFarLit"/>')
add(f'<path d="M{wx},{wy + wh * 0.86} Q{wx + ww * 0.6},{wy + wh * 0.7} {wx + ww},{wy + wh * 0.82} '
    f'V{wy + wh} H{wx}Z" fill="@grassMid"/>')
# Leading in diamonds.
lead = []
for i in range(-6, 10):
    lead.append(f"M{num(wx + i * 22)},{wy} l{wh},{wh}")
    lead.append(f"M{num(wx + i * 22)},{wy} l{-wh},{wh}")
defs.append(f'<clipPath id="pane"><rect x="{wx}" y="{wy}" width="{ww}" height="{wh}"/></clipPath>')
add(f'<g clip-path="url(#pane)"><path d="{" ".join(lead)}" stroke="@outlineFar" stroke-width="1.4" '
    f'opacity="0.8"/><path d="M{wx},{wy} L{wx + ww},{wy + wh * 0.8}" stroke="@cloudLit" '
    f'stroke-width="10" opacity="0.35"/></g>')
add(rect(wx + ww / 2 - 3, wy, 6, wh, "@woodMid", outline_attrs(1.1)))
add(rect(wx - 12, wy + wh + 6, ww + 24, 10, "@woodLit", outline_attrs(1.4)))
# --- The wainscot and the floor ---------------------------------------------------------
defs.append(soft_gradient("planks", [(0, "@woodMid"), (1, "@woodShade")], x1=0, y1=WAINSCOT,
                          x2=0, y2=FLOOR, units="userSpaceOnUse"))
add(rect(LEFT, WAINSCOT + 8, WIDTH, FLOOR - WAINSCOT - 8, "url(#planks)"))
x = LEFT
while x < RIGHT:
    w = rng.uniform(26, 40)
    add(f'<path d="M{num(x)},{WAINSCOT + 8} V{FLOOR}" stroke="@outline" stroke-width="1.2" opacity="0.8"/>'
        f'<path d="M{num(x + 1.5)},{WAINSCOT + 8} V{FLOOR}" stroke="@woodLit" stroke-width="1.2" opacity="0.5"/>')
    if rng.random() < 0.35:
        ky = rng.uniform(WAINSCOT + 30, FLOOR - 30)
        add(f'<ellipse cx="{num(x + w / 2)}" cy="{num(ky)}" rx="2.4" ry="4" fill="none" stroke="@woodShade" '
            f'stroke-width="1"/>')
    x += w
defs.append(soft_gradient("floor", [(0, "@woodShade"), (0.3, "@woodMid"), (1, "@woodLit")],
                          x1=0, y1=FLOOR, x2=0, y2=HEIGHT, units="userSpaceOnUse"))
add(rect(LEFT, FLOOR, WIDTH, HEIGHT - FLOOR, "url(#floor)"))
add(f'<path d="M{LEFT},{FLOOR} H{RIGHT}" stroke="@outline" stroke-width="2"/>')
for i in range(-16, 17):
    add(f'<path d="M{num(320 + i * 50)},{FLOOR} L{num(320 + i * 72)},{HEIGHT}" stroke="@woodShade" '
        f'stroke-width="1.2" opacity="0.8"/>')

SHADOWS_HERE = len(layers)
# The beam of light, falling to the right across the room.
defs.append(soft_gradient("sunbeam", [(0, "@sunCore", 0.34), (1, "@sunCore", 0)], x1=0, y1=0, x2=1, y2=0.5))
add(f'<polygon points="{pts([(wx + ww, wy), (wx + ww, wy + wh), (420, FLOOR + 30), (260, FLOOR + 30)])}" '
    f'fill="url(#sunbeam)"/>')

# --- Shelves: top left (decoration only, under the pop-ups) and far right ----------------


def shelf(x, y, w):
    out = [rect(x, y, w, 8, "@woodMid", outline_attrs(1.3)), rect(x, y, w, 2.5, "@woodLit")]
    for bx in (x + 12, x + w - 18):
        out.append(f'<path d="M{bx},{y + 8} l0,10 l8,-10" fill="@woodShade" {outline_attrs(1.1)}/>')
    shadows.path(f"M{x},{y + 8} h{w} v6 h{-w}Z")
    return "".join(out)


def jar(x, y, h, fill, lit):
    w = h * 0.7
    shadows.ellipse(x + 3, y + 1, w * 0.6, 3)
    body = (f"M{num(x - w / 2)},{num(y)} Q{num(x - w * 0.62)},{num(y - h * 0.6)} {num(x - w * 0.3)},{num(y - h * 0.82)} "
            f"H{num(x + w * 0.3)} Q{num(x + w * 0.62)},{num(y - h * 0.6)} {num(x + w / 2)},{num(y)}Z")
    return (f'<path d="{body}" fill="{fill}" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x - w * 0.3)},{num(y - h * 0.2)} Q{num(x - w * 0.38)},{num(y - h * 0.55)} '
            f'{num(x - w * 0.15)},{num(y - h * 0.72)}" stroke="{lit}" stroke-width="2.4" fill="none" '
            f'stroke-linecap="round" opacity="0.9"/>'
            + rect(x - w * 0.34, y - h, w * 0.68, h * 0.2, "@woodMid", outline_attrs(1.1)))


def barrel(x, y, w, h):
    shadows.ellipse(x + 4, y + 1, w * 0.6, 4)
    left, right = x - w / 2, x + w / 2
    body = (f"M{num(left + 3)},{num(y)} Q{num(left - 3)},{num(y - h / 2)} {num(left + 3)},{num(y - h)} "
            f"H{num(right - 3)} Q{num(right + 3)},{num(y - h / 2)} {num(right - 3)},{num(y)}Z")
    staves = "".join(f'<path d="M{num(x + dx)},{num(y - 1)} Q{num(x + dx * 1.15)},{num(y - h / 2)} '
                     f'{num(x + dx)},{num(y - h + 1)}" stroke="@woodShade" stroke-width="0.9" fill="none"/>'
                     for dx in (-w * 0.25, 0, w * 0.25))
    hoops = "".join(f'<path d="M{num(left + 0.5)},{num(y - h * t)} H{num(right - 0.5)}" stroke="@outlineFar" '
                    f'stroke-width="3"/>' for t in (0.2, 0.8))
    return (f'<path d="{body}" fill="@woodMid" {outline_attrs(1.4)}/>'
            f'<path d="M{num(left + 4)},{num(y - 2)} Q{num(left)},{num(y - h / 2)} {num(left + 4)},{num(y - h + 2)} '
            f'H{num(x - w * 0.1)} V{num(y - 2)}Z" fill="@woodLit" opacity="0.7"/>'
            + staves + hoops + f'<path d="{body}" fill="none" {outline_attrs(1.4)}/>')


def sack(x, y, s, fill="@fieldBrown"):
    shadows.ellipse(x + 4, y, s * 0.9, 4)
    d = (f"M{num(x - s)},{num(y)} C{num(x - s * 1.2)},{num(y - s)} {num(x - s * 0.6)},{num(y - s * 1.5)} "
         f"{num(x - s * 0.25)},{num(y - s * 1.55)} L{num(x - s * 0.35)},{num(y - s * 1.85)} "
         f"L{num(x + s * 0.35)},{num(y - s * 1.85)} L{num(x + s * 0.25)},{num(y - s * 1.55)} "
         f"C{num(x + s * 0.6)},{num(y - s * 1.5)} {num(x + s * 1.2)},{num(y - s)} {num(x + s)},{num(y)}Z")
    return (f'<path d="{d}" fill="{fill}" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x - s * 0.7)},{num(y - s * 0.3)} C{num(x - s * 0.8)},{num(y - s * 0.8)} '
            f'{num(x - s * 0.5)},{num(y - s * 1.2)} {num(x - s * 0.25)},{num(y - s * 1.35)}" stroke="@roadLit" '
            f'stroke-width="3" fill="none" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="M{num(x - s * 0.3)},{num(y - s * 1.6)} H{num(x + s * 0.3)}" stroke="@outline" stroke-width="1.6"/>')


# Top left: a shelf of jars and a hanging bunch of herbs, for the eye only.
add(shelf(30, 150, 190))
add(jar(60, 150, 34, "@waterMid", "@waterLit"))
add(jar(96, 150, 26, "@flowerRed", "@flowerYellow"))
add(jar(130, 150, 38, "@leafMid", "@leafLit"))
add(barrel(188, 150, 34, 40))
add(shelf(40, 92, 170))
for i, (fill, lit) in enumerate((("@stoneMid", "@stoneLit"), ("@fieldGold", "@goldLit"),
                                 ("@waterShade", "@waterLit"), ("@woodMid", "@woodLit"))):
    add(jar(62 + i * 36, 92, 20 + (i % 2) * 8, fill, lit))

# Far right, for wide screens: a shelf with sacks and barrels above the wainscot.
add(shelf(662, 188, 170))
add(sack(690, 188, 16))
add(barrel(736, 188, 36, 42))
add(sack(786, 188, 14, "@fieldGold"))
add(jar(818, 188, 26, "@leafMid", "@leafLit"))
add(shelf(662, 122, 170))
for i in range(4):
    add(jar(684 + i * 40, 122, 22 + (i % 3) * 6, ("@waterMid", "@flowerRed", "@stoneMid", "@leafMid")[i],
            ("@waterLit", "@flowerYellow", "@stoneLit", "@leafLit")[i]))

# Far right, on the floor (wide screens): barrels and a crate by the wall.
add(barrel(700, 474, 46, 56))
add(barrel(748, 478, 44, 52))


def crate(x, y, w, h):
    shadows.path(f"M{num(x + 4)},{num(y)} h{num(w)} v6 h{num(-w)}Z")
    out = rect(x, y - h, w, h, "@woodMid", outline_attrs(1.4))
    out += rect(x + 2, y - h + 2, w - 4, 4, "@woodLit")
    for i in range(1, 3):
        out += f'<path d="M{num(x)},{num(y - h * i / 3)} H{num(x + w)}" stroke="@woodShade" stroke-width="1.2"/>'
    out += (f'<path d="M{num(x + 3)},{num(y - 3)} L{num(x + w - 3)},{num(y - h + 3)}" stroke="@woodShade" '
            f'stroke-width="5"/><path d="M{num(x + 3)},{num(y - 3)} L{num(x + w - 3)},{num(y - h + 3)}" '
            f'stroke="@woodLit" stroke-width="2.4"/>')
    return out + rect(x, y - h, w, h, "none", outline_attrs(1.4))


add(crate(778, 476, 58, 48))
add(sack(806, 430, 13, "@fieldGold"))

# --- The counter on the left -------------------------------------------------------------
cl, cr = LEFT, 262
shadows.path(f"M{cl},{COUNTER_TOP + 6} H{cr + 10} V{HEIGHT} H{cl}Z")
defs.append(soft_gradient("counterFront", [(0, "@woodMid"), (1, "@trunkShade")], x1=0, y1=COUNTER_TOP,
                          x2=0, y2=HEIGHT, units="userSpaceOnUse"))
add(rect(cl, COUNTER_TOP + 12, cr - cl, HEIGHT - COUNTER_TOP - 12, "url(#counterFront)", outline_attrs(1.6)))
# Raised panels on the counter's front.
px = cl + 14
while px + 90 < cr:
    add(rect(px, COUNTER_TOP + 28, 84, 92, "@woodMid", outline_attrs(1.2) + ' rx="3"')
        + rect(px + 4, COUNTER_TOP + 32, 76, 3, "@woodLit")
        + rect(px + 4, COUNTER_TOP + 112, 76, 3, "@woodShade"))
    px += 98
add(rect(cl - 4, COUNTER_TOP, cr - cl + 12, 14, "@woodLit", outline_attrs(1.6)))
add(rect(cl - 4, COUNTER_TOP + 9, cr - cl + 12, 5, "@woodMid"))

# Wares on the counter: logs, a purse and spilled coins, a balance and a lantern.
def log_end(cx, cy, r):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@trunk" {outline_attrs(1.3)}/>'
            f'<circle cx="{num(cx - r * 0.08)}" cy="{num(cy - r * 0.08)}" r="{num(r * 0.72)}" fill="@roadMid"/>'
            f'<circle cx="{num(cx - r * 0.1)}" cy="{num(cy - r * 0.1)}" r="{num(r * 0.4)}" fill="none" '
            f'stroke="@woodLit" stroke-width="1"/>')


# Far left (wide screens): a big pile of logs and a purse beside the balance.
shadows.ellipse(-150, COUNTER_TOP + 2, 44, 5)
for cx, cy in ((-180, COUNTER_TOP - 10), (-158, COUNTER_TOP - 10), (-136, COUNTER_TOP - 10),
               (-169, COUNTER_TOP - 29), (-147, COUNTER_TOP - 29), (-158, COUNTER_TOP - 48)):
    add(log_end(cx, cy, 10.5))
add(sack(-98, COUNTER_TOP + 1, 18, "@fieldBrown"))
# On the stage: a small stack of logs at the counter's far end and a purse.
shadows.ellipse(214, COUNTER_TOP + 2, 30, 4)
for cx, cy in ((198, COUNTER_TOP - 9), (216, COUNTER_TOP - 9), (234, COUNTER_TOP - 9),
               (207, COUNTER_TOP - 25), (225, COUNTER_TOP - 25)):
    add(log_end(cx, cy, 9))
add(sack(150, COUNTER_TOP + 1, 15, "@fieldGold"))


def coin_flat(cx, cy, r):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy + 1.6)}" rx="{num(r)}" ry="{num(r * 0.42)}" fill="@goldDeep" {outline_attrs(1)}/>'
            f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(r)}" ry="{num(r * 0.42)}" fill="@gold" {outline_attrs(1)}/>'
            f'<ellipse cx="{num(cx - 1)}" cy="{num(cy - 0.4)}" rx="{num(r * 0.55)}" ry="{num(r * 0.2)}" fill="@goldLit"/>')


# Coins, stacked and spilt, where the merchant counts them.
shadows.ellipse(62, COUNTER_TOP + 3, 40, 4)
for i in range(6):
    add(coin_flat(40, COUNTER_TOP + 2 - i * 3.2, 7))
for i in range(4):
    add(coin_flat(62, COUNTER_TOP + 4 - i * 3.2, 7))
for cx, cy in ((84, COUNTER_TOP + 5), (96, COUNTER_TOP + 3), (78, COUNTER_TOP + 1), (104, COUNTER_TOP + 7)):
    add(coin_flat(cx, cy, 6))

# The balance: a post with a crossbar and two pans.
bx, by = -40, COUNTER_TOP + 2
shadows.ellipse(bx + 4, by, 30, 4)
add(f'<path d="M{bx - 12},{by} H{bx + 12} L{bx + 6},{by - 6} H{bx - 6}Z" fill="@goldShade" {outline_attrs(1.2)}/>'
    f'<path d="M{bx},{by - 6} V{by - 62}" stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M{bx},{by - 6} V{by - 62}" stroke="@gold" stroke-width="2.6" stroke-linecap="round"/>'
    f'<path d="M{bx - 32},{by - 56} L{bx + 32},{by - 60}" stroke="@outline" stroke-width="4.4" stroke-linecap="round"/>'
    f'<path d="M{bx - 32},{by - 56} L{bx + 32},{by - 60}" stroke="@gold" stroke-width="2" stroke-linecap="round"/>'
    f'<circle cx="{bx}" cy="{by - 64}" r="3.4" fill="@gold" {outline_attrs(1.1)}/>')
for side, top in ((-1, by - 56), (1, by - 60)):
    px = bx + side * 32
    add(f'<path d="M{px},{top} L{px - 12},{top + 26} M{px},{top} L{px + 12},{top + 26}" stroke="@outline" '
        f'stroke-width="1" fill="none"/>'
        f'<path d="M{px - 15},{top + 26} Q{px},{top + 36} {px + 15},{top + 26}Z" fill="@goldShade" {outline_attrs(1.2)}/>'
        f'<path d="M{px - 12},{top + 27.5} Q{px - 4},{top + 31} {px + 4},{top + 30}" stroke="@goldLit" '
        f'stroke-width="1.4" fill="none"/>')
add(coin_flat(bx + 32, by - 37, 5))
add(coin_flat(bx + 31, by - 40, 5))

# The lantern, hung from an iron arm on the post.
lx, ly = 246, 198
add(f'<path d="M{lx},{ly - 62} V{ly - 46}" stroke="@outlineFar" stroke-width="2"/>'
    f'<path d="M{lx - 4},{ly - 62} H{266}" stroke="@outline" stroke-width="4" stroke-linecap="round"/>'
    f'<path d="M{lx - 4},{ly - 62} H{266}" stroke="@outlineFar" stroke-width="1.6" stroke-linecap="round"/>')
defs.append(radial("lanternGlow", [(0, "@windowGlow", 0.55), (0.5, "@windowGlow", 0.18), (1, "@windowGlow", 0)]))
add(f'<circle cx="{lx}" cy="{ly - 20}" r="58" fill="url(#lanternGlow)"/>')
add(f'<path d="M{lx - 11},{ly - 8} H{lx + 11} L{lx + 9},{ly - 34} H{lx - 9}Z" fill="@windowGlow" {outline_attrs(1.3)}/>'
    f'<path d="M{lx - 4},{ly - 12} Q{lx},{ly - 28} {lx + 4},{ly - 12}Z" fill="@sunCore"/>'
    f'<path d="M{lx},{ly - 8} V{ly - 34}" stroke="@outline" stroke-width="1.4"/>'
    f'<path d="M{lx - 14},{ly - 34} L{lx},{ly - 46} L{lx + 14},{ly - 34}Z" fill="@outlineFar" {outline_attrs(1.3)}/>'
    + rect(lx - 13, ly - 9, 26, 5, "@outlineFar", outline_attrs(1.2)))

# --- The note, on a board hung from the lower shelf above the counter ---------------------
nx, ny, nw, nh = NOTE
for cx in (nx + 34, nx + nw - 34):
    for i in range(6):
        cy = 158 + i * 8
        add(f'<ellipse cx="{cx}" cy="{num(cy)}" rx="2.4" ry="4.2" fill="none" stroke="@outline" '
            f'stroke-width="2.8"/><ellipse cx="{cx}" cy="{num(cy)}" rx="2.4" ry="4.2" fill="none" '
            f'stroke="@peakFarShade" stroke-width="1"/>')
    add(f'<circle cx="{cx}" cy="{ny + 5}" r="3.4" fill="@gold" {outline_attrs(1.1)}/>')
shadows.path(f"M{nx + 5},{ny + 7} h{nw} v{nh} h{-nw}Z")
note_board = (f"M{nx + 10},{ny} H{nx + nw - 10} Q{nx + nw},{ny} {nx + nw},{ny + 10} V{ny + nh - 10} "
              f"Q{nx + nw},{ny + nh} {nx + nw - 10},{ny + nh} H{nx + 10} Q{nx},{ny + nh} {nx},{ny + nh - 10} "
              f"V{ny + 10} Q{nx},{ny} {nx + 10},{ny}Z")
defs.append(soft_gradient("noteWood", [(0, "@woodMid"), (1, "@woodShade")]))
add(f'<path d="{note_board}" fill="url(#noteWood)" {outline_attrs(1.8)}/>')
add(f'<path d="M{nx + 10},{ny + 3} H{nx + nw - 10}" stroke="@woodLit" stroke-width="2" stroke-linecap="round"/>')
# The parchment on its face, a little uneven at the edges.
px0, py0, px1, py1 = nx + 10, ny + 11, nx + nw - 10, ny + nh - 9
note_edge = [(px0, py0 + 1), ((px0 + px1) / 2, py0 - 1), (px1, py0 + 1), (px1 + 1, (py0 + py1) / 2), (px1 - 1, py1),
             ((px0 + px1) / 2, py1 + 1), (px0 + 1, py1 - 1), (px0 - 1, (py0 + py1) / 2)]
defs.append(soft_gradient("noteFill", [(0, "#fbf1d8"), (1, "#ead49f")], x1=0, y1=0, x2=0.3, y2=1))
add(f'<path d="{smooth(note_edge, tension=0.4)}" fill="url(#noteFill)" {outline_attrs(1.3)}/>')
for cx in (nx + 5, nx + nw - 5):
    add(f'<circle cx="{cx}" cy="{ny + nh / 2}" r="2.6" fill="@gold" {outline_attrs(0.9)}/>')

# --- The price board and its sign ---------------------------------------------------------------
bx0, by0, bw, bh = BOARD
shadows.path(f"M{bx0 + 8},{by0 + 10} h{bw} v{bh} h{-bw}Z")
defs.append(soft_gradient("boardWood", [(0, "@woodShade"), (1, "@trunkShade")]))
add(rect(bx0, by0, bw, bh, "@woodMid", outline_attrs(2) + ' rx="6"'))
add(rect(bx0 + 7, by0 + 7, bw - 14, bh - 14, "url(#boardWood)", outline_attrs(1.4) + ' rx="3"'))
# Boards of the panel, running across.
for i in range(1, 9):
    y = by0 + 7 + (bh - 14) * i / 9
    add(f'<path d="M{bx0 + 8},{num(y)} H{bx0 + bw - 8}" stroke="@outline" stroke-width="1.2" opacity="0.7"/>'
        f'<path d="M{bx0 + 8},{num(y + 1.4)} H{bx0 + bw - 8}" stroke="@woodMid" stroke-width="0.8" opacity="0.5"/>')
add(f'<path d="M{bx0 + 3},{by0 + 4} H{bx0 + bw - 6}" stroke="@woodLit" stroke-width="2.4" stroke-linecap="round"/>'
    f'<path d="M{bx0 + 3},{by0 + 6} V{by0 + bh - 6}" stroke="@woodLit" stroke-width="2.4" stroke-linecap="round"/>')


def bracket(cx, cy, sx, sy):
    """An iron corner strap, its corner at (cx, cy), its arms running along sx and sy."""
    arm = 30
    d = (f"M{cx},{cy} h{sx * arm} l{-sx * 5},{sy * 9} h{-sx * (arm - 14)} v{sy * (arm - 14)} "
         f"l{-sx * 9},{sy * 5} Z")
    out = (f'<path d="{d}" fill="@outlineFar" {outline_attrs(1.4)}/>'
           f'<path d="M{cx + sx * 3},{cy + sy * 3} h{sx * (arm - 8)}" stroke="@peakFarShade" stroke-width="1.6"/>')
    for rx, ry in ((cx + sx * 5, cy + sy * 5), (cx + sx * 20, cy + sy * 4.5), (cx + sx * 4.5, cy + sy * 20)):
        out += (f'<circle cx="{num(rx)}" cy="{num(ry)}" r="2.1" fill="@peakFarShade" stroke="@windowDark" '
                f'stroke-width="0.8"/>')
    return out


for cx, cy, sx, sy in ((bx0, by0, 1, 1), (bx0 + bw, by0, -1, 1), (bx0, by0 + bh, 1, -1),
                       (bx0 + bw, by0 + bh, -1, -1)):
    add(bracket(cx, cy, sx, sy))

# The sign hangs from the ceiling beam on two chains, in front of the board's top.
sx0, sy0, sw, sh = SIGN
for cx in (sx0 + 26, sx0 + sw - 26):
    for i in range(3):
        add(f'<ellipse cx="{cx}" cy="{num(-4 + i * 5)}" rx="2.2" ry="3.4" fill="none" stroke="@outline" '
            f'stroke-width="2.6"/><ellipse cx="{cx}" cy="{num(-4 + i * 5)}" rx="2.2" ry="3.4" fill="none" '
            f'stroke="@peakFarShade" stroke-width="1"/>')
shadows.path(f"M{sx0 + 6},{sy0 + 8} h{sw} v{sh} h{-sw}Z")
sign = (f"M{sx0 + 10},{sy0} H{sx0 + sw - 10} Q{sx0 + sw},{sy0} {sx0 + sw},{sy0 + 10} V{sy0 + sh - 10} "
        f"Q{sx0 + sw},{sy0 + sh} {sx0 + sw - 10},{sy0 + sh} H{sx0 + 10} Q{sx0},{sy0 + sh} {sx0},{sy0 + sh - 10} "
        f"V{sy0 + 10} Q{sx0},{sy0} {sx0 + 10},{sy0}Z")
defs.append(soft_gradient("signWood", [(0, "@woodMid"), (1, "@woodShade")]))
add(f'<path d="{sign}" fill="url(#signWood)" {outline_attrs(1.8)}/>')
add(f'<path d="M{sx0 + 10},{sy0 + 3} H{sx0 + sw - 10}" stroke="@woodLit" stroke-width="2" stroke-linecap="round"/>')
add(f'<path d="M{sx0 + 8},{sy0 + sh - 4} H{sx0 + sw - 8}" stroke="@trunkShade" stroke-width="2" '
    f'stroke-linecap="round"/>')
for cx in (sx0 + 12, sx0 + sw - 12):
    add(f'<circle cx="{cx}" cy="{sy0 + sh / 2}" r="3" fill="@gold" {outline_attrs(1)}/>')

defs.append(shadows.defs())
# Shadows fall on the wall and the floor, beneath everything that casts them.
layers.insert(SHADOWS_HERE, shadows.group())

print(svg((LEFT, 0, WIDTH, HEIGHT), "\n".join(layers), scale=2, anchor=(0, 0), defs="".join(defs)))
