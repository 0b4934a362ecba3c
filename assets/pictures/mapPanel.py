"""The level map's boards and small pictures, one cell each:

0 the difficulty menu's board: parchment in a frame of dark wood with iron
  corner plates, 628 x 284, anchored on its top-left corner;
1 the veil that dims the land behind the menu: 1068 x 480 when drawn ten times
  its size, anchored on its top-left corner;
2 the plate at the foot of the map that names the chosen place: a parchment
  scroll, anchored on its middle;
3 a padlock, for a difficulty still locked;
4-6 the emblems of the three difficulties: a sword (normal), two crossed swords
  (hard), a horned skull in flames (mayhem), each anchored on its middle;
7 the parchment tab that names the difficulty button, anchored on its middle;
8 the mark of the difficulty in force: a lit gold rim round a medium board
  (210 x 56) with a green seal and a tick pinned on its right end, anchored
  on the board's middle.
"""

import math
import random

from svgart import Shadows, blob, num, outline_attrs, pts, smooth, soft_gradient, svg

rng = random.Random(4021)
defs = []


def parchment(x, y, w, h, gid):
    defs.append(
        soft_gradient(gid, [(0, "@cloudLit"), (0.55, "@skyLow"), (1, "@fieldGold")], x1=0, y1=0,
                      x2=0.35, y2=1)
    )
    spots = "".join(
        f'<ellipse cx="{num(x + rng.uniform(0.05, 0.95) * w)}" cy="{num(y + rng.uniform(0.05, 0.95) * h)}" '
        f'rx="{num(rng.uniform(6, 22))}" ry="{num(rng.uniform(4, 12))}" fill="@fieldGoldShade" '
        f'opacity="{num(rng.uniform(0.06, 0.13))}"/>'
        for _ in range(14)
    )
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="url(#{gid})"/>' + spots


def board() -> str:
    W, H, F = 628, 284, 13  # size and the frame's width
    shadows = Shadows("boardShadow", 5, 0.45)
    shadows.path(f"M6,10 H{W + 6} V{H + 12} H6Z")
    defs.append(shadows.defs())
    grain = "".join(
        f'<path d="M{num(F * 0.3)},{num(y)} H{num(W - F * 0.3)}" stroke="@woodShade" '
        f'stroke-width="0.8" opacity="0.5"/>'
        for y in (4, 8, H - 9, H - 5)
    )
    corners = ""
    for cx, cy in ((0, 0), (W, 0), (0, H), (W, H)):
        sx = 1 if cx == 0 else -1
        sy = 1 if cy == 0 else -1
        plate = [(cx, cy), (cx + sx * 30, cy), (cx + sx * 30, cy + sy * 9), (cx + sx * 9, cy + sy * 9),
                 (cx + sx * 9, cy + sy * 30), (cx, cy + sy * 30)]
        corners += (
            f'<polygon points="{pts(plate)}" fill="@stoneDeep" {outline_attrs(1.4)}/>'
            f'<circle cx="{num(cx + sx * 5)}" cy="{num(cy + sy * 5)}" r="2" fill="@stoneLit" '
            f'stroke="@outline" stroke-width="0.8"/>'
            f'<circle cx="{num(cx + sx * 22)}" cy="{num(cy + sy * 4.5)}" r="1.5" fill="@stoneMid"/>'
            f'<circle cx="{num(cx + sx * 4.5)}" cy="{num(cy + sy * 22)}" r="1.5" fill="@stoneMid"/>'
        )
    return (
        '<g data-cell="board" data-anchor="0 0">'
        + shadows.group()
        + f'<rect x="0" y="0" width="{W}" height="{H}" rx="6" fill="@woodMid" {outline_attrs(2)}/>'
        + f'<rect x="2" y="2" width="{W - 4}" height="5" rx="2" fill="@woodLit" opacity="0.7"/>'
        + grain
        + parchment(F, F, W - 2 * F, H - 2 * F, "boardPaper")
        + f'<rect x="{F}" y="{F}" width="{W - 2 * F}" height="{H - 2 * F}" fill="none" '
        f'stroke="@woodShade" stroke-width="2"/>'
        # an inked rule under the title
        + f'<path d="M{F + 60},48 H{W - F - 60}" stroke="@woodShade" stroke-width="1.3" opacity="0.7"/>'
        + f'<path d="M{W / 2 - 6},48 l6,-4 l6,4 l-6,4Z" fill="@woodShade" opacity="0.8"/>'
        + corners
        + "</g>"
    )


def veil() -> str:
    defs.append(
        '<radialGradient id="veilShade" cx="0.5" cy="0.55" r="0.7">'
        '<stop offset="0" stop-color="@night" stop-opacity="0.42"/>'
        '<stop offset="1" stop-color="@night" stop-opacity="0.62"/></radialGradient>'
    )
    return (
        '<g data-cell="veil" data-anchor="1000 0">'
        '<rect x="1000" y="0" width="106.8" height="48" fill="url(#veilShade)"/></g>'
    )


def plate() -> str:
    W, H = 164, 58
    x0, y0 = -W / 2, -H / 2
    shadows = Shadows("plateShadow", 3, 0.4)
    shadows.path(f"M{x0 + 4},{y0 + 6} H{-x0 + 4} V{-y0 + 7} H{x0 + 4}Z")
    defs.append(shadows.defs())
    roll = ""
    for side in (-1, 1):
        rx = side * (W / 2 + 2)
        roll += (
            f'<rect x="{num(rx - 7)}" y="{num(y0 - 4)}" width="14" height="{H + 8}" rx="6" '
            f'fill="@fieldGoldShade" {outline_attrs(1.6)}/>'
            f'<rect x="{num(rx - 4.5)}" y="{num(y0 - 2)}" width="4" height="{H + 4}" rx="2" '
            'fill="@fieldGold" opacity="0.9"/>'
            f'<rect x="{num(rx - 3)}" y="{num(y0 - 9)}" width="6" height="{H + 18}" rx="2.5" '
            f'fill="@woodShade" {outline_attrs(1.2)}/>'
        )
    return (
        '<g data-cell="plate" data-anchor="0 0">'
        + shadows.group()
        + f'<g>{parchment(x0, y0, W, H, "platePaper")}</g>'
        + f'<rect x="{x0}" y="{y0}" width="{W}" height="{H}" fill="none" {outline_attrs(1.6)}/>'
        + f'<path d="M{x0 + 30},{y0 + 25} H{-x0 - 30}" stroke="@fieldGoldShade" stroke-width="1" opacity="0.8"/>'
        + roll
        + "</g>"
    )


def padlock() -> str:
    return (
        '<g data-cell="padlock" data-anchor="0 0">'
        '<path d="M-6.5,-1 V-7 a6.5,6.5 0 0 1 13,0 V-1" fill="none" stroke="@outline" '
        'stroke-width="5.4" stroke-linecap="round"/>'
        '<path d="M-6.5,-1 V-7 a6.5,6.5 0 0 1 13,0 V-1" fill="none" stroke="@stoneLit" '
        'stroke-width="2.4" stroke-linecap="round"/>'
        f'<rect x="-10" y="-2" width="20" height="16" rx="3" fill="@goldShade" {outline_attrs(1.6)}/>'
        '<rect x="-8" y="-0.5" width="9" height="4.5" rx="1.6" fill="@gold"/>'
        '<circle cx="0" cy="5" r="2.3" fill="@outline"/>'
        '<path d="M0,5 v4.6" stroke="@outline" stroke-width="2" stroke-linecap="round"/>'
        "</g>"
    )


def sword(angle: float, blade=("@cloudLit", "@stoneShade")) -> str:
    lit, shade = blade
    body = (
        f'<path d="M-2.4,6 L-2.4,-13 L0,-17 L2.4,-13 L2.4,6Z" fill="{lit}" {outline_attrs(1.3)}/>'
        f'<path d="M0.2,6 L0.2,-16 L2.4,-13 L2.4,6Z" fill="{shade}"/>'
        f'<rect x="-7.5" y="5" width="15" height="3.6" rx="1.6" fill="@gold" {outline_attrs(1.2)}/>'
        f'<rect x="-1.8" y="8.6" width="3.6" height="6" fill="@woodMid" {outline_attrs(1.1)}/>'
        f'<circle cx="0" cy="16.4" r="2.4" fill="@gold" {outline_attrs(1.1)}/>'
    )
    return f'<g transform="rotate({num(angle)})">{body}</g>'


def emblem_normal() -> str:
    return '<g data-cell="normal" data-anchor="0 0">' + sword(0) + "</g>"


def emblem_hard() -> str:
    return '<g data-cell="hard" data-anchor="0 0">' + sword(-38) + sword(38) + "</g>"


def emblem_mayhem() -> str:
    flames = []
    for i, (dx, h) in enumerate(((-9, 12), (-4, 17), (1, 20), (6, 16), (10, 11))):
        flames.append(
            f'<path d="M{num(dx - 4)},2 Q{num(dx - 5)},{num(-h * 0.5)} {num(dx)},{num(-h)} '
            f'Q{num(dx + 4.5)},{num(-h * 0.45)} {num(dx + 4)},2Z"/>'
        )
    flame_body = "".join(flames)
    return (
        '<g data-cell="mayhem" data-anchor="0 0">'
        f'<g fill="@flowerRed" {outline_attrs(1.2)}>{flame_body}</g>'
        f'<g fill="@windowGlow" transform="translate(0 2) scale(0.6)">{flame_body}</g>'
        # horns
        f'<path d="M-8,-2 Q-15,-4 -14,-13 Q-11,-7 -5,-6Z" fill="@stoneLit" {outline_attrs(1.1)}/>'
        f'<path d="M8,-2 Q15,-4 14,-13 Q11,-7 5,-6Z" fill="@stoneLit" {outline_attrs(1.1)}/>'
        # the skull
        f'<path d="M-9,1 Q-9,-10 0,-10 Q9,-10 9,1 Q9,6 5,7 V12 H-5 V7 Q-9,6 -9,1Z" fill="@cloudLit" '
        f'{outline_attrs(1.3)}/>'
        '<path d="M3,-9 Q9,-8 9,1 Q9,6 5,7 V12 H1 Q6,4 3,-9Z" fill="@cloudShade"/>'
        '<ellipse cx="-3.8" cy="0" rx="2.6" ry="3" fill="@outline"/>'
        '<ellipse cx="3.8" cy="0" rx="2.6" ry="3" fill="@outline"/>'
        '<path d="M0,3.5 l-1.4,3 h2.8Z" fill="@outline"/>'
        '<path d="M-2.5,9.5 V12 M0,9.5 V12 M2.5,9.5 V12" stroke="@outline" stroke-width="0.9"/>'
        "</g>"
    )


def tab() -> str:
    """The parchment tab above the difficulty button, pinned to its top edge."""
    W, H = 150, 30
    x0, y0 = -W / 2, -H / 2
    return (
        '<g data-cell="tab" data-anchor="0 0">'
        + f'<path d="M{x0 + 6},{y0} H{-x0 - 6} Q{-x0},{y0} {-x0},{y0 + 6} V{-y0 + 4} H{x0} V{y0 + 6} '
        f'Q{x0},{y0} {x0 + 6},{y0}Z" fill="@skyLow" {outline_attrs(1.6)}/>'
        + f'<path d="M{x0 + 4},{y0 + 3} H{-x0 - 4}" stroke="@cloudLit" stroke-width="2" opacity="0.9"/>'
        + f'<circle cx="{x0 + 8}" cy="{-y0 - 3}" r="2" fill="@stoneMid" {outline_attrs(0.8)}/>'
        + f'<circle cx="{-x0 - 8}" cy="{-y0 - 3}" r="2" fill="@stoneMid" {outline_attrs(0.8)}/>'
        + "</g>"
    )


def in_force() -> str:
    """A gold rim just outside the medium board's face, the face lit warm, and
    a green seal with a tick on the rim's right end."""
    W, H = 210.0, 56.0
    left, top = -W / 2 + 1.5, -H / 2 + 1.5
    bw, bh = W - 6, H - 7
    ox, oy, ow, oh = left - 3, top - 1, bw + 6, bh + 6
    rim = f'x="{num(ox)}" y="{num(oy)}" width="{num(ow)}" height="{num(oh)}" rx="13"'
    tick = "M82,-16.4 L86.2,-11.6 L94.6,-21.8"
    return (
        '<g data-cell="inForce" data-anchor="0 0">'
        + f'<rect x="{num(left + 4)}" y="{num(top + 6)}" width="{num(bw - 8)}" height="{num(bh - 8)}" rx="9" '
        f'fill="@sunWarm" opacity="0.22"/>'
        + f'<rect {rim} fill="none" stroke="@outline" stroke-width="6"/>'
        + f'<rect {rim} fill="none" stroke="@gold" stroke-width="4.4"/>'
        + f'<rect {rim} fill="none" stroke="@goldLit" stroke-width="1.4" stroke-dasharray="60 200" '
        f'stroke-dashoffset="-6"/>'
        + '<circle cx="88.8" cy="-15.6" r="12.4" fill="@shadow" opacity="0.4"/>'
        + f'<circle cx="88" cy="-17" r="12.4" fill="@leafShade" {outline_attrs(2.2)}/>'
        + '<circle cx="87.1" cy="-17.9" r="9.8" fill="@leafMid"/>'
        + f'<path d="{tick}" fill="none" stroke="@outline" stroke-width="5.6" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
        + f'<path d="{tick}" fill="none" stroke="@flowerWhite" stroke-width="3" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
        + "</g>"
    )


cells = [board(), veil(), plate(), padlock(), emblem_normal(), emblem_hard(), emblem_mayhem(), tab(),
         in_force()]
print(svg((-120, -40, 1240, 350), "\n".join(cells), scale=2, anchor=(0, 0), defs="".join(defs)))
