"""The tutorial's twenty paintings, one cell per page, in page order: each shows
what its page tells. Every painting is drawn on a 290 x 226 board and set out
SCALE times larger, so that its words read on a phone; its top-left corner is
its anchor, and the page sets it into the frame on the scroll.
"""

import math
import random

import _tutorialArt as art
from _tutorialArt import RED, g, num, ol, pts
from svgart import Shadows, blur_filter, cloud, leafy_tree, pine_tree, radial, smooth, soft_gradient, svg

W, H = 290, 226
# How much larger than its board a painting stands on the page.
SCALE = 1.32

DEFS = "".join([
    soft_gradient("sky", [(0, "@skyHigh"), (0.7, "@skyMid"), (1, "@skyLow")]),
    soft_gradient("dusk", [(0, "#6f7fc0"), (0.45, "#e8a27a"), (1, "#ffd98a")]),
    soft_gradient("meadow", [(0, "@grassLit"), (1, "@grassMid")]),
    soft_gradient("wood", [(0, "@woodLit"), (1, "@woodMid")]),
    soft_gradient("parch", [(0, "@skyLow"), (1, "@fieldGold")]),
    radial("sunGlow", [(0, "@sunCore", 0.95), (0.35, "@sunWarm", 0.55), (1, "@sunWarm", 0)]),
    radial("vignette", [(0, "@shadow", 0), (0.72, "@shadow", 0), (1, "@shadow", 0.32)], r=0.75),
    radial("spot", [(0, "@cloudLit", 0.55), (1, "@cloudLit", 0)]),
    blur_filter("soft", 2.2),
    blur_filter("softer", 4),
])


def meadow(rng: random.Random, horizon: float = 70, hills: bool = True, sky: str = "sky",
           flowers: int = 14, tone: tuple = ("@grassLit", "@grassMid", "@grassShade")) -> str:
    """Sky, far hills and a pale meadow: the quiet ground that things stand on."""
    lit, mid, shade = tone
    parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{sky})"/>']
    if hills:
        far = [(-10, horizon + 4)]
        for i in range(9):
            far.append((i * 40 - 5 + rng.uniform(-6, 6), horizon - rng.uniform(10, 26)))
        far.append((W + 10, horizon + 4))
        parts.append(f'<path d="{smooth(far, closed=False)} L{W + 10},{horizon + 10} L-10,{horizon + 10}Z" fill="@hillFarLit" '
                     f'stroke="@hillFarShade" stroke-width="1"/>')
        near = [(-10, horizon + 8)]
        for i in range(7):
            near.append((i * 52 + rng.uniform(-8, 8), horizon - rng.uniform(2, 12)))
        near.append((W + 10, horizon + 8))
        parts.append(f'<path d="{smooth(near, closed=False)} L{W + 10},{horizon + 14} L-10,{horizon + 14}Z" fill="@hillMidLit" '
                     f'stroke="@hillMidShade" stroke-width="1"/>')
    parts.append(f'<rect x="0" y="{num(horizon)}" width="{W}" height="{num(H - horizon)}" fill="{mid}"/>')
    parts.append(f'<path d="M0,{num(horizon)} Q{W / 2},{num(horizon - 6)} {W},{num(horizon)} V{num(horizon + 40)} H0Z" '
                 f'fill="{lit}" opacity="0.8"/>')
    for _ in range(26):
        x = rng.uniform(0, W)
        y = rng.uniform(horizon + 6, H)
        w = rng.uniform(12, 34)
        parts.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(w)}" ry="{num(w * 0.22)}" fill="{lit}" opacity="0.35"/>')
    for _ in range(40):
        x = rng.uniform(0, W)
        y = rng.uniform(horizon + 4, H)
        parts.append(f'<path d="M{num(x)},{num(y)} l-1.4,-3.2 M{num(x)},{num(y)} l0.2,-3.8 M{num(x)},{num(y)} l1.6,-3" '
                     f'stroke="{shade}" stroke-width="0.8" stroke-linecap="round" opacity="0.7"/>')
    for _ in range(flowers):
        x = rng.uniform(0, W)
        y = rng.uniform(horizon + 8, H)
        col = rng.choice(["@flowerWhite", "@flowerYellow", "@flowerRed"])
        parts.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="1.3" fill="{col}" stroke="@grassDeep" stroke-width="0.4"/>')
    return "".join(parts)


def road(points, width=16) -> str:
    d = smooth(points, closed=False)
    return (f'<path d="{d}" fill="none" stroke="@roadEdge" stroke-width="{num(width + 3)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="@roadMid" stroke-width="{num(width)}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="@roadLit" stroke-width="{num(width * 0.45)}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="0.8"/>')


def sun(cx, cy, r=16) -> str:
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 3.2)}" fill="url(#sunGlow)"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@sunCore" stroke="@sunWarm" stroke-width="2"/>')


def clouds(rng, spots) -> str:
    return "".join(cloud(x, y, w, w * 0.32, rng) for x, y, w in spots)


def trees(rng, spots, pine=False) -> str:
    out = []
    for x, y, size in sorted(spots, key=lambda p: p[1]):
        out.append(art.shadow(x + size * 0.12, y + 1, size * 0.32, size * 0.09))
        out.append(pine_tree(x, y, size, rng) if pine else leafy_tree(x, y, size, rng, outline=1.1))
    return "".join(out)


def bubble(x0, y0, w, h, body, tail=None) -> str:
    """A callout board of wood that shows a close-up, with its tail pointing at
    `tail`."""
    parts = []
    if tail:
        tx, ty = tail
        mx = x0 + w / 2
        parts.append(f'<path d="M{num(mx - 8)},{num(y0 + h - 2)} L{num(tx)},{num(ty)} L{num(mx + 8)},{num(y0 + h - 2)}Z" '
                     f'fill="@woodMid" {ol(1.3)}/>')
    parts.append(art.wood_panel(x0, y0, w, h))
    parts.append(body)
    return "".join(parts)


def frame_cell(index: int, body: str) -> str:
    return (f'<g data-cell="{index}" data-anchor="0 0"><g transform="scale({SCALE})">'
            f'<clipPath id="paint{index}"><rect x="0" y="0" width="{W}" height="{H}"/></clipPath>'
            f'<g clip-path="url(#paint{index})">{body}'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#vignette)"/></g></g></g>')


# --- The pages ---------------------------------------------------------------------

def page_welcome():
    rng = random.Random(101)
    p = [meadow(rng, 92), sun(228, 40, 15), clouds(rng, [(70, 46, 70), (250, 70, 44)])]
    p.append(f'<path d="{smooth([(-10, 150), (60, 118), (150, 104), (240, 120), (300, 146)], closed=False)} L300,230 L-10,230Z" '
             f'fill="@grassLit" stroke="@grassShade" stroke-width="1.2"/>')
    p.append(road([(150, 230), (156, 196), (140, 170), (146, 146)], 14))
    p.append(trees(rng, [(30, 150, 34), (56, 142, 26), (252, 150, 36), (274, 160, 28), (228, 144, 24)]))
    p.append(art.castle(146, 142, 1.15, "blue", seed=3, phase=0.2))
    p.append(art.figure("knight", 112, 186, 1.0, "blue", pose="cheer"))
    p.append(art.figure("worker", 186, 190, 1.0, flip=True))
    p.append(art.figure("archer", 82, 204, 1.0, "blue"))
    return "".join(p)


def page_kingdoms():
    rng = random.Random(102)
    p = [meadow(rng, 84, flowers=8), clouds(rng, [(210, 34, 60), (40, 28, 46)])]
    # The red kingdoms on the far hills.
    p.append(art.castle(208, 86, 0.42, "red", seed=11, phase=0.4))
    p.append(art.castle(262, 96, 0.34, "red", seed=12, phase=0.7))
    p.append(art.castle(150, 80, 0.3, "red", seed=13, phase=0.1))
    p.append(road([(40, 240), (90, 190), (170, 140), (205, 100)], 13))
    p.append(trees(rng, [(112, 104, 18), (128, 110, 16), (250, 128, 20), (238, 134, 16), (190, 124, 14)]))
    p.append(art.castle(78, 196, 1.0, "blue", seed=4, phase=0.5))
    p.append(art.figure("knight", 150, 210, 1.0, "blue"))
    p.append(art.figure("knight", 176, 198, 0.92, "blue", pose="walk", step=0.3))
    return "".join(p)


def page_worker():
    rng = random.Random(103)
    p = [meadow(rng, 60, flowers=6)]
    p.append(trees(rng, [(22, 112, 60), (268, 104, 56), (242, 122, 44)]))
    p.append(art.shadow(170, 170, 34, 8))
    p.append(leafy_tree(162, 170, 118, rng, outline=1.4))
    p.append(art.figure("worker", 132, 196, 1.7, pose="chop"))
    p.append(art.chips(160, 166, rng, 8, 16))
    p.append(art.lumber_pile(220, 206, 0.95, sparkle=False))
    # Lumber rising from the blows.
    p.append(art.icon_log(176, 84, 1.3) + art.label("+1", 196, 90, 18, "@goldLit", anchor="start"))
    return "".join(p)


def page_lumber_count():
    rng = random.Random(104)
    p = [meadow(rng, -10, hills=False, flowers=10)]
    p.append(road([(-20, 170), (90, 150), (200, 176), (310, 150)], 20))
    p.append(trees(rng, [(40, 226, 40), (250, 110, 34), (274, 126, 28)]))
    p.append(art.figure("worker", 170, 214, 1.0))
    # The battle's corner: the pause button with the lumber count beside it.
    p.append(art.wood_panel(18, 18, 186, 78, 10))
    p.append(art.round_button(56, 57, 27, "pause"))
    p.append(art.parchment_card(94, 38, 96, 38))
    p.append(art.icon_log(112, 57, 1.1))
    p.append(art.label("125", 130, 66, 24, "@outline", rim=0))
    p.append(art.finger(150, 94, 1.2, -12))
    return "".join(p)


def page_press_structure():
    rng = random.Random(105)
    p = [meadow(rng, 64, flowers=10), clouds(rng, [(220, 40, 50)])]
    p.append(trees(rng, [(30, 120, 34), (268, 206, 30)]))
    p.append(art.tower(110, 176, 1.4, "blue", seed=21, phase=0.3))
    p.append(art.tap_ring(112, 146, 16))
    p.append(art.finger(114, 148, 1.3, -24))
    # Lumber ready to be spent.
    p.append(art.parchment_card(196, 96, 74, 34))
    p.append(art.icon_log(212, 113, 1.0))
    p.append(art.label("125", 226, 122, 18, "@outline", rim=0))
    p.append(f'<path d="M200,136 Q170,150 150,138" fill="none" stroke="@flowerWhite" stroke-width="2.4" '
             f'stroke-dasharray="4 4" stroke-linecap="round"/>')
    p.append(f'<path d="M148,132 l6,1 l-4,6z" fill="@flowerWhite"/>')
    return "".join(p)


def page_upgrade_window():
    rng = random.Random(106)
    p = [meadow(rng, 70, flowers=8)]
    p.append(trees(rng, [(20, 130, 30), (44, 124, 22)]))
    p.append(art.castle(84, 190, 0.95, "blue", seed=5))
    p.append(art.tap_ring(84, 150, 16))
    p.append(art.finger(88, 152, 1.2, -20))
    # The window that opens beside it.
    rows = [(art.icon_axe, 2), (art.icon_wall, 1), (art.icon_sword, 3)]
    body = []
    for i, (icon, level) in enumerate(rows):
        y = 62 + i * 34
        body.append(art.parchment_card(176, y - 13, 90, 27))
        body.append(icon(190, y, 1.0))
        body.append(art.pips(209, y, 5, level))
    p.append(bubble(166, 30, 110, 132, "".join(body), tail=(120, 150)))
    return "".join(p)


def page_upgrades():
    """The upgrade window close up; the strength bar's clip stands on its top
    strip, at this board's (160, 60)."""
    rng = random.Random(107)
    p = [meadow(rng, 40, hills=False, flowers=6)]
    p.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="@shadow" opacity="0.18"/>')
    p.append(art.wood_panel(30, 22, 230, 190, 8))
    # The strength strip: the bar stands here, between the two crests.
    p.append(f'<rect x="66" y="44" width="188" height="32" rx="8" fill="@woodShade" {ol(1.2)}/>')
    rows = [(art.icon_log, "Lumber", 3), (art.icon_wall, "Walls", 2), (art.icon_sword, "Knights", 1),
            (art.icon_bow, "Archers", 2)]
    for i, (icon, name, level) in enumerate(rows):
        y = 98 + i * 28
        p.append(art.parchment_card(44, y - 12, 202, 25))
        p.append(icon(60, y, 1.0))
        p.append(art.label(name, 76, y + 5.5, 16, "@outline", rim=0))
        p.append(art.pips(146, y, 5, level, 4.1, 9.8))
        p.append(art.icon_log(207, y, 0.62) + art.label(str(20 + 15 * i), 216, y + 5.5, 16, "@outline", rim=0))
    return "".join(p)


def page_production():
    rng = random.Random(108)
    p = [meadow(rng, 60, flowers=10), clouds(rng, [(160, 30, 50)])]
    p.append(road([(-10, 196), (80, 188), (170, 170), (300, 150)], 18))
    p.append(art.castle(58, 150, 0.95, "blue", seed=6))
    p.append(art.tower(232, 120, 1.05, "blue", seed=22))
    for i, x in enumerate((104, 130, 156)):
        p.append(art.figure("knight", x, 194 - i * 6, 0.9, "blue", pose="walk", step=i * 0.33))
    for i, x in enumerate((208, 186)):
        p.append(art.figure("archer", x, 168 + i * 8, 0.85, "blue", pose="walk", step=i * 0.5))
    return "".join(p)


def page_gauge():
    rng = random.Random(109)
    p = [meadow(rng, 64, flowers=8)]
    p.append(trees(rng, [(252, 130, 34), (30, 126, 28)]))
    p.append(art.tower(104, 190, 1.75, "blue", seed=23, phase=0.6))
    # The two bars under it: health above, the next soldier's progress below.
    p.append(art.bar(104, 202, 74, 8, 0.8))
    p.append(art.bar(104, 214, 74, 6, 0.55, art.GAUGE))
    body = [art.label("health", 174, 110, 16, "@flowerWhite"),
            art.bar(214, 126, 84, 10, 0.8),
            art.label("next archer", 174, 158, 16, "@flowerWhite"),
            art.bar(206, 176, 68, 8, 0.55, art.GAUGE),
            art.figure("archer", 260, 190, 0.55, "blue", pose="stand")]
    p.append(art.wood_panel(164, 88, 116, 118, 6))
    p.append("".join(body))
    p.append(f'<path d="M142,202 Q152,160 164,130 M142,214 Q154,200 164,178" fill="none" stroke="@flowerWhite" '
             f'stroke-width="1.6" stroke-dasharray="3 3"/>')
    return "".join(p)


def page_rebuild():
    rng = random.Random(110)
    p = [meadow(rng, 64, flowers=8), clouds(rng, [(60, 36, 46)])]
    p.append(trees(rng, [(262, 134, 34), (20, 140, 30)]))
    p.append(art.tower(98, 176, 1.6, "scaffold", seed=24))
    p.append(art.figure("worker", 150, 198, 1.3, flip=True, pose="hammer"))
    # Before and after: a small rebuilt tower sending out its archer.
    p.append(f'<path d="M186,120 h22 l-5,-5 m5,5 l-5,5" fill="none" stroke="@flowerWhite" stroke-width="2.4" '
             f'stroke-linecap="round" stroke-linejoin="round"/>')
    p.append(art.tower(238, 140, 0.95, "blue", seed=25))
    p.append(art.figure("archer", 262, 170, 0.75, "blue", pose="walk"))
    return "".join(p)


def page_hurry():
    """A race for the fallen tower: the blue worker runs in from the left with
    his hammer while a red column marches down the road from its castle."""
    rng = random.Random(111)
    p = [meadow(rng, 64, flowers=6), clouds(rng, [(150, 24, 44), (206, 44, 48)])]
    p.append(trees(rng, [(16, 124, 28), (40, 114, 20), (206, 84, 16), (282, 118, 22), (262, 214, 34),
                         (284, 192, 24)]))
    # The road from the red castle on the far hills down to the ruin.
    p.append(road([(250, 80), (238, 106), (214, 134), (188, 160), (150, 180), (110, 186)], 14))
    p.append(art.castle(252, 82, 0.42, "red", seed=27))
    p.append(art.tower(116, 176, 1.45, "ruin", seed=26))
    p.append(art.pennant("red", 148, 156, 1.2, 0.3))
    column = ((246, 110, 0.62), (232, 126, 0.72), (214, 144, 0.82), (194, 164, 0.94))
    for i, (x, y, size) in enumerate(column):
        p.append(art.figure("knight", x, y, size, "red", flip=True, pose="walk", step=i * 0.3))
    p.append(art.figure("worker", 50, 204, 1.05, pose="walk", step=0.2))
    p.append(f'<path d="M22,196 h-12 M26,204 h-16 M22,212 h-12" stroke="@flowerWhite" stroke-width="2" '
             f'stroke-linecap="round" opacity="0.85"/>')
    # A warning sign over the ruin.
    p.append('<path d="M84,40 L112,88 H56Z" fill="@gold" stroke="@outline" stroke-width="2" stroke-linejoin="round"/>'
             '<path d="M84,54 V72" stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
             '<circle cx="84" cy="81" r="2.8" fill="@outline"/>')
    return "".join(p)


def page_lumber_pile():
    rng = random.Random(112)
    p = [meadow(rng, 56, flowers=10)]
    p.append(f'<path d="M60,196 C110,190 140,150 200,130" fill="none" stroke="@flowerWhite" stroke-width="2.6" '
             f'stroke-dasharray="5 5" stroke-linecap="round"/>')
    p.append(art.lumber_pile(214, 132, 1.2))
    p.append(art.tap_ring(214, 112, 14))
    p.append(art.figure("worker", 58, 202, 1.25, pose="walk", step=0.2))
    # An enemy waits in the bushes on the way.
    p.append(trees(rng, [(140, 128, 48), (118, 120, 34)]))
    p.append(art.figure("knight", 160, 150, 0.95, "red", flip=True))
    p.append(trees(rng, [(262, 200, 40)]))
    return "".join(p)


def page_trebuchet():
    rng = random.Random(113)
    p = [meadow(rng, 70, flowers=6), clouds(rng, [(130, 30, 50)])]
    p.append(art.castle(248, 112, 0.6, "red", seed=14))
    p.append(art.trebuchet(84, 188, 1.3, "ready", arm=-52))
    p.append(art.figure("worker", 146, 204, 1.05, flip=True, pose="hammer"))
    # The stone's flight towards the red castle.
    p.append('<path d="M112,80 Q180,18 238,80" fill="none" stroke="@flowerWhite" stroke-width="2" stroke-dasharray="4 5"/>')
    p.append(art.boulder(176, 40, 6, rng))
    for a in range(6):
        ang = math.radians(a * 60 + 15)
        p.append(f'<path d="M{num(244 + math.cos(ang) * 10)},{num(82 + math.sin(ang) * 8)} '
                 f'l{num(math.cos(ang) * 8)},{num(math.sin(ang) * 6)}" stroke="@goldLit" stroke-width="2.2" stroke-linecap="round"/>')
    return "".join(p)


def page_victory():
    rng = random.Random(114)
    p = [meadow(rng, 80, flowers=10), sun(60, 36, 13), clouds(rng, [(200, 40, 54)])]
    p.append(art.castle(150, 156, 1.15, "red", seed=15, banner="blue", phase=0.3))
    p.append(art.bar(150, 172, 90, 9, 0.0))
    for i, (x, y) in enumerate(((54, 200), (80, 212), (222, 204), (248, 214), (108, 218))):
        p.append(art.figure("knight", x, y, 0.95, "blue", flip=x > 150, pose="cheer"))
    for i in range(14):
        x, y = rng.uniform(20, 270), rng.uniform(20, 120)
        col = rng.choice(["@gold", "@bannerBlueLit", "@flowerWhite"])
        p.append(f'<rect x="{num(x)}" y="{num(y)}" width="3" height="5" rx="0.8" fill="{col}" stroke="@outline" '
                 f'stroke-width="0.5" transform="rotate({num(rng.uniform(0, 90))} {num(x)} {num(y)})"/>')
    return "".join(p)


def menu_button(cx, cy, icon, w=58, h=50, glow=False, caption=None, size=16) -> str:
    """A wooden button with iron corners, an icon and, if given, its caption."""
    parts = []
    text_w = 0.0
    if caption:
        text_w = sum(art.font("title").advance(c) for c in caption) * size / art.font("title").units_per_em
        w = max(w, text_w + 24 + 18)
    if glow:
        parts.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(w * 0.75)}" ry="{num(h * 1.1)}" fill="url(#spot)"/>')
    parts.append(art.wood_panel(cx - w / 2, cy - h / 2, w, h, 6, 1.4))
    if caption:
        left = cx - (text_w + 24) / 2
        parts.append(icon(left + 9, cy))
        parts.append(art.label(caption, left + 24, cy + size * 0.36, size, "@goldLit", role="title", rim=2.4))
    else:
        parts.append(icon(cx, cy))
    return "".join(parts)


def _icon_map(cx, cy, s=1.0):
    body = ('<path d="M-14,-10 L-5,-13 L5,-10 L14,-13 V10 L5,13 L-5,10 L-14,13Z" fill="@skyLow" '
            f'{ol(1.2)}/>'
            '<path d="M-5,-13 V10 M5,-10 V13" stroke="@fieldGoldShade" stroke-width="1"/>'
            '<path d="M-10,6 Q-2,-6 9,-4" fill="none" stroke="@flowerRed" stroke-width="1.4" stroke-dasharray="2 2"/>')
    return g(body, cx, cy, s)


def _icon_shop(cx, cy, s=1.0):
    body = ('<path d="M-7,-9 Q0,-13 7,-9 L5,-6 Q11,0 9,7 Q6,12 0,12 Q-6,12 -9,7 Q-11,0 -5,-6Z" fill="@fieldBrown" '
            f'{ol(1.2)}/>'
            '<path d="M-5,-6 H5" stroke="@woodShade" stroke-width="1.6"/>' + art.coin(4, 6, 5.5))
    return g(body, cx, cy, s)


def _icon_trophy(cx, cy, s=1.0):
    return art.trophy(cx, cy + 11 * s, s)


def _icon_play(cx, cy, s=1.0):
    return g(f'<path d="M-6,-9 L9,0 L-6,9Z" fill="@gold" {ol(1.4)}/>'
             '<path d="M-4,-5.4 L3.5,-1 L-4,-1Z" fill="@goldLit"/>', cx, cy, s)


def hall(rng) -> str:
    """The hall between battles: stone walls and an arched window on the land."""
    p = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="@stoneMid"/>']
    for r in range(9):
        y = r * 26
        off = 0 if r % 2 else 22
        for c in range(-1, 8):
            p.append(f'<rect x="{num(c * 44 + off)}" y="{y}" width="42" height="24" rx="2" fill="@stoneLit" '
                     f'stroke="@stoneShade" stroke-width="0.9" opacity="0.9"/>')
    p.append('<path d="M18,200 V84 A38,38 0 0 1 94,84 V200Z" fill="@stoneDeep" stroke="@outline" stroke-width="1.6"/>')
    p.append('<clipPath id="hallWindow"><path d="M24,196 V86 A32,32 0 0 1 88,86 V196Z"/></clipPath>')
    p.append('<g clip-path="url(#hallWindow)">' + f'<rect x="20" y="40" width="80" height="160" fill="url(#sky)"/>'
             + cloud(50, 90, 40, 12, rng)
             + '<path d="M20,150 Q50,130 100,146 V200 H20Z" fill="@hillMidLit" stroke="@hillMidShade"/>'
             + '<path d="M20,170 Q60,160 100,172 V200 H20Z" fill="@grassMid"/>' + '</g>')
    p.append('<path d="M56,54 V196 M24,126 H88" stroke="@outline" stroke-width="3"/>'
             '<path d="M56,54 V196 M24,126 H88" stroke="@woodMid" stroke-width="1.4"/>')
    p.append('<rect x="12" y="196" width="88" height="10" rx="2" fill="@stoneLit" stroke="@outline" stroke-width="1.4"/>')
    return "".join(p)


def page_player_screen():
    rng = random.Random(115)
    p = [hall(rng)]
    # The blue banner with the four ways on from here.
    p.append('<path d="M102,12 H288 V196 L195,222 L102,196Z" fill="@bannerBlue" stroke="@outline" stroke-width="1.8"/>'
             '<path d="M108,16 H282 V192 L195,216 L108,192Z" fill="none" stroke="@gold" stroke-width="1.4"/>'
             '<path d="M98,12 H292" stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
             '<path d="M98,12 H292" stroke="@gold" stroke-width="2.6" stroke-linecap="round"/>')
    buttons = [(_icon_play, "Next Battle", 40), (_icon_map, "Map", 84), (_icon_shop, "Shop", 124),
               (_icon_trophy, "Achievements", 164)]
    for i, (icon, caption, y) in enumerate(buttons):
        w = 172
        p.append(menu_button(195, y, lambda cx, cy, icon=icon: icon(cx, cy, 0.9), w, 34 if i == 0 else 32,
                             caption=caption, size=17 if i == 0 else 16))
    p.append(art.wood_panel(8, 10, 84, 30, 8) + art.coin(24, 25, 8) + art.label("1250", 37, 32, 18, "@goldLit"))
    return "".join(p)


def page_map():
    rng = random.Random(116)
    p = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="@woodShade"/>']
    p.append(f'<path d="M18,16 H272 L276,208 H14Z" fill="url(#parch)" {ol(1.6)}/>')
    p.append(f'<path d="{smooth([(30, 180), (70, 150), (60, 110), (110, 80), (170, 100), (210, 70), (250, 50)], closed=False)}" '
             f'fill="none" stroke="@roadEdge" stroke-width="5" stroke-linecap="round"/>')
    p.append(f'<path d="M40,40 q30,-8 50,6 q-10,18 -40,14Z" fill="@waterMid" opacity="0.7"/>')
    p.append(trees(rng, [(196, 42, 18), (212, 48, 15), (112, 200, 20), (96, 194, 16), (256, 196, 18)], pine=True))
    sites = [(30, 180, "@gold"), (70, 150, "@gold"), (62, 110, "@stoneLit"), (110, 80, "@goldShade"),
             (170, 100, None), (210, 70, None), (250, 50, None)]
    for i, (x, y, medal) in enumerate(sites):
        if medal:
            p.append(art.pennant("blue", x, y, 0.7, i * 0.15))
            p.append(f'<circle cx="{num(x - 8)}" cy="{num(y + 4)}" r="4.4" fill="{medal}" {ol(1)}/>')
        else:
            p.append(art.pennant("red", x, y, 0.6, i * 0.15))
    # The difficulty choice.
    for i, (name, col) in enumerate((("normal", "@leafMid"), ("hard", "@gold"), ("mayhem", RED["banner"]))):
        x = 150 + i * 40
        p.append(f'<path d="M{x - 13},150 H{x + 13} V162 Q{x + 13},174 {x},180 Q{x - 13},174 {x - 13},162Z" fill="{col}" {ol(1.3)}/>')
        for k in range(i + 1):
            p.append(art.star(x - i * 4.5 + k * 9, 164, 3.6, "@goldLit"))
    p.append(art.finger(82, 118, 1.0, -24))
    return "".join(p)


def page_shop():
    rng = random.Random(117)
    p = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="@stoneShade"/>']
    for r in range(8):
        y = r * 28
        off = 0 if r % 2 else 24
        for c in range(-1, 7):
            p.append(f'<rect x="{num(c * 48 + off)}" y="{y}" width="46" height="26" rx="2" fill="@stoneMid" '
                     f'stroke="@stoneDeep" stroke-width="0.8"/>')
    # The counter with three upgrades for sale, each with its price.
    p.append(art.wood_panel(16, 118, 258, 96, 6))
    p.append(f'<path d="M10,30 H280 L266,62 H24Z" fill="{RED["banner"]}" {ol(1.4)}/>')
    for i in range(7):
        x = 24 + i * 36
        p.append(f'<path d="M{x},62 h36 l-4,10 h-28z" fill="{"@bannerBlue" if i % 2 else "@flowerWhite"}" {ol(1)}/>')
    items = [(art.icon_axe, 2, "200"), (art.icon_wall, 1, "350"), (art.icon_sword, 4, "900")]
    for i, (icon, level, price) in enumerate(items):
        x = 64 + i * 82
        p.append(art.parchment_card(x - 34, 92, 68, 96))
        p.append(icon(x, 118, 1.5))
        p.append(art.pips(x - 21, 146, 5, level))
        p.append(art.coin(x - 16, 170, 6) + art.label(price, x - 7, 176, 16, "@outline", rim=0))
    p.append(art.coin(250, 200, 8) + art.coin(262, 206, 8) + art.coin(240, 208, 8))
    return "".join(p)


def page_achievements():
    p = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="@woodShade"/>']
    p.append(art.wood_panel(20, 14, 250, 200, 8))
    rows = [(True, 1.0), (True, 1.0), (False, 0.6), (False, 0.25)]
    for i, (done, frac) in enumerate(rows):
        y = 40 + i * 44
        p.append(art.parchment_card(36, y - 16, 218, 36))
        p.append(art.trophy(56, y + 12, 0.9))
        if done:
            p.append(art.check(230, y + 2, 8))
        else:
            p.append(art.bar(160, y + 2, 96, 9, frac, art.GAUGE))
        p.append(art.coin(84, y + 2, 6))
        p.append(f'<path d="M96,{y - 4} H{150 if done else 108}" stroke="@outlineSoft" stroke-width="3" stroke-linecap="round"/>')
    return "".join(p)


def page_next_level():
    rng = random.Random(119)
    p = [meadow(rng, 80, flowers=8), clouds(rng, [(230, 40, 50)])]
    p.append(art.castle(236, 120, 0.55, "red", seed=16))
    p.append(road([(20, 240), (80, 180), (160, 140), (220, 124)], 14))
    p.append(menu_button(96, 64, _icon_play, 152, 44, glow=True, caption="Next Battle", size=20))
    p.append(art.finger(124, 80, 1.15, -24))
    for i, x in enumerate((122, 150, 178)):
        p.append(art.figure("knight", x, 206 - i * 12, 1.0, "blue", pose="walk", step=i * 0.4))
    return "".join(p)


def page_farewell():
    rng = random.Random(120)
    p = [meadow(rng, 112, sky="dusk", flowers=8, tone=("@fieldGreen", "@grassMid", "@grassShade"))]
    p.append(sun(146, 104, 20))
    p.append(f'<path d="{smooth([(-10, 170), (80, 140), (150, 134), (230, 142), (300, 168)], closed=False)} L300,230 L-10,230Z" '
             f'fill="@grassMid" stroke="@grassShade" stroke-width="1.2"/>')
    p.append(art.castle(146, 164, 1.1, "blue", seed=8, phase=0.6))
    for cx, cy, col in ((60, 50, "@gold"), (236, 42, "@bannerBlueLit"), (200, 84, "@flowerWhite")):
        for k in range(10):
            a = 2 * math.pi * k / 10
            p.append(f'<path d="M{num(cx + math.cos(a) * 5)},{num(cy + math.sin(a) * 5)} L{num(cx + math.cos(a) * 16)},'
                     f'{num(cy + math.sin(a) * 16)}" stroke="{col}" stroke-width="2" stroke-linecap="round"/>')
        p.append(art.star(cx, cy, 4, col))
    p.append(trees(rng, [(30, 200, 40), (262, 206, 42)]))
    p.append(art.figure("knight", 96, 212, 1.0, "blue", pose="cheer"))
    p.append(art.figure("archer", 196, 214, 1.0, "blue", flip=True))
    p.append(art.figure("worker", 146, 220, 1.0))
    return "".join(p)


PAGES = [page_welcome, page_kingdoms, page_worker, page_lumber_count, page_press_structure,
         page_upgrade_window, page_upgrades, page_production, page_gauge, page_rebuild, page_hurry,
         page_lumber_pile, page_trebuchet, page_victory, page_player_screen, page_map, page_shop,
         page_achievements, page_next_level, page_farewell]
assert len(PAGES) == 20

print(svg((0, 0, W * SCALE, H * SCALE), "\n".join(frame_cell(i, page()) for i, page in enumerate(PAGES)), scale=2, defs=DEFS))
