"""The pieces of a battle's ends: the victory's glow, banner, laurel, medals,
word, plaque, dusk and wings; the defeat's grey sky, fallen banner, word and
the shade over the battle's own controls. The two are baked apart
(battleUiEnd.py, battleUiDefeat.py), so that a battle's end decodes only the
sheet that it shows.
"""

import math
import os
import random

from glyphs import Font
from svgart import (blur_filter, hard_gradient, num, outline_attrs, pts, radial, rounded, smooth, soft_gradient,
                    sparkle_path)

title_font = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], "title.ttf"))
GREY_PATCH = (287.0, 140.0)  # stretched by src/library/battle_ui.cpp over the whole backdrop
PLAQUE = (230.0, 72.0)


def ol(width=2.0):
    return outline_attrs(width)



# The rays are drawn at a third of their size and shown three times as large
# (battle_ui.cpp), so that on the widest screen they fan out to its edges: soft
# light, which loses nothing to the stretch, in a third of the memory.
RAYS_SHOWN = 3.0
RAYS_LONG = 580.0  # as shown
GLOW_RADIUS = 230.0  # as shown


DEFS = "".join([
    radial("glow", [(0, "@sunCore", 0.9), (0.3, "@sunWarm", 0.55), (1, "@sunWarm", 0)]),
    radial("rayFade", [(0, "@sunCore", 1), (0.55, "@sunWarm", 0.6), (1, "@sunWarm", 0)], units="userSpaceOnUse",
           cx=0, cy=0, r=RAYS_LONG / RAYS_SHOWN),
    soft_gradient("cloth", [(0, "@bannerBlueLit"), (0.35, "@bannerBlue"), (1, "@bannerBlueShade")], x1=0, y1=0, x2=1,
                  y2=0.15),
    soft_gradient("clothDeep", [(0, "@bannerBlue"), (1, "@bannerBlueShade")], x1=0, y1=0, x2=0, y2=1),
    soft_gradient("clothGrey", [(0, "#5d6f9a"), (0.4, "#3e4c72"), (1, "#2a3452")], x1=0, y1=0, x2=1, y2=0.15),
    hard_gradient("gild", [(0, "@goldLit"), (0.32, "@gold"), (0.64, "@goldShade")], x1=0, y1=0, x2=0, y2=1),
    soft_gradient("plaqueWood", [(0, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("foot", [(0, "@night", 0), (0.6, "@night", 0), (0.78, "@night", 0.75), (0.86, "@night", 0.95),
                           (1, "@night", 0.97)]),
    soft_gradient("victorySky", [(0, "@night"), (0.55, "@bannerBlueShade"), (1, "@night")]),
    soft_gradient("greySky", [(0, "#2a2f3d", 0.78), (0.6, "#3d4150", 0.7), (1, "#4a4a52", 0.66)]),
    hard_gradient("ironWord", [(0, "@steelLit"), (0.36, "@steelMid"), (0.7, "@steelShade")], x1=0, y1=0, x2=0,
                  y2=1),
    soft_gradient("ironPlate", [(0, "@ironMid"), (0.45, "@ironShade"), (1, "@night")]),
    radial("redEdge", [(0, "@bannerRedShade", 0), (0.45, "@bannerRedShade", 0), (0.75, "@bannerRedShade", 0.28),
                       (1, "@bannerRedShade", 0.6)]),
    blur_filter("soft", 3),
    blur_filter("wordShadow", 3.5),
    blur_filter("smoke", 6),
])


# --- Victory ----------------------------------------------------------------------------


def rays():
    out = [f'<circle cx="0" cy="0" r="{num(GLOW_RADIUS / RAYS_SHOWN)}" fill="url(#glow)"/>',
           '<g fill="url(#rayFade)" opacity="0.55">']
    count = 18
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.9
        r = RAYS_LONG / RAYS_SHOWN
        out.append(f'<polygon points="0,0 {num(math.cos(a0) * r)},{num(math.sin(a0) * r)} '
                   f'{num(math.cos(a1) * r)},{num(math.sin(a1) * r)}"/>')
    out.append("</g>")
    # Gold flecks drifting in the light, as large as ever once shown.
    rng = random.Random(9)
    for _ in range(26):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(90, 230) / RAYS_SHOWN
        x, y = math.cos(a) * d * 1.2, math.sin(a) * d * 0.8
        col = rng.choice(["@gold", "@goldLit", "@bannerBlueLit", "@flowerWhite"])
        out.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(4 / RAYS_SHOWN)}" height="{num(7 / RAYS_SHOWN)}" '
                   f'rx="{num(1 / RAYS_SHOWN)}" fill="{col}" {ol(0.8 / RAYS_SHOWN)} '
                   f'transform="rotate({num(rng.uniform(0, 180))} {num(x)} {num(y)})"/>')
    return "".join(out)


def firework(cx, cy, r, rng, tones):
    """A burst of sparks: thin trails from the middle, a bright dot at each end."""
    out = [f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.9)}" fill="url(#glow)" opacity="0.35"/>']
    count = 16
    for i in range(count):
        a = 2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / count
        k = r * rng.uniform(0.8, 1.05)
        x0, y0 = cx + math.cos(a) * k * 0.3, cy + math.sin(a) * k * 0.3
        x1, y1 = cx + math.cos(a) * k, cy + math.sin(a) * k + k * 0.08
        col = tones[i % len(tones)]
        out.append(f'<path d="M{num(x0)},{num(y0)} Q{num((x0 + x1) / 2)},{num((y0 + y1) / 2 - 2)} {num(x1)},{num(y1)}" '
                   f'fill="none" stroke="{col}" stroke-width="2" stroke-linecap="round" opacity="0.85"/>'
                   f'<circle cx="{num(x1)}" cy="{num(y1)}" r="2.6" fill="{col}" {ol(0.7)}/>')
    out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="4" fill="@sunCore" {ol(0.8)}/>')
    return "".join(out)


def bunting(points, rng):
    """A sagging cord with little flags hung along it, blue, white and gold."""
    d = smooth(points, closed=False)
    out = [f'<path d="{d}" fill="none" stroke="@outline" stroke-width="2.4"/>',
           f'<path d="{d}" fill="none" stroke="@woodLit" stroke-width="1"/>']
    cols = ["@bannerBlue", "@flowerWhite", "@gold"]
    k = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(1, int(math.hypot(x1 - x0, y1 - y0) // 24))
        for j in range(steps):
            t = (j + 0.5) / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            col = cols[k % 3]
            k += 1
            flag = [(x - 8, y), (x + 8, y), (x + 3, y + 17), (x, y + 13), (x - 3, y + 17)]
            out.append(f'<polygon points="{pts(flag)}" fill="{col}" {ol(1.3)}/>'
                       f'<path d="M{num(x - 6)},{num(y + 2)} H{num(x + 6)}" stroke="@flowerWhite" stroke-width="1.2" '
                       f'opacity="0.5"/>')
    return "".join(out)


def skyline(rng, x0, x1, base):
    """The blue kingdom's towers dark against the dusk, their windows lit: round
    towers under tall cones, each with a swallow-tailed pennant."""
    # The wall ends at the last tower, short of the stage.
    x1 = x0 + (x1 - x0) * 0.86 + 17
    out = [f'<path d="M{num(x0)},{num(base - 40)} H{num(x1)} V{num(base)} H{num(x0)}Z" fill="@skylineNight"/>']
    # The wall, its merlons square.
    top = base - 58
    wall = f"M{num(x0)},{num(top)}"
    x = x0
    while x + 17 <= x1:
        wall += f" H{num(x + 9)} V{num(top - 8)} H{num(x + 17)} V{num(top)}"
        x += 17
    wall += f" H{num(x1)} V{num(base)} H{num(x0)}Z"
    out.append(f'<path d="{wall}" fill="@skylineDusk" stroke="@skylineRim" stroke-width="1.4"/>')
    for i in range(int((x1 - x0) // 26)):
        wx = x0 + 12 + i * 26 + rng.uniform(-3, 3)
        out.append(f'<rect x="{num(wx)}" y="{num(top + 16)}" width="5" height="8" rx="2.5" fill="@goldShade" '
                   f'opacity="{num(rng.uniform(0.55, 0.95))}"/>')
    # Towers.
    span = (x1 - 17 - x0) / 0.86
    for f, height, w in ((0.2, 150, 40), (0.55, 210, 50), (0.86, 120, 34)):
        cx = x0 + span * f
        ty = base - height
        out.append(f'<rect x="{num(cx - w / 2)}" y="{num(ty)}" width="{num(w)}" height="{num(height)}" '
                   f'fill="@skylineDusk" stroke="@skylineRim" stroke-width="1.4"/>'
                   f'<rect x="{num(cx - w / 2 + 2)}" y="{num(ty + 2)}" width="{num(w * 0.28)}" height="{num(height - 2)}" '
                   f'fill="@skylineRim" opacity="0.5"/>')
        cone = [(cx - w / 2 - 6, ty), (cx, ty - w * 1.35), (cx + w / 2 + 6, ty)]
        out.append(f'<polygon points="{pts(cone)}" fill="@skylineNight" stroke="@skylineRim" stroke-width="1.4" '
                   f'stroke-linejoin="round"/>'
                   f'<polygon points="{pts([cone[0], cone[1], (cx - w * 0.1, ty)])}" fill="@skylineRim" opacity="0.55"/>')
        # The pennant on its pole, swallow-tailed.
        px, py = cx, ty - w * 1.35
        out.append(f'<path d="M{num(px)},{num(py)} V{num(py - 22)}" stroke="@outline" stroke-width="2"/>'
                   f'<polygon points="{pts([(px, py - 22), (px + 24, py - 18), (px + 16, py - 14), (px + 24, py - 10), (px, py - 12)])}" '
                   f'fill="@bannerBlue" {ol(1.2)}/>')
        for k in range(int(height // 46)):
            wy = ty + 18 + k * 42
            out.append(f'<path d="M{num(cx - 4)},{num(wy + 12)} V{num(wy + 4)} Q{num(cx)},{num(wy - 1)} {num(cx + 4)},{num(wy + 4)} '
                       f'V{num(wy + 12)}Z" fill="@goldLit" opacity="0.9"/>'
                       f'<circle cx="{num(cx)}" cy="{num(wy + 8)}" r="9" fill="url(#glow)" opacity="0.45"/>')
    return "".join(out)


def confetti(rng, x0, x1, y0, y1, count):
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        col = rng.choice(["@gold", "@goldLit", "@bannerBlueLit", "@flowerWhite"])
        out.append(f'<rect x="{num(x)}" y="{num(y)}" width="4" height="7" rx="1" fill="{col}" {ol(0.8)} '
                   f'transform="rotate({num(rng.uniform(0, 180))} {num(x)} {num(y)})"/>')
    return "".join(out)


def wing(seed, inner):
    """What lies beyond one side of the stage, 260 wide and the screen's height,
    drawn round its middle; `inner` is the side that meets the stage (+1 right)."""
    rng = random.Random(seed)
    out = []
    out.append(f'<g transform="scale({inner} 1)">{skyline(rng, -130, 130, 240)}</g>')
    fx = -40 * inner
    out.append(firework(fx, -60, 56, rng, ["@goldLit", "@gold", "@flowerWhite"]))
    out.append(firework(50 * inner, 40, 34, rng, ["@bannerBlueLit", "@flowerWhite", "@cloudLit"]))
    out.append(firework(-70 * inner, 96, 26, rng, ["@gold", "@goldLit"]))
    out.append(confetti(rng, -126, 126, -220, 150, 22))
    cord = [(-134 * inner, -236), (-60 * inner, -206), (10 * inner, -196), (130 * inner, -222)]
    out.append(bunting(cord, rng))
    return "".join(out)


def banner():
    w, top, drop = 170.0, -118.0, 236.0
    left, right = -w / 2, w / 2
    bottom = top + drop
    cloth = [(left, top + 10), (left, bottom), (0, bottom - 40), (right, bottom), (right, top + 10)]
    d = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in cloth) + "Z"
    out = [f'<path d="{d}" transform="translate(6 8)" fill="@shadow" opacity="0.4" filter="url(#soft)"/>',
           f'<path d="{d}" fill="url(#cloth)" {ol(2.4)}/>']
    # Folds of the cloth, and a gold border inside its edges.
    for fx in (-50, -12, 30, 62):
        out.append(f'<path d="M{num(fx)},{num(top + 16)} Q{num(fx + 5)},{num(top + drop * 0.45)} {num(fx - 3)},'
                   f'{num(bottom - 40)}" fill="none" stroke="@bannerBlueShade" stroke-width="5" opacity="0.45" '
                   f'stroke-linecap="round"/>')
    border = [(left + 9, top + 18), (left + 9, bottom - 14), (0, bottom - 52), (right - 9, bottom - 14),
              (right - 9, top + 18)]
    out.append(f'<polyline points="{pts(border)}" fill="none" stroke="@gold" stroke-width="3"/>'
               f'<polyline points="{pts(border)}" fill="none" stroke="@goldShade" stroke-width="1" '
               f'transform="translate(1 1)"/>')
    out.append(f'<path d="{d}" fill="none" {ol(2.4)}/>')
    # The rod and its knobs.
    out.append(f'<rect x="{num(left - 24)}" y="{num(top + 1)}" width="{num(w + 48)}" height="11" rx="5.5" '
               f'fill="@goldShade" {ol(2)}/>'
               f'<rect x="{num(left - 20)}" y="{num(top + 3)}" width="{num(w + 40)}" height="3.4" rx="1.7" '
               f'fill="@goldLit"/>')
    for kx in (left - 26, right + 26):
        out.append(f'<circle cx="{num(kx)}" cy="{num(top + 6.5)}" r="8" fill="@gold" {ol(2)}/>'
                   f'<circle cx="{num(kx - 2.4)}" cy="{num(top + 4)}" r="2.6" fill="@goldLit"/>')
    return "".join(out)


def fallen_banner():
    """The blue banner on a snapped pole that leans in the mud: the cloth hangs
    limp, greyed by smoke, its end torn into strips and burnt through."""
    rng = random.Random(4)
    foot, tip = (-58.0, 150.0), (34.0, -128.0)

    def on_pole(t):
        return (foot[0] + (tip[0] - foot[0]) * t, foot[1] + (tip[1] - foot[1]) * t)

    a = on_pole(0.95)
    b = on_pole(0.55)
    # The cloth: its top edge sags from the pole, its far edge hangs down, its
    # lower edge is ragged strips that lead back to the pole.
    cloth = [a, (a[0] + 60, a[1] + 10), (a[0] + 118, a[1] + 26), (a[0] + 124, a[1] + 70)]
    x, y = a[0] + 124, a[1] + 70
    strips = []
    while x > b[0] + 30:
        step = rng.uniform(18, 26)
        hang = rng.uniform(45, 95) * (0.55 + 0.45 * (x - b[0]) / 124)
        strips += [(x - step * 0.2, y + hang), (x - step * 0.55, y + hang + rng.uniform(-3, 4)),
                   (x - step * 0.8, y + hang * rng.uniform(0.75, 0.9)), (x - step, y + hang * rng.uniform(0.3, 0.5))]
        x -= step
        y -= 5
    cloth += strips + [(b[0] + 10, b[1] + 22), b]
    d = smooth(cloth, tension=0.35)
    out = [f'<path d="{d}" transform="translate(7 9)" fill="@shadow" opacity="0.4" filter="url(#soft)"/>']
    # The pole, behind the cloth, with the splintered stump at its top: it
    # is snapped off short, just above the cloth, so that its tip stands well
    # clear of the plaque over it.
    tip = on_pole(0.955)
    out.append(f'<path d="M{num(foot[0])},{num(foot[1])} L{num(tip[0])},{num(tip[1])}" stroke="@outline" '
               f'stroke-width="11" stroke-linecap="round"/>'
               f'<path d="M{num(foot[0])},{num(foot[1])} L{num(tip[0])},{num(tip[1])}" stroke="@woodShade" '
               f'stroke-width="7" stroke-linecap="round"/>'
               f'<path d="M{num(foot[0] - 1.5)},{num(foot[1] - 1)} L{num(tip[0] - 1.5)},{num(tip[1] - 1)}" '
               f'stroke="@woodMid" stroke-width="2.2" stroke-linecap="round"/>')
    splinter = [(tip[0] - 5, tip[1] + 4), (tip[0] - 3, tip[1] - 7), (tip[0] + 1, tip[1] - 1), (tip[0] + 4, tip[1] - 10),
                (tip[0] + 7, tip[1] + 5)]
    out.append(f'<polygon points="{pts(splinter)}" fill="@roadMid" {ol(1.6)}/>')
    out.append(f'<path d="{d}" fill="url(#clothGrey)" {ol(2.4)}/>')
    out.append(f'<clipPath id="fallen"><path d="{d}"/></clipPath><g clip-path="url(#fallen)">')
    for fx in (16, 46, 78, 104):
        out.append(f'<path d="M{num(a[0] + fx)},{num(a[1] + 6 + fx * 0.2)} Q{num(a[0] + fx - 6)},{num(a[1] + 90)} '
                   f'{num(a[0] + fx - 2)},{num(a[1] + 190)}" fill="none" stroke="#2a3452" stroke-width="6" '
                   f'opacity="0.5" stroke-linecap="round"/>')
    # Soot along the torn end, and the faded gold border along the top.
    out.append(f'<path d="M{num(b[0])},{num(b[1] + 30)} L{num(a[0] + 130)},{num(a[1] + 110)}" stroke="@night" '
               f'stroke-width="34" opacity="0.4" filter="url(#soft)"/>')
    out.append(f'<path d="M{num(a[0] + 6)},{num(a[1] + 8)} Q{num(a[0] + 60)},{num(a[1] + 18)} {num(a[0] + 114)},'
               f'{num(a[1] + 32)}" fill="none" stroke="@goldShade" stroke-width="3" opacity="0.7"/>')
    out.append('</g>')
    # Two holes burnt through, the grey sky showing.
    for hx, hy, r in ((a[0] + 78, a[1] + 62, 9), (a[0] + 36, a[1] + 96, 6)):
        out.append(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="{num(r)}" ry="{num(r * 0.8)}" fill="#3d4150" '
                   f'stroke="@night" stroke-width="2.4"/>'
                   f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="{num(r + 3)}" ry="{num(r * 0.8 + 3)}" fill="none" '
                   f'stroke="@goldDeep" stroke-width="1.4" opacity="0.7"/>')
    out.append(f'<path d="{d}" fill="none" {ol(2.4)}/>')
    # A dented shield and a broken arrow in the mud at the pole's foot.
    out.append(f'<ellipse cx="{num(foot[0] + 10)}" cy="{num(foot[1] + 4)}" rx="70" ry="9" fill="@night" opacity="0.35"/>')
    sx, sy = foot[0] + 52, foot[1] - 8
    shield = (f"M{num(sx - 20)},{num(sy - 6)} L{num(sx + 18)},{num(sy - 12)} L{num(sx + 20)},{num(sy + 4)} "
              f"Q{num(sx + 14)},{num(sy + 14)} {num(sx + 2)},{num(sy + 16)} Q{num(sx - 14)},{num(sy + 12)} "
              f"{num(sx - 20)},{num(sy - 6)}Z")
    out.append(f'<path d="{shield}" fill="#3e4c72" {ol(2)}/>'
               f'<path d="M{num(sx - 14)},{num(sy - 4)} L{num(sx + 12)},{num(sy - 9)}" stroke="#5d6f9a" stroke-width="2.4" '
               f'stroke-linecap="round"/>'
               f'<path d="M{num(sx - 2)},{num(sy - 9)} L{num(sx + 2)},{num(sy + 14)}" stroke="@goldDeep" stroke-width="3"/>'
               f'<path d="M{num(sx + 8)},{num(sy - 2)} l4,3 l-2,4" fill="none" stroke="@outline" stroke-width="1.6"/>')
    out.append(f'<path d="M{num(foot[0] - 34)},{num(foot[1] + 2)} L{num(foot[0] - 18)},{num(foot[1] - 28)}" stroke="@outline" '
               f'stroke-width="4.6" stroke-linecap="round"/>'
               f'<path d="M{num(foot[0] - 34)},{num(foot[1] + 2)} L{num(foot[0] - 18)},{num(foot[1] - 28)}" stroke="@woodLit" '
               f'stroke-width="2" stroke-linecap="round"/>'
               f'<polygon points="{pts([(foot[0] - 18, foot[1] - 28), (foot[0] - 24, foot[1] - 34), (foot[0] - 12, foot[1] - 36)])}" '
               f'fill="@flowerWhite" {ol(1.2)}/>')
    return "".join(out)


def ash():
    rng = random.Random(13)
    out = []
    for _ in range(40):
        x, y = rng.uniform(-280, 280), rng.uniform(-230, 160)
        r = rng.uniform(1.2, 2.8)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{rng.choice(["#8d8f98", "#b0b1b8", "#6d707b"])}" '
                   f'opacity="{num(rng.uniform(0.5, 0.9))}"/>')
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
                   f'<path d="{smooth(stem, closed=False)}" fill="none" stroke="@goldShade" stroke-width="3" '
                   f'stroke-linecap="round"/>')
        for i in range(1, 12):
            t = i / 11
            a = math.pi / 2 + side * (0.25 + t * 2.3)
            cx, cy = math.cos(a) * 62, math.sin(a) * 62 + 4
            tangent = a + side * math.pi / 2
            for k, off in ((1, 0.75), (-1, -0.75)):
                la = tangent + k * 0.0 + off * side
                length = 22 - t * 6
                tipx, tipy = cx + math.cos(la) * length, cy + math.sin(la) * length
                nx, ny = -math.sin(la) * length * 0.38, math.cos(la) * length * 0.38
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


# The three medals differ in more than their metal, for players who can't tell
# the hues apart: bronze is a plain disc with one star on a brown ribbon,
# silver a beaded disc with two stars on a white ribbon striped blue, gold a
# disc with a rayed rim and three stars on a blue ribbon striped gold. The
# map's small medals carry the same count of stars.
RANKS = {
    "bronze": {"stars": 1, "rim": "plain", "ribbon": ("#a8683a", "#7a4524"), "stripe": ("@goldShade", 1)},
    "silver": {"stars": 2, "rim": "beads", "ribbon": ("@cloudLit", "@cloudShade"), "stripe": ("@bannerBlue", 2)},
    "gold": {"stars": 3, "rim": "rays", "ribbon": ("@bannerBlueLit", "@bannerBlue"), "stripe": ("@gold", 2)},
}


def star_points(cx, cy, k):
    out = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = k if i % 2 == 0 else k * 0.45
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def medal(metal):
    lit, mid, shade, deep = METALS[metal]
    rank = RANKS[metal]
    r = 36.0
    out = []
    # The ribbon: two tails behind the disc, in the rank's colours and stripes.
    light, dark = rank["ribbon"]
    stripe, stripes = rank["stripe"]
    for side in (-1, 1):
        tail = [(side * 4, -r - 30), (side * 22, -r - 30), (side * 26, -6), (side * 8, -12)]
        out.append(f'<polygon points="{pts(tail)}" fill="{light if side < 0 else dark}" {ol(1.8)}/>')
        for k in range(stripes):
            off = 13 if stripes == 1 else (9 + k * 8)
            out.append(f'<path d="M{num(side * off)},{num(-r - 30)} L{num(side * (off + 4))},{num(-9)}" '
                       f'stroke="{stripe}" stroke-width="{3.4 if stripes == 2 else 5}"/>')
    out.append(f'<circle cx="3" cy="5" r="{num(r)}" fill="@shadow" opacity="0.4"/>')
    if rank["rim"] == "rays":
        rays_ = []
        for i in range(32):
            a = 2 * math.pi * i / 32
            k = r + 5 if i % 2 == 0 else r - 1
            rays_.append((math.cos(a) * k, math.sin(a) * k))
        out.append(f'<polygon points="{pts(rays_)}" fill="{mid}" {ol(2.2)}/>')
    out.append(f'<circle cx="0" cy="0" r="{num(r)}" fill="{shade}" {ol(2.6)}/>')
    if rank["rim"] == "beads":
        for i in range(28):
            a = 2 * math.pi * i / 28
            out.append(f'<circle cx="{num(math.cos(a) * (r - 4.5))}" cy="{num(math.sin(a) * (r - 4.5))}" r="2" '
                       f'fill="{lit if math.cos(a) + math.sin(a) < 0 else mid}"/>')
    elif rank["rim"] == "rays":
        out.append(f'<circle cx="0" cy="0" r="{num(r - 4.5)}" fill="none" stroke="{lit}" stroke-width="2.4" '
                   f'stroke-dasharray="5 3"/>')
    else:
        out.append(f'<circle cx="0" cy="0" r="{num(r - 4.5)}" fill="none" stroke="{deep}" stroke-width="1.4"/>')
    out.append(f'<circle cx="-1" cy="-1" r="{num(r - 9)}" fill="{mid}" {outline_attrs(1.4, deep)}/>')
    out.append(f'<path d="M{num(-r + 12)},{num(-6)} A{num(r - 11)},{num(r - 11)} 0 0 1 {num(-6)},{num(-r + 12)}" '
               f'fill="none" stroke="{lit}" stroke-width="4" stroke-linecap="round"/>')
    # The stars, as many as the rank.
    layout = {1: [(0, 1, 19)], 2: [(-10, 2, 12.5), (10, 2, 12.5)], 3: [(0, -7, 12.5), (-12, 9, 10), (12, 9, 10)]}
    # Pale stars on the pale silver would fade on a phone: theirs are drawn
    # round in a dark blue-grey.
    rim, rim_width = ("@ironShade", 2.2) if metal == "silver" else (deep, 1.6)
    for cx, cy, k in layout[rank["stars"]]:
        star = star_points(cx, cy, k)
        out.append(f'<polygon points="{pts([(x + 1.5, y + 2) for x, y in star])}" fill="{rim}" opacity="0.55"/>'
                   f'<polygon points="{pts(star)}" fill="{lit}" {outline_attrs(rim_width, rim)}/>'
                   f'<polygon points="{pts([star[3], star[4], star[5], (cx, cy)])}" fill="{shade}" opacity="0.6"/>'
                   f'<polygon points="{pts([star[5], star[6], star[7], (cx, cy)])}" fill="{shade}" opacity="0.45"/>')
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
    d = sparkle_path(cx, cy, r)
    return f'<path d="{d}" fill="@goldLit" {ol(1.4)}/>'


def victory_word():
    return (word_art("Victory!", 70, 0.0005, "url(#gild)", "@titleRim", "@bannerBlueLit", "@goldLit", "@goldDeep")
            + sparkle(-128, -58, 10) + sparkle(136, -34, 7))


def defeat_word():
    """The word in cold steel, rimmed in the red of the lost banner's foe."""
    return word_art("Defeat", 62, -0.0002, "url(#ironWord)", "@bannerRedShade", "@bannerRed", "@steelLit",
                    "@night", track=1.0, lean=0.03)


DEFEAT_PLATE = (318.0, 80.0)


def iron_plate():
    """A dark iron plate behind the word, bolted at its corners, its lower
    edge bent where it took a blow."""
    w, h = DEFEAT_PLATE
    x, y = -w / 2, -h / 2
    edge = [(x + 10, y), (x + w - 10, y), (x + w, y + 10), (x + w, y + h - 12), (x + w - 14, y + h),
            (x + w * 0.62, y + h + 2), (x + w * 0.55, y + h - 5), (x + w * 0.48, y + h), (x + 12, y + h),
            (x, y + h - 12), (x, y + 10)]
    out = [f'<polygon points="{pts([(a + 4, b + 6) for a, b in edge])}" fill="@shadow" opacity="0.55" '
           f'filter="url(#soft)"/>',
           f'<polygon points="{pts(edge)}" fill="url(#ironPlate)" {ol(2.6)}/>',
           f'<path d="M{num(x + 12)},{num(y + 3.5)} H{num(x + w - 12)}" stroke="@stoneMid" stroke-width="1.6" '
           f'stroke-linecap="round" opacity="0.8"/>',
           f'<path d="M{num(x + 8)},{num(y + h - 8)} H{num(x + w * 0.45)} M{num(x + w * 0.66)},{num(y + h - 8)} '
           f'H{num(x + w - 16)}" stroke="@night" stroke-width="1.4" opacity="0.7"/>']
    for bx, by in ((x + 12, y + 12), (x + w - 12, y + 12), (x + 14, y + h - 13), (x + w - 16, y + h - 14)):
        out.append(f'<circle cx="{num(bx)}" cy="{num(by)}" r="4.2" fill="@steelShade" {ol(1.2)}/>'
                   f'<circle cx="{num(bx - 1.2)}" cy="{num(by - 1.2)}" r="1.4" fill="@steelLit"/>')
    # Scratches across the face.
    for sx, sy, dx, dy in ((x + 40, y + 20, 22, 9), (x + w - 70, y + 54, 30, -6), (x + 120, y + 66, 16, 5)):
        out.append(f'<path d="M{num(sx)},{num(sy)} l{num(dx)},{num(dy)}" stroke="@stoneMid" stroke-width="1" '
                   f'opacity="0.5"/>')
    return "".join(out)


def red_edge():
    """The screen's edges glowing dull red, as if the field still burnt: a patch
    half the grey sky's size, a soft glow that is stretched twice as far."""
    w, h = GREY_PATCH[0] / 2, GREY_PATCH[1] / 2
    return f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="url(#redEdge)"/>'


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


# Where the strength bar lies in the grey sky's patch (the patch is stretched
# fourfold from the backdrop's corner, 254 left of it and 40 over it): the sky
# is shut there, so that the lost balance goes out with the field and no
# ghost of the bar shows through.
STRENGTH_BAR_IN_PATCH = (192.5, 15.5, 32.0, 11.0)


def grey_patch():
    w, h = GREY_PATCH
    cx, cy, rx, ry = STRENGTH_BAR_IN_PATCH
    return (f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="url(#greySky)"/>'
            f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="#272b37" '
            f'filter="url(#soft)"/>')


def victory_sky():
    """The deep, even dusk behind the victory: the battle is over and out of sight."""
    w, h = GREY_PATCH
    return (f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="@night"/>'
            f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="url(#victorySky)" opacity="0.55"/>')


def foot_shade():
    w, h = GREY_PATCH
    return f'<rect x="0" y="0" width="{num(w)}" height="{num(h)}" fill="url(#foot)"/>'


# --- The place that was won ----------------------------------------------------------------

# Each victory shows a small round picture of its place in a gilded frame, its
# name on a ribbon beneath; across from it the red castle of that place,
# taken, or after the last battle the red king's crown, broken. The scenes are
# drawn inside a disc of this radius, the frame round it.
SCENE_R = 38.0
FRAME_R = 46.0
NAME_RIBBON = (184.0, 34.0)  # battle_ui.cpp sets the name on it


def hills(points, fill, rim=None):
    d = smooth(points, closed=False) + f" L{num(points[-1][0])},60 L{num(points[0][0])},60Z"
    return f'<path d="{d}" fill="{fill}" stroke="{rim or "@outline"}" stroke-width="1.4"/>'


def sky(top, low):
    return (f'<defs><linearGradient id="sky{top[1:]}{low[1:]}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{low}"/></linearGradient></defs>'
            f'<rect x="-50" y="-50" width="100" height="100" fill="url(#sky{top[1:]}{low[1:]})"/>')


def castle(cx, base, size, roof, flag, rng, stone=("@stoneLit", "@stoneMid")):
    """A small castle: a keep between two round towers, roofs and a flag."""
    s = size
    out = [f'<rect x="{num(cx - s * 0.45)}" y="{num(base - s * 0.55)}" width="{num(s * 0.9)}" height="{num(s * 0.55)}" '
           f'fill="{stone[0]}" {ol(1.2)}/>',
           f'<path d="M{num(cx - s * 0.12)},{num(base)} V{num(base - s * 0.22)} Q{num(cx)},{num(base - s * 0.34)} '
           f'{num(cx + s * 0.12)},{num(base - s * 0.22)} V{num(base)}Z" fill="@windowDark"/>']
    for tx in (cx - s * 0.5, cx + s * 0.5):
        out.append(f'<rect x="{num(tx - s * 0.15)}" y="{num(base - s * 0.8)}" width="{num(s * 0.3)}" height="{num(s * 0.8)}" '
                   f'fill="{stone[1]}" {ol(1.2)}/>'
                   f'<polygon points="{pts([(tx - s * 0.21, base - s * 0.8), (tx, base - s * 1.18), (tx + s * 0.21, base - s * 0.8)])}" '
                   f'fill="{roof}" {ol(1.2)}/>')
    out.append(f'<path d="M{num(cx)},{num(base - s * 0.55)} V{num(base - s * 1.1)}" stroke="@outline" stroke-width="1.4"/>'
               f'<polygon points="{pts([(cx, base - s * 1.1), (cx + s * 0.38, base - s * 1.0), (cx, base - s * 0.9)])}" '
               f'fill="{flag}" {ol(1)}/>')
    return "".join(out)


def tree(x, y, size, rng, tones=("@leafLit", "@leafMid", "@leafShade")):
    from svgart import leafy_tree
    return leafy_tree(x, y, size, rng, outline=1.0, tones=tones)


def pine(x, y, size, rng, tones=("@pineLit", "@pineMid", "@pineShade")):
    from svgart import pine_tree
    return pine_tree(x, y, size, rng, outline=1.0, tones=tones)


def water(y0, y1, tone="@waterMid", lit="@waterLit"):
    out = [f'<rect x="-50" y="{num(y0)}" width="100" height="{num(y1 - y0)}" fill="{tone}"/>']
    for i, wy in enumerate((y0 + 4, y0 + 10, y0 + 17)):
        x = -24 + (i % 2) * 20
        out.append(f'<path d="M{num(x)},{num(wy)} h12 M{num(x + 26)},{num(wy + 2)} h9" stroke="{lit}" '
                   f'stroke-width="1.6" stroke-linecap="round"/>')
    return "".join(out)


def scene(level):
    """The place of `level` (0 to 9), inside the disc."""
    rng = random.Random(70 + level)
    out = []
    if level == 0:  # Greenmead: a spring meadow, blossom in the trees
        out += [sky("@skyHigh", "@skyLow"), hills([(-50, 4), (-20, -6), (10, 0), (50, -10)], "@hillFarLit"),
                hills([(-50, 14), (-10, 8), (30, 12), (50, 8)], "@meadowMid")]
        out += [tree(-18, 20, 28, rng, ("@blossomLit", "@blossomMid", "@blossomShade")), tree(16, 24, 22, rng)]
        for _ in range(14):
            x, y = rng.uniform(-34, 34), rng.uniform(24, 36)
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="1.4" fill="{rng.choice(["@flowerWhite", "@flowerYellow", "@flowerRed"])}"/>')
    elif level == 1:  # Willow Ford: a river under a humped plank bridge, a willow on the bank
        out += [sky("@skyHigh", "@skyLow"), hills([(-50, -2), (0, -10), (50, -4)], "@hillFarLit"),
                hills([(-50, 6), (50, 2)], "@fordMid"), water(8, 28),
                hills([(-50, 28), (-10, 25), (50, 30)], "@fordLit")]
        # The bridge: piles in the stream, a deck that humps over it, a rail.
        deck = "M-26,16 Q0,0 26,16"
        for x in (-14, 0, 14):
            y = 16 - 16 * (1 - (x / 26) ** 2) * 0.5
            out.append(f'<path d="M{num(x)},{num(y + 1)} V26" stroke="@outline" stroke-width="3.4"/>'
                       f'<path d="M{num(x)},{num(y + 1)} V26" stroke="@woodShade" stroke-width="1.8"/>')
        out.append(f'<path d="{deck}" fill="none" stroke="@outline" stroke-width="6.4" stroke-linecap="round"/>'
                   f'<path d="{deck}" fill="none" stroke="@plankMid" stroke-width="4.2" stroke-linecap="round"/>'
                   f'<path d="M-24,14.6 Q0,-1.4 24,14.6" fill="none" stroke="@plankLit" stroke-width="1.3"/>'
                   f'<path d="M-24,9 Q0,-7 24,9" fill="none" stroke="@outline" stroke-width="1.4"/>')
        for x in (-20, -10, 0, 10, 20):
            y = 16 - 16 * (1 - (x / 26) ** 2) * 0.5
            out.append(f'<path d="M{num(x)},{num(y - 1)} V{num(y - 6.5)}" stroke="@outline" stroke-width="1.4"/>')
        # A willow on the near bank, its boughs hanging to the water.
        out.append('<path d="M-30,30 Q-28,14 -26,2" fill="none" stroke="@outline" stroke-width="4.4" stroke-linecap="round"/>'
                   '<path d="M-30,30 Q-28,14 -26,2" fill="none" stroke="@trunk" stroke-width="2.6" stroke-linecap="round"/>')
        out.append(f'<ellipse cx="-26" cy="0" rx="15" ry="10" fill="@leafMid" {ol(1.2)}/>'
                   '<ellipse cx="-29" cy="-3" rx="9" ry="5.5" fill="@leafLit"/>')
        for i in range(9):
            x0 = -39 + i * 3.2
            length = 14 + (4 - abs(i - 4)) * 2.5
            out.append(f'<path d="M{num(x0)},4 q{num(rng.uniform(-1, 1))},{num(length * 0.6)} '
                       f'{num(rng.uniform(-1.5, 1.5))},{num(length)}" fill="none" '
                       f'stroke="{"@leafShade" if i % 2 else "@leafMid"}" stroke-width="1.6" stroke-linecap="round"/>')
    elif level == 2:  # Harrow Fields: striped fields and a windmill
        out += [sky("@skyHigh", "@skyLow"), hills([(-50, -2), (50, -6)], "@farmLit")]
        for i, tone in enumerate(("@fieldGold", "@farmMid", "@fieldGreen", "@fieldGoldShade", "@farmShade")):
            y = -2 + i * 8
            out.append(f'<path d="M-50,{num(y)} L50,{num(y - 4)} L50,{num(y + 4)} L-50,{num(y + 8)}Z" fill="{tone}"/>')
        # The mill stands well inside the ring: a white tower, a red cap and
        # four latticed sails with their cloth half set.
        mx, my = 6, -19
        out.append(f'<path d="M{mx - 7},9 L{mx - 3},{my - 2} L{mx + 3},{my - 2} L{mx + 7},9Z" fill="@stoneLit" {ol(1.2)}/>'
                   f'<path d="M{mx - 1.6},9 V3 Q{mx},1 {mx + 1.6},3 V9Z" fill="@windowDark"/>'
                   f'<path d="M{mx - 4},{my - 2} L{mx},{my - 9} L{mx + 4},{my - 2}Z" fill="@roofRedMid" {ol(1.2)}/>')
        for a in (-35, 55, 145, 235):
            r = math.radians(a)
            c, s_ = math.cos(r), math.sin(r)
            n = (-s_, c)  # the cloth lies on one side of each arm, all turning the same way

            def at(d, w):
                return (mx + c * d + n[0] * w, my + s_ * d + n[1] * w)
            cloth = [at(4, 0), at(20, 0), at(20, 6.5), at(4, 4.5)]
            out.append(f'<polygon points="{pts(cloth)}" fill="@flowerWhite" {ol(1)}/>')
            for d in (8, 12, 16):
                x0, y0 = at(d, 0)
                x1, y1 = at(d, 4.5 + (d - 4) / 16 * 2)
                out.append(f'<path d="M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}" stroke="@woodShade" stroke-width="0.8"/>')
            x1, y1 = at(20, 0)
            out.append(f'<path d="M{mx},{my} L{num(x1)},{num(y1)}" stroke="@outline" stroke-width="3" stroke-linecap="round"/>'
                       f'<path d="M{mx},{my} L{num(x1)},{num(y1)}" stroke="@woodMid" stroke-width="1.5" stroke-linecap="round"/>')
        out.append(f'<circle cx="{mx}" cy="{my}" r="2" fill="@woodShade" {ol(1)}/>')
    elif level == 3:  # The Deepwood: a pale clearing among tall firs, the road looping through it
        out += [sky("@forestLit", "@forestMid")]
        # The far edge of the wood, behind the clearing.
        for x in (-26, -12, 2, 16, 30):
            out.append(pine(x + rng.uniform(-1.5, 1.5), 6, 26, rng))
        out.append(f'<ellipse cx="0" cy="22" rx="34" ry="17" fill="@meadowLit" {ol(1.2)}/>'
                   '<ellipse cx="-4" cy="18" rx="22" ry="9" fill="@grassLit" opacity="0.8"/>')
        # The road comes in at the foot, swings to and fro across the clearing
        # and leaves into the trees at its far side.
        road = "M8,46 C-22,40 -24,28 -6,25 C14,22 20,14 4,11 C-6,9 -4,6 2,4"
        out.append(f'<path d="{road}" fill="none" stroke="@outline" stroke-width="6" stroke-linecap="round"/>'
                   f'<path d="{road}" fill="none" stroke="@roadLit" stroke-width="3.8" stroke-linecap="round"/>')
        # A few tall firs round the rim.
        for x, y, h in ((-34, 34, 44), (34, 32, 42), (-22, 48, 30), (26, 50, 30)):
            out.append(pine(x, y, h, rng, ("@forestLit", "@forestMid", "@forestShade")))
    elif level == 4:  # Mirrow Shore: a lake under the sky, reeds and a boat
        out += [sky("@skyHigh", "@skyLow"), hills([(-50, -4), (-10, -12), (50, -4)], "@hillFarShade"),
                water(-4, 30), hills([(-50, 28), (50, 26)], "@shoreMid")]
        out.append('<path d="M-6,8 Q2,14 12,8 Z" fill="@woodMid" ' + ol(1.2) + '/>'
                   '<path d="M3,8 V-6 L10,4Z" fill="@flowerWhite" ' + ol(1) + '/>')
        for x in (-30, -26, -22, 24, 28):
            out.append(f'<path d="M{num(x)},30 Q{num(x + 1)},20 {num(x + 3)},16" fill="none" stroke="@reedShade" stroke-width="1.6"/>')
    elif level == 5:  # Emberleaf Hills: autumn hills and red-gold trees
        out += [sky("@skyLow", "@sunWarm"), hills([(-50, -2), (-16, -14), (20, -4), (50, -12)], "@autumnShade"),
                hills([(-50, 12), (0, 4), (50, 14)], "@autumnMid")]
        out += [tree(-22, 24, 26, rng, ("@leafAutumnLit", "@leafAutumnMid", "@leafAutumnShade")),
                tree(4, 18, 22, rng, ("@leafGoldLit", "@leafGoldMid", "@leafGoldShade")),
                tree(26, 28, 24, rng, ("@leafAutumnLit", "@leafAutumnMid", "@leafAutumnShade"))]
    elif level == 6:  # Fenmoor: pools in the marsh, bare trees
        out += [sky("@cloudMid", "@cloudShade"), hills([(-50, 2), (50, 0)], "@marshMid"),
                f'<ellipse cx="-12" cy="16" rx="22" ry="6" fill="@waterShade" {ol(1)}/>',
                f'<ellipse cx="20" cy="28" rx="16" ry="4.5" fill="@waterShade" {ol(1)}/>']
        for x, h in ((-26, 30), (18, 24)):
            out.append(f'<path d="M{num(x)},{num(6 - 2)} V{num(6 - h)} M{num(x)},{num(-h * 0.5)} l-8,-7 M{num(x)},{num(-h * 0.3)} l7,-9" '
                       f'fill="none" stroke="@trunkShade" stroke-width="2.2" stroke-linecap="round"/>')
        for x in (-36, -32, 4, 8, 34):
            out.append(f'<path d="M{num(x)},34 Q{num(x)},24 {num(x + 2)},20" fill="none" stroke="@reed" stroke-width="1.6"/>')
    elif level == 7:  # Redstone Gorge: red walls in layers, a dry wash winding between
        out += [sky("@sunWarm", "@dustLit"),
                '<path d="M-50,4 L-30,-2 L-14,6 L2,-4 L18,4 L34,-6 L50,2 L50,50 L-50,50Z" fill="@canyonLit" ' + ol(1) + '/>']
        # The dry wash, pale sand, winding up the gorge's floor.
        out.append('<path d="M-6,40 Q-16,26 -2,16 T4,2 L8,2 Q14,10 6,18 T10,40Z" fill="@dustMid" ' + ol(1) + '/>')
        # The gorge's walls: a cliff on either hand, in bands of red rock.
        left = [(-50, -30), (-30, -26), (-22, -8), (-18, 10), (-12, 40), (-50, 40)]
        right = [(50, -22), (30, -18), (22, -2), (16, 14), (12, 40), (50, 40)]
        out.append(f'<polygon points="{pts(left)}" fill="@roadCanyonLit" {ol(1.3)}/>'
                   f'<polygon points="{pts(right)}" fill="@roadCanyonMid" {ol(1.3)}/>')
        for y in (-16, -4, 8, 20, 32):
            out.append(f'<path d="M-50,{num(y)} L{num(-26 + (y + 26) * 0.25)},{num(y + 2)}" stroke="@canyonDeep" '
                       f'stroke-width="1.4"/>'
                       f'<path d="M50,{num(y + 3)} L{num(26 - (y + 22) * 0.25)},{num(y + 5)}" stroke="@roadCanyonEdge" '
                       f'stroke-width="1.4"/>')
        out.append('<path d="M-40,-24 L-28,-21" stroke="@canyonLit" stroke-width="1.6" stroke-linecap="round"/>')
        # A lone rock spire on the floor, and a dead bush.
        out.append('<path d="M-4,16 L-2,-2 L2,-6 L5,4 L6,16Z" fill="@canyonShade" ' + ol(1.1) + '/>'
                   '<path d="M24,36 l-3,-6 M24,36 l2,-7 M24,36 l5,-4" fill="none" stroke="@trunkShade" '
                   'stroke-width="1.3" stroke-linecap="round"/>')
    elif level == 8:  # Frostgate Pass: snowy peaks and the pass between
        out += [sky("@skyHigh", "@iceLit"),
                '<path d="M-50,20 L-22,-26 L0,8 L24,-30 L50,16 L50,50 L-50,50Z" fill="@peakFarShade" ' + ol(1.2) + '/>',
                '<path d="M-30,-13 L-22,-26 L-14,-13 L-18,-10 L-22,-14 L-26,-10Z M16,-17 L24,-30 L32,-17 L28,-13 L24,-18 L20,-13Z" fill="@peakSnow"/>',
                hills([(-50, 22), (0, 16), (50, 22)], "@snowLit")]
        # The trodden road climbs from the foot of the ring to a gate of dark
        # stone that closes the pass between the peaks.
        out.append('<path d="M-14,50 Q-8,30 -3,16 L-1,6 L3,6 L5,16 Q10,30 18,50Z" fill="@roadFrostMid" ' + ol(1.1) + '/>'
                   '<path d="M-6,40 Q-2,26 1,10 M6,40 Q4,26 2,10" fill="none" stroke="@roadFrostEdge" '
                   'stroke-width="1" stroke-dasharray="3 2"/>')
        out.append('<path d="M-9,8 V-4 H-5 V-7 H-2 V-4 H2 V-7 H5 V-4 H9 V8Z" fill="@ironMid" ' + ol(1.1) + '/>'
                   '<path d="M-3,8 V1 Q0,-3 3,1 V8Z" fill="@windowDark"/>'
                   '<path d="M-9,-4 H9" stroke="@snowLit" stroke-width="1.4"/>'
                   '<path d="M0,-7 V-14" stroke="@outline" stroke-width="1"/>'
                   '<path d="M0,-14 L6,-12 L0,-10Z" fill="@bannerBlue" ' + ol(0.8) + '/>')
        for x, y, size in ((-30, 12, 13), (30, 14, 13), (-28, 24, 18), (24, 24, 17), (-17, 31, 20),
                           (17, 33, 18)):
            out.append(pine(x, y, size, rng))
    else:  # The Ashen March: ash, embers and the red king's black keep
        out += [sky("@emberDeep", "@ashShade"),
                '<path d="M10,-2 L26,-30 L42,-2Z" fill="@ashShade" ' + ol(1.2) + '/>'
                '<path d="M22,-23 L26,-30 L30,-23 Q26,-20 22,-23Z" fill="@emberGlow"/>',
                hills([(-50, 6), (50, 2)], "@ashMid")]
        out.append(castle(-8, 10, 34, "@roofRedShade", "@bannerRed", rng, ("@stoneShade", "@stoneDeep")))
        out.append('<path d="M-50,24 Q-20,18 0,26 T50,22" fill="none" stroke="@outline" stroke-width="6"/>'
                   '<path d="M-50,24 Q-20,18 0,26 T50,22" fill="none" stroke="@emberGlow" stroke-width="3.4"/>')
        for x, y in ((-30, 34), (24, 34)):
            out.append(f'<path d="M{num(x)},{num(y)} l2,-10 l2,10 M{num(x + 4)},{num(y - 6)} l4,-3" fill="none" '
                       f'stroke="@trunkShade" stroke-width="1.6" stroke-linecap="round"/>')
    body = "".join(out)
    cid = f"scene{level}"
    return (f'<clipPath id="{cid}"><circle cx="0" cy="0" r="{num(SCENE_R)}"/></clipPath>'
            f'<g clip-path="url(#{cid})">{body}</g>'
            f'<circle cx="0" cy="0" r="{num(SCENE_R)}" fill="none" stroke="@outline" stroke-width="2"/>')


def roundel_frame():
    """The gilded ring that holds a scene, hung from a loop at its top."""
    out = [f'<circle cx="4" cy="6" r="{num(FRAME_R)}" fill="@shadow" opacity="0.4" filter="url(#soft)"/>',
           f'<circle cx="0" cy="{num(-FRAME_R - 4)}" r="7" fill="none" stroke="@outline" stroke-width="5"/>'
           f'<circle cx="0" cy="{num(-FRAME_R - 4)}" r="7" fill="none" stroke="@goldShade" stroke-width="2.6"/>']
    ring = (f'M{num(FRAME_R)},0 A{num(FRAME_R)},{num(FRAME_R)} 0 1 0 {num(-FRAME_R)},0 '
            f'A{num(FRAME_R)},{num(FRAME_R)} 0 1 0 {num(FRAME_R)},0Z '
            f'M{num(SCENE_R)},0 A{num(SCENE_R)},{num(SCENE_R)} 0 1 1 {num(-SCENE_R)},0 '
            f'A{num(SCENE_R)},{num(SCENE_R)} 0 1 1 {num(SCENE_R)},0Z')
    out.append(f'<path d="{ring}" fill="url(#gild)" fill-rule="evenodd" {ol(2.2)}/>')
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = (FRAME_R + SCENE_R) / 2
        out.append(f'<circle cx="{num(math.cos(a) * r)}" cy="{num(math.sin(a) * r)}" r="1.6" '
                   f'fill="{"@goldLit" if math.cos(a) + math.sin(a) < 0 else "@goldDeep"}"/>')
    return "".join(out)


def name_ribbon():
    """The ribbon that carries the place's name, its ends folded back; its cloth
    is deep enough that light letters read on it."""
    w, h = NAME_RIBBON
    out = []
    for side in (-1, 1):
        end = [(side * (w / 2 - 10), -h / 2 + 6), (side * (w / 2 + 14), -h / 2 + 6), (side * (w / 2 + 4), 3),
               (side * (w / 2 + 14), h / 2 + 6), (side * (w / 2 - 10), h / 2 + 6)]
        out.append(f'<polygon points="{pts(end)}" fill="@bannerBlueShade" {ol(1.8)}/>')
    face = (f'M{num(-w / 2)},{num(-h / 2)} Q0,{num(-h / 2 - 5)} {num(w / 2)},{num(-h / 2)} V{num(h / 2)} '
            f'Q0,{num(h / 2 - 5)} {num(-w / 2)},{num(h / 2)}Z')
    out.append(f'<path d="{face}" transform="translate(3 5)" fill="@shadow" opacity="0.4" filter="url(#soft)"/>'
               f'<path d="{face}" fill="url(#clothDeep)" {ol(2)}/>'
               f'<path d="M{num(-w / 2 + 6)},{num(-h / 2 + 3)} Q0,{num(-h / 2 - 2)} {num(w / 2 - 6)},{num(-h / 2 + 3)}" '
               f'fill="none" stroke="@gold" stroke-width="1.6"/>'
               f'<path d="M{num(-w / 2 + 6)},{num(h / 2 - 3)} Q0,{num(h / 2 - 8)} {num(w / 2 - 6)},{num(h / 2 - 3)}" '
               f'fill="none" stroke="@gold" stroke-width="1.6"/>')
    return "".join(out)


# The ground each place's red castle stood on, in the order of the road: its
# sky, its land, and the stone it was built of.
TAKEN_GROUNDS = [
    ("@skyHigh", "@skyLow", "@meadowMid", ("@stoneLit", "@stoneMid")),      # Greenmead
    ("@skyHigh", "@skyLow", "@fordLit", ("@stoneLit", "@stoneMid")),        # Willow Ford
    ("@skyHigh", "@skyLow", "@fieldGold", ("@stoneLit", "@stoneMid")),      # Harrow Fields
    ("@forestLit", "@forestMid", "@pineShade", ("@stoneMid", "@stoneShade")),  # The Deepwood
    ("@skyHigh", "@skyLow", "@shoreMid", ("@stoneLit", "@stoneMid")),       # Mirrow Shore
    ("@skyLow", "@sunWarm", "@autumnMid", ("@stoneLit", "@stoneMid")),      # Emberleaf Hills
    ("@cloudMid", "@cloudShade", "@marshMid", ("@stoneMid", "@stoneShade")),  # Fenmoor
    ("@sunWarm", "@dustLit", "@canyonLit", ("@roadCanyonLit", "@roadCanyonMid")),  # Redstone Gorge
    ("@skyHigh", "@iceLit", "@snowLit", ("@stoneMid", "@stoneShade")),      # Frostgate Pass
]


def taken_castle(level):
    """The red castle of the place `level` (0 to 8), taken: the blue banner
    flies over it, on the place's own ground and under its own sky."""
    top, low, land, stone = TAKEN_GROUNDS[level]
    rng = random.Random(5)
    body = [sky(top, low), hills([(-50, 14), (0, 8), (50, 14)], land)]
    if level == 1:  # the ford runs before its walls
        body.append(water(24, 50))
    elif level == 3:  # dark firs crowd it
        body += [pine(-36, 22, 24, rng, ("@forestLit", "@forestMid", "@forestShade")),
                 pine(36, 24, 22, rng, ("@forestLit", "@forestMid", "@forestShade"))]
    elif level == 4:  # the lake at its foot
        body.append(water(26, 50))
    elif level == 8:  # snow on the peaks behind it
        body.insert(1, '<path d="M-50,8 L-30,-22 L-12,4 L14,-28 L36,2 L50,-10 L50,20 L-50,20Z" '
                       'fill="@peakFarShade" ' + ol(1) + '/>')
    body.append(castle(0, 20, 40, "@roofRedMid", "@bannerBlue", rng, stone))
    body.append('<path d="M-30,26 l6,-5 l3,4 M22,28 l6,-6 l2,5" fill="none" stroke="@outline" stroke-width="1.4"/>')
    cid = f"taken{level}"
    return (f'<clipPath id="{cid}"><circle cx="0" cy="0" r="{num(SCENE_R)}"/></clipPath>'
            f'<g clip-path="url(#{cid})">{"".join(body)}</g>'
            f'<circle cx="0" cy="0" r="{num(SCENE_R)}" fill="none" stroke="@outline" stroke-width="2"/>')


def broken_crown():
    """The red king's crown on the ash, cracked through, after the last battle."""
    body = [sky("@emberDeep", "@night"), f'<circle cx="0" cy="-4" r="30" fill="url(#glow)" opacity="0.7"/>',
            hills([(-50, 20), (50, 18)], "@ashShade")]
    crown = [(-24, 14), (-26, -10), (-14, 2), (-6, -18), (0, -4), (8, -20), (14, 2), (26, -12), (24, 14)]
    body.append(f'<ellipse cx="0" cy="18" rx="30" ry="5" fill="@night" opacity="0.5"/>'
                f'<polygon points="{pts(crown)}" fill="url(#gild)" {ol(1.8)} transform="rotate(-12)"/>'
                f'<path d="M-2,-8 L3,2 L-3,8 L2,16" fill="none" stroke="@outline" stroke-width="2.2" transform="rotate(-12)"/>'
                f'<circle cx="-12" cy="8" r="3" fill="@bannerRed" {ol(1)} transform="rotate(-12)"/>'
                f'<circle cx="12" cy="8" r="3" fill="@bannerRed" {ol(1)} transform="rotate(-12)"/>')
    return (f'<clipPath id="crown"><circle cx="0" cy="0" r="{num(SCENE_R)}"/></clipPath>'
            f'<g clip-path="url(#crown)">{"".join(body)}</g>'
            f'<circle cx="0" cy="0" r="{num(SCENE_R)}" fill="none" stroke="@outline" stroke-width="2"/>')


def finale_burst():
    """After the last battle the fireworks come over the stage itself."""
    rng = random.Random(77)
    return (firework(0, 0, 44, rng, ["@goldLit", "@gold", "@flowerWhite"])
            + firework(34, 30, 22, rng, ["@bannerBlueLit", "@flowerWhite"]))


def finale_crown():
    """The blue kingdom's crown, won with the last battle: it crowns the medal."""
    points = [(-30, 16), (-34, -12), (-20, 0), (-12, -20), (0, -4), (12, -20), (20, 0), (34, -12), (30, 16)]
    out = [f'<ellipse cx="2" cy="19" rx="32" ry="5" fill="@shadow" opacity="0.45" filter="url(#soft)"/>',
           f'<polygon points="{pts(points)}" fill="url(#gild)" {ol(2.2)}/>',
           f'<path d="M-31,8 Q0,2 31,8 L30,17 Q0,12 -30,17Z" fill="@goldShade" {ol(1.6)}/>',
           '<path d="M-28,9.6 Q0,4 28,9.6" fill="none" stroke="@goldLit" stroke-width="1.2"/>']
    for x, y in ((-34, -12), (-12, -20), (12, -20), (34, -12)):
        out.append(f'<circle cx="{num(x)}" cy="{num(y - 2)}" r="3.6" fill="@flowerWhite" {ol(1.2)}/>')
    out.append(f'<path d="M0,-9 L4,-4 L0,1 L-4,-4Z" fill="@bannerBlueLit" {ol(1.1)}/>')
    for x, tone in ((-18, "@bannerRed"), (0, "@bannerBlueLit"), (18, "@bannerRed")):
        out.append(f'<ellipse cx="{num(x)}" cy="11" rx="3.4" ry="2.6" fill="{tone}" {ol(1)}/>')
    out.append(sparkle(-24, -20, 6) + sparkle(28, -26, 4.5))
    return "".join(out)


def finale_ribbon():
    """A long ribbon of the blue kingdom behind the word after the last battle,
    arched with it, its gilded edges lit and its swallow tails hanging."""
    half, depth, rise = 238.0, 30.0, 16.0
    out = []
    for side in (-1, 1):
        tail = [(side * (half - 22), -4), (side * (half + 34), 4), (side * (half + 16), 18),
                (side * (half + 36), 34), (side * (half - 16), 30)]
        out.append(f'<polygon points="{pts(tail)}" fill="@bannerBlueShade" {ol(2)}/>')
        fold = [(side * (half - 22), -4), (side * (half - 4), 4), (side * (half - 16), 30)]
        out.append(f'<polygon points="{pts(fold)}" fill="@night" opacity="0.5"/>')
    top = f"M{num(-half)},{num(-depth / 2 + rise)} Q0,{num(-depth / 2 - rise * 1.6)} {num(half)},{num(-depth / 2 + rise)}"
    low = f"L{num(half)},{num(depth / 2 + rise)} Q0,{num(depth / 2 - rise * 1.6)} {num(-half)},{num(depth / 2 + rise)}Z"
    out.append(f'<path d="{top} {low}" transform="translate(3 5)" fill="@shadow" opacity="0.4" filter="url(#soft)"/>'
               f'<path d="{top} {low}" fill="url(#clothDeep)" {ol(2.2)}/>')
    for edge in (-1, 1):
        y = edge * (depth / 2 - 4)
        out.append(f'<path d="M{num(-half + 4)},{num(y + rise)} Q0,{num(y - rise * 1.6)} {num(half - 4)},{num(y + rise)}" '
                   'fill="none" stroke="@gold" stroke-width="2.2"/>')
    return "".join(out)


def stud_band():
    """The solid gold band along the ring's foot that the ten studs are
    seated on: it covers the picture's edge there, so that no line of the
    picture shows between two studs."""
    r, a0, a1 = 40.0, math.radians(166), math.radians(14)

    def arc(radius):
        return (f'M{num(math.cos(a0) * radius)},{num(math.sin(a0) * radius)} '
                f'A{num(radius)},{num(radius)} 0 0 0 {num(math.cos(a1) * radius)},{num(math.sin(a1) * radius)}')

    return (f'<path d="{arc(r)}" fill="none" stroke="@outline" stroke-width="14.4" stroke-linecap="round"/>'
            f'<path d="{arc(r)}" fill="none" stroke="@gold" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{arc(r - 3.2)}" fill="none" stroke="@goldShade" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="{arc(r + 3.4)}" fill="none" stroke="@goldLit" stroke-width="1.6" stroke-linecap="round"/>')


def progress_pip(won):
    """One of the ten studs along a ring's foot that count the battles: a
    bright white-gold pearl for one won, a pale gold ring round a dark socket
    for one ahead. Both are large enough to count on a phone."""
    if won:
        return (f'<circle cx="0" cy="0" r="6.2" fill="@sunCore" opacity="0.55"/>'
                f'<circle cx="0" cy="0" r="5" fill="@goldLit" {ol(1.4)}/>'
                '<circle cx="-1.3" cy="-1.3" r="2.3" fill="@flowerWhite"/>')
    return (f'<circle cx="0" cy="0" r="4.6" fill="@outline" opacity="0.8"/>'
            '<circle cx="0" cy="0" r="3.6" fill="@bannerBlueShade" stroke="@goldLit" stroke-width="1.6"/>')
