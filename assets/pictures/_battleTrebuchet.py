"""The trebuchet as a jointed model (see _battle3d.py), shared by its states
and its throw. Made facing east; all sizes in stage units.

The throwing arm turns about the axle on top of the two A-frames. Its long end
carries the sling; its short end carries the counterweight, a box of stones
that hangs straight down. Angles of the arm are in degrees from east, turning
up: 215 points the long end back and down (cocked), 90 straight up.
"""

from __future__ import annotations

import math
import random

import _battle3d as m
from svgart import Shadows, num, smooth

SCALE = 1.35  # the model's units to stage units, applied when it is drawn
PIVOT = (0.0, 0.0, 27.0)
LONG, SHORT = 29.0, 9.0  # the arm's two ends, from the axle
SLING = 11.0
HALF_W = 6.5  # half the distance between the two side frames
RAIL = 20.0  # half the base's length

# The throw: for each pose, the arm's angle, the sling's direction (degrees,
# absolute, in the arm's plane) and whether the stone is still in the pouch.
# The stone leaves on RELEASE_POSE (counted from 0), where the pouch opens.
THROW = [
    (215, None, True),   # cocked, the pouch lying in its trough on the base
    (198, None, True),   # the weight starts to drop and drags the pouch along
    (160, 250, True),
    (128, 195, True),
    (100, 115, False),   # let go: the sling whips over and opens
    (68, 55, False),     # follow-through, the weight swung past the frame
    (92, -70, False),    # swinging back
    (150, -90, False),   # wound back down for the next stone
]
RELEASE_POSE = 4
TROUGH = (-15.0, 0.0, 3.6)
# On the release pose the stone has already sprung this far above the open
# pouch, so that the empty pouch shows under it as it flies off.
LIFT = 8.5


def arm_ends(angle: float):
    a = math.radians(angle)
    d = (math.cos(a), 0.0, math.sin(a))
    return m.add(PIVOT, m.mul(d, LONG)), m.sub(PIVOT, m.mul(d, SHORT))


def pouch_at(angle: float, sling):
    tip, _ = arm_ends(angle)
    if sling is None:
        # On the base: the pouch slides along its trough towards the frame.
        lag = (215 - angle) / 17 * 4.0
        return (TROUGH[0] + lag, 0.0, TROUGH[2])
    s = math.radians(sling)
    return m.add(tip, (math.cos(s) * SLING, 0.0, math.sin(s) * SLING))


def cell(index: int, facing: float, build) -> tuple[str, str]:
    """The filter and the cell of a picture showing the model that `build`
    makes, turned to `facing`, with its soft shadow on the ground."""
    model = m.Model()
    build(model)
    shadows = Shadows("trebuchetShadow", 1.5, 0.3)
    body = model.svg(facing, shadows)
    return shadows.defs(), (f'<g data-cell="{index}" data-anchor="0 0"><g transform="scale({num(SCALE)})">'
                            f'{shadows.group()}{body}</g></g>')


def release_point(facing: float):
    """Where the stone leaves the sling, in stage units from the anchor."""
    x, y = m.screen_point(stone_leaving(), facing)
    return x * SCALE, y * SCALE


def stone_leaving():
    """The model point where the stone is on the release pose."""
    angle, sling, _ = THROW[RELEASE_POSE]
    return m.add(pouch_at(angle, sling), (0.0, 0.0, LIFT))


def whoosh(start, end) -> m.Drawn:
    """Pale strokes from the open pouch up to where the stone has sprung: it
    has just been let go."""

    def draw(turn):
        (x0, y0), (x1, y1) = m.project(turn(start)), m.project(turn(end))
        out = []
        for dx, width, opacity in ((-1.5, 2.6, 0.5), (1.6, 1.6, 0.7), (0.0, 1.1, 0.95)):
            out.append(f'<path d="M{num(x0 + dx * 0.6)},{num(y0 - 1.0)} Q{num(x0 + dx * 1.4)},'
                       f'{num((y0 + y1) / 2)} {num(x1 + dx * 0.5)},{num(y1)}" fill="none" '
                       f'stroke="@flowerWhite" stroke-width="{num(width)}" stroke-linecap="round" '
                       f'opacity="{num(opacity)}"/>')
        return "".join(out)

    return m.Drawn(m.mul(m.add(start, end), 0.5), draw)


def stone_svg(x: float, y: float, r: float) -> str:
    rng = random.Random(5)
    p = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        k = rng.uniform(0.86, 1.08)
        p.append((x + math.cos(a) * r * k, y + math.sin(a) * r * k))
    return (f'<path d="{smooth(p, tension=0.8)}" fill="@stoneShade" stroke="@outline" stroke-width="0.9"/>'
            f'<circle cx="{num(x - r * 0.3)}" cy="{num(y - r * 0.32)}" r="{num(r * 0.45)}" fill="@stoneLit"/>'
            f'<path d="M{num(x + r * 0.1)},{num(y + r * 0.5)} q{num(r * 0.4)},{num(-r * 0.2)} {num(r * 0.5)},'
            f'{num(-r * 0.7)}" fill="none" stroke="@stoneDeep" stroke-width="0.6"/>')


def pouch_svg(open_: bool):
    def body(x: float, y: float, r: float) -> str:
        if open_:
            return (f'<path d="M{num(x - r)},{num(y - r * 0.2)} q{num(r)},{num(r * 1.2)} {num(r * 2)},0" '
                    f'fill="none" stroke="@outline" stroke-width="2.2" stroke-linecap="round"/>'
                    f'<path d="M{num(x - r)},{num(y - r * 0.2)} q{num(r)},{num(r * 1.2)} {num(r * 2)},0" '
                    f'fill="none" stroke="@fieldGoldShade" stroke-width="1.1" stroke-linecap="round"/>')
        return (f'<ellipse cx="{num(x)}" cy="{num(y + r * 0.35)}" rx="{num(r * 1.05)}" ry="{num(r * 0.6)}" '
                f'fill="@fieldGoldShade" stroke="@outline" stroke-width="0.8"/>')
    return body


def base(model: m.Model, broken: bool = False) -> None:
    """The two rails, their cross beams, the stone's trough and four wheels."""
    for side in (-1, 1):
        y = side * HALF_W
        if broken and side < 0:
            # One rail snapped and tipped on its side.
            model.add(m.beam((-RAIL, y - 1, 1.4), (-2, y - 3, 1.8), 3.2, m.DARK_WOOD, 2.6))
            model.add(m.beam((3, y - 4, 1.2), (RAIL - 2, y - 8, 1.2), 3.2, m.DARK_WOOD, 2.6))
            continue
        model.add(m.beam((-RAIL, y, 3.0), (RAIL, y, 3.0), 3.2, m.DARK_WOOD, 3.0))
    for x in (-RAIL + 3, RAIL - 3):
        model.add(m.beam((x, -HALF_W - 1.5, 3.2), (x, HALF_W + 1.5, 3.2), 2.8, m.WOOD, 2.4))
    if not broken:
        model.add(m.beam((-RAIL + 1, 0, 2.2), (-4, 0, 2.2), 3.2, m.DARK_WOOD, 1.2))
    for x in (-RAIL + 5, RAIL - 5):
        for side in (-1, 1):
            if broken and side < 0 and x > 0:
                # A wheel off its axle, leaning on the base, seen nearly
                # face on so that it reads as a wheel.
                model.add(m.wheel((x + 5, -HALF_W - 6, 4.2), (0.2, 1.0, 0.35), 4.6, 1.8))
                continue
            model.add(m.wheel((x, side * (HALF_W + 2.4), 4.4), (0, 1, 0), 4.4, 1.8))
            model.add(m.wheel((x, side * (HALF_W + 3.5), 4.4), (0, 1, 0), 1.3, 0.8, m.IRON, sides=8))


def frames(model: m.Model, sides=(-1, 1), axle: bool = True) -> None:
    """The A-frames that carry the axle, braced to the rails."""
    top = PIVOT[2] + 1.2
    for side in sides:
        y = side * HALF_W
        model.add(m.beam((-13, y, 3), (0, y, top), 2.6, m.WOOD))
        model.add(m.beam((13, y, 3), (0, y, top), 2.6, m.WOOD))
        model.add(m.beam((-7.5, y, 14), (7.5, y, 14), 2.0, m.DARK_WOOD, 1.6))
        model.add(m.beam((0, y, 3), (0, y, 14), 1.8, m.DARK_WOOD, 1.6))
    if axle:
        model.add(m.beam((0, -HALF_W - 2.5, PIVOT[2]), (0, HALF_W + 2.5, PIVOT[2]), 1.6, m.DARK_IRON))


def weight_box(model: m.Model, top) -> None:
    """The counterweight hanging from `top`: straps and a box bound in iron."""
    cx, cy, cz = top
    bottom = cz - 4
    model.add(m.rope([top, (cx, cy, bottom)], 0.9, "@steelShade"))
    counter(model, (cx, cy, bottom - 5.0))


def counter(model: m.Model, centre, tilt: float = 0.0) -> None:
    a = math.radians(tilt)
    axes = ((math.cos(a), 0.0, math.sin(a)), (0.0, 1.0, 0.0), (-math.sin(a), 0.0, math.cos(a)))
    model.add(m.box(centre, axes, (5.4, 4.4, 5.0), m.WOOD, 0.85))
    # Stones heaped in its open top.
    lid = m.add(centre, m.mul(axes[2], 5.2))
    model.add(m.ball(lid, 1.6, lambda x, y, r: stone_svg(x - 1.8, y, r) + stone_svg(x + 1.6, y - 0.4, r * 0.9)
                     + stone_svg(x, y - 0.8, r)))


def arm(model: m.Model, angle: float) -> tuple:
    tip, short = arm_ends(angle)
    model.add(m.beam(short, tip, 2.4, m.WOOD, 2.4, up=(0.0, 1.0, 0.0)))
    # A ring at the tip for the sling.
    model.add(m.beam(m.sub(tip, (0, 0.9, 0)), m.add(tip, (0, 0.9, 0)), 1.2, m.IRON))
    return tip, short


def ready(model: m.Model, pose: int) -> tuple:
    """The whole trebuchet at a pose of its throw; returns where the stone is
    (or where it was let go)."""
    angle, sling, loaded = THROW[pose]
    base(model)
    frames(model)
    tip, short = arm(model, angle)
    weight_box(model, short)
    pouch = pouch_at(angle, sling)
    if sling is None:
        # The sling lies slack from the tip down to the pouch in the trough.
        mid = m.mul(m.add(tip, pouch), 0.5)
        model.add(m.rope([tip, m.add(mid, (1.5, 0, -1.5)), pouch], 0.8))
    else:
        model.add(m.rope([tip, pouch], 0.8))
    model.add(m.ball(pouch, 2.6, pouch_svg(not loaded)))
    if pose == RELEASE_POSE:
        model.add(whoosh(pouch, stone_leaving()))
    if loaded:
        model.add(m.ball(m.add(pouch, (0, 0, 1.6)), 3.3, stone_svg))
    return pouch


def broken(model: m.Model) -> None:
    """Wrecked but still plainly a trebuchet: both A-frames stand upright
    with no axle between them, the arm has snapped off at the axle and lies
    from the frames' tops to the ground behind, the sling slack beside it,
    the weight box fallen off and its stones spilled, and a wheel off its
    axle leans against the base. Fresh planks and a hammer wait beside it for
    the worker."""
    base(model, broken=True)
    frames(model, axle=False)
    # The arm: its long end down on the ground behind, its short end a stub
    # splintered off at the axle.
    rest = (-31.0, -1.0, 1.2)
    model.add(m.beam((1.5, 0.5, PIVOT[2] - 1.2), rest, 2.4, m.WOOD, 2.4, up=(0.0, 1.0, 0.0)))
    model.add(m.beam((1.5, 0.5, PIVOT[2] - 1.2), (5.0, 0.5, PIVOT[2] + 1.8), 1.7, m.DARK_WOOD))
    model.add(m.rope([rest, (-29, -6, 0.4), (-23, -9, 0.4)], 0.8))
    model.add(m.ball((-22.5, -9.5, 0.4), 2.6, pouch_svg(True)))
    counter(model, (15, 3, 4.6), tilt=32)
    for p in ((21, -2, 1.2), (23, 4, 1.0), (19, -6, 1.0), (25, 0, 0.9)):
        model.add(m.ball(p, 1.7, stone_svg))
    # New planks stacked in front, a hammer laid on them.
    for k in range(2):
        model.add(m.beam((-8, -HALF_W - 13 + k * 0.3, 0.8 + k * 1.2), (10, -HALF_W - 14 + k * 0.4, 0.8 + k * 1.2),
                         3.0, m.WOOD, 1.1))
    model.add(m.beam((-1, -HALF_W - 14, 3.4), (5, -HALF_W - 12, 3.4), 0.8, m.DARK_WOOD))
    model.add(m.box((5.4, -HALF_W - 11.9, 3.6), ((0.8, 0.6, 0), (-0.6, 0.8, 0), (0, 0, 1)), (0.8, 2.0, 0.9),
                    m.IRON, 0.6))


def repairing(model: m.Model) -> None:
    """Under repair: both frames up again with a ladder against one, the arm
    resting on trestles, tools laid on the ground."""
    base(model)
    frames(model)
    # The ladder leaning on the far frame.
    for dx in (0, 3.4):
        model.add(m.beam((-20 + dx, -HALF_W - 5, 0.8), (-6 + dx, -HALF_W - 1.5, 24), 1.0, m.WOOD))
    for k in range(1, 6):
        t = k / 6
        a = (-20 + 14 * t, -HALF_W - 5 + 3.5 * t, 0.8 + 23.2 * t)
        model.add(m.beam(a, m.add(a, (3.4, 0, 0)), 0.7, m.DARK_WOOD))
    # Two trestles in front, the arm laid across them.
    for x in (-12.0, 10.0):
        y = -HALF_W - 9
        model.add(m.beam((x - 2.5, y, 0), (x, y, 6), 1.1, m.DARK_WOOD))
        model.add(m.beam((x + 2.5, y, 0), (x, y, 6), 1.1, m.DARK_WOOD))
    model.add(m.beam((-20, -HALF_W - 9, 7.4), (20, -HALF_W - 9, 7.4), 2.4, m.WOOD, 2.4))
    # A hammer and a saw on the ground, and a coil of rope.
    model.add(m.beam((18, -HALF_W - 15, 0.6), (23, -HALF_W - 12, 0.6), 0.8, m.WOOD))
    model.add(m.box((23.3, -HALF_W - 11.8, 1.0), ((0.8, 0.6, 0), (-0.6, 0.8, 0), (0, 0, 1)), (0.8, 2.0, 0.9),
                    m.IRON, 0.6))
    model.add(m.box((-20, -HALF_W - 15, 0.4), ((1, 0.15, 0), (-0.15, 1, 0), (0, 0, 1)), (4.5, 1.4, 0.25),
                    m.IRON, 0.6))
    model.add(m.beam((-25.5, -HALF_W - 15.8, 0.6), (-23.5, -HALF_W - 15.5, 0.6), 1.2, m.DARK_WOOD))
    # A bucket of pegs by the far wheel.
    model.add(m.wheel((25, 3, 2.4), (0, 0, 1), 2.4, 4.6, m.WOOD, sides=10))


def half_built(model: m.Model) -> None:
    """Half built: the base and both frames, the arm hung on its axle with its
    long end resting on the base, the weight box still on the ground under its
    short end with its strap hanging loose, the ladder still up."""
    base(model)
    frames(model)
    tip, short = arm(model, 206)
    model.add(m.rope([short, m.add(short, (0.6, 0, -5.5))], 0.9, "@steelShade"))
    counter(model, (short[0] + 2.0, -HALF_W - 9, 2.6))
    for dx in (0, 3.4):
        model.add(m.beam((-20 + dx, HALF_W + 5, 0.8), (-6 + dx, HALF_W + 1.5, 24), 1.0, m.WOOD))
    for k in range(1, 6):
        t = k / 6
        a = (-20 + 14 * t, HALF_W + 5 - 3.5 * t, 0.8 + 23.2 * t)
        model.add(m.beam(a, m.add(a, (3.4, 0, 0)), 0.7, m.DARK_WOOD))
