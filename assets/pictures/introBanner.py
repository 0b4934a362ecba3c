"""The blue kingdom's banner on its pole, waving: one cell per frame of a loop.
A swallow-tailed pennant (the red king flies a plain triangle) with a golden
tower near the pole. The anchor is the foot of the pole.
"""

import math

from svgart import num, outline_attrs, pts, svg

FRAMES = 12
POLE = 30.0  # pole height
LENGTH = 34.0  # the cloth, from the pole to the tips of its tails
DEPTH = 13.0  # the cloth's height at the pole
SLICES = 14


def wave(u: float, phase: float) -> float:
    # The cloth hangs still at the pole and swings more towards its tails.
    return 2.6 * u * math.sin(2 * math.pi * (u * 0.9 - phase))


def cell(frame: int) -> str:
    phase = frame / FRAMES
    top_y = -POLE + 1
    edge_top, edge_bottom = [], []
    for i in range(SLICES + 1):
        u = i / SLICES
        x = 1.5 + u * LENGTH * (1 - 0.06 * math.sin(2 * math.pi * phase) * u)
        dy = wave(u, phase)
        depth = DEPTH * (1 - 0.18 * u)
        edge_top.append((x, top_y + dy + u * 1.5))
        edge_bottom.append((x, top_y + dy + depth))
    # The swallow tail: a notch cut into the free end.
    tip_top, tip_bottom = edge_top[-1], edge_bottom[-1]
    notch = (tip_top[0] - 8, (tip_top[1] + tip_bottom[1]) / 2)
    outline = edge_top + [notch] + list(reversed(edge_bottom))
    parts = [f'<polygon points="{pts(outline)}" fill="@bannerBlue"/>']
    # Folds: slices that turn away from the light are shaded, those facing it lit.
    for i in range(SLICES):
        u = (i + 0.5) / SLICES
        slope = wave(u + 0.02, phase) - wave(u - 0.02, phase)
        if abs(slope) < 0.05:
            continue
        colour = "@bannerBlueShade" if slope > 0 else "@bannerBlueLit"
        quad = [edge_top[i], edge_top[i + 1], edge_bottom[i + 1], edge_bottom[i]]
        if i == SLICES - 1:
            quad = [edge_top[i], edge_top[i + 1], notch, edge_bottom[i + 1], edge_bottom[i]]
        parts.append(f'<polygon points="{pts(quad)}" fill="{colour}" opacity="0.85"/>')
    parts.append(f'<polygon points="{pts(outline)}" fill="none" {outline_attrs(1.3)}/>')
    # The golden tower, riding on the cloth near the pole.
    ex = edge_top[3][0]
    ey = (edge_top[3][1] + edge_bottom[3][1]) / 2
    tower = [(ex - 3, ey + 4), (ex - 3, ey - 2), (ex - 3, ey - 4), (ex - 1.8, ey - 4), (ex - 1.8, ey - 2.8),
             (ex - 0.6, ey - 2.8), (ex - 0.6, ey - 4), (ex + 0.6, ey - 4), (ex + 0.6, ey - 2.8),
             (ex + 1.8, ey - 2.8), (ex + 1.8, ey - 4), (ex + 3, ey - 4), (ex + 3, ey + 4)]
    parts.append(f'<polygon points="{pts(tower)}" fill="@gold" {outline_attrs(0.7)}/>')
    # The pole and its finial.
    parts.append(f'<path d="M0,0 V{num(-POLE)}" stroke="@outline" stroke-width="3.2" stroke-linecap="round"/>')
    parts.append(f'<path d="M0,0 V{num(-POLE)}" stroke="@woodLit" stroke-width="1.5" stroke-linecap="round"/>')
    parts.append(f'<circle cx="0" cy="{num(-POLE - 1.5)}" r="2.2" fill="@gold" {outline_attrs(0.9)}/>')
    return f'<g data-cell="{frame}" data-anchor="0 0">' + "".join(parts) + "</g>"


print(svg((-6, -POLE - 12, LENGTH + 16, POLE + 16), "\n".join(cell(f) for f in range(FRAMES)), scale=3))
