"""The end of a battle that was lost, a lament:

0  a grey sky: a small even patch that the game stretches over the backdrop
1  the blue banner, torn and burnt, limp on a snapped pole in the mud, with
   smoke and ash in the air
2  "Defeat" in the title font: cold steel, rimmed in dark red
3  a shade that deepens towards the foot of the screen, over the battle's own
   controls: a small patch stretched like the grey sky
4  a dark iron plate, bolted and dented, that the word stands on
5  the screen's edges glowing a dull red: a patch half the grey sky's size,
   stretched twice as far

Every cell is anchored on its middle, the word on the middle of its baseline,
the patches on their top-left corner.
"""

from _battleEnd import DEFS, ash, defeat_word, fallen_banner, foot_shade, grey_patch, iron_plate, red_edge, smoke
from svgart import svg

cells = [grey_patch(), ash() + smoke() + fallen_banner(), defeat_word(), foot_shade(), iron_plate(), red_edge()]
body = "\n".join(f'<g data-cell="{i}" data-anchor="0 0">{c}</g>' for i, c in enumerate(cells))
print(svg((-300, -300, 600, 600), body, scale=2, defs=DEFS))
