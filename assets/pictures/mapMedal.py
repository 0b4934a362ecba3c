"""The small medals on the level map's sites: four cells for each difficulty in
the order normal, hard, mayhem; within each, the empty socket, bronze, silver and
gold. Each cell is anchored on its middle.

The three difficulties differ in shape as well as colour: the normal medal is
round, the hard one has eight points, the mayhem one is a spiked star. Each
shows the same shape as an empty socket, a dark hollow sunk in the wood with
only a faint rim, until a medal is won there, so a player sees at once which
medal is still to win and never takes an empty socket for silver, even on a
phone. A won medal bears one,
two or three stars for bronze, silver and gold, as the victory's medals do.
"""

import math

from svgart import num, outline_attrs, pts, svg

R = 10.0  # the medal's outer radius: 20 units across, to read on a phone
K = R / 8.4  # the stars grow with it


def outline_points(difficulty: int, r: float):
    if difficulty == 0:
        return None  # a circle
    points = 8 if difficulty == 1 else 10
    inner = 0.82 if difficulty == 1 else 0.64
    out = []
    for i in range(points * 2):
        a = -math.pi / 2 + math.pi * i / points
        k = 1 if i % 2 == 0 else inner
        out.append((math.cos(a) * r * k, math.sin(a) * r * k))
    return out


def shape(difficulty: int, r: float, attrs: str) -> str:
    p = outline_points(difficulty, r)
    if p is None:
        return f'<circle cx="0" cy="0" r="{num(r)}" {attrs}/>'
    return f'<polygon points="{pts(p)}" {attrs}/>'


METALS = {
    1: ("@fieldBrown", "@goldShade", "@goldDeep", "@outline"),  # bronze
    2: ("@cloudLit", "@stoneLit", "@peakSnowShade", "@outlineFar"),  # silver
    3: ("@goldLit", "@gold", "@goldShade", "@goldDeep"),  # gold
}


def socket(difficulty: int) -> str:
    return (
        shape(difficulty, R, f'fill="@trough" opacity="0.45" {outline_attrs(1.4, "@outline")}')
        + shape(difficulty, R - 2.4, 'fill="@night" opacity="0.35" stroke="@outline" stroke-width="0.8"')
        + shape(difficulty, R - 0.4, 'fill="none" stroke="@woodLit" stroke-width="0.8" opacity="0.4"')
    )


def medal(difficulty: int, metal: int) -> str:
    lit, mid, shade, edge = METALS[metal]
    # As many stars as the medal's rank, as on the victory's medals: the
    # metals differ in more than their hue.
    layout = {1: [(0, 0, 3.4)], 2: [(-2.6, 0.3, 2.5), (2.6, 0.3, 2.5)],
              3: [(0, -2.2, 2.3), (-2.7, 2.0, 2.1), (2.7, 2.0, 2.1)]}[metal]
    layout = [(x * K, y * K, s * K) for x, y, s in layout]
    stars = ""
    for cx, cy, size in layout:
        star = []
        for i in range(10):
            a = -math.pi / 2 + math.pi * i / 5
            k = size if i % 2 == 0 else size * 0.45
            star.append((cx + math.cos(a) * k, cy + math.sin(a) * k))
        stars += (f'<polygon points="{pts(star)}" fill="{lit}" stroke="{edge}" stroke-width="0.6" '
                  'stroke-linejoin="round"/>')
    return (
        shape(difficulty, R, f'fill="{shade}" {outline_attrs(1.2)}')
        + shape(difficulty, R - 1.5, f'fill="{mid}"')
        + f'<path d="M{num(-R * 0.7)},{num(-R * 0.1)} A{num(R * 0.72)},{num(R * 0.72)} 0 0 1 '
        f'{num(R * 0.1)},{num(-R * 0.72)}" fill="none" stroke="{lit}" stroke-width="1.6" '
        'stroke-linecap="round"/>'
        + stars
    )


cells = []
for d in range(3):
    cells.append(f'<g data-cell="socket{d}">{socket(d)}</g>')
    for m in (1, 2, 3):
        cells.append(f'<g data-cell="medal{d}_{m}">{medal(d, m)}</g>')
print(svg((-12, -12, 24, 24), "\n".join(cells), scale=4, anchor=(0, 0)))
