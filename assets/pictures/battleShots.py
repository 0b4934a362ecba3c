"""What flies and lands on the battlefield. Cells:
  0-7    the trebuchet's stone tumbling, an eighth of a turn a cell; about 11
         units across, anchored at its middle (the light stays on its upper
         left as its cracks and lichen turn)
  8-13   its hit: a burst of dust and stones that rises and settles, anchored
         where the stone lands on the ground
  14-17  an arrow heading north, east, south and west, about 28 units long
         with a pale streak behind it, anchored at its middle
"""

import math
import random

from _battleArt import line, ol, sheet
from svgart import num, pts, smooth

BALL_CELLS, HIT_CELLS = 8, 6
R = 5.2


def stone_outline(rng: random.Random):
    return [(math.cos(2 * math.pi * i / 9) * R * rng.uniform(0.86, 1.06),
             math.sin(2 * math.pi * i / 9) * R * rng.uniform(0.86, 1.06)) for i in range(9)]


SHAPE = stone_outline(random.Random(19))


def tumble(i: int) -> str:
    a = 2 * math.pi * i / BALL_CELLS

    def turned(p):
        return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))

    outline = smooth([turned(p) for p in SHAPE], tension=0.8)
    marks = []
    for (x0, y0), (x1, y1) in (((-2.5, -1), (0.5, 0.8)), ((0.5, 0.8), (2.8, -0.6)), ((0.5, 0.8), (0.8, 3.4))):
        p0, p1 = turned((x0, y0)), turned((x1, y1))
        marks.append(f"M{num(p0[0])},{num(p0[1])} L{num(p1[0])},{num(p1[1])}")
    lichen = turned((-1.8, 2.6))
    return (
        f'<clipPath id="stone{i}"><path d="{outline}"/></clipPath>'
        f'<path d="{outline}" fill="@stoneShade" {ol(1.1)}/>'
        f'<g clip-path="url(#stone{i})">'
        f'<circle cx="-1.6" cy="-1.8" r="{num(R * 0.78)}" fill="@stoneMid"/>'
        f'<circle cx="-2.2" cy="-2.4" r="{num(R * 0.38)}" fill="@stoneLit"/>'
        f'<circle cx="{num(lichen[0])}" cy="{num(lichen[1])}" r="1.2" fill="@grassShade" opacity="0.8"/>'
        f'<path d="{" ".join(marks)}" stroke="@stoneDeep" stroke-width="0.7" fill="none" stroke-linecap="round"/>'
        f'<circle cx="2" cy="2.4" r="{num(R * 0.9)}" fill="none" stroke="@stoneDeep" stroke-width="1.6" '
        f'opacity="0.45"/>'
        "</g>"
        f'<path d="{outline}" fill="none" {ol(1.1)}/>'
    )


def puff(cx: float, cy: float, r: float, alpha: float = 1) -> str:
    return (f'<g opacity="{num(alpha)}">'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="@dustShade" stroke="@outlineSoft" '
            f'stroke-width="1"/>'
            f'<circle cx="{num(cx - r * 0.2)}" cy="{num(cy - r * 0.25)}" r="{num(r * 0.78)}" fill="@dustMid"/>'
            f'<circle cx="{num(cx - r * 0.38)}" cy="{num(cy - r * 0.42)}" r="{num(r * 0.42)}" fill="@dustLit"/>'
            "</g>")


def hit(i: int) -> str:
    """Frame i of the burst: a flash, then puffs that billow out and up while
    stones fly off and fall, then everything thins away."""
    t = (i + 1) / HIT_CELLS
    rng = random.Random(3)
    parts = []
    if i < 4:
        # The scar the stone leaves in the ground.
        parts.append(f'<ellipse cx="0" cy="0" rx="{num(5 + 5 * t)}" ry="{num(2.2 + 2 * t)}" fill="@shadow" '
                     f'opacity="{num(0.4 * (1 - t * 0.8))}"/>')
    fade = 1 if t < 0.5 else max(0.0, 1 - (t - 0.5) / 0.55)
    puffs = []
    # A ring of puffs thrown out low along the ground, the back ones first ...
    ring = []
    for k in range(9):
        a = 2 * math.pi * k / 9 + rng.uniform(-0.2, 0.2)
        reach = (4 + 12 * t ** 0.6) * rng.uniform(0.85, 1.1)
        ring.append((math.cos(a) * reach * 1.15, math.sin(a) * reach * 0.42 - 1.5 - 2 * t,
                     (2.2 + 3.2 * t ** 0.5) * rng.uniform(0.8, 1.15)))
    ring.sort(key=lambda p: p[1])
    back = [p for p in ring if p[1] < -1.5 - 2 * t]
    front = [p for p in ring if p[1] >= -1.5 - 2 * t]
    puffs += [puff(*p) for p in back]
    # ... and a column of dust that rises in the middle.
    for k in range(3):
        h = (4 + 9 * t ** 0.7) * (k + 1) / 3
        puffs.append(puff(rng.uniform(-1.5, 1.5), -2 - h, (3.8 + 2.6 * t) * (1 - 0.18 * k), 1))
    puffs += [puff(*p) for p in front]
    parts.append(f'<g opacity="{num(fade)}">' + "".join(puffs) + "</g>")
    for k in range(6):
        a = math.pi * (0.1 + 0.8 * k / 5) + rng.uniform(-0.2, 0.2)
        speed = rng.uniform(12, 18)
        x = -math.cos(a) * speed * t * 1.4
        y = -math.sin(a) * speed * t + 30 * t * t - 2
        if y > 2:
            continue
        s = rng.uniform(1.1, 1.8)
        parts.append(f'<rect x="{num(x - s)}" y="{num(y - s * 0.8)}" width="{num(2 * s)}" height="{num(1.6 * s)}" '
                     f'rx="0.5" fill="@stoneMid" {ol(0.6)} transform="rotate({num(k * 40 + i * 35)} {num(x)} {num(y)})"/>')
    if i < 2:
        r = 11 if i == 0 else 7
        star = [(math.cos(math.pi * k / 5 - math.pi / 2) * (r if k % 2 == 0 else r * 0.4),
                 math.sin(math.pi * k / 5 - math.pi / 2) * (r if k % 2 == 0 else r * 0.4) * 0.8 - 3)
                for k in range(10)]
        parts.append(f'<polygon points="{pts(star)}" fill="@sunCore" stroke="@goldShade" stroke-width="0.8" '
                     f'stroke-linejoin="round" opacity="{1 if i == 0 else 0.8}"/>')
    return "".join(parts)


ARROW_SCALE = 1.45  # the arrow is drawn 19 units long, and shown larger


def arrow(heading: str) -> str:
    """An arrow drawn pointing east, turned to its heading. Arrows flying
    north or south look a little shorter: they rise into the picture."""
    angle = {"north": -90, "east": 0, "south": 90, "west": 180}[heading]
    k = 0.85 if heading in ("north", "south") else 1.0
    shaft = (f'{line(-8.5, 0, 6, 0, "@outline", 2.8)}{line(-8.5, 0, 6, 0, "@woodLit", 1.2)}')
    head = (f'<polygon points="{pts([(9.5, 0), (4.2, -2.9), (5.4, 0), (4.2, 2.9)])}" fill="@steelLit" {ol(0.9)}/>'
            f'<polygon points="{pts([(9.5, 0), (5.4, 0), (4.2, 2.9)])}" fill="@steelShade"/>')
    fletch = "".join(
        f'<polygon points="{pts([(-9, 0), (-5.8, s * 0.5), (-3.8, s * 0.5), (-5, s * 3.2), (-8.8, s * 3.2)])}" '
        f'fill="{fill}" {ol(0.8)}/>'
        for s, fill in ((-1, "@flowerWhite"), (1, "@cloudShade")))
    # A pale streak behind it, so that a shot in flight catches the eye.
    trail = (f'{line(-24, 0, -9, 0, "@flowerWhite", 3.2, opacity=0.22)}'
             f'{line(-19, 0, -9, 0, "@flowerWhite", 1.6, opacity=0.45)}')
    return (f'<g transform="rotate({angle}) scale({num(k * ARROW_SCALE)} {num(ARROW_SCALE)})">'
            f'{trail + fletch + shaft + head}</g>')


cells = [tumble(i) for i in range(BALL_CELLS)] + [hit(i) for i in range(HIT_CELLS)]
cells += [arrow(h) for h in ("north", "east", "south", "west")]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(sheet((-40, -40, 80, 80), body, scale=2))
