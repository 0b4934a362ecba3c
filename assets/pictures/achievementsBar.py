"""The fill of the achievements' progress bar: cell p - 1 shows p per cent of
the bar's trough filled, for p from 1 to 100. A gold rod with a lit top edge
and a rounded left end; its right end is cut square until the bar is full.
Anchored on the trough's top-left corner (the trough is cell 2 of
achievementsRow), so fill and trough share one place.
"""

from svgart import num, soft_gradient, svg

TROUGH_W, TROUGH_H = 196.0, 16.0
INSET = 2.5
FILL_W = TROUGH_W - 2 * INSET
FILL_H = TROUGH_H - 2 * INSET
R = FILL_H / 2

defs = [soft_gradient("rod", [(0, "@goldLit"), (0.3, "@gold"), (0.75, "@goldShade"), (1, "@goldDeep")])]


def capsule(x, y, w, h, r):
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)}Z")


def cell(percent):
    width = FILL_W * percent / 100
    cid = f"cut{percent}"
    rod = capsule(INSET, INSET, FILL_W, FILL_H, R)
    return (
        f'<clipPath id="{cid}"><rect x="{num(INSET)}" y="0" width="{num(width)}" height="{num(TROUGH_H)}"/>'
        f"</clipPath>"
        f'<g clip-path="url(#{cid})">'
        f'<path d="{rod}" fill="url(#rod)"/>'
        f'<path d="M{num(INSET + R * 0.8)},{num(INSET + 2.6)} H{num(INSET + FILL_W - R * 0.8)}" stroke="@sunCore" '
        f'stroke-width="1.8" stroke-linecap="round" opacity="0.85"/>'
        # The end of the rod: a darker edge, so that a short fill still reads.
        f'<rect x="{num(INSET + width - 1.2)}" y="{num(INSET)}" width="1.2" height="{num(FILL_H)}" '
        f'fill="@goldDeep" opacity="{0 if percent == 100 else 0.7}"/>'
        f'<path d="{rod}" fill="none" stroke="@goldDeep" stroke-width="0.9"/>'
        "</g>"
    )


body = "\n".join(f'<g data-cell="{p - 1}" data-anchor="0 0">{cell(p)}</g>' for p in range(1, 101))
print(svg((0, 0, TROUGH_W, TROUGH_H), body, scale=3, defs="".join(defs)))
