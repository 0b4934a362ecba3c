"""The trebuchet's throw in eight facings of eight poses each: cell
8 * facing + pose, the facings in the order south, south-west, west,
north-west, north, north-east, east, south-east. The arm swings up and over;
the stone leaves the sling on pose 4, which shows the pouch opening and no
stone, so that the flying stone takes over from there. Anchored at the middle
of the base on the ground, like the trebuchet's other states.

`PYTHONPATH=tools/bake python3 assets/pictures/battleThrow.py --release` prints,
for each facing, where the stone leaves the sling, in stage units from the
anchor (src/library/battle_pictures.cpp holds the same numbers).
"""

import sys

import _battleTrebuchet as t
from _battleArt import sheet
from svgart import num

NAMES = ("south", "south-west", "west", "north-west", "north", "north-east", "east", "south-east")
FACINGS = (270, 225, 180, 135, 90, 45, 0, 315)  # degrees counter-clockwise from east

if "--release" in sys.argv:
    for name, facing in zip(NAMES, FACINGS):
        x, y = t.release_point(facing)
        print(f"{name}: {num(x)}, {num(y)}")
    sys.exit(0)


def pose_of(pose: int):
    return lambda model: t.ready(model, pose)


made = [t.cell(8 * f + pose, facing, pose_of(pose))
        for f, facing in enumerate(FACINGS) for pose in range(len(t.THROW))]
print(sheet((-64, -110, 128, 140), "\n".join(c for _, c in made), scale=2, defs=made[0][0]))
