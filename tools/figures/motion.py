"""The poses of the battle's figures: the walk, the attack (the worker's chop),
the worker's repair and the fall of a death.

The walk is drawn for a unit that moves PACE stage units a frame, at 24 frames
a second, two frames to a pose: the foot that stands on the ground moves back
in the picture by just as much as the unit moves on, so it stays put on the
ground. Because the camera sees a step to the north or south shortened, the
stride is longer in the body's own terms for those facings.
"""

from __future__ import annotations

import math
from dataclasses import replace

import rig
from figure import ANKLE_Z, PELVIS_Z, SHIN, THIGH, Pose, scale_of

# Screen directions of the eight facings, in the sheets' order.
FACINGS = [(0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1), (1, 0), (1, 1)]
FACING_NAMES = ["south", "south-west", "west", "north-west", "north", "north-east", "east", "south-east"]

PACE = 1.4            # stage units a frame that the walk is drawn for
FRAMES_PER_POSE = 2
WALK_POSES = 8
LIFT = 4.4            # how high a stepping foot rises


def _forward_on_screen(direction) -> float:
    f = rig.facing_frame(direction).y
    x, y = rig.screen_vec(f)
    return math.hypot(x, y)


def _blend(a: Pose, b: Pose, t: float) -> Pose:
    def mix(u, v):
        if isinstance(u, tuple):
            return tuple(p + (q - p) * t for p, q in zip(u, v))
        if isinstance(u, float):
            return u + (v - u) * t
        return u if t < 0.5 else v
    out = {}
    for name in a.__dataclass_fields__:
        out[name] = mix(getattr(a, name), getattr(b, name))
    return Pose(**out)


# --- The walk ---------------------------------------------------------------------

def walk(kind: str, pose: int, direction) -> Pose:
    """Pose `pose` of the walk's eight. The left foot lands at pose 0, the right
    at pose 4. A foot stands for `stance` poses' worth of frames: four when the
    figure walks across the screen (both feet touch as one lands and the other
    leaves), three towards or away from the camera, where a stride the same
    length on the screen is longer on the ground."""
    step = FRAMES_PER_POSE * PACE / scale_of(kind) / _forward_on_screen(direction)
    stance = 4 if abs(direction[1]) == 0 else 3
    reach = 0.97 * (THIGH + SHIN)

    def foot(k: int):
        k %= WALK_POSES
        if k <= stance:  # standing: it moves back as the body moves on
            y = step * (stance / 2 - k)
            toe = 0.2 if k == 0 else -0.3 if k == stance else 0.0
            return y, ANKLE_Z, toe
        j = k - stance  # swinging forward through the air
        span = WALK_POSES - stance
        y = -step * stance / 2 + step * stance * j / span
        return y, ANKLE_Z + LIFT * math.sin(math.pi * j / span), -0.1

    ly, lz, lt = foot(pose)
    ry, rz, rt = foot(pose + 4)
    # The body rises over the standing leg and sinks as the weight passes to the
    # other, and never so high that a standing leg would have to stretch.
    phase = 2 * math.pi * pose / 4
    z = PELVIS_Z - 0.3 - 0.9 * math.cos(phase)
    for y, fz in ((ly, lz), (ry, rz)):
        if fz <= ANKLE_Z + 1e-6:
            z = min(z, ANKLE_Z + 0.6 + math.sqrt(max(0.0, reach * reach - y * y - 0.1)))
    swing = math.cos(math.pi * pose / 4)  # +1 with the left foot forward
    stand_side = -1 if pose < 4 else 1
    p = Pose(pelvis=(0.3 * stand_side * math.sin(math.pi * (pose % 4) / 4), 0.0, z),
             lean=0.12 + 0.05 * math.cos(phase), twist=-0.16 * swing,
             roll=0.035 * stand_side * math.sin(math.pi * (pose % 4) / 4),
             head_turn=0.1 * swing, head_nod=-0.05 + 0.05 * math.cos(phase),
             foot_l=(-2.6, ly, lz), foot_r=(2.6, ry, rz), toe_l=lt, toe_r=rt)
    if kind == "knight":
        # Sword up at the side, swinging with the stride; shield before the body.
        # Walking to the west the sword hand is the far one: there the blade is
        # carried low and forward, its tip showing past the hip.
        weapon = (0.45, 0.3 + 0.55 * swing, 1.0) if direction[0] >= 0 else (0.2, 0.8 + 0.12 * swing, -0.55)
        return replace(p, hand_r=(8.0, 1.8 + 4.4 * swing, 4.4 + 1.2 * abs(swing)),
                       weapon=weapon,
                       weapon_side=(1.0, 0.0, 0.0), hand_l=(-6.8, 4.2 - 2.0 * swing, 5.2),
                       shield=(-0.7, 1.0, 0.05))
    if kind == "archer":
        # The bow canted out from the body, so that its upper limb stands clear
        # of the head even from behind.
        return replace(p, hand_l=(-9.4, 1.6 - 4.0 * swing, 9.6 + 1.0 * abs(swing)),
                       bow=(-0.5, 0.3 - 0.35 * swing, 1.0),
                       hand_r=(8.1, 1.4 + 5.4 * swing, 3.4 + 1.4 * abs(swing)))
    # The worker carries his axe on his shoulder.
    return replace(p, hand_r=(7.2, 3.6, 8.6), weapon=(0.1, -0.55, 1.0), weapon_side=(1.0, 0.0, 0.0),
                   elbow_r=(0.6, -0.4, -1.0), hand_l=(-8.1, 1.4 - 5.4 * swing, 3.4 + 1.4 * abs(swing)))


# --- The attacks ----------------------------------------------------------------------

def _knight_attack():
    # A two-handed overhead blow: the sword goes up over the right shoulder, comes
    # down before the body and ends low on the left. It comes down on a wide arc
    # out to the right, so that from the front the blade clears helmet and shield.
    stance = dict(foot_l=(-3.2, 2.8, ANKLE_Z), foot_r=(3.1, -1.8, ANKLE_Z), toe_l=0.08,
                  weapon_side=(1.0, 0.0, 0.0), knee_hint=(0.0, 1.0, 0.0))
    keys = [
        # hand_r, weapon, hand_l, shield, twist, lean, pelvis z, head nod
        ((6.6, 4.6, 5.4), (0.1, 0.9, 0.55), (-6.4, 5.0, 5.8), (-0.4, 1.0, 0.1), 0.0, 0.08, 10.3, 0.0),
        ((7.6, 2.2, 10.6), (0.35, 0.1, 1.0), (-6.2, 5.4, 6.4), (-0.3, 1.0, 0.1), -0.2, 0.02, 10.5, -0.05),
        ((7.6, 0.4, 14.2), (0.6, -0.3, 0.95), (-5.8, 5.8, 7.0), (-0.2, 1.0, 0.1), -0.36, -0.06, 10.7, -0.12),
        ((7.2, -0.2, 15.2), (0.8, -0.35, 0.8), (-5.6, 5.8, 7.2), (-0.2, 1.0, 0.1), -0.42, -0.08, 10.8, -0.14),
        ((6.4, 3.4, 15.2), (0.5, 0.4, 1.0), (-6.2, 4.6, 6.4), (-0.35, 1.0, 0.1), -0.16, 0.08, 10.5, -0.04),
        ((6.6, 7.6, 10.4), (0.85, 0.75, 0.2), (-6.8, 3.2, 5.4), (-0.5, 1.0, 0.1), 0.16, 0.2, 10.0, 0.08),
        ((4.8, 8.6, 6.4), (0.6, 0.85, -0.35), (-7.0, 2.6, 5.0), (-0.6, 1.0, 0.1), 0.34, 0.26, 9.6, 0.14),
        ((0.2, 7.6, 3.8), (-0.7, 0.6, -0.6), (-7.0, 2.4, 5.0), (-0.6, 1.0, 0.1), 0.42, 0.26, 9.5, 0.14),
        ((3.6, 6.4, 4.6), (-0.1, 1.0, 0.2), (-6.8, 3.6, 5.2), (-0.5, 1.0, 0.1), 0.22, 0.18, 9.9, 0.06),
        ((6.0, 5.0, 5.2), (0.05, 0.92, 0.5), (-6.5, 4.8, 5.7), (-0.42, 1.0, 0.1), 0.05, 0.1, 10.2, 0.01),
    ]
    poses = []
    for hand_r, weapon, hand_l, shield, twist, lean, pz, nod in keys:
        poses.append(Pose(pelvis=(0.0, 0.4, pz), lean=lean, twist=twist, head_turn=-twist * 0.6,
                          head_nod=nod, hand_r=hand_r, weapon=weapon, hand_l=hand_l, shield=shield,
                          elbow_r=(0.8, -0.6, -0.3), **stance))
    return poses


def _archer_attack():
    # Side-on to the target, the bow arm out before him: an arrow from the quiver,
    # nocked, drawn to the cheek, loosed, and the bow lowered again.
    base = dict(foot_l=(-2.4, 3.0, ANKLE_Z), foot_r=(3.2, -1.8, ANKLE_Z), hands_root=True,
                pelvis=(0.0, 0.4, 10.0), head_nod=0.0)
    keys = [
        # hand_l, bow, hand_r, draw, arrow, twist, head turn: the arrow is aimed
        # high, to fly in an arc, the bow canted out so that it shows past the head
        # from behind.
        ((-4.2, 9.0, 13.2), (0.15, 0.45, 1.0), (5.6, 2.6, 12.6), 0.0, False, -0.55, 0.5),
        ((-4.4, 8.4, 13.6), (0.15, 0.45, 1.0), (4.2, -3.6, 24.0), 0.0, False, -0.6, 0.45),
        ((-3.8, 10.4, 18.4), (0.12, 0.1, 1.0), (-1.4, 8.2, 19.0), 0.12, True, -0.8, 0.7),
        ((-6.0, 10.2, 23.6), (-0.45, -0.25, 1.0), (-1.0, 7.0, 22.6), 0.25, True, -0.95, 0.9),
        ((-7.0, 9.8, 24.6), (-0.65, -0.38, 1.0), (0.6, 4.0, 22.4), 0.6, True, -1.0, 0.95),
        ((-7.2, 9.8, 25.0), (-0.7, -0.42, 1.0), (1.8, 1.2, 21.8), 1.0, True, -1.05, 1.0),
        ((-7.2, 10.0, 25.2), (-0.7, -0.38, 1.0), (3.8, -1.4, 22.6), 0.0, False, -1.05, 1.0),
        ((-6.2, 10.0, 23.4), (-0.5, -0.2, 1.0), (4.8, -1.4, 18.6), 0.0, False, -0.95, 0.9),
        ((-4.0, 10.2, 17.6), (0.14, 0.25, 1.0), (5.4, 0.8, 14.2), 0.0, False, -0.75, 0.7),
        ((-4.2, 9.4, 13.8), (0.15, 0.42, 1.0), (5.6, 2.2, 12.9), 0.0, False, -0.6, 0.55),
    ]
    poses = []
    for hand_l, bow, hand_r, draw, arrow, twist, turn in keys:
        poses.append(Pose(hand_l=hand_l, bow=bow, hand_r=hand_r, draw_back=draw, arrow=arrow,
                          twist=twist, head_turn=turn, elbow_l=(-1.0, 0.0, -0.4),
                          elbow_r=(1.0, -0.6, -0.2), **base))
    return poses


def _worker_chop():
    # Both hands on the haft: up over the right shoulder, round into the trunk
    # before him, a jolt as the axe bites, and out again.
    base = dict(foot_l=(-3.0, 2.6, ANKLE_Z), foot_r=(3.4, -1.6, ANKLE_Z), hands_root=True,
                weapon_side=(1.0, 0.0, 0.0), tool="axe")
    keys = [
        # hand_r, axe line, blade faces, twist, lean, pelvis z
        ((3.6, 7.2, 13.4), (0.25, 0.7, 0.55), (1.0, -0.2, 0.0), 0.0, 0.1, 9.9),
        ((7.6, 2.2, 17.2), (0.5, -0.35, 0.8), (0.6, 0.6, 0.0), -0.35, 0.0, 10.1),
        ((7.4, -1.6, 20.2), (0.35, -0.9, 0.35), (0.3, 0.4, 1.0), -0.62, -0.08, 10.3),
        ((7.6, -2.2, 20.6), (0.25, -0.95, 0.25), (0.2, 0.3, 1.0), -0.7, -0.1, 10.3),
        ((6.8, 5.2, 15.8), (-0.2, 0.95, 0.2), (-1.0, 0.0, 0.0), -0.2, 0.12, 9.9),
        ((2.6, 8.2, 12.6), (-0.7, 0.7, 0.0), (-0.7, -0.7, 0.0), 0.3, 0.22, 9.5),
        ((2.8, 8.0, 12.2), (-0.72, 0.68, -0.04), (-0.7, -0.7, 0.0), 0.32, 0.24, 9.4),
        ((3.4, 7.4, 12.8), (-0.55, 0.82, 0.1), (-0.8, -0.55, 0.0), 0.2, 0.18, 9.6),
        ((3.8, 6.6, 13.4), (-0.1, 0.95, 0.35), (-0.9, 0.1, 0.0), 0.06, 0.13, 9.8),
        ((3.6, 7.0, 13.4), (0.15, 0.8, 0.5), (1.0, -0.1, 0.0), 0.0, 0.1, 9.9),
    ]
    poses = []
    for hand_r, line, side, twist, lean, pz in keys:
        grip = rig.unit(line)
        hand_l = tuple(h - g * 3.2 for h, g in zip(hand_r, grip))
        poses.append(Pose(pelvis=(0.0, 0.4, pz), lean=lean, twist=twist, head_turn=-twist * 0.7,
                          hand_r=hand_r, weapon=line, weapon_side=side, hand_l=hand_l,
                          elbow_r=(1.0, -0.4, -0.6), elbow_l=(-1.0, 0.0, -0.6),
                          **{k: v for k, v in base.items() if k != "weapon_side"}))
    return poses


ATTACK_POSES = 10


def attack(kind: str, pose: int) -> Pose:
    table = {"knight": _knight_attack, "archer": _archer_attack, "worker": _worker_chop}[kind]()
    return table[pose]


# --- The repair -----------------------------------------------------------------------

REPAIR_POSES = 6


def repair(pose: int) -> Pose:
    """Down on one knee before a beam, hammering a peg into it while the other
    hand holds it steady: the hammer goes back over the shoulder, comes down on
    the peg, bounces and rises. Kneeling low, he reads apart from his chop even
    at a glance."""
    base = dict(pelvis=(0.0, -0.5, 6.2), lean=0.26, head_nod=-0.08, hands_root=True, tool="hammer",
                foot_l=(-3.0, 4.5, ANKLE_Z), foot_r=(3.0, -4.0, 1.2), toe_l=0.0, toe_r=-0.9,
                knee_hint=(0.0, 1.0, 0.0), hand_l=(-1.6, 10.4, 4.2),
                elbow_l=(-1.0, 0.0, -0.5), elbow_r=(1.0, -0.5, -0.4), weapon_side=(0.0, 0.0, 1.0))
    keys = [
        # hand_r, hammer line, twist
        ((6.0, 2.0, 14.5), (0.3, -0.3, 1.0), -0.15),
        ((7.0, 1.4, 17.8), (0.6, -0.3, 0.75), -0.25),
        ((5.6, 4.0, 14.0), (0.0, 0.6, 0.8), -0.05),
        ((4.0, 4.8, 10.4), (-0.05, 0.75, -0.66), 0.1),
        ((4.4, 5.0, 11.0), (0.0, 0.9, -0.2), 0.05),
        ((5.4, 3.4, 13.0), (0.2, 0.2, 1.0), -0.08),
    ]
    return [Pose(hand_r=h, weapon=line, twist=tw, head_turn=-tw * 0.5, **base) for h, line, tw in keys][pose]


# --- The fall --------------------------------------------------------------------------

# The fall's five poses, from the table of keys below: struck, staggering, the
# knees giving way, falling on the back, and lying still (which also stands
# for the bounce as he lands). Five poses in each of the eight facings cost
# the sheets less than eight poses in four would.
DEATH_KEYS = [0, 1, 2, 4, 7]
DEATH_POSES = len(DEATH_KEYS)


def death(kind: str, pose: int, direction=(0, 1)) -> Pose:
    """Struck, staggering back, the knees giving way, falling on the back, a
    bounce, and lying still, the eyes shut from the blow on. The body turns as it falls, so that it
    comes to lie across the screen rather than along the camera's line."""
    keys = [
        # pelvis, lean, nod, feet (l, r), hands (l, r) in the root frame, eyes closed
        ((0.0, -0.6, 10.2), -0.16, -0.32, ((-2.7, 0.6), (2.7, -0.4)), ((-9.0, 2.0, 14.0), (9.0, 2.0, 14.5)), True),
        ((0.0, -1.6, 9.6), -0.3, -0.4, ((-2.9, 0.2), (3.0, -2.6)), ((-10.0, 0.0, 17.0), (10.0, 0.5, 17.5)), True),
        ((0.0, -2.4, 7.8), -0.5, -0.3, ((-3.0, 0.6), (3.2, -1.4)), ((-10.4, -2.0, 16.0), (10.4, -1.5, 16.5)), True),
        ((0.0, -3.4, 6.6), -0.85, -0.1, ((-3.0, 2.0), (3.2, 0.8)), ((-11.0, -6.0, 14.0), (11.0, -5.5, 14.5)), True),
        ((0.0, -4.2, 6.0), -1.18, 0.1, ((-3.0, 3.6), (3.2, 3.0)), ((-11.4, -10.0, 10.0), (11.4, -9.5, 10.4)), True),
        ((0.0, -4.8, 5.4), -1.52, 0.42, ((-3.2, 5.0), (3.3, 4.6)), ((-11.6, -12.5, 2.4), (11.6, -12.0, 2.6)), True),
        ((0.0, -4.8, 5.9), -1.45, 0.52, ((-3.3, 5.2), (3.4, 4.8)), ((-11.6, -12.4, 3.8), (11.6, -11.8, 4.0)), True),
        ((0.0, -4.9, 5.3), -1.55, 0.45, ((-3.4, 5.4), (3.5, 5.0)), ((-12.0, -12.8, 2.0), (12.0, -12.4, 2.0)), True),
    ]
    pose = DEATH_KEYS[pose]
    pelvis, lean, nod, (fl, fr), (hl, hr), closed = keys[pose]
    feet_z = ANKLE_Z if pose < 5 else ANKLE_Z + 0.3
    f = rig.facing_frame(direction).y
    back = math.atan2(-f[1], -f[0])
    target = 0.0 if -f[0] >= 0 else math.pi
    turn = (target - back + math.pi) % (2 * math.pi) - math.pi
    turn = max(-0.9, min(0.9, turn))
    progress = min(1.0, pose / 5)
    p = Pose(pelvis=pelvis, lean=lean, head_nod=nod, spin=turn * progress * progress, foot_l=(fl[0], fl[1], feet_z), foot_r=(fr[0], fr[1], feet_z),
             toe_l=0.3 if pose >= 4 else 0.0, toe_r=0.25 if pose >= 4 else 0.0, hands_root=True,
             hand_l=hl, hand_r=hr, eyes_closed=closed, falling=True, knee_hint=(0.0, 1.0, 0.6),
             elbow_l=(-0.5, 0.5, 1.0), elbow_r=(0.5, 0.5, 1.0), dropped=pose >= 5)
    if kind == "knight":
        p = replace(p, weapon=(0.6, 0.6, 0.2) if pose < 5 else (0.85, -0.5, 0.0), weapon_side=(0.0, 0.0, 1.0),
                    shield=(-0.4, 0.6, 0.7) if pose < 5 else (0.0, 0.05, 1.0))
    elif kind == "archer":
        p = replace(p, bow=(-0.3, 0.4, 0.9) if pose < 5 else (-0.1, 1.0, 0.0))
    else:
        p = replace(p, weapon=(0.6, 0.5, 0.3) if pose < 5 else (0.9, 0.4, 0.0), weapon_side=(0.0, 0.0, 1.0))
    return p
