"""The end of a battle that was won, a reward:

0  the glow: warm rays of light fanning out from behind the medal
1  the blue kingdom's banner, hung from a gilded rod, its swallow tails below
2  the laurel wreath, gold and green, open at its top
3  the bronze medal, 4 the silver, 5 the gold: each a broad disc with a raised
   star and a rim of beads, hanging from a white ribbon striped red
6  "Victory!" in the title font: gilded, rimmed in blue, on a gentle arch
7  the reward's plaque: a board of dark wood with a gold rim, for the gold
   won and the battle's time
8  the even dusk behind it all, over the whole battle: a small patch that the
   game stretches over the backdrop
9  the left wing, 10 the right: what a wide screen shows beyond the stage on
   either side, the celebration going on: bunting, fireworks, confetti, and
   the blue kingdom's towers dark against the dusk with their windows lit

Every cell is anchored on its middle, the words on the middle of their
baseline, the dusk on its top-left corner.
"""

from _battleEnd import DEFS, banner, laurel, medal, plaque, rays, victory_sky, victory_word, wing
from svgart import svg

cells = [rays(), banner(), laurel(), medal("bronze"), medal("silver"), medal("gold"), victory_word(), plaque(),
         victory_sky(), wing(31, 1), wing(32, -1)]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-300, -300, 600, 600), body, scale=2, defs=DEFS))
