"""The war table in the castle, seen from above, on which the guide lies: broad
oak planks with their grain, iron bands and nails, lit warmly by a candle at
the upper left. Along its far ends, which only wide screens show whole, stand
the candle in its iron dish, an ink pot with a quill, a heap of gold coins and
a rolled map. The anchor is the stage's origin; the picture runs from x -214
to 854.
"""

import math
import random

import _tutorialArt as art
from _tutorialArt import ol
from svgart import Shadows, blur_filter, num, radial, soft_gradient, svg

rng = random.Random(40)
LEFT, RIGHT = -214, 854
PLANK = 68

defs = "".join([
    soft_gradient("plankLit", [(0, "@woodLit"), (1, "@woodMid")]),
    radial("candleLight", [(0, "@sunWarm", 0.55), (0.4, "@sunWarm", 0.18), (1, "@sunWarm", 0)]),
    radial("dark", [(0, "@night", 0), (0.45, "@night", 0), (0.8, "@night", 0.35), (1, "@night", 0.62)],
           cx=0.4, cy=0.35, r=0.7),
    radial("pool", [(0, "@sunWarm", 0.3), (0.5, "@sunWarm", 0.12), (1, "@sunWarm", 0)], cx=0.35, cy=0.3,
           r=0.55),
    radial("flame", [(0, "@sunCore", 1), (0.5, "@windowGlow", 0.9), (1, "@goldShade", 0)]),
    blur_filter("deskShadow", 6),
])

parts = [f'<rect x="{LEFT}" y="0" width="{RIGHT - LEFT}" height="480" fill="@woodMid"/>']

# The planks, each with its own shade, grain lines and a knot or two.
y = -20
while y < 480:
    h = PLANK + rng.uniform(-6, 6)
    tone = rng.choice(["@woodMid", "@woodMid", "@woodShade", "@woodLit"])
    parts.append(f'<rect x="{LEFT}" y="{num(y)}" width="{RIGHT - LEFT}" height="{num(h)}" fill="{tone}" '
                 f'opacity="{num(0.55 if tone != "@woodMid" else 1)}"/>')
    for k in range(7):
        gy = y + 6 + k * (h - 12) / 6 + rng.uniform(-2, 2)
        points = []
        x = LEFT
        while x <= RIGHT:
            points.append(f"{num(x)},{num(gy + math.sin(x / rng.uniform(60, 90) + k) * 2.2)}")
            x += 40
        parts.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="@woodShade" stroke-width="1.1" '
                     f'opacity="{num(rng.uniform(0.25, 0.5))}"/>')
    for _ in range(3):
        kx = rng.uniform(LEFT, RIGHT)
        ky = y + rng.uniform(14, h - 14)
        parts.append(f'<ellipse cx="{num(kx)}" cy="{num(ky)}" rx="{num(rng.uniform(7, 12))}" ry="4" fill="none" '
                     f'stroke="@woodShade" stroke-width="1.6" opacity="0.6"/>'
                     f'<ellipse cx="{num(kx)}" cy="{num(ky)}" rx="3" ry="1.6" fill="@trunkShade" opacity="0.8"/>')
    parts.append(f'<rect x="{LEFT}" y="{num(y + 2)}" width="{RIGHT - LEFT}" height="5" fill="@woodLit" opacity="0.35"/>')
    # The seam to the next plank: a dark gap with a lit lip.
    parts.append(f'<path d="M{LEFT},{num(y + h)} H{RIGHT}" stroke="@outline" stroke-width="2.6"/>'
                 f'<path d="M{LEFT},{num(y + h + 2)} H{RIGHT}" stroke="@woodLit" stroke-width="1" opacity="0.6"/>')
    # Nails where the planks meet the iron bands.
    for bx in (-150, 790):
        parts.append(f'<circle cx="{bx}" cy="{num(y + h / 2)}" r="2.6" fill="#737c90" {ol(0.9)}/>')
    y += h

# Iron bands across the planks near both ends.
for bx in (-150, 790):
    parts.append(f'<rect x="{bx - 9}" y="0" width="18" height="480" fill="#737c90" opacity="0.9"/>'
                 f'<path d="M{bx - 9},0 V480 M{bx + 9},0 V480" stroke="@outline" stroke-width="1.6"/>'
                 f'<path d="M{bx - 6},0 V480" stroke="#aab3c2" stroke-width="1.4" opacity="0.8"/>')
    for yy in range(20, 480, 68):
        parts.append(f'<circle cx="{bx}" cy="{yy}" r="3" fill="#aab3c2" {ol(0.9)}/>')

# Things on the table, with their soft shadows gathered in one blur.
shadows = Shadows("deskShadow", 6, 0.4)
shadows.ellipse(-110, 132, 46, 20)  # candle dish
shadows.ellipse(-120, 330, 38, 16)  # ink pot
shadows.ellipse(760, 120, 60, 22)  # coins
shadows.path("M650,360 L850,300 L860,330 L660,392Z")  # the map roll
parts.append(shadows.group())

# The candle in its iron dish.
parts.append(f'<ellipse cx="-116" cy="126" rx="42" ry="17" fill="#737c90" {ol(1.6)}/>'
             f'<ellipse cx="-116" cy="122" rx="34" ry="12" fill="#aab3c2" {ol(1.2)}/>'
             f'<path d="M-84,124 q20,-4 22,10 q-2,8 -12,6" fill="none" stroke="@outline" stroke-width="5"/>'
             f'<path d="M-84,124 q20,-4 22,10 q-2,8 -12,6" fill="none" stroke="#737c90" stroke-width="2.6"/>'
             f'<path d="M-132,122 V62 Q-116,56 -100,62 V122 Q-116,128 -132,122Z" fill="@flowerWhite" {ol(1.5)}/>'
             f'<path d="M-108,62 V122 Q-104,121 -100,120 V62Z" fill="@cloudShade"/>'
             f'<path d="M-132,66 q6,10 2,22 M-104,64 q-3,8 1,14" fill="none" stroke="@cloudMid" stroke-width="3" '
             f'stroke-linecap="round"/>'
             f'<ellipse cx="-116" cy="62" rx="16" ry="5" fill="@cloudLit" {ol(1.2)}/>'
             f'<path d="M-116,60 V52" stroke="@outline" stroke-width="1.6"/>'
             f'<circle cx="-116" cy="40" r="60" fill="url(#candleLight)"/>'
             f'<path d="M-116,24 Q-108,40 -112,50 Q-116,54 -120,50 Q-124,40 -116,24Z" fill="url(#flame)"/>'
             f'<path d="M-116,34 Q-112,44 -114,49 Q-116,51 -118,49 Q-120,44 -116,34Z" fill="@sunCore"/>')

# The ink pot and its quill.
parts.append(f'<ellipse cx="-124" cy="324" rx="30" ry="12" fill="@windowDark" {ol(1.5)}/>'
             f'<path d="M-154,324 V296 Q-124,286 -94,296 V324" fill="@windowDark" {ol(1.5)}/>'
             f'<path d="M-148,300 V320 Q-140,322 -136,322 V296 Q-144,297 -148,300Z" fill="#6d6a86" opacity="0.8"/>'
             f'<ellipse cx="-124" cy="294" rx="16" ry="6" fill="@night" {ol(1.2)}/>'
             f'<path d="M-122,292 C-100,240 -60,200 -30,186 C-40,210 -80,250 -118,294Z" fill="@flowerWhite" {ol(1.4)}/>'
             f'<path d="M-118,290 C-96,246 -64,212 -34,190" fill="none" stroke="@cloudEdge" stroke-width="1.4"/>'
             + "".join(f'<path d="M{num(-108 + k * 9)},{num(262 - k * 9)} l{num(-6 - k * 0.2)},-8" stroke="@cloudShade" '
                       f'stroke-width="1.2"/>' for k in range(7)))

# A heap of gold coins and a little leather purse.
for k in range(14):
    cx = 740 + rng.uniform(-40, 40)
    cy = 112 + rng.uniform(-14, 16)
    parts.append(art.coin(cx, cy, rng.uniform(9, 12)))
parts.append(f'<path d="M790,60 Q830,58 832,96 Q826,126 794,124 Q764,118 770,88 Q772,66 790,60Z" fill="@fieldBrown" {ol(1.6)}/>'
             f'<path d="M780,70 Q800,80 822,70" fill="none" stroke="@woodShade" stroke-width="3"/>'
             f'<path d="M776,86 Q782,110 800,116" fill="none" stroke="@woodLit" stroke-width="3" stroke-linecap="round"/>')

# A rolled map, tied with a red ribbon.
parts.append(f'<path d="M652,352 L842,296 A14,14 0 0 1 850,322 L660,380 A14,14 0 0 1 652,352Z" fill="@skyLow" {ol(1.6)}/>'
             f'<path d="M656,360 L844,304" stroke="@cloudLit" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
             f'<path d="M660,374 L846,318" stroke="@fieldGoldShade" stroke-width="3" stroke-linecap="round"/>'
             f'<ellipse cx="656" cy="366" rx="6" ry="14" transform="rotate(-16 656 366)" fill="@fieldGold" {ol(1.2)}/>'
             f'<path d="M740,324 l8,30 M748,322 l8,30" stroke="{art.RED["banner"]}" stroke-width="5"/>'
             f'<path d="M752,352 l-6,22 l10,-8 l8,12 l-2,-24" fill="{art.RED["banner"]}" {ol(1)}/>')

# The candle warms the upper left; the edges fall into shadow.
parts.append(f'<rect x="{LEFT}" y="0" width="{RIGHT - LEFT}" height="480" fill="url(#pool)"/>')
parts.append(f'<rect x="{LEFT}" y="0" width="{RIGHT - LEFT}" height="480" fill="url(#dark)"/>')

print(svg((LEFT, 0, RIGHT - LEFT, 480), "".join(parts), scale=2, anchor=(0, 0), defs=defs))
