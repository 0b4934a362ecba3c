"""The figures' sheets, in the order that src/library/figures.cpp reads them.

A figure's sheet holds its walk, then its attack (the worker: his chop, then
his repair). Each action lists its facings in the game's order (south,
south-west, west, north-west, north, north-east, east, south-east) and, within
a facing, its poses. A death sheet holds the falls of one side's figures in the
same way, one after another. Every cell stands on the middle of the feet.
"""

from __future__ import annotations

import re

import rig
import motion
from figure import Look, draw, scale_of
from svgart import num

# What each sheet holds, in order: (figure, action) pairs.
FIGURE_SHEETS = {
    "figureKnightBlue": (Look("knight", "blue"), ["walk", "attack"]),
    "figureKnightRed": (Look("knight", "red"), ["walk", "attack"]),
    "figureArcherBlue": (Look("archer", "blue"), ["walk", "attack"]),
    "figureArcherRed": (Look("archer", "red"), ["walk", "attack"]),
    "figureWorker": (Look("worker"), ["walk", "attack", "repair"]),
}
DEATH_SHEETS = {
    "figureDeathBlue": [Look("knight", "blue"), Look("archer", "blue"), Look("worker")],
    "figureDeathRed": [Look("knight", "red"), Look("archer", "red")],
}

# Room enough around the feet for a figure with its sword up or lying at length.
VIEW = (-70.0, -72.0, 140.0, 112.0)
SHADOW_BLUR = 1.0
# The rim: the whole figure's outline grown by this much (in the body's units)
# in the outline's colour, round the outline that every shape has. Where two
# figures stand one before the other, the front one's rim parts them, and a
# figure keeps its edge on a ground of its own tone.
RIM = 1.25
# A light line just inside the top of the outline, where the light catches the
# figure's edge: where one figure stands before another, the dark rim and this
# line part its head and shoulders from the one behind.
LIT_RIM = 1.0
# The rim and the lines are the warm dark of every outline, but the red
# knight's are a dark wine: brown round his grey iron would turn the whole of
# him brown on a phone.
RED_KNIGHT_LINE = "trough"
RIM_COLOUR = {"figureKnightRed": RED_KNIGHT_LINE}
LIT_RIM_COLOUR = "flowerWhite"
LIT_RIM_OPACITY = 1
# Lines thinner than twice this, a bowstring, get no rim of their own.
RIM_THINNEST = 0.35


def poses_of(look: Look, action: str) -> list:
    """Each facing's poses of an action, as (direction, pose) pairs."""
    out = []
    for d in motion.FACINGS:
        if action == "repair":
            out += [(d, motion.repair(i)) for i in range(motion.REPAIR_POSES)]
        elif action == "walk":
            out += [(d, motion.walk(look.kind, i, d)) for i in range(motion.WALK_POSES)]
        elif action == "attack":
            out += [(d, motion.attack(look.kind, i)) for i in range(motion.ATTACK_POSES)]
        else:
            out += [(d, motion.death(look.kind, i, d)) for i in range(motion.DEATH_POSES)]
    return out


def cell_svg(look: Look, pose, direction) -> str:
    cell = draw(look, pose, direction)
    body = cell.svg()
    if look.kind == "knight" and look.side == "red":
        body = re.sub(r"@outline(?![A-Za-z])", "@" + RED_KNIGHT_LINE, body)
    return (f'<g data-cell="" transform="scale({num(scale_of(look.kind))})">'
            f'<g fill="@shadow" opacity="0.55" filter="url(#figureShadow)">{"".join(cell.shadow)}</g>'
            f'<g filter="url(#figureRim)">{body}</g></g>')


def sheet(name: str) -> str:
    if name in FIGURE_SHEETS:
        look, actions = FIGURE_SHEETS[name]
        cells = [cell_svg(look, p, d) for a in actions for d, p in poses_of(look, a)]
    else:
        cells = [cell_svg(look, p, d) for look in DEATH_SHEETS[name] for d, p in poses_of(look, "death")]
    x, y, w, h = VIEW
    rim = RIM_COLOUR.get(name, "outline")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{num(x)} {num(y)} {num(w)} {num(h)}" '
            f'data-scale="2" data-colours="256" data-anchor="0 0">\n'
            f'<defs><filter id="figureShadow" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{num(SHADOW_BLUR)}"/></filter>'
            f'<filter id="figureRim" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feMorphology in="SourceAlpha" operator="erode" radius="{num(RIM_THINNEST)}" result="solid"/>'
            f'<feMorphology in="solid" operator="dilate" radius="{num(RIM_THINNEST + RIM)}" result="grown"/>'
            f'<feFlood flood-color="@{rim}"/><feComposite in2="grown" operator="in" result="dark"/>'
            f'<feOffset in="solid" dx="{num(LIT_RIM * 0.6)}" dy="{num(LIT_RIM)}" result="under"/>'
            f'<feComposite in="solid" in2="under" operator="out" result="edge"/>'
            f'<feFlood flood-color="@{LIT_RIM_COLOUR}" flood-opacity="{num(LIT_RIM_OPACITY)}"/>'
            f'<feComposite in2="edge" operator="in" result="lit"/>'
            f'<feMerge><feMergeNode in="dark"/><feMergeNode in="SourceGraphic"/><feMergeNode in="lit"/>'
            f'</feMerge></filter></defs>\n'
            + "\n".join(cells) + "\n</svg>\n")


def main(source: str) -> None:
    """Prints the sheet that a source in assets/pictures is named after."""
    import os
    print(sheet(os.path.basename(source).rsplit(".", 1)[0]), end="")
