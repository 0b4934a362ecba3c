"""The game's wordmark: "Varnholt" in the title font, its letters set on a gentle
arch, gilded, rimmed in the blue kingdom's colour and a warm dark outline, with
a soft shadow cast down to the right. The anchor is the middle of the arch's
baseline.
"""

import math
import os

from glyphs import Font
from svgart import blur_filter, hard_gradient, num, sparkle_path, svg

WORD = "Varnholt"
font = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], "title.ttf"))

CAP = 90.0  # height of the first letter, in stage units
SMALL = 0.82  # the other letters, relative to it
TRACK = 3.0  # extra room between letters
ARCH = 0.00042  # how far the ends drop: y = ARCH * x^2

unit = CAP / font.units_per_em
sizes = [unit * (1.0 if i == 0 else SMALL) for i in range(len(WORD))]
# Kerning by eye: the V tucks under the a, the l and t sit close.
kerns = {"Va": -14, "lt": -2, "ol": -1}
advances = []
for i, ch in enumerate(WORD):
    adv = font.advance(ch) * sizes[i] + TRACK
    if i + 1 < len(WORD):
        adv += kerns.get(ch + WORD[i + 1], 0)
    advances.append(adv)
total = sum(advances) - TRACK
x = -total / 2

letters = []
for i, ch in enumerate(WORD):
    s = sizes[i]
    mid = x + font.advance(ch) * s / 2
    y = ARCH * mid * mid
    angle = math.atan(2 * ARCH * mid)
    cos, sin = math.cos(angle), math.sin(angle)
    left = x

    def place(fx, fy, s=s, left=left, mid=mid, y=y, cos=cos, sin=sin):
        # Font units to the letter's spot on the arch, turned with the arch.
        lx = left + fx * s - mid
        ly = -fy * s
        return (mid + lx * cos - ly * sin, y + lx * sin + ly * cos)

    letters.append(font.outline(ch, place))
    x += advances[i]

word = " ".join(letters)
top = -CAP * 1.05
bottom = 30

defs = [
    hard_gradient(
        "gild",
        [(0, "@goldLit"), (0.3, "@gold"), (0.62, "@goldShade")],
        x1=0, y1=0, x2=0, y2=1,
    ),
    blur_filter("titleShadow", 4),
    f'<clipPath id="letters"><path d="{word}"/></clipPath>',
]

layers = [
    # The shadow falls down and to the right, away from the light.
    f'<path d="{word}" transform="translate(5 8)" fill="@shadow" stroke="@shadow" '
    f'stroke-width="16" stroke-linejoin="round" opacity="0.45" filter="url(#titleShadow)"/>',
    f'<path d="{word}" fill="@outline" stroke="@outline" stroke-width="17" stroke-linejoin="round"/>',
    f'<path d="{word}" fill="@titleRim" stroke="@titleRim" stroke-width="11" stroke-linejoin="round"/>',
    # A lit edge on the blue rim's upper left.
    f'<path d="{word}" transform="translate(-1.4 -1.8)" fill="none" stroke="@bannerBlueLit" '
    f'stroke-width="8" stroke-linejoin="round" opacity="0.9"/>',
    f'<path d="{word}" fill="@titleRim" stroke="@titleRim" stroke-width="6.5" stroke-linejoin="round"/>',
    f'<path d="{word}" fill="none" stroke="@outline" stroke-width="3.2" stroke-linejoin="round"/>',
    f'<path d="{word}" fill="url(#gild)"/>',
    # Bevel: a bright line inside the upper-left edges, a deep one inside the lower right.
    f'<g clip-path="url(#letters)">'
    f'<path d="{word}" transform="translate(2.2 2.6)" fill="none" stroke="@goldLit" stroke-width="3" opacity="0.9"/>'
    f'<path d="{word}" transform="translate(-2.2 -2.6)" fill="none" stroke="@goldDeep" stroke-width="3.4" opacity="0.75"/>'
    f"</g>",
    f'<path d="{word}" fill="none" stroke="@outline" stroke-width="1.2" stroke-linejoin="round"/>',
]


def sparkle(cx, cy, r):
    d = sparkle_path(cx, cy, r)
    return (
        f'<path d="{d}" fill="@goldLit" stroke="@outline" stroke-width="1.6" stroke-linejoin="round"/>'
        f'<circle cx="{num(cx - r * 0.1)}" cy="{num(cy - r * 0.1)}" r="{num(r * 0.16)}" fill="@sunCore"/>'
    )


layers.append(sparkle(-total / 2 + 22, -CAP * 0.9, 11))
layers.append(sparkle(total / 2 - 30, -CAP * 0.66, 8))

half = total / 2 + 24
print(
    svg(
        (-half, top - 12, 2 * half, bottom - top + 24),
        "\n".join(layers),
        scale=3,
        anchor=(0, 0),
        defs="".join(defs),
    )
)
