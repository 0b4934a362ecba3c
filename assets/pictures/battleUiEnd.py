"""The end of a battle that was won, a reward:

0  the glow: warm rays of light fanning out from behind the medal
1  the blue kingdom's banner, hung from a gilded rod, its swallow tails below
2  the laurel wreath, gold and green, open at its top
3  the bronze medal, 4 the silver, 5 the gold: each a broad disc with a raised
   one, two or three, each rank with its own rim and ribbon
6  "Victory!" in the title font: gilded, rimmed in blue, on a gentle arch
7  the reward's plaque: a board of dark wood with a gold rim, for the gold
   won and the battle's time
8  the even dusk behind it all, over the whole battle: a small patch that the
   game stretches over the backdrop
9  the left wing, 10 the right: what a wide screen shows beyond the stage on
   either side, the celebration going on: bunting, fireworks, confetti, and
   the blue kingdom's towers dark against the dusk with their windows lit

11 the gilded ring round a small picture, hung from a loop
12 the blue ribbon beneath it that carries the place's name
13 the red castle of the first place taken, the blue banner over it; 14 the
   red king's crown broken on the ash, after the last battle
15 a burst of fireworks over the stage, after the last battle
16 to 25 the ten places, one each, in the order of the road: a meadow in
   blossom, a river ford, striped fields and a windmill, dark firs, a lake
   shore, autumn hills, a marsh, a red gorge, a snowy pass, the ash lands
26 the blue kingdom's crown over the medal, and 27 a long ribbon behind the
   word, after the last battle
28 a stud for a battle won and 29 for one ahead, ten along the foot of the
   ring over "Battle N of 10"
30 to 37 the red castles of the second to the ninth place taken, each on its
   place's ground
38 the gold band along the ring's foot that the studs are seated on

Every cell is anchored on its middle, the words on the middle of their
baseline, the dusk on its top-left corner.
"""

from _battleEnd import (DEFS, banner, broken_crown, finale_burst, finale_crown, finale_ribbon, laurel, medal,
                        progress_pip, stud_band,
                        name_ribbon, plaque, rays, roundel_frame, scene, taken_castle, victory_sky, victory_word,
                        wing)
from svgart import svg

cells = [rays(), banner(), laurel(), medal("bronze"), medal("silver"), medal("gold"), victory_word(), plaque(),
         victory_sky(), wing(31, 1), wing(32, -1), roundel_frame(), name_ribbon(), taken_castle(0), broken_crown(),
         finale_burst()] + [scene(level) for level in range(10)] + [finale_crown(), finale_ribbon(),
                                                                           progress_pip(True), progress_pip(False)] + [
    taken_castle(level) for level in range(1, 9)] + [stud_band()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-300, -300, 600, 600), body, scale=2, defs=DEFS))
