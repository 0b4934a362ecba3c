"""The counters' plaques: small boards of dark wood on iron pins that the gold
and the achievement count stand on, top right of the screens between battles.
Cell 0 holds the gold, cell 1 the count; both are anchored on their middle.
"""

from svgart import blur_filter, num, outline_attrs, svg

W, H = 160, 40


def rounded(x, y, w, h, r):
    return (
        f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
        f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} "
        f"H{num(x + r)} Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} "
        f"V{num(y + r)} Q{num(x)},{num(y)} {num(x + r)},{num(y)}Z"
    )


def plaque(w, h):
    x, y = -w / 2 + 1, -h / 2 + 1
    bw, bh = w - 4, h - 5
    r = bh / 2
    face = rounded(x + 2.4, y + 2.4, bw - 4.8, bh - 4.8, r - 2.4)
    return (
        f'<path d="{rounded(x + 2, y + 3, bw, bh, r)}" fill="@shadow" opacity="0.4" filter="url(#soft)"/>'
        f'<path d="{rounded(x, y, bw, bh, r)}" fill="@woodShade" {outline_attrs(2)}/>'
        f'<clipPath id="face{w}{h}"><path d="{face}"/></clipPath>'
        f'<path d="{face}" fill="@woodMid"/>'
        f'<g clip-path="url(#face{w}{h})">'
        f'<path d="{rounded(x + 4, y + 4, bw, bh, r)}" fill="@woodShade"/>'
        f'<path d="M{num(x + r)},{num(y + bh * 0.62)} H{num(x + bw - r)}" stroke="@outline" '
        f'stroke-width="1" opacity="0.35"/>'
        "</g>"
        + f'<path d="{rounded(x, y, bw, bh, r)}" fill="none" {outline_attrs(2)}/>'
    )


cells = [f'<g data-cell="{i}" data-anchor="0 0">{plaque(W, H)}</g>' for i in range(2)]
print(svg((-W / 2, -H / 2, W, H), "\n".join(cells), scale=3, defs=blur_filter("soft", 1.2)))
