"""The game's buttons: boards of dark wood bound with iron, lit from the upper
left, with a warm dark outline and a soft shadow beneath. The caption and the
icon are drawn on top by the game, so one board serves every button of a kind.

Cells, three for each kind in the order large, medium, small, link, wide: the board
as it stands, pressed in (lower, its shadow gone) and greyed out (a button that
can't be used). Each cell's anchor is the middle of the button's box, and the
whole cell, shadow included, lies inside that box. The link kind is a quiet tag
of pale wood that carries dark letters; the wide kind is the medium board
stretched for a long caption.
"""

import random

from svgart import blur_filter, num, outline_attrs, svg

# Width and height of each kind's box, in stage units; the game's button boxes
# are the same sizes (src/library/ui.cpp).
KINDS = [("large", 240, 66), ("medium", 210, 56), ("small", 58, 58), ("link", 190, 54), ("wide", 262, 56)]
# Room for the shadow, on the right and at the bottom of the box.
SHADOW_X, SHADOW_Y = 3, 4
PRESS_DROP = 2  # how far a pressed board sinks

TONES = {
    "dark": {"lit": "@woodLit", "mid": "@woodMid", "shade": "@woodShade", "grain": "@woodShade"},
    "pale": {"lit": "@roadLit", "mid": "@roadMid", "shade": "@roadEdge", "grain": "@fieldGoldShade"},
    "grey": {"lit": "@stoneLit", "mid": "@stoneMid", "shade": "@stoneShade", "grain": "@stoneShade"},
}
IRON = {"lit": "@cloudShade", "mid": "@outlineFar", "shade": "@windowDark"}
IRON_GREY = {"lit": "@stoneLit", "mid": "@stoneShade", "shade": "@stoneDeep"}


def rounded(x, y, w, h, r):
    return (
        f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
        f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
        f"H{num(x + r)} Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} "
        f"V{num(y + r)} Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z"
    )


def rivet(cx, cy, r, iron):
    return (
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{iron["mid"]}" {outline_attrs(0.8)}/>'
        f'<circle cx="{num(cx - r * 0.3)}" cy="{num(cy - r * 0.3)}" r="{num(r * 0.42)}" fill="{iron["lit"]}"/>'
    )


def grain(x, y, w, h, rng, colour, count):
    """Long wavy streaks along the board, and a knot or two."""
    out = []
    for i in range(count):
        gy = y + h * (i + 0.5) / count + rng.uniform(-1.5, 1.5)
        x0 = x + rng.uniform(0.04, 0.3) * w
        x1 = x + rng.uniform(0.65, 0.96) * w
        mid = (x0 + x1) / 2
        bend = rng.uniform(-1.6, 1.6)
        out.append(
            f'<path d="M{num(x0)},{num(gy)} Q{num(mid)},{num(gy + bend)} {num(x1)},{num(gy + bend * 0.3)}" '
            f'fill="none" stroke="{colour}" stroke-width="1.1" stroke-linecap="round" opacity="0.55"/>'
        )
    if w > 80:
        kx = x + w * rng.uniform(0.72, 0.85)
        ky = y + h * rng.uniform(0.3, 0.7)
        out.append(
            f'<ellipse cx="{num(kx)}" cy="{num(ky)}" rx="3.2" ry="1.6" fill="none" stroke="{colour}" '
            f'stroke-width="1.1" opacity="0.6"/>'
        )
    return "".join(out)


def corner_plate(cx, cy, sx, sy, size, iron):
    """An L-shaped iron plate over a corner; sx, sy point into the board."""
    s = size
    t = s * 0.42
    shape = [
        (cx, cy), (cx + sx * s, cy), (cx + sx * s, cy + sy * t), (cx + sx * t, cy + sy * t),
        (cx + sx * t, cy + sy * s), (cx, cy + sy * s),
    ]
    d = "M" + " L".join(f"{num(a)},{num(b)}" for a, b in shape) + "Z"
    lit = (
        f'<path d="M{num(cx + sx * 1)},{num(cy + sy * 1)} L{num(cx + sx * (s - 1.2))},{num(cy + sy * 1)}" '
        f'stroke="{iron["lit"]}" stroke-width="1" opacity="{0.9 if sy > 0 else 0.4}"/>'
    )
    return (
        f'<path d="{d}" fill="{iron["mid"]}" {outline_attrs(1.1)}/>'
        + lit
        + rivet(cx + sx * t * 0.5, cy + sy * t * 0.5, 1.5, iron)
    )


def board(kind, w, h, state, seed):
    rng = random.Random(seed)
    tones = TONES["grey" if state == "grey" else ("pale" if kind == "link" else "dark")]
    iron = IRON_GREY if state == "grey" else IRON
    drop = PRESS_DROP if state == "pressed" else 0
    left, top = -w / 2 + 1.5, -h / 2 + 1.5
    bw, bh = w - 1.5 - SHADOW_X - 1.5, h - 1.5 - SHADOW_Y - 1.5
    r = min(10.0, bh * 0.3) if kind != "small" else 12.0
    parts = []
    if state != "pressed":
        parts.append(
            f'<path d="{rounded(left + 2, top + 3, bw, bh, r)}" fill="@shadow" opacity="0.38" '
            f'filter="url(#soft)"/>'
        )
    top += drop
    outer = rounded(left, top, bw, bh, r)
    inset = 2.6
    face = rounded(left + inset, top + inset, bw - 2 * inset, bh - 2 * inset, max(2.0, r - inset))
    cid = f"face{kind}{state}"
    parts.append(f'<path d="{outer}" fill="{tones["shade"]}" {outline_attrs(2.2)}/>')
    # The face: mid tone, with a lit rim on its upper left and the shade left
    # showing along the lower right.
    parts.append(f'<clipPath id="{cid}"><path d="{face}"/></clipPath>')
    parts.append(f'<path d="{face}" fill="{tones["lit"]}"/>')
    parts.append(
        f'<g clip-path="url(#{cid})"><path d="{rounded(left + inset + 1.8, top + inset + 1.8, bw, bh, r)}" '
        f'fill="{tones["mid"]}"/>'
    )
    # A soft sheen along the top of the face, above where the caption stands.
    parts.append(
        f'<rect x="{num(left)}" y="{num(top + inset + 1.8)}" width="{num(bw)}" height="{num(bh * 0.18)}" '
        f'fill="{tones["lit"]}" opacity="0.35"/>'
    )
    if kind != "small":
        # Two planks, their seam a little above the middle.
        seam = top + bh * 0.5
        parts.append(
            f'<path d="M{num(left)},{num(seam)} H{num(left + bw)}" stroke="{tones["shade"]}" stroke-width="1.4"/>'
            f'<path d="M{num(left + inset + 2)},{num(seam + 1.3)} H{num(left + bw - inset)}" '
            f'stroke="{tones["lit"]}" stroke-width="0.8" opacity="0.55"/>'
        )
    parts.append(grain(left + inset, top + inset, bw - 2 * inset, bh - 2 * inset, rng, tones["grain"],
                       3 if kind != "small" else 2))
    parts.append("</g>")
    if state == "pressed":
        # Pressed in: the face sits in its own shadow.
        parts.append(f'<path d="{face}" fill="@shadow" opacity="0.16"/>')

    # Iron: straps across both ends of the big boards, plates on the others' corners.
    if kind in ("large", "medium", "wide"):
        strap, margin = (11, 7) if kind == "large" else (9, 5)
        for side in (-1, 1):
            sx = left + margin if side < 0 else left + bw - margin - strap
            d = rounded(sx, top - 1.2, strap, bh + 2.4, 2.5)
            parts.append(f'<path d="{d}" fill="{iron["mid"]}" {outline_attrs(1.3)}/>')
            parts.append(
                f'<path d="M{num(sx + 2)},{num(top + 2)} V{num(top + bh - 3)}" stroke="{iron["lit"]}" '
                f'stroke-width="1.3" stroke-linecap="round" opacity="0.85"/>'
                f'<path d="M{num(sx + strap - 1.8)},{num(top + 3)} V{num(top + bh - 2)}" stroke="{iron["shade"]}" '
                f'stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>'
            )
            for ry in (top + bh * 0.24, top + bh * 0.76):
                parts.append(rivet(sx + strap / 2, ry, 1.9 if kind == "large" else 1.7, iron))
    elif kind == "small":
        s = 13
        for cx, cy, sx, sy in ((left, top, 1, 1), (left + bw, top, -1, 1), (left, top + bh, 1, -1),
                               (left + bw, top + bh, -1, -1)):
            parts.append(corner_plate(cx + sx * 1.5, cy + sy * 1.5, sx, sy, s, iron))
    else:  # link: a tag on a nail, with small brass tacks at its ends
        for tx in (left + 8, left + bw - 8):
            parts.append(
                f'<circle cx="{num(tx)}" cy="{num(top + bh / 2)}" r="2.2" fill="@goldShade" {outline_attrs(0.8)}/>'
                f'<circle cx="{num(tx - 0.6)}" cy="{num(top + bh / 2 - 0.6)}" r="0.9" fill="@goldLit"/>'
            )
    parts.append(f'<path d="{outer}" fill="none" {outline_attrs(2.2)}/>')
    return "".join(parts)


cells = []
index = 0
for kind, w, h in KINDS:
    for state in ("up", "pressed", "grey"):
        body = board(kind, w, h, state, 40 + index)
        cells.append(
            f'<g data-cell="{index}" data-anchor="0 0">'
            f'<svg x="{num(-w / 2)}" y="{num(-h / 2)}" width="{w}" height="{h}" '
            f'viewBox="{num(-w / 2)} {num(-h / 2)} {w} {h}" overflow="hidden">{body}</svg></g>'
        )
        index += 1

widest = max(w for _, w, _ in KINDS)
tallest = max(h for _, _, h in KINDS)
print(
    svg(
        (-widest / 2, -tallest / 2, widest, tallest),
        "\n".join(cells),
        scale=3,
        defs=blur_filter("soft", 1.4),
    )
)
