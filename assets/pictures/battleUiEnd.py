"""The ends of a battle.

Victory, a reward:
0  the glow: warm rays of light fanning out from behind the medal
1  the blue kingdom's banner, hung from a gilded rod, its swallow tails below
2  the laurel wreath, gold and green, open at its top
3  the bronze medal, 4 the silver, 5 the gold: each a broad disc with a raised
   star and a rim of beads, hanging from a blue and gold ribbon
6  "Victory!" in the title font: gilded, rimmed in blue, on a gentle arch
7  the reward's plaque: a board of dark wood with a gold rim, for the gold
   won and the battle's time

Defeat, a lament:
8  a grey sky: a small even patch that the game stretches over the backdrop
9  the blue banner torn and hanging from a broken rod, smoke rising behind it
10 "Defeat" in the title font: cold iron, rimmed in the dark of ash

Every cell is anchored on its middle, the words on the middle of their
baseline, the grey patch on its top-left corner.
"""

import math
import os
import random

from glyphs import Font
from svgart import blur_filter, hard_gradient, num, outline_attrs, pts, radial, smooth, soft_gradient, svg

title_font = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], "title.ttf"))
GREY_PATCH = (287.0, 140.0)  # stretched by src/library/battle_ui.cpp over the whole backdrop
PLAQUE = (230.0, 84.0)


def ol(width=2.0):
    return outline_attrs(width)


def rounded(x, y, w, h, r):
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} V{num(y + r)} "
            f"Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z")


DEFS = "".join([
    radial("glow", [(0, "@sunCore", 0.9), (0.3, "@sunWarm", 0.55), (1, "@sunWarm", 0)]),
    radial("rayFade", [(0, "@sunCore", 1), (0.55, "@sunWarm", 0.6), (1, "@sunWarm", 0)], units="userSpaceOnUse",
           cx=0, cy=0, r=270),
    soft_gradient("cloth", [(0, "@bannerBlueLit"), (0.35, "@bannerBlue"), (1, "@bannerBlueShade")], x1=0, y1=0, x2=1,
                  y2=0.15),
    soft_gradient("clothGrey", [(0, "#5d6f9a"), (0.4, "#3e4c72"), (1, "#2a3452")], x1=0, y1=0, x2=1, y2=0.15),
    hard_gradient("gild", [(0, "@goldLit"), (0.32, "@gold"), (0.64, "@goldShade")], x1=0, y1=0, x2=0, y2=1),
    hard_gradient("iron", [(0, "@cloudShade"), (0.34, "@peakFarShade"), (0.66, "@outlineFar")], x1=0, y1=0, x2=0,
                  y2=1),
    soft_gradient("plaqueWood", [(0, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("greySky", [(0, "#2a2f3d", 0.78), (0.6, "#3d4150", 0.7), (1, "#4a4a52", 0.66)]),
    blur_filter("soft", 3),
    blur_filter("wordShadow", 3.5),
    blur_filter("smoke", 6),
])


# --- Victory ----------------------------------------------------------------------------

def rays():
    out = [f'<circle cx="0" cy="0" r="230" fill="url(#glow)"/>', '<g fill="url(#rayFade)" opacity="0.55">']
    count = 18
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        r = 270
        out.append(f'<polygon points="0,0 {num(math.cos(a0) * r)},{num(math.sin(a0) * r)} '
                   f'{num(math.cos(a1) * r)},{num(math.sin(a1) * r)}"/>')
    out.append("</g>")
    # Gold flecks drifting in the light.
    rng = random.Random(9)
    for _ in range(26):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(90, 230)
        x, y = math.cos(a) * d * 1.2, math.sin(a) * d * 0.8
        col = rng.choice(["@gold", "@goldLit", "@bannerBlueLit", "@flowerWhite"])
        out.append(f'<rect x="{num(x)}" y="{num(y)}" width="4" height="7" rx="1" fill="{col}" {ol(0.8)} '
                   f'transform="rotate({num(rng.uniform(0, 180))} {num(x)} {num(y)})"/>')
    return "".join(out)


def banner(torn=False):
    w, top, drop = 170.0, -150.0, 290.0
    left, right = -w / 2, w / 2
    bottom = top + drop
    rng = random.Random(4)
    if torn:
        # A ragged lower edge, a rent up the middle and a rod broken off at its right.
        edge = [(right, top + 10)]
        x = right
        while x > left:
            x -= rng.uniform(10, 22)
            edge.append((max(left, x), bottom - rng.uniform(60, 120) + (30 if x < 0 else 0)))
        cloth = [(left, top + 10)] + [(left + 2, bottom - 50)] + list(reversed(edge[1:])) + [(right - 4, top + 14)]
        d = smooth(cloth, tension=0.3)
        fill = "url(#clothGrey)"
    else:
        cloth = [(left, top + 10), (left, bottom), (0, bottom - 42), (right, bottom), (right, top + 10)]
        d = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in cloth) + "Z"
        fill = "url(#cloth)"
    out = [f'<path d="{d}" transform="translate(6 8)" fill="@shadow" opacity="0.4" filter="url(#soft)"/>',
           f'<path d="{d}" fill="{fill}" {ol(2.4)}/>']
    # Folds of the cloth, and a gold border inside its edges.
    for fx in (-50, -12, 30, 62):
        out.append(f'<path d="M{num(fx)},{num(top + 16)} Q{num(fx + 5)},{num(top + drop * 0.45)} {num(fx - 3)},'
                   f'{num(bottom - (70 if torn else 40))}" fill="none" stroke="@bannerBlueShade" stroke-width="5" '
                   f'opacity="{0.6 if torn else 0.45}" stroke-linecap="round"/>')
    if not torn:
        border = [(left + 9, top + 18), (left + 9, bottom - 14), (0, bottom - 54), (right - 9, bottom - 14),
                  (right - 9, top + 18)]
        out.append(f'<polyline points="{pts(border)}" fill="none" stroke="@gold" stroke-width="3"/>'
                   f'<polyline points="{pts(border)}" fill="none" stroke="@goldShade" stroke-width="1" '
                   f'transform="translate(1 1)"/>')
    else:
        out.append(f'<path d="M-6,{num(top + 60)} L4,{num(top + 110)} L-8,{num(top + 150)} L2,{num(bottom - 70)}" '
                   f'fill="none" {ol(2)}/>'
                   f'<path d="M-5,{num(top + 64)} L3,{num(top + 108)} L-7,{num(top + 150)}" fill="none" '
                   f'stroke="#1c2238" stroke-width="2.5"/>')
        # A muddy smear and scorch along the ragged edge.
        out.append(f'<path d="M{num(left + 6)},{num(bottom - 90)} Q0,{num(bottom - 120)} {num(right - 8)},{num(bottom - 104)}" '
                   f'fill="none" stroke="@night" stroke-width="10" opacity="0.35" stroke-linecap="round"/>')
    out.append(f'<path d="{d}" fill="none" {ol(2.4)}/>')
    # The rod and its knobs.
    if torn:
        out.append(f'<path d="M{num(left - 22)},{num(top + 6)} L{num(right - 30)},{num(top + 14)}" '
                   f'stroke="@outline" stroke-width="10" stroke-linecap="round"/>'
                   f'<path d="M{num(left - 22)},{num(top + 6)} L{num(right - 30)},{num(top + 14)}" '
                   f'stroke="@woodShade" stroke-width="6" stroke-linecap="round"/>'
                   f'<polygon points="{pts([(right - 32, top + 8), (right - 20, top + 12), (right - 26, top + 16), (right - 16, top + 22), (right - 32, top + 20)])}" '
                   f'fill="@woodShade" {ol(1.6)}/>'
                   f'<circle cx="{num(left - 24)}" cy="{num(top + 6)}" r="7" fill="@stoneShade" {ol(1.8)}/>')
    else:
        out.append(f'<rect x="{num(left - 24)}" y="{num(top + 1)}" width="{num(w + 48)}" height="11" rx="5.5" '
                   f'fill="@goldShade" {ol(2)}/>'
                   f'<rect x="{num(left - 20)}" y="{num(top + 3)}" width="{num(w + 40)}" height="3.4" rx="1.7" '
                   f'fill="@goldLit"/>')
        for kx in (left - 26, right + 26):
            out.append(f'<circle cx="{num(kx)}" cy="{num(top + 6.5)}" r="8" fill="@gold" {ol(2)}/>'
                       f'<circle cx="{num(kx - 2.4)}" cy="{num(top + 4)}" r="2.6" fill="@goldLit"/>')
    return "".join(out)


def smoke():
    rng = random.Random(21)
    out = ['<g filter="url(#smoke)" opacity="0.5">']
    for i in range(9):
        x = rng.uniform(-120, 120)
        y = rng.uniform(-140, 40)
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rng.uniform(40, 80))}" ry="{num(rng.uniform(22, 40))}" '
                   f'fill="{rng.choice(["#5a5e6a", "#6d707b", "#484b57"])}"/>')
    out.append("</g>")
    return "".join(out)


def laurel():
    out = []
    for side in (-1, 1):
        # A stem curving up from the bottom, leaves along it in pairs.
        stem = []
        for i in range(12):
            t = i / 11
            a = math.pi / 2 + side * (0.25 + t * 2.3)
            stem.append((math.cos(a) * 62, math.sin(a) * 62 + 4))
        out.append(f'<path d="{smooth(stem, closed=False)}" fill="none" stroke="@outline" stroke-width="5" '
                   f'stroke-linecap="round"/>'
                   f'<path d="{smooth(stem, closed=False)}" fill="none" stroke="@goldShade" stroke-width="2.4" '
                   f'stroke-linecap="round"/>')
        for i in range(1, 12):
            t = i / 11
            a = math.pi / 2 + side * (0.25 + t * 2.3)
            cx, cy = math.cos(a) * 62, math.sin(a) * 62 + 4
            tangent = a + side * math.pi / 2
            for k, off in ((1, 0.75), (-1, -0.75)):
                la = tangent + k * 0.0 + off * side
                length = 17 - t * 5
                tipx, tipy = cx + math.cos(la) * length, cy + math.sin(la) * length
                nx, ny = -math.sin(la) * length * 0.32, math.cos(la) * length * 0.32
                mx, my = (cx + tipx) / 2, (cy + tipy) / 2
                d = (f"M{num(cx)},{num(cy)} Q{num(mx + nx)},{num(my + ny)} {num(tipx)},{num(tipy)} "
                     f"Q{num(mx - nx)},{num(my - ny)} {num(cx)},{num(cy)}Z")
                lit = k * side < 0
                out.append(f'<path d="{d}" fill="{"@gold" if lit else "@leafMid"}" {ol(1.4)}/>')
                out.append(f'<path d="M{num(cx)},{num(cy)} L{num(mx + (tipx - cx) * 0.3)},{num(my + (tipy - cy) * 0.3)}" '
                           f'stroke="{"@goldShade" if lit else "@leafShade"}" stroke-width="1.1"/>')
    # The bow where the stems cross.
    out.append(f'<path d="M-14,66 Q-6,56 0,64 Q6,56 14,66 Q6,72 0,66 Q-6,72 -14,66Z" fill="@bannerRed" {ol(1.6)}/>'
               f'<path d="M-3,66 L-10,84 L-4,80 L0,86 M3,66 L10,84 L4,80 L0,86" fill="@bannerRedShade" {ol(1.4)}/>')
    return "".join(out)


METALS = {
    "bronze": ("#f0b98a", "#cd8750", "#9a5a30", "#6a3a1e"),
    "silver": ("@cloudLit", "@stoneLit", "@peakFarShade", "@outlineFar"),
    "gold": ("@goldLit", "@gold", "@goldShade", "@goldDeep"),
}


def medal(metal):
    lit, mid, shade, deep = METALS[metal]
    r = 36.0
    out = []
    # The ribbon: two blue tails with a gold stripe, behind the disc.
    for side in (-1, 1):
        tail = [(side * 4, -r - 30), (side * 22, -r - 30), (side * 26, -6), (side * 8, -12)]
        out.append(f'<polygon points="{pts(tail)}" fill="{"@bannerBlue" if side < 0 else "@bannerBlueShade"}" {ol(1.8)}/>'
                   f'<path d="M{num(side * 13)},{num(-r - 30)} L{num(side * 17)},{num(-9)}" stroke="@gold" '
                   f'stroke-width="3.4"/>')
    out.append(f'<circle cx="3" cy="5" r="{num(r)}" fill="@shadow" opacity="0.4"/>')
    out.append(f'<circle cx="0" cy="0" r="{num(r)}" fill="{shade}" {ol(2.6)}/>')
    # A ring of beads round the rim.
    for i in range(28):
        a = 2 * math.pi * i / 28
        out.append(f'<circle cx="{num(math.cos(a) * (r - 4.5))}" cy="{num(math.sin(a) * (r - 4.5))}" r="2" '
                   f'fill="{lit if math.cos(a) + math.sin(a) < 0 else mid}"/>')
    out.append(f'<circle cx="-1" cy="-1" r="{num(r - 9)}" fill="{mid}" {outline_attrs(1.4, deep)}/>')
    out.append(f'<path d="M{num(-r + 12)},{num(-6)} A{num(r - 11)},{num(r - 11)} 0 0 1 {num(-6)},{num(-r + 12)}" '
               f'fill="none" stroke="{lit}" stroke-width="4" stroke-linecap="round"/>')
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        k = 19 if i % 2 == 0 else 8.5
        star.append((math.cos(a) * k, math.sin(a) * k + 1))
    out.append(f'<polygon points="{pts([(x + 1.5, y + 2) for x, y in star])}" fill="{deep}" opacity="0.55"/>'
               f'<polygon points="{pts(star)}" fill="{lit}" {outline_attrs(1.6, deep)}/>'
               f'<polygon points="{pts([star[0], star[1], (0, 1), star[9]])}" fill="{mid}" opacity="0.0"/>'
               f'<polygon points="{pts([star[3], star[4], star[5], (0, 1)])}" fill="{shade}" opacity="0.6"/>'
               f'<polygon points="{pts([star[5], star[6], star[7], (0, 1)])}" fill="{shade}" opacity="0.45"/>')
    # A glint.
    out.append(f'<path d="M-20,-22 l3,-8 l3,8 l8,3 l-8,3 l-3,8 l-3,-8 l-8,-3Z" fill="@sunCore" {ol(1)}/>')
    return "".join(out)


def word_art(word, cap, arch, fill, rim, rim_lit, bevel_lit, bevel_deep, track=2.0, lean=0.0):
    unit = cap / title_font.units_per_em
    advances = [title_font.advance(c) * unit + track for c in word]
    total = sum(advances) - track
    x = -total / 2
    letters = []
    for i, ch in enumerate(word):
        mid = x + title_font.advance(ch) * unit / 2
        y = arch * mid * mid
        angle = math.atan(2 * arch * mid) + (lean * (1 if i % 2 else -1))
        cos, sin = math.cos(angle), math.sin(angle)
        left = x

        def place(fx, fy, left=left, mid=mid, y=y, cos=cos, sin=sin):
            lx = left + fx * unit - mid
            ly = -fy * unit
            return (mid + lx * cos - ly * sin, y + lx * sin + ly * cos)

        if ch != " ":
            letters.append(title_font.outline(ch, place))
        x += advances[i]
    d = " ".join(letters)
    cid = "letters" + "".join(c for c in word if c.isalnum())
    return (f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
            f'<path d="{d}" transform="translate(4 6)" fill="@shadow" stroke="@shadow" stroke-width="12" '
            f'stroke-linejoin="round" opacity="0.5" filter="url(#wordShadow)"/>'
            f'<path d="{d}" fill="@outline" stroke="@outline" stroke-width="13" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{rim}" stroke="{rim}" stroke-width="8.5" stroke-linejoin="round"/>'
            f'<path d="{d}" transform="translate(-1.2 -1.5)" fill="none" stroke="{rim_lit}" stroke-width="6" '
            f'stroke-linejoin="round" opacity="0.9"/>'
            f'<path d="{d}" fill="{rim}" stroke="{rim}" stroke-width="4.6" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="@outline" stroke-width="2.6" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{fill}"/>'
            f'<g clip-path="url(#{cid})">'
            f'<path d="{d}" transform="translate(1.8 2.2)" fill="none" stroke="{bevel_lit}" stroke-width="2.6" opacity="0.9"/>'
            f'<path d="{d}" transform="translate(-1.8 -2.2)" fill="none" stroke="{bevel_deep}" stroke-width="2.8" opacity="0.75"/>'
            f'</g>'
            f'<path d="{d}" fill="none" stroke="@outline" stroke-width="1" stroke-linejoin="round"/>')


def sparkle(cx, cy, r):
    d = (f"M{num(cx)},{num(cy - r)} Q{num(cx + r * 0.14)},{num(cy - r * 0.14)} {num(cx + r)},{num(cy)} "
         f"Q{num(cx + r * 0.14)},{num(cy + r * 0.14)} {num(cx)},{num(cy + r)} "
         f"Q{num(cx - r * 0.14)},{num(cy + r * 0.14)} {num(cx - r)},{num(cy)} "
         f"Q{num(cx - r * 0.14)},{num(cy - r * 0.14)} {num(cx)},{num(cy - r)}Z")
    return f'<path d="{d}" fill="@goldLit" {ol(1.4)}/>'


def victory_word():
    return (word_art("Victory!", 70, 0.0005, "url(#gild)", "@titleRim", "@bannerBlueLit", "@goldLit", "@goldDeep")
            + sparkle(-128, -58, 10) + sparkle(136, -34, 7))


def defeat_word():
    return word_art("Defeat", 62, -0.0002, "url(#iron)", "@night", "@outlineSoft", "@cloudLit", "@windowDark",
                    track=1.0, lean=0.03)


def plaque():
    w, h = PLAQUE
    x, y = -w / 2, -h / 2
    return (f'<path d="{rounded(x + 3, y + 5, w, h, 14)}" fill="@shadow" opacity="0.45" filter="url(#soft)"/>'
            f'<path d="{rounded(x, y, w, h, 14)}" fill="url(#plaqueWood)" {ol(2.2)}/>'
            f'<path d="{rounded(x + 5, y + 5, w - 10, h - 10, 10)}" fill="none" stroke="@gold" stroke-width="2"/>'
            f'<path d="{rounded(x + 5, y + 5, w - 10, h - 10, 10)}" fill="none" stroke="@goldDeep" stroke-width="0.8" '
            f'transform="translate(0.8 1)"/>'
            f'<path d="M{num(x + 16)},{num(y + 3)} H{num(x + w - 16)}" stroke="@woodLit" stroke-width="1.6" '
            f'stroke-linecap="round"/>'
            f'<path d="M{num(x + 20)},{num(y + h * 0.58)} H{num(x + w - 20)}" stroke="@outline" stroke-width="1" '
            f'opacity="0.35"/>')


def grey_patch():
    w, h = GREY_PATCH
    return f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="url(#greySky)"/>'


cells = [rays(), banner(), laurel(), medal("bronze"), medal("silver"), medal("gold"), victory_word(), plaque(),
         grey_patch(), smoke() + banner(torn=True), defeat_word()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-300, -300, 600, 600), body, scale=2, defs=DEFS))
