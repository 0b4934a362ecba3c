"""The trebuchet at its spot, in four states, facing east: cell 0 broken (a
wreck), cell 1 under repair (a ladder, trestles, tools), cell 2 half built
(frames and axle, no arm), cell 3 ready (cocked, a stone in the pouch; the
same picture as the first pose of its throw to the east). Anchored at the
middle of its base on the ground. Drawn from the jointed model in
_battleTrebuchet.py.
"""

import _battleTrebuchet as t
from _battleArt import sheet

STATES = (t.broken, t.repairing, t.half_built, lambda model: t.ready(model, 0))

made = [t.cell(i, 0, build) for i, build in enumerate(STATES)]
print(sheet((-60, -100, 120, 130), "\n".join(c for _, c in made), scale=2, defs=made[0][0]))
