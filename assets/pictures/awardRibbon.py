"""The award pop-up's banner: a strip of parchment hemmed in the blue
kingdom's colour, cut in a swallow tail at its right end, that slides in from
the screen's left edge with a medal and an achievement's name on it. 290 units
long and 48 high with its shadow, anchored at its top-left corner; at rest it
lies wholly on the stage, cut in a swallow tail at both ends.
"""

from svgart import blur_filter, num, outline_attrs, pts, svg

W, H = 290, 48
BODY_H = 44
REACH = -2  # where its left end stands from the pop-up's origin (inside it)
TAIL = 16  # depth of the swallow-tail notch


def strip(dx=0.0, dy=0.0):
    return [(-REACH + dx, 1 + dy), (W - 8 + dx, 1 + dy), (W - 8 - TAIL + dx, 1 + BODY_H / 2 + dy),
            (W - 8 + dx, 1 + BODY_H + dy), (-REACH + dx, 1 + BODY_H + dy),
            (-REACH + TAIL * 0.6 + dx, 1 + BODY_H / 2 + dy)]


body = pts(strip())
hem_top = pts([(-REACH, 1), (W - 8, 1), (W - 10.6, 5), (-REACH, 5)])
hem_bottom = pts([(-REACH, BODY_H - 3), (W - 10.6, BODY_H - 3), (W - 8, 1 + BODY_H), (-REACH, 1 + BODY_H)])
parts = [
    f'<polygon points="{pts(strip(3, 4))}" fill="@shadow" opacity="0.42" filter="url(#soft)"/>',
    f'<polygon points="{body}" fill="@roadMid"/>',
    '<clipPath id="strip"><polygon points="' + body + '"/></clipPath>',
    '<g clip-path="url(#strip)">',
    f'<polygon points="{pts(strip(-2, -2.5))}" fill="@roadLit"/>',
    f'<rect x="{-REACH}" y="6" width="{W + REACH}" height="10" fill="@stoneLit" opacity="0.5"/>',
    f'<polygon points="{hem_top}" fill="@bannerBlue"/>',
    f'<polygon points="{hem_bottom}" fill="@bannerBlueShade"/>',
    f'<path d="M{-REACH},6.2 H{num(W - 11.4)}" stroke="@gold" stroke-width="1.2"/>',
    f'<path d="M{-REACH},{num(BODY_H - 4.2)} H{num(W - 11.4)}" stroke="@gold" stroke-width="1.2"/>',
    "</g>",
    f'<polygon points="{body}" fill="none" {outline_attrs(2)}/>',
    # the disc the medal lies on
    f'<circle cx="32" cy="23" r="20" fill="@bannerBlue" {outline_attrs(2)}/>',
    f'<circle cx="30.5" cy="21.5" r="16.5" fill="@bannerBlueLit" opacity="0.55"/>',
]
print(svg((0, 0, W, H), "".join(parts), scale=3, anchor=(0, 0), defs=blur_filter("soft", 1.6)))
