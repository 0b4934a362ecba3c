"""A bird seen from above and behind, one cell per frame of its wing beat: the
wings sweep down and up while the body stays put. The anchor is the body."""

import math

from svgart import num, svg

FRAMES = 8
SPAN = 9.0


def cell(frame: int) -> str:
    beat = math.cos(2 * math.pi * frame / FRAMES)  # 1: wings high, -1: wings low
    tip_y = -4.5 * beat
    elbow_y = -2.2 * beat - 0.8
    wing = (
        f"M{num(-SPAN)},{num(tip_y)} Q{num(-SPAN * 0.55)},{num(elbow_y - 1.2)} {num(-1.2)},0.2 "
        f"Q0,-1.2 {num(1.2)},0.2 Q{num(SPAN * 0.55)},{num(elbow_y - 1.2)} {num(SPAN)},{num(tip_y)} "
        f"Q{num(SPAN * 0.5)},{num(elbow_y + 1.3)} {num(1.0)},1.6 Q0,2.6 {num(-1.0)},1.6 "
        f"Q{num(-SPAN * 0.5)},{num(elbow_y + 1.3)} {num(-SPAN)},{num(tip_y)}Z"
    )
    return (
        f'<g data-cell="{frame}" data-anchor="0 0">'
        f'<path d="{wing}" fill="@birdDark" stroke="@birdDark" stroke-width="0.6" stroke-linejoin="round"/>'
        "</g>"
    )


print(svg((-SPAN - 2, -8, 2 * SPAN + 4, 14), "\n".join(cell(f) for f in range(FRAMES)), scale=3))
