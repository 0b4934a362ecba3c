"""The strength bar, blue against red: 100 cells, cell f - 1 for frame f, blue
over f per cent of the trough from the left and red over the rest, a gilt knob
where they meet. The blue part is striped and ends in a swallow-tailed pennant,
the red part is plain and ends in a triangle, so the sides differ in shape too.
Every cell is centred on the anchor (0, 0).
"""

from svgart import num, outline_attrs, pts, svg

FRAMES = 100
HALF = 66.0  # half the trough's length
HIGH = 8.0  # half its height
R = HIGH

RED = ("#ee7a63", "#c73a2e", "#8f2722")


def crests() -> str:
    blue = [(-70, -11), (-88, -11), (-82, -1.5), (-88, 8), (-70, 8)]
    red = [(70, -11), (86, -1.5), (70, 8)]
    return (
        f'<polygon points="{pts(blue)}" fill="@bannerBlue" {outline_attrs(1.3)}/>'
        f'<polygon points="{pts([(-71, -9.6), (-85.4, -9.6), (-82, -5), (-71, -5)])}" fill="@bannerBlueLit"/>'
        f'<path d="M-79.5,3 V-5 H-78 V-3.2 H-76.6 V-5 H-75.1 V-3.2 H-73.7 V-5 H-72.2 V3Z" fill="@gold" '
        f'stroke="@outline" stroke-width="0.5"/>'
        f'<polygon points="{pts(red)}" fill="{RED[1]}" {outline_attrs(1.3)}/>'
        f'<path d="M72,-4.2 L80,-1.5" stroke="@flowerWhite" stroke-width="2" stroke-linecap="round"/>'
    )


def cell(frame: int) -> str:
    split = -HALF + 2 * HALF * frame / FRAMES
    inner_top, inner_bottom = -HIGH + 2, HIGH - 2
    parts = [
        # Iron rim and dark trough.
        f'<rect x="{num(-HALF - 3)}" y="{num(-HIGH - 3)}" width="{num(2 * HALF + 6)}" height="{num(2 * HIGH + 6)}" '
        f'rx="{num(R + 3)}" fill="#737c90" {outline_attrs(1.4)}/>',
        f'<rect x="{num(-HALF - 1.5)}" y="{num(-HIGH - 2)}" width="{num(2 * HALF + 3)}" height="2" rx="1" '
        f'fill="#e6eaf0" opacity="0.7"/>',
        f'<clipPath id="trough{frame}"><rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(2 * HALF)}" '
        f'height="{num(2 * HIGH)}" rx="{num(R)}"/></clipPath>',
        f'<g clip-path="url(#trough{frame})">',
        # Red: plain, lit along its top.
        f'<rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(2 * HALF)}" height="{num(2 * HIGH)}" fill="{RED[1]}"/>',
        f'<rect x="{num(-HALF)}" y="{num(HIGH - 4)}" width="{num(2 * HALF)}" height="4" fill="{RED[2]}"/>',
        f'<rect x="{num(-HALF)}" y="{num(-HIGH + 1.5)}" width="{num(2 * HALF)}" height="3" fill="{RED[0]}" opacity="0.8"/>',
        # Blue: striped, lit along its top.
        f'<rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(split + HALF)}" height="{num(2 * HIGH)}" fill="@bannerBlue"/>',
    ]
    stripes = []
    x = -HALF - 2 * HIGH
    while x < split:
        stripes.append(f"M{num(x)},{num(HIGH)} L{num(x + 2 * HIGH)},{num(-HIGH)}")
        x += 7
    parts.append(
        f'<clipPath id="blue{frame}"><rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(split + HALF)}" '
        f'height="{num(2 * HIGH)}"/></clipPath>'
        f'<g clip-path="url(#blue{frame})">'
        f'<path d="{" ".join(stripes)}" stroke="@bannerBlueLit" stroke-width="2.4" opacity="0.75"/>'
        f'<rect x="{num(-HALF)}" y="{num(HIGH - 4)}" width="{num(2 * HALF)}" height="4" fill="@bannerBlueShade"/>'
        f'</g>'
    )
    parts.append(
        f'<rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(2 * HALF)}" height="2.2" fill="#ffffff" opacity="0.25"/>'
        f'<path d="M{num(split)},{num(-HIGH)} V{num(HIGH)}" stroke="@outline" stroke-width="1.4"/>'
        "</g>"
    )
    parts.append(
        f'<rect x="{num(-HALF)}" y="{num(-HIGH)}" width="{num(2 * HALF)}" height="{num(2 * HIGH)}" rx="{num(R)}" '
        f'fill="none" {outline_attrs(1.2)}/>'
    )
    # The gilt knob where the two strengths meet.
    parts.append(
        f'<polygon points="{pts([(split, -HIGH - 4.5), (split + 4.5, 0), (split, HIGH + 4.5), (split - 4.5, 0)])}" '
        f'fill="@gold" {outline_attrs(1.2)}/>'
        f'<polygon points="{pts([(split, -HIGH - 2.6), (split - 2.6, 0), (split, 0)])}" fill="@goldLit"/>'
    )
    parts.append(crests())
    return f'<g data-cell="{frame - 1}" data-anchor="0 0">' + "".join(parts) + "</g>"


print(svg((-92, -16, 184, 32), "\n".join(cell(f) for f in range(1, FRAMES + 1)), scale=2))
