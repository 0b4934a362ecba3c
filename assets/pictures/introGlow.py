"""Light for the intro: sun rays falling from the upper left (cell 0), a warm
halo that gathers behind the title (cell 1) and a glint that runs along it
(cell 2). Both are meant to be laid over the
scene at partial opacity and brought up and down by the timeline."""

import math

from svgart import blur_filter, num, pts, radial, svg

SUN = (-170.0, -90.0)  # off the stage, up and to the left
cells = []

# Cell 0: rays fanning out from the sun, fading with distance. Anchor: the stage origin.
rays = []
for i, (angle, width) in enumerate(((18, 3.5), (26, 5.5), (33, 2.5), (41, 6), (50, 3), (58, 4.5))):
    a0 = math.radians(angle - width / 2)
    a1 = math.radians(angle + width / 2)
    reach = 900
    poly = [SUN, (SUN[0] + math.cos(a0) * reach, SUN[1] + math.sin(a0) * reach),
            (SUN[0] + math.cos(a1) * reach, SUN[1] + math.sin(a1) * reach)]
    rays.append(f'<polygon points="{pts(poly)}"/>')
# Only what can show is kept: the backdrop's frame, 1068 x 480.
cells.append(
    '<g data-cell="0" data-anchor="0 0" clip-path="url(#backdrop)">'
    f'<g fill="url(#rayFade)" filter="url(#raySoft)">{"".join(rays)}</g>'
    '<circle cx="-170" cy="-90" r="300" fill="url(#sunBloom)"/>'
    "</g>"
)

# Cell 1: the halo. Anchor: its centre.
cells.append(
    '<g data-cell="1" data-anchor="0 0">'
    '<ellipse cx="0" cy="0" rx="300" ry="105" fill="url(#halo)"/>'
    "</g>"
)

# Cell 2: a glint that runs along the wordmark once it has settled: a bright
# four-pointed star in a small bloom. Anchor: its centre.
star = []
for i in range(8):
    a = math.pi * i / 4
    r = 22 if i % 2 == 0 else 3.2
    if i in (2, 6):
        r = 14  # the upright points shorter than the level ones
    star.append((math.cos(a) * r, math.sin(a) * r))
cells.append(
    '<g data-cell="2" data-anchor="0 0">'
    '<circle cx="0" cy="0" r="30" fill="url(#glintBloom)"/>'
    f'<polygon points="{pts(star)}" fill="@flowerWhite" opacity="0.95"/>'
    '<circle cx="0" cy="0" r="3.4" fill="@flowerWhite"/>'
    "</g>"
)

defs = (
    radial("rayFade", [(0, "@sunCore", 0.55), (0.45, "@sunCore", 0.22), (1, "@sunCore", 0)],
           cx=SUN[0], cy=SUN[1], r=820, units="userSpaceOnUse")
    + radial("sunBloom", [(0, "@sunCore", 0.9), (0.4, "@sunWarm", 0.35), (1, "@sunWarm", 0)])
    + radial("halo", [(0, "@sunCore", 0.75), (0.5, "@sunWarm", 0.3), (1, "@sunWarm", 0)])
    + radial("glintBloom", [(0, "@flowerWhite", 0.85), (0.3, "@sunCore", 0.45), (1, "@sunWarm", 0)])
    + blur_filter("raySoft", 7)
    + '<clipPath id="backdrop"><rect x="-214" y="0" width="1068" height="480"/></clipPath>'
)
print(svg((-320, -200, 1174, 680), "\n".join(cells), scale=2, defs=defs))
