"""The award pop-up's banner: a strip of parchment hemmed in the blue
kingdom's colour, cut in a swallow tail at its right end, that slides in from
the screen's left edge with a medal and an achievement's name on it. 290 units
long and 44 high, anchored at its top-left corner, with a soft shadow that
falls a little down and to its right, so that it stands off the wall behind; the strip
hangs a little below the top of its row, so that the first row keeps clear of
the screen's top edge, and is low enough that two ribbons in rows 50 apart
stand with a clear gap between them. At rest it lies wholly on the stage, cut in a swallow
tail at both ends.
"""

from svgart import blur_filter, num, outline_attrs, pts, svg

W, H = 290, 44
TOP = 2  # the strip's top edge, below the row's
BODY_H = 40  # room for two lines of the text font between the hems
HEM = 3.5
REACH = -2  # where its left end stands from the pop-up's origin (inside it)
TAIL = 16  # depth of the swallow-tail notch


def strip(dx=0.0, dy=0.0):
    top, mid, foot = TOP + dy, TOP + BODY_H / 2 + dy, TOP + BODY_H + dy
    return [(-REACH + dx, top), (W - 8 + dx, top), (W - 8 - TAIL + dx, mid),
            (W - 8 + dx, foot), (-REACH + dx, foot), (-REACH + TAIL * 0.6 + dx, mid)]


body = pts(strip())
FOOT = TOP + BODY_H
MID = TOP + BODY_H / 2
hem_top = pts([(-REACH, TOP), (W - 8, TOP), (W - 10.3, TOP + HEM), (-REACH, TOP + HEM)])
hem_bottom = pts([(-REACH, FOOT - HEM), (W - 10.3, FOOT - HEM), (W - 8, FOOT), (-REACH, FOOT)])
parts = [
    f'<polygon points="{pts(strip(3.5, 3.5))}" fill="@night" opacity="0.6" filter="url(#soft)"/>',
    f'<polygon points="{body}" fill="@roadMid"/>',
    '<clipPath id="strip"><polygon points="' + body + '"/></clipPath>',
    '<g clip-path="url(#strip)">',
    f'<polygon points="{pts(strip(-2, -2.5))}" fill="@roadLit"/>',
    f'<rect x="{-REACH}" y="{TOP + 5}" width="{W + REACH}" height="10" fill="@stoneLit" opacity="0.5"/>',
    f'<polygon points="{hem_top}" fill="@bannerBlue"/>',
    f'<polygon points="{hem_bottom}" fill="@bannerBlueShade"/>',
    f'<path d="M{-REACH},{num(TOP + HEM + 1)} H{num(W - 11.4)}" stroke="@gold" stroke-width="1.1"/>',
    f'<path d="M{-REACH},{num(FOOT - HEM - 1)} H{num(W - 11.4)}" stroke="@gold" stroke-width="1.1"/>',
    "</g>",
    f'<polygon points="{body}" fill="none" {outline_attrs(2)}/>',
    # the disc the medal lies on
    f'<circle cx="32" cy="{num(MID)}" r="18" fill="@bannerBlue" {outline_attrs(2)}/>',
    f'<circle cx="30.5" cy="{num(MID - 1.5)}" r="15" fill="@bannerBlueLit" opacity="0.55"/>',
]
SHADOW = 8  # the room the shadow takes beyond the strip, right and below
print(svg((0, 0, W + SHADOW, H + SHADOW), "".join(parts), scale=3, anchor=(0, 0), defs=blur_filter("soft", 1.8)))
