"""The battle upgrades' eight icons, one cell each in the order of the game's
upgrade kinds, drawn to sit in an item's medallion (about 40 units across) and
anchored on their middle:

0  gathering: a barrow heaped with logs
1  unit production: an hourglass running, a blue helmet before it
2  tower health: a stretch of battlement with a blue shield on it
3  unit health: a helmet with a red heart on its brow
4  knight speed: a sword in mid-swing with lines of speed
5  archer speed: a bow loosing two arrows at once
6  knight damage: a sword striking, a burst behind the blade
7  archer damage: an arrow striking a shield, a burst where it lands

Light from the upper left, a warm dark outline, bright faces.
"""

import math

from svgart import num, outline_attrs, pts, svg

OUT = 1.5  # outline width at this size


def ol(width=OUT):
    return outline_attrs(width)


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="@shadow" opacity="0.3"/>'


def stroke(points, colour, width, cap="round"):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{colour}" stroke-width="{num(width)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def rod(points, fill, lit, width):
    """A handle or shaft: outline, body and a lit line along its upper left."""
    return (stroke(points, "@outline", width + 2 * OUT) + stroke(points, fill, width)
            + stroke([(x - width * 0.2, y - width * 0.25) for x, y in points], lit, width * 0.35))


def burst(cx, cy, outer, inner, count, fill="@windowGlow", rim="@sunWarm", turn=0.0):
    spikes = []
    for i in range(count * 2):
        a = turn - math.pi / 2 + i * math.pi / count
        r = outer if i % 2 == 0 else inner
        spikes.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    core = [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55) for x, y in spikes]
    return (f'<polygon points="{pts(spikes)}" fill="{rim}" {ol(1.1)}/>'
            f'<polygon points="{pts(core)}" fill="{fill}"/>')


def log_end(cx, cy, r):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@trunk" {ol()}/>'
            f'<circle cx="{num(cx - r * 0.08)}" cy="{num(cy - r * 0.08)}" r="{num(r * 0.74)}" fill="@roadMid"/>'
            f'<circle cx="{num(cx - r * 0.12)}" cy="{num(cy - r * 0.12)}" r="{num(r * 0.45)}" fill="none" '
            f'stroke="@woodLit" stroke-width="0.9"/>')


def blade(x0, y0, x1, y1, width):
    """A sword's blade from the hilt (x0, y0) to its point (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
    tip = (x1 + math.cos(a) * width, y1 + math.sin(a) * width)
    body = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), tip, (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
    lit = [(x0 - nx, y0 - ny), (x1 - nx, y1 - ny), tip, (x1, y1), (x0, y0)]
    return (f'<polygon points="{pts(body)}" fill="@steelMid" {ol()}/>'
            f'<polygon points="{pts(lit)}" fill="@steelLit"/>'
            f'<polygon points="{pts(body)}" fill="none" {ol()}/>')


def sword(x0, y0, x1, y1, width=5.0):
    """A sword lying from its pommel (x0, y0) to its point (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    hilt = (x0 + ux * 7, y0 + uy * 7)
    guard = 6.5
    out = [rod([(x0, y0), hilt], "@woodMid", "@woodLit", 3.2)]
    out.append(blade(hilt[0], hilt[1], x1, y1, width))
    gx, gy = -uy * guard, ux * guard
    out.append(rod([(hilt[0] + gx, hilt[1] + gy), (hilt[0] - gx, hilt[1] - gy)], "@gold", "@goldLit", 3))
    out.append(f'<circle cx="{num(x0)}" cy="{num(y0)}" r="2.6" fill="@gold" {ol(1.2)}/>')
    return "".join(out)


def helmet(cx, cy, s=1.0, plume=True):
    """A knight's round helmet with a visor slit, seen from the front."""
    def p(x, y):
        return (cx + x * s, cy + y * s)

    dome = (f"M{num(p(-10, 8)[0])},{num(p(-10, 8)[1])} "
            f"C{num(p(-11, -4)[0])},{num(p(-11, -4)[1])} {num(p(-6, -11)[0])},{num(p(-6, -11)[1])} "
            f"{num(p(0, -11)[0])},{num(p(0, -11)[1])} "
            f"C{num(p(6, -11)[0])},{num(p(6, -11)[1])} {num(p(11, -4)[0])},{num(p(11, -4)[1])} "
            f"{num(p(10, 8)[0])},{num(p(10, 8)[1])} Z")
    out = []
    if plume:
        crest = [p(-1, -10), p(-5, -17), p(3, -19), p(9, -15), p(3, -12)]
        out.append(f'<polygon points="{pts(crest)}" fill="@bannerBlue" {ol(1.2)}/>'
                   f'<polygon points="{pts([p(-1, -10), p(-4, -16), p(2, -17.5), p(1, -12)])}" fill="@bannerBlueLit"/>')
    out.append(f'<path d="{dome}" fill="@steelMid" {ol()}/>')
    out.append(f'<path d="M{num(p(-8, 4)[0])},{num(p(-8, 4)[1])} C{num(p(-9, -4)[0])},{num(p(-9, -4)[1])} '
               f'{num(p(-5, -9)[0])},{num(p(-5, -9)[1])} {num(p(-1, -9.5)[0])},{num(p(-1, -9.5)[1])} '
               f'L{num(p(-2, 4)[0])},{num(p(-2, 4)[1])}Z" fill="@steelLit"/>')
    out.append(f'<path d="M{num(p(6, -6)[0])},{num(p(6, -6)[1])} C{num(p(9, -2)[0])},{num(p(9, -2)[1])} '
               f'{num(p(9, 3)[0])},{num(p(9, 3)[1])} {num(p(8.6, 8)[0])},{num(p(8.6, 8)[1])} '
               f'L{num(p(5, 8)[0])},{num(p(5, 8)[1])}Z" fill="@steelShade"/>')
    out.append(f'<path d="{dome}" fill="none" {ol()}/>')
    # The visor slit and the ridge down the middle.
    out.append(f'<rect x="{num(p(-7.5, -1.5)[0])}" y="{num(p(-7.5, -1.5)[1])}" width="{num(15 * s)}" '
               f'height="{num(3 * s)}" rx="{num(1.4 * s)}" fill="@windowDark" {ol(1)}/>')
    out.append(stroke([p(0, -10.5), p(0, -2)], "@steelShade", 1.2 * s))
    return "".join(out)


def heart(cx, cy, r):
    d = (f"M{num(cx)},{num(cy + r)} C{num(cx - r * 1.6)},{num(cy - r * 0.1)} {num(cx - r * 0.9)},{num(cy - r * 1.25)} "
         f"{num(cx)},{num(cy - r * 0.5)} C{num(cx + r * 0.9)},{num(cy - r * 1.25)} {num(cx + r * 1.6)},{num(cy - r * 0.1)} "
         f"{num(cx)},{num(cy + r)}Z")
    return (f'<path d="{d}" fill="@roofRedMid" {ol()}/>'
            f'<path d="M{num(cx - r * 0.55)},{num(cy - r * 0.55)} Q{num(cx - r * 0.95)},{num(cy - r * 0.3)} '
            f'{num(cx - r * 0.75)},{num(cy + r * 0.05)}" fill="none" stroke="@bannerRedLit" stroke-width="{num(r * 0.38)}" '
            f'stroke-linecap="round"/>')


def shield(cx, cy, s=1.0, fill="@bannerBlue", lit="@bannerBlueLit", shade="@bannerBlueShade"):
    def p(x, y):
        return (cx + x * s, cy + y * s)

    outline = (f"M{num(p(-8, -9)[0])},{num(p(-8, -9)[1])} L{num(p(8, -9)[0])},{num(p(8, -9)[1])} "
               f"L{num(p(8, 0)[0])},{num(p(8, 0)[1])} Q{num(p(7, 7)[0])},{num(p(7, 7)[1])} "
               f"{num(p(0, 11)[0])},{num(p(0, 11)[1])} Q{num(p(-7, 7)[0])},{num(p(-7, 7)[1])} "
               f"{num(p(-8, 0)[0])},{num(p(-8, 0)[1])}Z")
    return (f'<path d="{outline}" fill="{fill}" {ol()}/>'
            f'<path d="M{num(p(0, -9)[0])},{num(p(0, -9)[1])} L{num(p(8, -9)[0])},{num(p(8, -9)[1])} '
            f'L{num(p(8, 0)[0])},{num(p(8, 0)[1])} Q{num(p(7, 7)[0])},{num(p(7, 7)[1])} '
            f'{num(p(0, 11)[0])},{num(p(0, 11)[1])}Z" fill="{shade}"/>'
            f'<path d="M{num(p(-6, -7)[0])},{num(p(-6, -7)[1])} H{num(p(-1, -7)[0])}" stroke="{lit}" '
            f'stroke-width="{num(1.8 * s)}" stroke-linecap="round"/>'
            f'<path d="{outline}" fill="none" {ol()}/>'
            # A gold cross on its face, the blue kingdom's sign.
            f'<path d="M{num(p(0, -6)[0])},{num(p(0, -6)[1])} V{num(p(0, 7)[1])} M{num(p(-5, -1)[0])},{num(p(-5, -1)[1])} '
            f'H{num(p(5, -1)[0])}" stroke="@outline" stroke-width="{num(4 * s)}" stroke-linecap="round"/>'
            f'<path d="M{num(p(0, -6)[0])},{num(p(0, -6)[1])} V{num(p(0, 7)[1])} M{num(p(-5, -1)[0])},{num(p(-5, -1)[1])} '
            f'H{num(p(5, -1)[0])}" stroke="@gold" stroke-width="{num(2 * s)}" stroke-linecap="round"/>')


def speed_lines(arcs, colour="@cloudLit"):
    out = []
    for d, w in arcs:
        out.append(f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(w + 2.2)}" stroke-linecap="round" '
                   f'opacity="0.75"/>'
                   f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(w)}" stroke-linecap="round"/>')
    return "".join(out)


def arrow(x0, y0, x1, y1, head=5.0):
    """An arrow from its nock (x0, y0) to its point (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    base = (x1 - ux * head * 1.4, y1 - uy * head * 1.4)
    tip = [(x1, y1), (base[0] + nx * head * 0.7, base[1] + ny * head * 0.7),
           (base[0] - nx * head * 0.7, base[1] - ny * head * 0.7)]
    feather = []
    for k in (0, 3.2):
        fx, fy = x0 + ux * k, y0 + uy * k
        feather.append([(fx, fy), (fx - ux * 3.5 + nx * 3.6, fy - uy * 3.5 + ny * 3.6),
                        (fx + ux * 2 + nx * 0.8, fy + uy * 2 + ny * 0.8)])
        feather.append([(fx, fy), (fx - ux * 3.5 - nx * 3.6, fy - uy * 3.5 - ny * 3.6),
                        (fx + ux * 2 - nx * 0.8, fy + uy * 2 - ny * 0.8)])
    out = [rod([(x0, y0), base], "@woodLit", "@roadLit", 2.2)]
    for f in feather:
        out.append(f'<polygon points="{pts(f)}" fill="@flowerWhite" {ol(1)}/>')
    out.append(f'<polygon points="{pts(tip)}" fill="@steelMid" {ol(1.2)}/>'
               f'<polygon points="{pts([tip[0], tip[1], base])}" fill="@steelLit"/>')
    return "".join(out)


# --- The icons ---------------------------------------------------------------------

def gathering():
    out = [shadow(0, 15, 17, 3.4)]
    # Handles behind, the tray, the wheel in front.
    out.append(rod([(9, 2), (19, -2)], "@woodMid", "@woodLit", 2.6))
    out.append(rod([(6, 7), (17, 14)], "@woodShade", "@woodMid", 2.2))
    logs = [(-9, -4, 5.2), (1, -4.5, 5.2), (-4, -11.5, 5)]
    for cx, cy, r in logs:
        out.append(log_end(cx, cy, r))
    tray = [(-17, -2), (12, -2), (7, 8), (-13, 8)]
    out.append(f'<polygon points="{pts(tray)}" fill="@woodMid" {ol()}/>'
               f'<polygon points="{pts([(-17, -2), (12, -2), (11, 0.5), (-16, 0.5)])}" fill="@woodLit"/>'
               f'<path d="M-12.5,3.5 H8.5" stroke="@woodShade" stroke-width="1.1"/>'
               f'<polygon points="{pts(tray)}" fill="none" {ol()}/>')
    out.append(f'<circle cx="-8" cy="11" r="5" fill="@woodShade" {ol()}/>'
               f'<circle cx="-8" cy="11" r="2.6" fill="@woodLit" {ol(1)}/>'
               f'<path d="M-11.5,8 A4.2,4.2 0 0 1 -7,6.6" fill="none" stroke="@roadLit" stroke-width="1.1" '
               f'stroke-linecap="round"/>')
    out.append(rod([(2, 8), (2, 14)], "@woodShade", "@woodMid", 2))
    return "".join(out)


def unit_production():
    out = [shadow(0, 16, 15, 3.2)]
    # The hourglass: two gold plates, glass bulbs, sand running down.
    glass = "M-8,-13 H8 C8,-5 2,-3 2,0 C2,3 8,5 8,13 H-8 C-8,5 -2,3 -2,0 C-2,-3 -8,-5 -8,-13Z"
    out.append(f'<path d="{glass}" fill="@waterLit" {ol(1.2)}/>')
    out.append('<path d="M-5.5,-9 H5.5 C4.5,-5 1.2,-3.5 0.6,-1.4 H-0.6 C-1.2,-3.5 -4.5,-5 -5.5,-9Z" fill="@gold"/>')
    out.append('<path d="M-7,12.5 C-6,6 -1,6 0,4.5 C1,6 6,6 7,12.5Z" fill="@gold"/>'
               '<path d="M0,-1 V10" stroke="@goldShade" stroke-width="1.2"/>')
    out.append('<path d="M-5.5,-11 C-5,-7 -3,-5 -1.4,-3.5" fill="none" stroke="@cloudLit" stroke-width="1.3" '
               'stroke-linecap="round" opacity="0.9"/>')
    out.append(f'<path d="{glass}" fill="none" {ol(1.2)}/>')
    for y in (-14.5, 14.5):
        out.append(f'<rect x="-11" y="{num(y - 2.2)}" width="22" height="4.4" rx="1.6" fill="@woodMid" {ol(1.3)}/>'
                   f'<rect x="-9.5" y="{num(y - 1.4)}" width="12" height="1.4" rx="0.7" fill="@woodLit"/>')
    for x in (-9.5, 9.5):
        out.append(rod([(x, -12), (x, 12)], "@woodShade", "@woodMid", 1.6))
    out.append(helmet(9, 8, 0.62, plume=True))
    return "".join(out)


def tower_health():
    out = [shadow(0, 16, 18, 3.2)]
    # A stretch of battlement: three merlons over two courses of stone.
    out.append(f'<rect x="-16" y="-4" width="32" height="18" fill="@stoneMid" {ol()}/>')
    for x in (-16, -5, 6):
        out.append(f'<rect x="{x}" y="-13" width="10" height="10" fill="@stoneMid" {ol()}/>'
                   f'<rect x="{x + 1.2}" y="-11.8" width="3.6" height="7.6" fill="@stoneLit"/>')
    out.append('<rect x="-14.8" y="-2.8" width="8" height="15.6" fill="@stoneLit" opacity="0.8"/>'
               '<path d="M-15,2 H15 M-15,8 H15 M-8,-3.5 V2 M4,-3.5 V2 M-2,2 V8 M10,2 V8 M-9,8 V13.5 M3,8 V13.5" '
               'stroke="@stoneShade" stroke-width="1.1"/>')
    out.append(f'<rect x="-16" y="-4" width="32" height="18" fill="none" {ol()}/>')
    out.append(shield(5, 3, 0.95))
    return "".join(out)


def unit_health():
    out = [shadow(0, 16, 14, 3)]
    out.append(helmet(-1, 3, 1.15, plume=True))
    out.append(heart(9.5, 8.5, 6.2))
    return "".join(out)


def knight_speed():
    out = [shadow(2, 16, 13, 3)]
    out.append(speed_lines([("M-17,7 A18,18 0 0 1 -8,-13", 2.6), ("M-11,10 A12,12 0 0 1 -4,-5", 2.2)]))
    out.append(sword(13, 14, -6, -13))
    return "".join(out)


def archer_speed():
    out = [shadow(0, 16, 14, 3)]
    # The bow, drawn; two arrows leaving it, with lines of speed behind.
    out.append(f'<path d="M-6,-16 Q12,0 -6,16" fill="none" stroke="@outline" stroke-width="5" stroke-linecap="round"/>'
               f'<path d="M-6,-16 Q12,0 -6,16" fill="none" stroke="@woodMid" stroke-width="2.6" stroke-linecap="round"/>'
               f'<path d="M-5.4,-14.6 Q9.2,-2 4.2,-1" fill="none" stroke="@woodLit" stroke-width="1" stroke-linecap="round"/>')
    out.append('<path d="M-6,-16 L-11,0 L-6,16" fill="none" stroke="@flowerWhite" stroke-width="0.9"/>')
    out.append(speed_lines([("M-17,-7 H-12", 1.4), ("M-18,6 H-12", 1.4)]))
    out.append(arrow(-12, -3, 17, -9))
    out.append(arrow(-12, 4, 17, 9))
    return "".join(out)


def knight_damage():
    out = [burst(-5, -6, 14, 7, 8)]
    out.append(sword(14, 15, -7, -8, 5.6))
    out.append(f'<path d="M-16,-14 l3,3 M-3,-18 l0,4 M-17,1 l4,-1" stroke="@outline" stroke-width="2.6" '
               f'stroke-linecap="round"/>'
               f'<path d="M-16,-14 l3,3 M-3,-18 l0,4 M-17,1 l4,-1" stroke="@cloudLit" stroke-width="1.2" '
               f'stroke-linecap="round"/>')
    return "".join(out)


def archer_damage():
    out = [shadow(3, 16, 12, 3)]
    # A red target shield, struck; the burst where the arrow went in.
    out.append(shield(6, 2, 1.05, "@roofRedMid", "@roofRedLit", "@roofRedShade"))
    out.append(burst(2, -2, 11, 5.5, 7, turn=0.2))
    out.append(arrow(-17, 12, 2, -2, 5.5))
    return "".join(out)


ICONS = [gathering, unit_production, tower_health, unit_health, knight_speed, archer_speed,
         knight_damage, archer_damage]

cells = [f'<g data-cell="{i}" data-anchor="0 0">{draw()}</g>' for i, draw in enumerate(ICONS)]
print(svg((-22, -22, 44, 44), "\n".join(cells), scale=3))
