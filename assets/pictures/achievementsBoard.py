"""What stands in front of the achievements roll: the board's frame, which the
list slides under, and the title sign that hangs above it.

0  the frame around the board's window (stage x 85 to 621, y 204 to 472):
   moulded dark wood with iron corner plates and nails, and a soft shade cast
   on the paper along the window's top and bottom edges, so that rows pass
   under the wood rather than being cut off; two wooden tabs with gilded
   chevrons, nailed over the frame's left side where they cover no row,
   say that the roll moves on up and down
1  the title sign: a plank nailed to the wall, with "Achievements" carved
   in and gilded
2  more below: the window's lower edge, where the roll fades into plain
   paper a little above the frame, with a small flat chevron pressed into
   that plain band pointing down; shown while rows lie below the window, so
   that no row is simply cut
3  more above: the same along the window's top edge, pointing up

Both are drawn in stage coordinates and anchored on the stage's origin.
"""

import os

from glyphs import Font
from svgart import blur_filter, hard_gradient, num, outline_attrs, soft_gradient, svg

WINDOW = (85.0, 204.0, 536.0, 268.0)
RIM = 12.0
SIGN = (292.0, 102.0, 280.0, 70.0)  # left, top, width, height
TITLE = "Achievements"

defs = [
    soft_gradient("rimWood", [(0, "@woodLit"), (0.35, "@woodMid"), (1, "@woodShade")]),
    soft_gradient("topShade", [(0, "@outline", 0.45), (1, "@outline", 0)], x1=0, y1=0, x2=0, y2=1),
    soft_gradient("bottomShade", [(0, "@outline", 0), (1, "@outline", 0.5)], x1=0, y1=0, x2=0, y2=1),
    soft_gradient("signWood", [(0, "@woodLit"), (0.4, "@woodMid"), (1, "@woodShade")], x1=0, y1=0, x2=0, y2=1),
    hard_gradient("gild", [(0, "@goldLit"), (0.35, "@gold"), (0.7, "@goldShade")], x1=0, y1=0, x2=0, y2=1),
    blur_filter("signShadow", 3),
]


def nail(x, y):
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="2.4" fill="@outlineFar" {outline_attrs(0.9)}/>'
            f'<circle cx="{num(x - 0.7)}" cy="{num(y - 0.7)}" r="0.9" fill="@peakFarLit"/>')


def corner_plate(x, y, sx, sy):
    """An iron plate over a corner of the frame; sx, sy point into the window."""
    d = (f"M{num(x)},{num(y)} h{num(sx * 34)} l{num(-sx * 8)},{num(sy * 9)} h{num(-sx * 17)} "
         f"v{num(sy * 17)} l{num(-sx * 9)},{num(sy * 8)}Z")
    return (f'<path d="{d}" transform="translate(1.5 2)" fill="@shadow" opacity="0.35"/>'
            f'<path d="{d}" fill="@outlineFar" {outline_attrs(1.3)}/>'
            f'<path d="M{num(x + sx * 3)},{num(y + sy * 3)} h{num(sx * 26)}" stroke="@peakFarLit" '
            f'stroke-width="1.2" opacity="0.8"/>'
            + nail(x + sx * 6, y + sy * 6) + nail(x + sx * 22, y + sy * 5) + nail(x + sx * 5, y + sy * 21))


def scroll_tab(edge, cy, point):
    """A wooden tab nailed over the frame's left side at height cy, standing
    out on the wall beside the board so that it covers none of the roll's
    rows, with two gilded chevrons pointing the way the roll goes on: up
    (point -1) or down (point 1)."""
    tw, th = 46.0, 54.0
    left, right = edge - tw + 17, edge + 17  # reaches into the window's bare margin only
    top, bottom = cy - th / 2, cy + th / 2
    d = (f"M{num(left + 7)},{num(top)} H{num(right - 5)} Q{num(right)},{num(top)} {num(right)},{num(top + 5)} "
         f"V{num(bottom - 5)} Q{num(right)},{num(bottom)} {num(right - 5)},{num(bottom)} H{num(left + 7)} "
         f"Q{num(left)},{num(bottom)} {num(left)},{num(bottom - 7)} V{num(top + 7)} "
         f"Q{num(left)},{num(top)} {num(left + 7)},{num(top)}Z")
    cx = (left + right) / 2
    out = [f'<path d="{d}" transform="translate(2 3)" fill="@shadow" opacity="0.4"/>',
           f'<path d="{d}" fill="url(#rimWood)" {outline_attrs(1.6)}/>',
           f'<path d="M{num(left + 4)},{num(bottom - 6)} V{num(top + 6)} Q{num(left + 4)},{num(top + 3)} '
           f'{num(left + 8)},{num(top + 3)} H{num(right - 6)}" fill="none" stroke="@woodLit" '
           f'stroke-width="1.6" opacity="0.9"/>',
           nail(cx, top + 5), nail(cx, bottom - 5)]
    for dy in (-7.0, 7.0):
        yy = cy + dy
        tip = yy + point * 7
        chevron = (f"M{num(cx - 14)},{num(yy - point * 3.5)} L{num(cx)},{num(tip - point * 3.5)} "
                   f"L{num(cx + 14)},{num(yy - point * 3.5)}")
        out.append(f'<path d="{chevron}" fill="none" stroke="@outline" stroke-width="7.5" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<path d="{chevron}" fill="none" stroke="@goldLit" stroke-width="4" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(out)


def frame():
    x, y, w, h = WINDOW
    ox, oy, ow, oh = x - RIM, y - RIM, w + 2 * RIM, h + 2 * RIM
    ring = (f"M{num(ox)},{num(oy)} h{num(ow)} v{num(oh)} h{num(-ow)}Z "
            f"M{num(x)},{num(y)} v{num(h)} h{num(w)} v{num(-h)}Z")
    out = [
        # The paper in the window's edges lies in the frame's shade.
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="12" fill="url(#topShade)"/>',
        f'<rect x="{num(x)}" y="{num(y + h - 26)}" width="{num(w)}" height="26" fill="url(#bottomShade)"/>',
        f'<rect x="{num(x)}" y="{num(y)}" width="6" height="{num(h)}" fill="@outline" opacity="0.18"/>',
        f'<path d="{ring}" fill="url(#rimWood)" fill-rule="evenodd" {outline_attrs(1.6)}/>',
        # Mouldings: a lit bevel on the outer top and left, a dark one inside.
        f'<path d="M{num(ox + 2)},{num(oy + oh - 2)} V{num(oy + 2)} H{num(ox + ow - 2)}" fill="none" '
        f'stroke="@woodLit" stroke-width="2.2" opacity="0.9"/>',
        f'<path d="M{num(x - 3)},{num(y + h + 3)} V{num(y - 3)} H{num(x + w + 3)}" fill="none" '
        f'stroke="@woodShade" stroke-width="2.4"/>',
        f'<path d="M{num(x + w + 3)},{num(y - 3)} V{num(y + h + 3)} H{num(x - 3)}" fill="none" '
        f'stroke="@woodLit" stroke-width="1.4" opacity="0.7"/>',
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="none" {outline_attrs(1.4)}/>',
    ]
    for px in range(int(ox) + 60, int(ox + ow) - 40, 96):
        out.append(f'<path d="M{num(px)},{num(oy + 4)} q14,1.5 30,0" fill="none" stroke="@woodShade" '
                   f'stroke-width="0.9" opacity="0.7"/>')
    # The tabs hang on the frame's left side, clear of the back button below.
    out.append(scroll_tab(x - RIM, y + 36, -1))
    out.append(scroll_tab(x - RIM, y + 160, 1))
    out.append(corner_plate(ox, oy, 1, 1))
    out.append(corner_plate(ox + ow, oy, -1, 1))
    out.append(corner_plate(ox, oy + oh, 1, -1))
    out.append(corner_plate(ox + ow, oy + oh, -1, -1))
    return "".join(out)


FADE = 64.0  # how deep the roll fades into the paper at a window's edge
PLAIN = 26.0  # the band of plain paper at the edge, where the cue lies


def more(point):
    """The fade at the window's lower (point 1) or upper (point -1) edge and
    the cue that the roll goes on there: the roll is gone into plain paper a
    little before the edge, and in that plain band lies a small flat
    chevron, pressed into the paper rather than standing on it."""
    x, y, w, h = WINDOW
    edge = y + h if point > 0 else y
    top = edge - FADE if point > 0 else edge
    # The paper's own tones at that edge of the sheet behind the roll.
    paper = "@roadMid" if point > 0 else "@cloudLit"
    gid = "fadeDown" if point > 0 else "fadeUp"
    cx, yy = x + w / 2, edge - point * (PLAIN / 2 + 3)
    out = [f'<rect x="{num(x)}" y="{num(top)}" width="{num(w)}" height="{num(FADE)}" fill="url(#{gid})"/>']
    chevron = (f"M{num(cx - 11)},{num(yy - point * 4)} L{num(cx)},{num(yy + point * 2)} "
               f"L{num(cx + 11)},{num(yy - point * 4)}")
    out.append(f'<path d="{chevron}" fill="none" stroke="@roadEdge" stroke-width="3" '
               f'stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>')
    solid = 1 - PLAIN / FADE
    defs.append(soft_gradient(gid, [(0, paper, 0), (solid * 0.75, paper, 0.9), (solid, paper, 1), (1, paper, 1)],
                              x1=0, y1=0 if point > 0 else 1, x2=0, y2=1 if point > 0 else 0))
    return "".join(out)


def sign():
    sx, sy, sw, sh = SIGN
    font = Font(os.path.join(os.environ["VARNHOLT_FONT_DIR"], "title.ttf"))
    size = 31.0
    unit = size / font.units_per_em
    advances = [font.advance(c) * unit + 0.6 for c in TITLE]
    total = sum(advances)
    x = sx + sw / 2 - total / 2
    base = sy + sh / 2 + size * 0.37
    letters = []
    for c, adv in zip(TITLE, advances):
        left = x
        letters.append(font.outline(c, lambda fx, fy, left=left: (left + fx * unit, base - fy * unit)))
        x += adv
    word = " ".join(letters)
    plank = (f"M{num(sx + 10)},{num(sy)} H{num(sx + sw - 10)} L{num(sx + sw)},{num(sy + 10)} "
             f"V{num(sy + sh - 10)} L{num(sx + sw - 10)},{num(sy + sh)} H{num(sx + 10)} L{num(sx)},"
             f"{num(sy + sh - 10)} V{num(sy + 10)}Z")
    return (
        f'<path d="{plank}" transform="translate(5 7)" fill="@shadow" opacity="0.4" filter="url(#signShadow)"/>'
        + f'<path d="{plank}" fill="url(#signWood)" {outline_attrs(2)}/>'
        + f'<path d="M{num(sx + 12)},{num(sy + 3)} H{num(sx + sw - 12)}" stroke="@woodLit" stroke-width="2"/>'
        + f'<path d="M{num(sx + 30)},{num(sy + 16)} q60,3 120,0 M{num(sx + 60)},{num(sy + sh - 14)} q70,-3 150,0" '
          f'fill="none" stroke="@woodShade" stroke-width="1" opacity="0.8"/>'
        + nail(sx + 9, sy + sh / 2) + nail(sx + sw - 9, sy + sh / 2)
        # The letters: cut into the wood, then gilded, with a lit edge.
        + f'<path d="{word}" transform="translate(0 1.6)" fill="@outline" stroke="@outline" stroke-width="5" '
          f'stroke-linejoin="round"/>'
        + f'<path d="{word}" fill="@goldDeep" stroke="@outline" stroke-width="3" stroke-linejoin="round"/>'
        + f'<path d="{word}" fill="url(#gild)"/>'
        + f'<path d="{word}" transform="translate(-0.6 -0.8)" fill="none" stroke="@goldLit" stroke-width="0.8" '
          f'opacity="0.8"/>'
    )


body = (f'<g data-cell="0" data-anchor="0 0">{frame()}</g>\n'
        f'<g data-cell="1" data-anchor="0 0">{sign()}</g>\n'
        f'<g data-cell="2" data-anchor="0 0">{more(1)}</g>\n'
        f'<g data-cell="3" data-anchor="0 0">{more(-1)}</g>')
print(svg((0, 0, 640, 490), body, scale=3, defs="".join(defs)))
