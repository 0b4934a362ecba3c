"""The log pile, about 34 x 28 units: six cut logs in a stack that asks to be
tapped. Eight cells make one slow breath: a warm glow swells and fades on the
ground around it, a golden ring ripples out from its foot, the logs rise a
unit and settle, and a glint runs along the top log. Anchored at the middle
of the pile's foot on the ground.
"""

import math

from _battleArt import ol, sheet
from svgart import Shadows, blur_filter, num, radial

CELLS = 8
R = 4.6  # a log's radius
LENGTH = 17.0  # how far each log runs back
DEPTH = 0.45  # how far back a log's length goes up the screen for each unit


def log(cx: float, cy: float) -> str:
    """A log lying with its cut end towards the viewer's lower left at
    (cx, cy): its bark runs back to the upper right."""
    dx, dy = LENGTH * 0.62, -LENGTH * DEPTH
    back = (cx + dx, cy + dy)
    body = (f"M{num(cx - R * 0.2)},{num(cy - R)} L{num(back[0] - R * 0.2)},{num(back[1] - R)} "
            f"A{num(R * 0.8)},{num(R)} 0 0 1 {num(back[0] + R * 0.2)},{num(back[1] + R)} "
            f"L{num(cx + R * 0.2)},{num(cy + R)}Z")
    return (
        f'<path d="{body}" fill="@trunk" {ol(1)}/>'
        f'<path d="M{num(cx)},{num(cy - R * 0.55)} L{num(back[0])},{num(back[1] - R * 0.55)}" stroke="@woodLit" '
        f'stroke-width="{num(R * 0.45)}" stroke-linecap="round" opacity="0.85"/>'
        f'<path d="M{num(cx + 2)},{num(cy + R * 0.45)} L{num(back[0] - 1)},{num(back[1] + R * 0.45)} '
        f'M{num(cx + 5)},{num(cy + R * 0.05 - 1.5)} l4,-1.8" stroke="@trunkShade" stroke-width="0.8"/>'
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(R * 0.82)}" ry="{num(R)}" fill="@fieldGold" {ol(1)}/>'
        f'<ellipse cx="{num(cx + 0.3)}" cy="{num(cy + 0.3)}" rx="{num(R * 0.5)}" ry="{num(R * 0.62)}" fill="none" '
        f'stroke="@fieldGoldShade" stroke-width="0.7"/>'
        f'<ellipse cx="{num(cx + 0.4)}" cy="{num(cy + 0.4)}" rx="{num(R * 0.18)}" ry="{num(R * 0.24)}" '
        f'fill="@woodLit"/>'
        f'<path d="M{num(cx - R * 0.5)},{num(cy - R * 0.5)} a{num(R * 0.7)},{num(R * 0.85)} 0 0 1 {num(R * 0.6)},'
        f'{num(-R * 0.35)}" fill="none" stroke="@goldLit" stroke-width="0.8" opacity="0.9"/>'
    )


def glint(x: float, y: float, r: float, alpha: float) -> str:
    p = []
    for i in range(8):
        a = math.pi * i / 4
        k = r if i % 2 == 0 else r * 0.3
        p.append(f"{num(x + math.cos(a) * k)},{num(y + math.sin(a) * k)}")
    return (f'<polygon points="{" ".join(p)}" fill="@sunCore" stroke="@goldShade" stroke-width="0.5" '
            f'stroke-linejoin="round" opacity="{num(alpha)}"/>')


def log_places():
    """Where each log's cut end lies, back row first: three, two, then one."""
    places = []
    for row, count in ((0, 3), (1, 2), (2, 1)):
        for k in range(count):
            places.append((-11 + k * 2 * R * 0.9 + row * R * 0.9, -R - row * R * 1.62))
    return places


def cell(i: int) -> str:
    breath = 0.5 - 0.5 * math.cos(2 * math.pi * i / CELLS)  # 0 at cell 0, 1 at the middle
    shadows = Shadows("pileShadow", 1.6, 0.34)
    shadows.ellipse(3, 0.5, 17, 4.5)
    parts = [
        f'<ellipse cx="1" cy="-6" rx="{num(21 + 3 * breath)}" ry="{num(14 + 2 * breath)}" fill="url(#pileGlow)" '
        f'opacity="{num(0.55 + 0.45 * breath)}"/>',
        shadows.group(),
    ]
    # A ring that ripples out over the ground and fades as it goes.
    ripple = i / CELLS
    for k, colour in ((0.6, "@goldShade"), (0, "@goldLit")):
        parts.append(f'<ellipse cx="1" cy="{num(k * 0.5)}" rx="{num(13 + 10 * ripple)}" ry="{num(4.6 + 3.8 * ripple)}" '
                     f'fill="none" stroke="{colour}" stroke-width="{num(2.2 - 1.2 * ripple)}" '
                     f'opacity="{num(1 - ripple)}"/>')
    lift = -1.2 * breath
    parts.append(f'<g transform="translate(0 {num(lift)})">')
    # A warm halo hugging the logs, swelling with the breath.
    halo = "".join(f'<circle cx="{num(cx + LENGTH * 0.31)}" cy="{num(cy - LENGTH * DEPTH * 0.5)}" '
                   f'r="{num(R + 3)}"/>' for cx, cy in log_places())
    parts.append(f'<g fill="@sunWarm" filter="url(#pileHalo)" opacity="{num(0.35 + 0.6 * breath)}">{halo}</g>')
    for cx, cy in log_places():
        parts.append(log(cx, cy))
    # A glint that runs along the top log and back as the glow swells.
    t = i / CELLS
    gx = -1 + 12 * (0.5 - 0.5 * math.cos(2 * math.pi * t))
    parts.append(glint(gx, -R - 2 * R * 1.62 - R * 0.9 - 4.5 * DEPTH * (gx + 1) / 3, 2.4 + 1.4 * breath,
                       0.55 + 0.45 * breath))
    parts.append("</g>")
    return f'<g data-cell="{i}" data-anchor="0 0">' + "".join(parts) + "</g>"


defs = (Shadows("pileShadow", 1.6).defs() + blur_filter("pileHalo", 2.6)
        + radial("pileGlow", [(0, "@sunCore", 1), (0.45, "@sunWarm", 0.75), (1, "@sunWarm", 0)]))
print(sheet((-26, -34, 52, 46), "\n".join(cell(i) for i in range(CELLS)), scale=2, defs=defs))
