"""The battle's figures as one jointed body: legs, a barrel of a body, a big
head, arms, and what each kind wears and holds. A pose says where the joints
are; `draw` turns the body to a facing and writes its shapes into a cell.

Lengths are in the body's own units (SCALE of them make a stage unit's worth
less: the sheet scales the whole figure so that the knight stands about 50
stage units tall). The root frame stands on the ground between the feet: x to
the figure's right, y forward, z up.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import rig
from rig import add, mul, sub, unit, dot, cross, lerp, rotate, Frame, screen, depth

# --- Proportions -----------------------------------------------------------------
PELVIS_Z = 10.9
HIP_X = 3.0
THIGH = 5.5
SHIN = 5.5
ANKLE_Z = 1.75
SHOULDER = (7.0, 0.0, 10.2)
UPPER_ARM = 4.3
FOREARM = 4.1
HAND_R = 2.15
NECK = (0.0, 0.4, 12.4)
HEAD_LIFT = 8.4
HEAD_R = 8.8

# How far the figure is scaled on the sheet: the knight's helmet top stands
# about 47 stage units over the ground, his crest a few more. Larger, two
# fighters face to face at the distance their fight starts from stand one
# inside the other.
SCALE = 1.32
# The worker goes bareheaded where the others wear a crest or a hood's point:
# he stands a little larger so that his head reaches theirs under the bars.
KIND_SCALE = {"worker": 1.14}


def scale_of(kind: str) -> float:
    """How far a kind of figure is scaled on the sheet."""
    return SCALE * KIND_SCALE.get(kind, 1.0)


@dataclass
class Look:
    """Who the figure is: its kind ("knight", "archer", "worker") and side."""
    kind: str
    side: str = "blue"

    @property
    def cloth(self):
        if self.kind == "worker":
            return ("@fieldBrown", "@woodLit", "@woodMid")
        if self.side == "blue":
            return ("@bannerBlueLit", "@bannerBlue", "@bannerBlueShade")
        return ("@bannerRedLit", "@bannerRed", "@bannerRedShade")


STEEL = ("@steelLit", "@steelMid", "@steelShade")
# The red side's knights go in iron, the blue in bright steel: the two read
# apart by their value as well as by their colour. The iron is a plain grey a
# step below the steel, neither blue nor brown, so that on any ground the red
# cloth it frames is what the eye takes the knight for.
IRON = ("@ashLit", "@ashMid", "@ironMid")
SKIN = ("@skinLit", "@skinLit", "@skinShade")
LEATHER = ("@woodMid", "@woodShade", "@trunkShade")
BOOT = ("@woodShade", "@trunkShade", "@outlineSoft")
# The red archer wears a jerkin of dark leather over his red shirt, and carries
# a quiver and a bow darker still, so that on a phone he is more than one red.
JERKIN = ("@woodShade", "@trunkShade", "@outlineSoft")
DARK_QUIVER = ("@trunkShade", "@outlineSoft", "@outline")
WOOD = ("@woodLit", "@woodMid", "@woodShade")
GOLD = ("@goldLit", "@gold", "@goldShade")
TROUSERS = ("@woodMid", "@woodShade", "@trunkShade")
APRON = ("@flowerWhite", "@stoneLit", "@stoneMid")
CAP = ("@leafLit", "@leafMid", "@leafShade")
HAIR = ("@woodShade", "@trunkShade", "@outlineSoft")


@dataclass
class Pose:
    """Where the joints are. Positions of the pelvis and the feet are in the root
    frame; hands are in the body's frame (which leans and twists with it)."""
    pelvis: tuple = (0.0, 0.0, PELVIS_Z)
    lean: float = 0.0        # forward, radians
    twist: float = 0.0       # to the left, radians
    roll: float = 0.0        # to the right, radians
    head_turn: float = 0.0
    head_nod: float = 0.0
    foot_l: tuple = (-2.7, 0.0, ANKLE_Z)
    foot_r: tuple = (2.7, 0.0, ANKLE_Z)
    toe_l: float = 0.0       # the foot's tilt, toes up positive
    toe_r: float = 0.0
    hand_l: tuple = (-8.2, 1.6, 2.6)
    hand_r: tuple = (8.2, 1.6, 2.6)
    elbow_l: tuple = (-0.4, -1.0, -0.2)   # which way the elbow points, body frame
    elbow_r: tuple = (0.4, -1.0, -0.2)
    knee_hint: tuple = (0.0, 1.0, 0.0)    # which way the knees point, root frame
    # What the hands hold, as directions in the body's frame.
    weapon: tuple = (0.25, 0.35, 1.0)     # the sword's or tool's line from the grip
    weapon_side: tuple = (0.0, 1.0, 0.0)  # the flat of the blade faces this way
    shield: tuple = (-0.35, 1.0, 0.0)     # the shield's face looks this way
    bow: tuple = (0.0, 0.15, 1.0)         # the bow's line, grip to upper tip
    draw_back: float = 0.0                # how far the string is drawn, 0 to 1
    arrow: bool = False
    tool: str = "axe"                     # the worker: "axe" or "hammer"
    dropped: bool = False                 # in a death: the things lie loose
    hands_root: bool = False              # hands and what they hold are in the root frame
    spin: float = 0.0                     # the whole body turned to the left about its feet
    hold_weapon: bool = True
    eyes_closed: bool = False
    falling: bool = False                 # a death: the head keeps its helmet as he walks


def two_bone(a, c, l1, l2, hint):
    """The middle joint of a two-bone limb from a to c, bending towards `hint`."""
    d_vec = sub(c, a)
    d = rig.length(d_vec)
    d = min(max(d, 1e-6), (l1 + l2) * 0.999)
    u = unit(d_vec)
    x = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - x * x))
    b = sub(hint, mul(u, dot(hint, u)))
    if rig.length(b) < 1e-6:
        b = (0.0, 0.0, 1.0)
    b = unit(b)
    end = add(a, mul(u, d))
    return add(add(a, mul(u, x)), mul(b, h)), end


# How far a knight or an archer seen from the side turns his head towards the
# onlooker, so that the face under the helmet or hood shows and he reads as
# walking on, not away.
PROFILE_TURN = 0.55


def _profile_turn(forward) -> float:
    """The head's turn to the left towards the camera for a body looking along
    `forward`: most when seen wholly from the side, none from the front or back."""
    fx, fy = forward[0], forward[1]
    n = math.hypot(fx, fy)
    if n < 1e-6:
        return 0.0
    side, towards = -fx / n, -fy / n   # the sine and cosine of the angle to the camera
    weight = min(1.0, max(0.0, (towards + 0.5) / 0.5))
    return PROFILE_TURN * math.copysign(abs(side) ** 3, side) * weight


class Body:
    """A posed figure in the world, its joints worked out, ready to draw."""

    def __init__(self, look: Look, pose: Pose, root: Frame):
        root = root.turned("z", pose.spin)
        self.look, self.pose, self.root = look, pose, root
        p = pose
        self.pelvis = root.point(p.pelvis)
        torso = root.moved(p.pelvis).turned("z", p.twist).turned("x", p.lean).turned("y", p.roll)
        self.torso = torso
        neck = torso.point(NECK)
        turn = p.head_turn + (_profile_turn(torso.y) if look.kind != "worker" else 0.0)
        head = Frame(neck, torso.x, torso.y, torso.z).turned("z", turn).turned("x", p.head_nod)
        self.head_frame = head
        self.head = head.point((0.0, 0.0, HEAD_LIFT))
        # Legs.
        self.legs = []
        for side, foot, toe in ((-1, p.foot_l, p.toe_l), (1, p.foot_r, p.toe_r)):
            hip = torso.point((side * HIP_X, 0.0, -0.6))
            ankle = root.point(foot)
            knee, ankle = two_bone(hip, ankle, THIGH, SHIN, root.vec(p.knee_hint))
            self.legs.append((side, hip, knee, ankle, toe))
        # Arms.
        hf = root if p.hands_root else torso
        self.hands_frame = hf
        self.arms = []
        for side, hand, hint in ((-1, p.hand_l, p.elbow_l), (1, p.hand_r, p.elbow_r)):
            shoulder = torso.point((side * SHOULDER[0], SHOULDER[1], SHOULDER[2]))
            target = hf.point(hand)
            elbow, wrist = two_bone(shoulder, target, UPPER_ARM, FOREARM, hf.vec(hint))
            self.arms.append((side, shoulder, elbow, wrist))


# --- Drawing the parts -------------------------------------------------------------

def draw(look: Look, pose: Pose, direction) -> rig.Cell:
    root = rig.facing_frame(direction)
    body = Body(look, pose, root)
    cell = rig.Cell()
    _shadow(cell, body)
    _legs(cell, body)
    _torso(cell, body)
    _arms(cell, body)
    _head(cell, body)
    if look.kind == "knight":
        _sword(cell, body)
        _shield(cell, body)
    elif look.kind == "archer":
        _quiver(cell, body)
        _bow(cell, body)
    else:
        _tool(cell, body)
    return cell


def _shadow(cell, body):
    # Under the whole figure: the feet, the body and the head as they lie over
    # the ground, softened by the sheet's one blur.
    pts = []
    for p in (body.pelvis, body.head, body.torso.point((0, 0, 6))):
        pts.append((p[0], p[1]))
    for _, _, _, ankle, _ in body.legs:
        pts.append((ankle[0], ankle[1]))
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    cx = (min(xs) + max(xs)) / 2
    cy = (min(ys) + max(ys)) / 2
    rx = max(7.5, (max(xs) - min(xs)) / 2 + 5.5)
    ry = max(5.5, (max(ys) - min(ys)) / 2 + 4.5)
    c2 = screen((cx + 1.4, cy - 1.0, 0.0))
    cell.shadow.append(f'<ellipse cx="{rig.num(c2[0])}" cy="{rig.num(c2[1])}" rx="{rig.num(rx)}" '
                       f'ry="{rig.num(ry * rig.SIN_E)}"/>')


def _legs(cell, body):
    look = body.look
    tones = armour(look) if look.kind == "knight" else TROUSERS
    width = 4.5 if look.kind == "knight" else 4.2
    for side, hip, knee, ankle, toe in body.legs:
        # Legs stand under the body: they are drawn before it whatever their depth.
        d = min(depth(hip), depth(knee), depth(ankle)) - 40
        cell.add(d + depth(ankle) * 0.01, rig.limb_svg([hip, knee, ankle], width, tones))
        if look.kind == "knight":
            cell.add(d + 0.5 + depth(ankle) * 0.01, _knee_plate(knee, armour(look)))
        # The boot, turned with the foot.
        fwd = unit(sub(body.root.vec((0, 1, 0)), (0, 0, 0)))
        fwd = rotate(fwd, body.root.x, toe)
        up = rotate((0.0, 0.0, 1.0), body.root.x, toe)
        right = body.root.x
        centre = add(add(ankle, mul(fwd, 1.1)), mul(up, -0.2))
        axes = [mul(fwd, 3.2), mul(right, 2.35), mul(up, 1.85)]
        c2, rx, ry, ang = rig.ellipse_of(centre, axes)
        cell.add(d + 1 + depth(ankle) * 0.01,
                 rig.toned_ellipse(c2, rx, ry, ang, BOOT, size=2 * ry, shine=0.7))


def armour(look: Look):
    return IRON if look.side == "red" else STEEL


def _knee_plate(knee, tones):
    return rig.toned_circle(screen(knee), 2.2, tones, size=4.4)


def _torso(cell, body):
    look = body.look
    t = body.torso
    cloth = look.cloth
    if look.kind == "archer" and look.side == "red":
        cloth = JERKIN
    rings = [(-1.6, 7.4, 5.7), (1.4, 6.9, 5.2), (8.6, 7.2, 5.0), (11.9, 5.4, 4.0)]
    if look.kind == "worker":
        rings = [(-1.5, 7.3, 5.6), (1.4, 6.9, 5.3), (8.6, 7.1, 5.0), (11.9, 5.3, 4.0)]
    pts = []
    for z, rx, ry in rings:
        pts += rig.ring(t, z, rx, ry, count=14)
    # Knights keep most of the tabard in the side's full colour: a smaller
    # highlight, so that the largest surface of each reads as blue or red.
    svg, outline = rig.hull_svg(pts, cloth, size=12, shine=0.55 if look.kind == "knight" else 1.0)
    centre = t.point((0, 0, 5))
    extras = [svg]
    # The belt: the front half of a ring round the waist.
    extras.append(_band(t, 1.6, 7.05, 5.3, 1.5, LEATHER, buckle=GOLD if look.kind != "worker" else None))
    if look.kind == "knight":
        extras.append(_band(t, -1.3, 7.45, 5.75, 1.0, armour(look)))
        extras.append(_tabard_device(t, look))
    if look.kind == "worker":
        extras.append(_apron(t))
    if look.kind == "archer":
        extras.append(_strap(t))
    cell.add(depth(centre), "".join(e for e in extras if e))
    if look.kind == "knight":
        _cape(cell, body)


def _cape(cell, body):
    """A cloak in the side's colour from the shoulders to the knees, so that a
    knight seen from behind is more than a helmet: the blue's hem is round and
    bears a gold tower, the red's is cut in points and bears a white chevron."""
    look = body.look
    t = body.torso
    # It hangs back from the shoulders, further as the body leans or walks on.
    swing = 1.2 + 4.0 * max(0.0, body.pose.lean)
    top_z, hem_z = 11.8, -3.6
    rows = []
    for k in range(7):
        f = k / 6
        z = top_z + (hem_z - top_z) * f
        half = 5.8 + 2.6 * f
        back = -5.3 - swing * f * f
        rows.append((z, half, back))
    left = [t.point((-h, b + 0.4, z)) for z, h, b in rows]
    right = [t.point((h, b + 0.4, z)) for z, h, b in reversed(rows)]
    z, h, b = rows[-1]
    hem = []
    if look.side == "blue":
        for i in range(1, 12):
            u = -1 + 2 * i / 12
            hem.append(t.point((h * u, b - 0.8 * (1 - u * u), z - 1.4 * (1 - u * u))))
    else:
        for i in range(1, 10):
            u = -1 + 2 * i / 10
            drop = 2.2 if i % 2 == 1 else 0.0
            hem.append(t.point((h * u, b - 0.5 * (1 - u * u), z - drop)))
    outline = [screen(p) for p in left + hem + right]
    svg = rig.toned(outline, (None, look.cloth[1], look.cloth[2]), size=10, ol=0.8, convex=False)
    back_n = t.vec((0, -1, 0))
    if rig.facing_camera(back_n) > 0.15:
        y = rows[3][2] - 0.3
        if look.side == "blue":
            tower = [(-2.2, y, 1.0), (-2.2, y, 5.6), (-1.4, y, 5.6), (-1.4, y, 4.8), (-0.45, y, 4.8),
                     (-0.45, y, 5.6), (0.45, y, 5.6), (0.45, y, 4.8), (1.4, y, 4.8), (1.4, y, 5.6),
                     (2.2, y, 5.6), (2.2, y, 1.0)]
            pts = [screen(t.point(p)) for p in tower]
            svg += f'<path d="{rig.poly_d(pts)}" fill="@gold" stroke="@goldDeep" stroke-width="0.5"/>'
        else:
            chevron = [(-4.6, y, 5.4), (0.0, y, 1.4), (4.6, y, 5.4), (4.6, y, 3.2), (0.0, y, -0.8),
                       (-4.6, y, 3.2)]
            pts = [screen(t.point(p)) for p in chevron]
            svg += f'<path d="{rig.poly_d(pts)}" fill="@flowerWhite"/>'
    cell.add(depth(t.point((0, -5.5, 5))), svg)


def _band(t: Frame, z, rx, ry, width, tones, buckle=None):
    """The part of a band round the body that faces the camera."""
    lit, mid, shade = tones
    pts = []
    for i in range(33):
        a = 2 * math.pi * i / 32
        n = t.vec((math.cos(a), math.sin(a) * rx / ry, 0))
        pts.append((rig.facing_camera(unit(n)) > -0.02, t.point((rx * math.cos(a), ry * math.sin(a), z))))
    runs, cur = [], []
    for vis, p in pts + pts[:1]:
        if vis:
            cur.append(p)
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        runs.append(cur)
    if len(runs) > 1 and pts[0][0] and pts[-1][0]:
        runs = [runs[-1] + runs[0]] + runs[1:-1]
    out = []
    for run in runs:
        if len(run) < 2:
            continue
        s = [screen(p) for p in run]
        d = "M" + " L".join(f"{rig.num(x)},{rig.num(y)}" for x, y in s)
        out.append(f'<path d="{d}" fill="none" stroke="@outline" stroke-width="{rig.num(width + 1.4)}" '
                   f'stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="{mid}" stroke-width="{rig.num(width)}" '
                   f'stroke-linecap="round"/>')
    if buckle:
        front = t.vec((0, 1, 0))
        if rig.facing_camera(front) > 0.1:
            p = t.point((0, ry + 0.15, z))
            c2 = screen(p)
            w = 1.5 * max(0.35, abs(rig.facing_camera(front)))
            out.append(f'<rect x="{rig.num(c2[0] - 1.4)}" y="{rig.num(c2[1] - 1.3)}" width="2.8" height="2.6" '
                       f'rx="0.5" fill="{buckle[1]}" stroke="@outline" stroke-width="0.7"/>')
    return "".join(out)


def _surface_panel(t: Frame, points, fill, *, stroke=True):
    """A patch lying on the front of the body, shown while the front is seen."""
    front = t.vec((0, 1, 0))
    if rig.facing_camera(front) < 0.05:
        return ""
    s = [screen(t.point(p)) for p in points]
    extra = ' stroke="@outline" stroke-width="0.7" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{rig.poly_d(s)}" fill="{fill}"{extra}/>'


def _tabard_device(t: Frame, look: Look):
    # A small sign on the chest: the blue a gold tower, the red a white bar.
    y = 5.1
    if look.side == "blue":
        pts = [(-1.6, y, 5.2), (-1.6, y, 8.4), (-1.0, y, 8.4), (-1.0, y, 7.8), (-0.3, y, 7.8), (-0.3, y, 8.4),
               (0.3, y, 8.4), (0.3, y, 7.8), (1.0, y, 7.8), (1.0, y, 8.4), (1.6, y, 8.4), (1.6, y, 5.2)]
        return _surface_panel(t, pts, "@gold", stroke=False)
    pts = [(-5.0, y, 6.4), (5.0, y, 6.4), (4.9, y, 7.5), (-4.9, y, 7.5)]
    return _surface_panel(t, pts, "@flowerWhite", stroke=False)


def _apron(t: Frame):
    front = t.vec((0, 1, 0))
    k = rig.facing_camera(front)
    out = ""
    if k > -0.35:
        y = 5.6
        pts = [(-3.8, y, 7.2), (3.8, y, 7.2), (4.8, y + 0.8, -4.0), (0.0, y + 1.2, -4.6), (-4.8, y + 0.8, -4.0)]
        s = [screen(t.point(p)) for p in pts]
        out += rig.toned(s, APRON, size=6, shine=0.6, ol=0.7)
        # A pocket.
    # The neck strap.
    if k > 0:
        a = screen(t.point((-3.6, 5.2, 7.8)))
        b = screen(t.point((0.0, 2.6, 12.2)))
        c = screen(t.point((3.6, 5.2, 7.8)))
        out += (f'<path d="M{rig.num(a[0])},{rig.num(a[1])} L{rig.num(b[0])},{rig.num(b[1])} '
                f'L{rig.num(c[0])},{rig.num(c[1])}" fill="none" stroke="@stoneMid" stroke-width="0.9"/>')
    else:
        # Seen from behind, the apron's strings are tied in a bow on the back.
        c = screen(t.point((0.0, -5.4, 1.6)))
        out += (f'<path d="M{rig.num(c[0] - 2.4)},{rig.num(c[1] - 1)} L{rig.num(c[0])},{rig.num(c[1])} '
                f'L{rig.num(c[0] - 2.4)},{rig.num(c[1] + 1)}Z M{rig.num(c[0] + 2.4)},{rig.num(c[1] - 1)} '
                f'L{rig.num(c[0])},{rig.num(c[1])} L{rig.num(c[0] + 2.4)},{rig.num(c[1] + 1)}Z" '
                f'fill="@stoneLit" stroke="@outline" stroke-width="0.6" stroke-linejoin="round"/>')
    return out


def _strap(t: Frame):
    # The quiver's strap across the chest, from the right shoulder to the left hip.
    front = t.vec((0, 1, 0))
    if rig.facing_camera(front) < 0.05:
        return ""
    a = screen(t.point((5.0, 4.3, 11.0)))
    b = screen(t.point((-5.6, 5.4, 1.6)))
    return (f'<path d="M{rig.num(a[0])},{rig.num(a[1])} L{rig.num(b[0])},{rig.num(b[1])}" stroke="@outline" '
            f'stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M{rig.num(a[0])},{rig.num(a[1])} L{rig.num(b[0])},{rig.num(b[1])}" stroke="@woodMid" '
            f'stroke-width="1.1" stroke-linecap="round"/>')


def _arms(cell, body):
    look = body.look
    if look.kind == "knight":
        sleeve, hand = armour(look), LEATHER
    elif look.kind == "archer":
        sleeve, hand = look.cloth, SKIN
    else:
        sleeve, hand = look.cloth, SKIN
    for side, shoulder, elbow, wrist in body.arms:
        d = (depth(shoulder) + depth(elbow) + depth(wrist)) / 3 + 1.5
        svg = ""
        if look.kind == "worker":
            # Sleeves rolled up to the elbow: cloth above, bare forearm below.
            svg += rig.limb_svg([shoulder, elbow], 3.9, sleeve)
            svg += rig.limb_svg([elbow, wrist], 3.3, SKIN)
        elif look.kind == "knight":
            # A padded sleeve in the side's colour under the shoulder plate, a
            # vambrace from the elbow: seen from the side, a knight is more than
            # his armour's grey.
            svg += rig.limb_svg([elbow, wrist], 3.8, sleeve)
            svg += rig.limb_svg([shoulder, elbow], 4.1, look.cloth)
        else:
            svg += rig.limb_svg([shoulder, elbow, wrist], 3.8, sleeve)
        if look.kind == "knight":
            # Enamelled shoulder plates in the side's colour, seen from every side.
            svg += rig.toned_circle(screen(shoulder), 3.3, look.cloth, size=6.6)
        cell.add(d, svg)
        body.__dict__.setdefault("hands", {})[side] = (wrist, d, hand)


def _hand(cell, body, side, above: float = None):
    wrist, d, tones = body.hands[side]
    if above is not None:
        d = max(d, above + 0.05)
    cell.add(d + 0.02, rig.toned_circle(screen(wrist), HAND_R, tones, size=2 * HAND_R))


def _upright_view(hf: Frame) -> Frame:
    """The head as it would stand upright, turned in the picture's plane so that
    its crown points where the real one does. A falling head tipped back or lying
    on the ground would show its whole face and lose the helmet; drawn this way
    it keeps the helmet, the brow and the face's opening as they are in walk."""
    right_s = (1.0, 0.0, 0.0)
    up_s = (0.0, rig.SIN_E, rig.COS_E)
    to_cam = rig.TO_CAMERA
    ur, uu = dot(hf.z, right_s), dot(hf.z, up_s)
    theta = math.atan2(ur, uu) if math.hypot(ur, uu) > 1e-3 else 0.0
    up_t = add(mul(right_s, math.sin(theta)), mul(up_s, math.cos(theta)))
    right_t = add(mul(right_s, math.cos(theta)), mul(up_s, -math.sin(theta)))
    # How far the face looks sideways across the head, and whether towards us.
    lateral, towards = dot(hf.y, right_t), dot(hf.y, to_cam)
    # A head lying on the ground turns its face up to us, not along the ground.
    lateral *= 1.0 - 0.7 * min(1.0, abs(ur) / max(1e-6, math.hypot(ur, uu)))
    n = math.hypot(lateral, towards)
    fx = lateral / n if n > 1e-6 else 0.0
    fy = -math.copysign(math.sqrt(max(0.0, 1.0 - fx * fx)), towards if n > 1e-6 else 1.0)
    fwd = (fx, fy, 0.0)

    def turned(v):
        # From the screen's right, up and towards-us onto the turned ones.
        return add(add(mul(right_t, dot(v, right_s)), mul(up_t, dot(v, up_s))), mul(to_cam, dot(v, to_cam)))

    up = (0.0, 0.0, 1.0)
    return Frame(hf.o, turned(cross(fwd, up)), turned(fwd), turned(up))


def _head(cell, body):
    look = body.look
    c = body.head
    hf = body.head_frame
    if body.pose.falling:
        hf = _upright_view(hf)
    fwd = hf.y
    up = hf.z
    out = []
    if look.kind == "worker":
        out.append(_worker_head(body, c, fwd, up))
    else:
        r = HEAD_R + (0.7 if look.kind == "knight" else 0.9)
        tones = armour(look) if look.kind == "knight" else look.cloth
        out.append(rig.toned_circle(screen(c), r, tones, size=2 * r,
                             shine=1.0 if look.kind == "knight" else 0.7))
        face_axis = unit(add(fwd, mul(up, -0.16 if look.kind == "knight" else -0.22)))
        alpha = math.radians(64 if look.kind == "knight" else 58)
        region = rig.cap_region(c, r, face_axis, alpha)
        if region and look.kind == "knight":
            region = _under_brow(region, c, r, fwd, up)
        if region:
            out.append(_face(region, c, r, fwd, up, body))
            if look.kind == "knight":
                out.append(_visor(region, c, r, fwd, up, look))
    cell.add(depth(c), "".join(out))
    # Headgear that stands off the head: the blue knight's plume, the red one's
    # spike, the archers' hood points and the worker's cap.
    if look.kind == "knight":
        if look.side == "blue":
            _plume(cell, c, fwd, up)
        else:
            _spike(cell, c, fwd, up, hf)
            _horns(cell, c, fwd, up, hf)
    elif look.kind == "archer":
        _hood_point(cell, body, c, fwd, up, hf)
    else:
        _cap(cell, c, fwd, up, hf)


# How high on the helmet its brow edge runs, over the face's middle.
BROW_LAT = math.radians(23)


def _brow_line(c, r, fwd, up):
    """The helmet's brow edge on the screen: a point on it over the face's
    middle, and its direction across the face."""
    right = unit(cross(fwd, up))
    mid = screen(add(c, mul(unit(add(mul(fwd, math.cos(BROW_LAT)), mul(up, math.sin(BROW_LAT)))), r)))
    a = rig.screen_vec(right)
    n = math.hypot(a[0], a[1]) or 1.0
    return mid, (a[0] / n, a[1] / n)


def _under_brow(region, c, r, fwd, up):
    """The face opening cut straight across under the helmet's brow: the
    knight looks out through a level slit, not an arch."""
    mid, (ax, ay) = _brow_line(c, r, fwd, up)
    # A large square whose top edge is the brow line, below it on the screen.
    far = 4 * r
    nx, ny = -ay, ax   # the line's normal, pointing down the screen
    if ny < 0:
        nx, ny = -nx, -ny
    p0 = (mid[0] - ax * far, mid[1] - ay * far)
    p1 = (mid[0] + ax * far, mid[1] + ay * far)
    window = [p0, p1, (p1[0] + nx * far, p1[1] + ny * far), (p0[0] + nx * far, p0[1] + ny * far)]
    cut = rig.clip_convex(region, window)
    return cut if len(cut) > 2 else None


def _visor(region, c, r, fwd, up, look):
    """The helmet's brow over the face opening, a bright lip along its edge, and
    a short plain nasal down from it between the eyes: seen from the side the
    nasal juts a little ahead of the helmet, so that a knight in profile looks
    where he walks."""
    tones = armour(look)
    mid, (ax, ay) = _brow_line(c, r, fwd, up)
    # The lip: the part of the face's outline that lies on the brow line.
    on = [p for p in region if abs((p[0] - mid[0]) * -ay + (p[1] - mid[1]) * ax) < 0.05]
    out = []
    if len(on) >= 2:
        on.sort(key=lambda p: p[0] * ax + p[1] * ay)
        a, b = on[0], on[-1]
        out.append(f'<path d="M{rig.num(a[0])},{rig.num(a[1] - 0.7)} L{rig.num(b[0])},{rig.num(b[1] - 0.7)}" '
                   f'fill="none" stroke="{tones[0]}" stroke-width="0.8" stroke-linecap="round"/>')
    out.append(_nose_guard(c, r, fwd, up, tones))
    return "".join(out)


def _face(region, c, r, fwd, up, body):
    """The face seen through a helmet's or hood's opening."""
    lx, ly = rig.LIGHT_2D
    out = [f'<path d="{rig.poly_d(region)}" fill="@skinShade" stroke="@outline" stroke-width="1.2" '
           'stroke-linejoin="round"/>']
    lit = rig.clip_convex(rig._moved(region, lx * 1.6, ly * 1.6), region)
    if len(lit) > 2:
        out.append(f'<path d="{rig.poly_d(lit)}" fill="@skinLit"/>')
    out.append(_features(c, r, fwd, up, body))
    return "".join(out)


def _features(c, r, fwd, up, body, moustache=False):
    """Eyes, cheeks and nose on a head looking along `fwd`."""
    out = []
    right = unit(cross(fwd, up))
    for s in (-1, 1):
        d = unit(add(add(fwd, mul(right, s * 0.36)), mul(up, -0.04)))
        if body.pose.eyes_closed:
            mark = rig.dot_mark(c, r - 0.2, d, up, 1.1, 0.35, "@outline")
        else:
            mark = rig.dot_mark(c, r - 0.2, d, up, 1.0, 1.45, "@outline")
        out.append(mark)
        if body.look.side == "red" and body.look.kind != "worker":
            out.append(_brow(c, r, fwd, up, right, s))
        ck = unit(add(add(fwd, mul(right, s * 0.62)), mul(up, -0.34)))
        out.append(rig.dot_mark(c, r - 0.1, ck, up, 1.5, 1.0, "@cheek", opacity=0.75))
    nose_dir = unit(add(fwd, mul(up, -0.22)))
    if rig.facing_camera(nose_dir) > -0.15:
        p = add(c, mul(nose_dir, r - 0.1))
        out.append(rig.toned_circle(screen(p), 1.35, ("@skinLit", "@skinLit", "@skinShade"),
                             size=2.7, ol=0.55, shine=0))
    if moustache:
        for s in (-1, 1):
            d = unit(add(add(fwd, mul(right, s * 0.17)), mul(up, -0.42)))
            out.append(rig.dot_mark(c, r + 0.05, d, up, 1.7, 0.95, "@woodShade", min_facing=0.05))
        return "".join(out)
    m = unit(add(fwd, mul(up, -0.55)))
    if body.pose.falling and rig.facing_camera(m) > 0.2:
        # The fallen wince: a short flat mouth, its ends turned down.
        t1 = unit(cross(up, m))
        pts = [add(add(add(c, mul(m, r - 0.1)), mul(t1, k)), mul(up, -0.35 if abs(k) > 1 else 0.0))
               for k in (-1.2, -0.5, 0.5, 1.2)]
        out.append(rig.stick_svg(pts, 0.6, "@outline", ol=0))
        return "".join(out)
    # A small smile under the nose.
    if rig.facing_camera(m) > 0.2:
        t1 = unit(cross(up, m))
        p0 = add(add(c, mul(m, r - 0.1)), mul(t1, -1.2))
        p1 = add(add(c, mul(m, r - 0.1)), mul(t1, 1.2))
        pm = add(add(c, mul(m, r - 0.2)), mul(up, -0.7))
        a, b, q = screen(p0), screen(p1), screen(pm)
        out.append(f'<path d="M{rig.num(a[0])},{rig.num(a[1])} Q{rig.num(q[0])},{rig.num(q[1])} '
                   f'{rig.num(b[0])},{rig.num(b[1])}" fill="none" stroke="@outline" stroke-width="0.6" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


def _brow(c, r, fwd, up, right, s):
    """A scowling brow over one eye: the red side's soldiers frown."""
    inner = unit(add(add(fwd, mul(right, s * 0.16)), mul(up, 0.16)))
    outer = unit(add(add(fwd, mul(right, s * 0.56)), mul(up, 0.30)))
    if rig.facing_camera(inner) < 0.1 or rig.facing_camera(outer) < 0.0:
        return ""
    return rig.stick_svg([add(c, mul(inner, r)), add(c, mul(outer, r))], 0.9, "@outline", ol=0)


def _nose_guard(c, r, fwd, up, tones=STEEL):
    top = add(c, mul(unit(add(mul(fwd, math.cos(BROW_LAT)), mul(up, math.sin(BROW_LAT) + 0.08))), r + 0.1))
    bottom = add(c, mul(unit(add(fwd, mul(up, 0.1))), r + 0.5))
    if rig.facing_camera(unit(sub(top, c))) < -0.1:
        return ""
    return rig.stick_svg([top, bottom], 1.15, tones[1], ol=0.45)


def _plume(cell, c, fwd, up):
    # A feather crest rising from the helmet's crown and sweeping back, in the
    # side's blue.
    r = HEAD_R + 0.7
    pts, widths = [], []
    for i in range(8):
        t = i / 7
        a = math.radians(-4 + t * 70)
        d = unit(add(mul(up, math.cos(a)), mul(fwd, -math.sin(a))))
        pts.append(add(c, mul(d, r + 0.2 + 5.2 * math.sin(math.pi * min(1.0, 0.1 + t * 0.95)) + 0.8 * t)))
        widths.append(1.4 + 4.6 * math.sin(math.pi * t) ** 0.8 * (1 - 0.2 * t))
    outline = rig.tapered_points(pts, widths)
    tones = ("@bannerBlueLit", "@bannerBlue", "@bannerBlueShade")
    svg = rig.toned(outline, tones, size=3.2, ol=0.8, convex=False)
    # A quill line along its middle.
    sp = [screen(p) for p in pts[1:-1]]
    d = "M" + " L".join(f"{rig.num(x)},{rig.num(y)}" for x, y in sp)
    svg += f'<path d="{d}" fill="none" stroke="@bannerBlueShade" stroke-width="0.55" stroke-linecap="round"/>'
    mid = pts[4]
    d_head = depth(c)
    cell.add(d_head + (0.5 if depth(mid) > d_head - 2.5 else -20), svg)


def _spike(cell, c, fwd, up, hf):
    # The red knight's helmet ends in a tall spike on a ring.
    r = HEAD_R + 0.7
    base = add(c, mul(up, r - 1.4))
    tip = add(c, mul(up, r + 6.6))
    ring = [add(base, add(mul(hf.x, 2.3 * math.cos(a)), mul(hf.y, 2.3 * math.sin(a))))
            for a in (2 * math.pi * i / 12 for i in range(12))]
    svg, _ = rig.hull_svg(ring + [tip], IRON, size=4)
    collar = [add(add(base, mul(up, 0.6)), add(mul(hf.x, 3.0 * math.cos(a)), mul(hf.y, 3.0 * math.sin(a))))
              for a in (2 * math.pi * i / 12 for i in range(12))]
    collar_svg, _ = rig.hull_svg(collar + [add(base, mul(up, 1.6))], ("@bannerRedLit", "@bannerRed", "@bannerRedShade"), size=3)
    # A red horsehair tail falls from the spike's collar down the back of the helmet.
    pts, widths = [], []
    for i in range(7):
        t = i / 6
        a = math.radians(10 + 95 * t)
        d = unit(add(mul(up, math.cos(a)), mul(fwd, -math.sin(a))))
        pts.append(add(c, mul(d, r + 1.3 + 1.6 * math.sin(math.pi * t))))
        widths.append(3.0 + 2.6 * math.sin(math.pi * min(1.0, t * 1.2)) * (1 - 0.6 * t))
    tail = rig.toned(rig.tapered_points(pts, widths), ("@bannerRedLit", "@bannerRed", "@bannerRedShade"),
                     size=3.2, ol=0.8, convex=False)
    tail_d = depth(pts[3])
    cell.add(depth(c) + (0.45 if tail_d > depth(c) - 2.5 else -20), tail)
    cell.add(depth(c) + 0.5, svg + collar_svg)


HORN = ("@flowerWhite", "@stoneLit", "@stoneMid")
RED_BAND = ("@bannerRedLit", "@bannerRed", "@bannerRedShade")


def _horns(cell, c, fwd, up, hf):
    """Two horns curving out and up from the red knight's helmet: from every
    side his head has another outline than the blue knight's crest, for a
    player who cannot tell the two colours apart."""
    r = HEAD_R + 0.7
    right = hf.x
    for s in (-1, 1):
        root = unit(add(add(mul(right, s * 0.82), mul(up, 0.5)), mul(fwd, 0.08)))
        base = add(c, mul(root, r - 0.8))
        pts, widths = [], []
        for i in range(7):
            t = i / 6
            pts.append(add(base, add(add(mul(right, s * 5.2 * t), mul(up, 1.0 * t + 6.2 * t * t)),
                                     mul(fwd, -0.8 * t))))
            widths.append(3.4 * (1 - t) + 0.5)
        svg = rig.toned(rig.tapered_points(pts, widths), HORN, size=2.6, ol=0.75, convex=False)
        # A red band wound round each horn from the helmet up to its middle.
        svg += rig.toned(rig.tapered_points(pts[:5], [w + 0.3 for w in widths[:5]]), RED_BAND, size=2.6,
                         ol=0.75, convex=False)
        near = depth(pts[3]) > depth(c) - 2.0
        cell.add(depth(c) + 0.55 if near else depth(pts[3]) - 20, svg)


def _hood_point(cell, body, c, fwd, up, hf):
    look = body.look
    r = HEAD_R + 0.9
    if look.side == "red":
        # A tall pointed hood, its tip leaning back.
        tip = add(c, add(mul(up, r + 9.5), mul(fwd, -5.0)))
        ring = [add(c, add(mul(up, r * 0.55), add(mul(hf.x, r * 0.55 * math.cos(a)),
                                                    mul(hf.y, r * 0.55 * math.sin(a) - 1.5))))
                for a in (2 * math.pi * i / 14 for i in range(14))]
        svg, _ = rig.hull_svg(ring + [tip], look.cloth, size=6, shine=0.7)
        cell.add(depth(c) + (0.4 if rig.facing_camera(fwd) < 0.3 else -0.4), svg)
    else:
        # A rounded hood with a feather tucked in at the side.
        base = add(c, mul(unit(add(add(up, mul(hf.x, -0.62)), mul(fwd, -0.15))), r - 0.4))
        pts, widths = [], []
        for i in range(7):
            t = i / 6
            pts.append(add(base, add(mul(up, 6.6 * t), add(mul(hf.x, -3.8 * t - 2.2 * t * t), mul(fwd, -6.4 * t * t)))))
            widths.append(0.9 + 3.6 * math.sin(math.pi * min(1.0, 0.2 + t * 0.85)))
        outline = rig.tapered_points(pts, widths)
        svg = rig.toned(outline, ("@flowerWhite", "@flowerWhite", "@stoneMid"), size=2.4, ol=0.7, shine=0,
                        convex=False)
        sp = [screen(p) for p in pts[:-1]]
        dd = "M" + " L".join(f"{rig.num(x)},{rig.num(y)}" for x, y in sp)
        svg += f'<path d="{dd}" fill="none" stroke="@stoneShade" stroke-width="0.5" stroke-linecap="round"/>'
        d = depth(lerp(pts[0], pts[-1], 0.5))
        cell.add(depth(c) + 0.3 if d > depth(c) - 3.0 else d - 20, svg)
    # The cowl round the shoulders: the hood's cape.
    t = body.torso
    pts = rig.ring(t, 11.4, 6.6, 5.2) + rig.ring(t, 13.6, 5.0, 4.2)
    cape, _ = rig.hull_svg(pts, look.cloth, size=8, shine=0.6)
    cell.add(depth(t.point((0, 0, 11))) + 0.3, cape)


def _worker_head(body, c, fwd, up):
    r = HEAD_R
    out = [rig.toned_circle(screen(c), r, ("@skinLit", "@skinLit", "@skinShade"), size=2 * r, shine=0)]
    # Hair round the back and sides, under the cap.
    hair_axis = unit(add(mul(fwd, -1.0), mul(up, 0.25)))
    region = rig.cap_region(c, r + 0.05, hair_axis, math.radians(78))
    if region:
        out.append(rig.toned(region, HAIR, size=8, ol=0.6, shine=0.6))
    out.append(_features(c, r, fwd, up, body, moustache=True))
    return "".join(out)


def _cap(cell, c, fwd, up, hf):
    # A soft round cap pushed back on the head, with a rolled band round its edge.
    r = HEAD_R + 0.5
    tilt = Frame(c, hf.x, hf.y, hf.z).turned("x", math.radians(-26))
    lat0 = math.radians(20)
    top = []
    for i in range(9):
        lat = lat0 + i * math.radians(8.5)
        for j in range(16):
            lon = 2 * math.pi * j / 16
            top.append(tilt.point((r * math.cos(lat) * math.cos(lon), r * math.cos(lat) * math.sin(lon),
                                   r * math.sin(lat))))
    top.append(tilt.point((0.0, -1.0, r + 1.2)))
    svg, _ = rig.hull_svg(top, CAP, size=10, shine=0.8)
    band = _band(tilt, r * math.sin(lat0), r * math.cos(lat0) + 0.3, r * math.cos(lat0) + 0.3, 2.2,
                 ("@leafMid", "@pineMid", "@pineShade"))
    cell.add(depth(c) + 0.6, svg + band)


# --- What the hands hold -------------------------------------------------------------

def _sword(cell, body):
    side, shoulder, elbow, wrist = body.arms[1]
    t = body.hands_frame
    line = unit(t.vec(body.pose.weapon))
    flat_n = unit(t.vec(body.pose.weapon_side))
    grip0 = add(wrist, mul(line, -2.2))
    guard = add(wrist, mul(line, 1.6))
    tip = add(wrist, mul(line, 15.5))
    cross_dir = unit(cross(line, flat_n))
    g0, g1 = add(guard, mul(cross_dir, -2.8)), add(guard, mul(cross_dir, 2.8))
    # The blade as a flat tapered shape seen from the camera.
    b2, t2 = screen(guard), screen(tip)
    vx, vy = t2[0] - b2[0], t2[1] - b2[1]
    n = math.hypot(vx, vy) or 1
    px, py = -vy / n, vx / n
    w = 1.55
    base_l = (b2[0] + px * w, b2[1] + py * w)
    base_r = (b2[0] - px * w, b2[1] - py * w)
    near_tip = (b2[0] + vx * 0.86, b2[1] + vy * 0.86)
    blade = [base_l, (near_tip[0] + px * w, near_tip[1] + py * w), t2,
             (near_tip[0] - px * w, near_tip[1] - py * w), base_r]
    lit_side = [base_l, (near_tip[0] + px * w, near_tip[1] + py * w), t2, near_tip, b2]
    if px * rig.LIGHT_2D[0] + py * rig.LIGHT_2D[1] < 0:
        lit_side = [base_r, (near_tip[0] - px * w, near_tip[1] - py * w), t2, near_tip, b2]
    svg = (rig.flat(rig.path_el(blade), "@steelMid", ol=0.75)
           + f'<path d="{rig.poly_d(lit_side)}" fill="@steelLit"/>'
           + rig.stick_svg([grip0, guard], 1.6, "@woodShade", ol=0.6)
           + rig.stick_svg([g0, g1], 1.5, "@gold", ol=0.6)
           + rig.toned_circle(screen(grip0), 1.1, GOLD, size=2.2, ol=0.55))
    d = (depth(guard) + depth(tip)) / 2
    cell.add(d, svg)
    if not body.pose.dropped:
        _hand(cell, body, 1, above=d)
    else:
        _hand(cell, body, 1)


def _shield(cell, body):
    side, shoulder, elbow, wrist = body.arms[0]
    t = body.hands_frame
    normal = unit(t.vec(body.pose.shield))
    along = body.torso.z if abs(dot(body.torso.z, normal)) < 0.9 else body.torso.y
    upv = unit(sub(along, mul(normal, dot(along, normal))))
    right = unit(cross(upv, normal))
    centre = add(lerp(elbow, wrist, 0.55), mul(normal, 1.6))
    frame = Frame(centre, right, normal, upv)
    look = body.look
    k = rig.facing_camera(normal)
    front = k >= 0
    if look.side == "blue":
        outline2 = [(7.0 * math.cos(a), 7.0 * math.sin(a)) for a in (2 * math.pi * i / 28 for i in range(28))]
    else:
        outline2 = []
        for i in range(9):
            a = math.pi * i / 8
            outline2.append((6.6 * math.cos(a), 2.8 + 3.6 * math.sin(a)))
        outline2 = [(-6.6, 2.8), (-6.4, -1.5), (-3.8, -6.2), (0.0, -9.2), (3.8, -6.2), (6.4, -1.5), (6.6, 2.8)] + \
                   [(6.6 * math.cos(a), 2.8 + 3.4 * math.sin(a)) for a in (math.pi * i / 8 for i in range(1, 8))]
    rim_back = [screen(p) for p in rig.plate_points(frame, outline2, offset=-0.9)]
    face = [screen(p) for p in rig.plate_points(frame, outline2, offset=0.0)]
    svg = []
    # The thickness: the back plate's rim a little behind.
    svg.append(rig.flat(rig.path_el(rim_back), "@woodShade", ol=0.8))
    cloth = look.cloth
    if front:
        tone = rig.tone_for(normal, cloth)
        svg.append(rig.flat(rig.path_el(face), cloth[1], ol=0.8))
        lx, ly = rig.LIGHT_2D
        cid = rig.fresh_id("s")
        lit_part = rig.clip_convex(rig._moved(face, lx * 4.0, ly * 4.0), face)
        if tone == cloth[0] and len(lit_part) > 2:
            svg.append(f'<path d="{rig.poly_d(lit_part)}" fill="{cloth[0]}"/>')
        inner = rig.clip_convex(rig._moved(face, lx * 1.2, ly * 1.2), face)
        if len(inner) > 2:
            svg.append(f'<path d="{rig.poly_d(face)} {rig.poly_d(inner)}" fill="{cloth[2]}" fill-rule="evenodd"/>')
        if look.side == "blue":
            ring2 = [(5.5 * math.cos(a), 5.5 * math.sin(a)) for a in (2 * math.pi * i / 28 for i in range(28))]
            rp = [screen(p) for p in rig.plate_points(frame, ring2, offset=0.05)]
            svg.append(f'<path d="{rig.poly_d(rp)}" fill="none" stroke="@gold" stroke-width="0.8"/>')
            tower = [(-1.9, -2.4), (-1.9, 1.6), (-1.2, 1.6), (-1.2, 2.5), (-0.4, 2.5), (-0.4, 1.6), (0.4, 1.6),
                     (0.4, 2.5), (1.2, 2.5), (1.2, 1.6), (1.9, 1.6), (1.9, -2.4)]
            tp = [screen(p) for p in rig.plate_points(frame, tower, offset=0.05)]
            svg.append(f'<path d="{rig.poly_d(tp)}" fill="@gold" stroke="@goldDeep" stroke-width="0.4"/>')
        else:
            bar = [(-6.6, 0.8), (6.6, 0.8), (6.5, -0.7), (-6.5, -0.7)]
            bp = [screen(p) for p in rig.plate_points(frame, bar, offset=0.05)]
            band = rig.clip_convex(bp, face)
            if len(band) > 2:
                svg.append(f'<path d="{rig.poly_d(band)}" fill="@flowerWhite"/>')
            boss = screen(frame.point((0, 0.3, -4.0)))
            svg.append(f'<circle cx="{rig.num(boss[0])}" cy="{rig.num(boss[1])}" r="1.1" fill="@gold" '
                       f'stroke="@outline" stroke-width="0.5"/>')
        svg.append(f'<path d="{rig.poly_d(face)}" fill="none" stroke="@outline" stroke-width="0.8"/>')
    else:
        # The back is painted in the side's colour too: seen from behind or the
        # side, the shield is still the largest patch of blue or red.
        # The red's back in his full red: its deep shade went brown on a phone.
        svg.append(rig.flat(rig.path_el(face), cloth[2] if look.side == "blue" else cloth[1], ol=0.8))
        # Planks and the arm strap on the back.
        for x in (-2.4, 2.4):
            a = screen(frame.point((x, 0.0, -7.5 if look.side == "blue" else -6.0)))
            b = screen(frame.point((x, 0.0, 6.2)))
            svg.append(f'<path d="M{rig.num(a[0])},{rig.num(a[1])} L{rig.num(b[0])},{rig.num(b[1])}" '
                       f'stroke="@woodShade" stroke-width="0.6"/>')
        s0 = screen(frame.point((-4.0, -0.3, 0.5)))
        s1 = screen(frame.point((4.0, -0.3, 0.5)))
        svg.append(f'<path d="M{rig.num(s0[0])},{rig.num(s0[1])} L{rig.num(s1[0])},{rig.num(s1[1])}" '
                   f'stroke="@trunkShade" stroke-width="1.4" stroke-linecap="round"/>')
    d = depth(centre) + 0.8
    cell.add(d, "".join(svg))
    _hand(cell, body, -1, above=None if front else d)


def _quiver(cell, body):
    t = body.torso
    # On the back, leaning over the right shoulder.
    # It leans far out over the shoulder, so that the fletching stands clear of
    # the head: from behind, an archer is more than a hood.
    base = t.point((-1.6, -5.6, 0.5))
    top = t.point((7.4, -6.0, 13.6))
    axis = unit(sub(top, base))
    u = unit(cross(axis, t.y))
    w = unit(cross(axis, u))
    pts = []
    for end, r in ((base, 2.1), (top, 2.5)):
        for i in range(14):
            a = 2 * math.pi * i / 14
            pts.append(add(end, add(mul(u, r * math.cos(a)), mul(w, r * math.sin(a)))))
    svg, _ = rig.hull_svg(pts, DARK_QUIVER if body.look.side == "red" else LEATHER, size=4.4, shine=0.8)
    feathers = ""
    out = t.vec((1.0, 0.0, 0.0))
    for k, off in enumerate((-1.8, 0.2, 2.2)):
        p0 = add(top, mul(u, off))
        p1 = add(p0, add(mul(axis, 6.0), mul(out, 0.6 * off)))
        feathers += rig.stick_svg([p0, p1], 2.5, "@flowerWhite" if k != 1 else body.look.cloth[0], ol=0.8)
    d = depth(lerp(base, top, 0.5))
    if d > depth(t.point((0, 0, 6))):
        # Seen from behind: the quiver on his back, its three fletchings over
        # the shoulder in front of the hood.
        cell.add(d, svg)
        cell.add(max(d, depth(t.point((0, 0, 20)))) + 3, feathers)
    else:
        cell.add(d, feathers + svg)


def _bow(cell, body):
    side, shoulder, elbow, wrist = body.arms[0]
    t = body.hands_frame
    line = unit(t.vec(body.pose.bow))
    # The bow bends away from the archer: its belly towards the string hand.
    rside, rs, re, rwrist = body.arms[1]
    toward = sub(rwrist, wrist) if body.pose.draw_back > 0 else body.torso.vec((0.0, -1.0, 0.0))
    back = unit(sub(toward, mul(line, dot(toward, line))))
    pts = []
    half = 10.5
    for i in range(13):
        s = -1 + 2 * i / 12
        bend = 2.8 * (1 - s * s) * (1 + 0.5 * body.pose.draw_back)
        pts.append(add(add(wrist, mul(line, s * half * (1 - 0.06 * body.pose.draw_back))), mul(back, -bend)))
    tip_a, tip_b = pts[0], pts[-1]
    # A heavy bow of light wood in a dark outline: on a phone a thin stave
    # across the body is lost.
    svg = rig.stick_svg(pts, 3.6, "@woodLit", ol=1.0, glint="@goldLit")
    nock = lerp(tip_a, tip_b, 0.5)
    if body.pose.draw_back > 0:
        nock = rwrist
    string = rig.stick_svg([tip_a, nock, tip_b], 0.4, "@flowerWhite", ol=0.2)
    arrow = ""
    if body.pose.arrow:
        head_dir = unit(sub(wrist, nock)) if body.pose.draw_back > 0 else line
        a0 = nock if body.pose.draw_back > 0 else add(wrist, mul(line, -6))
        a1 = add(wrist, mul(head_dir, 4.5)) if body.pose.draw_back > 0 else add(wrist, mul(line, 6))
        arrow = (rig.stick_svg([a0, a1], 0.9, "@woodShade", ol=0.45)
                 + rig.stick_svg([a1, add(a1, mul(unit(sub(a1, a0)), 1.6))], 1.6, "@steelMid", ol=0.45))
    d = depth(wrist) + 0.3
    cell.add(d, string + svg + arrow)
    _hand(cell, body, -1, above=d)
    _hand(cell, body, 1)


def _tool(cell, body):
    side, shoulder, elbow, wrist = body.arms[1]
    t = body.hands_frame
    line = unit(t.vec(body.pose.weapon))
    blade_dir = unit(t.vec(body.pose.weapon_side))
    blade_dir = unit(sub(blade_dir, mul(line, dot(blade_dir, line))))
    axe = body.pose.tool == "axe"
    reach = 12.5 if axe else 10.0
    end0 = add(wrist, mul(line, -2.0))
    end1 = add(wrist, mul(line, reach))
    # The hammer's haft is dark brown and stout, so that it reads against the
    # apron and the beam at a phone's size.
    svg = (rig.stick_svg([end0, end1], 1.6, "@woodLit", ol=0.65, glint="@goldLit") if axe
           else rig.stick_svg([end0, end1], 2.2, "@woodMid", ol=0.75, glint="@woodLit"))
    flat_n = unit(cross(line, blade_dir))
    f = Frame(end1, blade_dir, flat_n, line)
    if body.pose.tool == "axe":
        # The head turned a little toward the viewer, so that it keeps its
        # wedge in every facing and never shows as a thin edge.
        toward = rig.TO_CAMERA if dot(flat_n, rig.TO_CAMERA) >= 0 else mul(rig.TO_CAMERA, -1)
        toward = sub(toward, mul(line, dot(toward, line)))
        if abs(dot(flat_n, rig.TO_CAMERA)) < 0.8 and math.hypot(*toward) > 1e-6:
            flat_n = unit(add(flat_n, mul(unit(toward), 1.3)))
            blade_dir = unit(cross(flat_n, line))
            if dot(blade_dir, t.vec(body.pose.weapon_side)) < 0:
                blade_dir = mul(blade_dir, -1)
            flat_n = unit(cross(line, blade_dir))
            f = Frame(end1, blade_dir, flat_n, line)
        head = [(-1.2, -2.6), (-1.2, 1.4), (2.4, 1.7), (5.6, 4.0), (6.4, 0.0), (5.6, -4.4), (2.4, -2.6)]
        hp = [screen(p) for p in rig.plate_points(f, [(x, z - 0.8) for x, z in head])]
        tone = rig.tone_for(flat_n if rig.facing_camera(flat_n) > 0 else mul(flat_n, -1), STEEL)
        svg += rig.flat(rig.path_el(hp), tone, ol=0.7)
        edge = [screen(f.point((5.1, 0, 2.8))), screen(f.point((5.8, 0, -0.8))), screen(f.point((5.1, 0, -4.6)))]
        svg += (f'<path d="M{rig.num(edge[0][0])},{rig.num(edge[0][1])} L{rig.num(edge[1][0])},{rig.num(edge[1][1])} '
                f'L{rig.num(edge[2][0])},{rig.num(edge[2][1])}" fill="none" stroke="@steelLit" stroke-width="1" '
                f'stroke-linecap="round"/>')
    else:
        # A big square head of dark iron, its striking face bright.
        pts = []
        for x in (-4.6, 6.6):
            for y in (-3.3, 3.3):
                for z in (-2.8, 3.6):
                    pts.append(f.point((x, y, z)))
        hs, _ = rig.hull_svg(pts, ("@ironMid", "@ironShade", "@ironShade"), size=5.2)
        face = [f.point((6.7, y, z)) for y, z in ((-2.8, -2.3), (2.8, -2.3), (2.8, 3.1), (-2.8, 3.1))]
        if rig.facing_camera(blade_dir) > -0.2:
            svg += hs + rig.flat([screen(p) for p in face], "@steelLit", ol=0.5)
        else:
            svg += hs
        if not body.pose.dropped:
            _beam(cell, body)
    d = max(depth(end1), depth(wrist)) if body.pose.dropped else (depth(end0) + depth(end1)) / 2
    if not axe and not body.pose.dropped:
        # The hammer is held clear of the hands and apron: drawn over them.
        d = max(d, depth(wrist) + 2.0)
    cell.add(d, svg)
    _hand(cell, body, 1, above=None if body.pose.dropped else d)
    _hand(cell, body, -1)


def _beam(cell, body):
    # The beam he mends, lying across before him, and the peg he drives into it.
    r = body.root
    pts = [r.point((x, y, z)) for x in (-7.0, 8.0) for y in (10.0, 12.6) for z in (0.0, 2.8)]
    svg, _ = rig.hull_svg(pts, WOOD, size=5, shine=0.7)
    peg = [r.point((3.6 + dx, 11.3 + dy, z)) for dx in (-0.8, 0.8) for dy in (-0.8, 0.8) for z in (2.6, 3.6)]
    peg_svg, _ = rig.hull_svg(peg, LEATHER, size=1.6)
    cell.add(depth(r.point((0.0, 12.4, 1.4))) - 6, svg + peg_svg)
