"""The battle's small controls, drawn to go with the kit's boards and icons:

0  the pause sign: two gold bars, for the small board of the pause button,
   anchored on its middle
1  the lumber counter's plank: dark wood on two iron pins, its left end round
   to hold the log icon, anchored on the counter's origin (its top-left corner)
2  a horn that sounds, for the sound switch, anchored on its middle
3  the same horn, silenced: a red bar across it
4  the mark of the setting in force: a gold rim round a medium board (210 x 56),
   anchored on the board's middle
5  a green seal with a tick, pinned on that rim
6  the strength bar's plate: a low board of dark wood the bar lies on,
   anchored on the bar's middle

Light from the upper left, a warm dark outline.
"""

from svgart import blur_filter, num, outline_attrs, pts, rounded, svg

PLANK_W, PLANK_H = 100.0, 40.0  # the counter's plank (src/library/battle_ui.cpp lays it out)
BOARD_W, BOARD_H = 210.0, 56.0  # the kit's medium board


def ol(width=2.0):
    return outline_attrs(width)



def pause_sign():
    out = []
    for x in (-9.5, 3.5):
        out.append(f'<rect x="{num(x)}" y="-12" width="7" height="24" rx="2.2" fill="@gold" {ol()}/>'
                   f'<rect x="{num(x + 4.2)}" y="-10.8" width="2" height="21.6" rx="1" fill="@goldShade"/>'
                   f'<path d="M{num(x + 2)},-9 V6" stroke="@goldLit" stroke-width="1.8" stroke-linecap="round"/>')
    return "".join(out)


def plank():
    x, y, w, h = 0.0, 2.0, PLANK_W, PLANK_H
    r = h / 2
    face = rounded(x + 2.4, y + 2.4, w - 4.8, h - 4.8, r - 2.4)
    out = [
        f'<path d="{rounded(x + 2, y + 3.5, w, h, r)}" fill="@shadow" opacity="0.45" filter="url(#soft)"/>',
        f'<path d="{rounded(x, y, w, h, r)}" fill="@woodShade" {ol()}/>',
        f'<clipPath id="plankFace"><path d="{face}"/></clipPath>',
        f'<path d="{face}" fill="@woodLit"/>',
        f'<g clip-path="url(#plankFace)">',
        f'<path d="{rounded(x + 4, y + 4, w, h, r)}" fill="@woodMid"/>',
        f'<path d="M{num(x + 44)},{num(y + h * 0.55)} H{num(x + w - 14)}" stroke="@woodShade" stroke-width="1.2" '
        f'opacity="0.8"/>',
        f'<path d="M{num(x + 50)},{num(y + 9)} Q{num(x + 80)},{num(y + 7.5)} {num(x + w - 20)},{num(y + 9.5)}" '
        f'fill="none" stroke="@woodShade" stroke-width="0.9" opacity="0.6"/>',
        "</g>",
        # The round end where the log icon sits: a darker socket ringed in iron.
        f'<circle cx="{num(x + r)}" cy="{num(y + r)}" r="{num(r - 3.5)}" fill="@woodShade" '
        f'stroke="@outlineFar" stroke-width="2.2"/>',
        f'<path d="M{num(x + r - 12)},{num(y + r - 7)} A{num(r - 3.5)},{num(r - 3.5)} 0 0 1 {num(x + r - 2)},{num(y + 4.8)}" '
        f'fill="none" stroke="@cloudShade" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>',
        f'<path d="{rounded(x, y, w, h, r)}" fill="none" {ol()}/>',
    ]
    # An iron pin at the right end.
    px = x + w - 7.5
    out.append(f'<circle cx="{num(px)}" cy="{num(y + r)}" r="2.4" fill="@outlineFar" {ol(1)}/>'
               f'<circle cx="{num(px - 0.7)}" cy="{num(y + r - 0.7)}" r="1" fill="@cloudShade"/>')
    return "".join(out)


def horn(silenced: bool):
    # A herald's horn: bell to the right, mouthpiece to the left, lines of sound or a bar.
    body = "M-13,-3 L-3,-5 C2,-6 6,-10 9,-13 L11,-13 L11,13 L9,13 C6,10 2,6 -3,5 L-13,3Z"
    out = [f'<path d="{body}" fill="@gold" {ol()}/>',
           '<path d="M-3,1.8 C2,3 6,7 9,10.5 L11,10.5 L11,13 L9,13 C6,10 2,6 -3,5 L-13,3 L-13,1Z" fill="@goldShade"/>',
           '<path d="M-11,-1.5 L-3,-3 C1,-4 4,-7 7.5,-10" fill="none" stroke="@goldLit" stroke-width="1.6" '
           'stroke-linecap="round"/>',
           f'<ellipse cx="11" cy="0" rx="2.6" ry="13" fill="@goldShade" {ol(1.6)}/>',
           f'<rect x="-16" y="-3.6" width="4" height="7.2" rx="1.2" fill="@woodMid" {ol(1.4)}/>']
    if silenced:
        out.append('<path d="M-14,13 L15,-13" stroke="@outline" stroke-width="6" stroke-linecap="round"/>'
                   '<path d="M-14,13 L15,-13" stroke="@flowerRed" stroke-width="3" stroke-linecap="round"/>')
    else:
        for r, w in ((5, 1.8), (9, 1.8)):
            d = f"M{num(15 + r * 0.2)},{num(-r)} Q{num(15 + r)},0 {num(15 + r * 0.2)},{num(r)}"
            out.append(f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{num(w + 2.4)}" stroke-linecap="round"/>'
                       f'<path d="{d}" fill="none" stroke="@sunCore" stroke-width="{num(w)}" stroke-linecap="round"/>')
    return "".join(out)


def rim():
    # A gold frame just outside the board's face, with a warm light over the
    # face itself: the setting in force is lit, the other
    # one is a plain board. The board's shadow side is the box's lower right
    # (as uiButtons.py draws it).
    left, top = -BOARD_W / 2 + 1.5, -BOARD_H / 2 + 1.5
    bw, bh = BOARD_W - 6, BOARD_H - 7
    outer = rounded(left - 3, top - 3 + 2, bw + 6, bh + 6, 13)
    face = rounded(left + 4, top + 6, bw - 8, bh - 8, 9)
    return (f'<path d="{face}" fill="@sunWarm" opacity="0.22"/>'
            f'<path d="{outer}" fill="none" stroke="@outline" stroke-width="6"/>'
            f'<path d="{outer}" fill="none" stroke="@gold" stroke-width="4.4"/>'
            f'<path d="{outer}" fill="none" stroke="@goldLit" '
            f'stroke-width="1.4" stroke-dasharray="60 200" stroke-dashoffset="-6"/>')


def seal():
    return (f'<circle cx="0.8" cy="1.4" r="12.4" fill="@shadow" opacity="0.4"/>'
            f'<circle cx="0" cy="0" r="12.4" fill="@leafShade" {ol(2.2)}/>'
            f'<circle cx="-0.9" cy="-0.9" r="9.8" fill="@leafMid"/>'
            f'<path d="M-6,0.6 L-1.8,5.4 L6.6,-4.8" fill="none" stroke="@outline" stroke-width="5.6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M-6,0.6 L-1.8,5.4 L6.6,-4.8" fill="none" stroke="@flowerWhite" stroke-width="3" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def bar_plate():
    w, h = 204.0, 36.0
    x, y = -w / 2, -h / 2 + 1
    r = h / 2
    face = rounded(x + 2.4, y + 2.4, w - 4.8, h - 4.8, r - 2.4)
    out = [
        f'<path d="{rounded(x + 2, y + 3.5, w, h, r)}" fill="@shadow" opacity="0.45" filter="url(#soft)"/>',
        f'<path d="{rounded(x, y, w, h, r)}" fill="@woodShade" {ol()}/>',
        f'<clipPath id="plateFace"><path d="{face}"/></clipPath>',
        f'<path d="{face}" fill="@woodLit"/>',
        '<g clip-path="url(#plateFace)">',
        f'<path d="{rounded(x + 4, y + 4, w, h, r)}" fill="@woodMid"/>',
        "</g>",
        f'<path d="{rounded(x, y, w, h, r)}" fill="none" {ol()}/>',
    ]
    return "".join(out)


cells = [
    (pause_sign(), "0 0"),
    (plank(), "0 0"),
    (horn(False), "0 0"),
    (horn(True), "0 0"),
    (rim(), "0 0"),
    (seal(), "0 0"),
    (bar_plate(), "0 0"),
]
body = "\n".join(f'<g data-cell="{i}" data-anchor="{a}">{c}</g>' for i, (c, a) in enumerate(cells))
print(svg((-114, -36, 240, 84), body, scale=3, defs=blur_filter("soft", 1.4)))
