"""The ground of level 9: see _levelGround."""

import _levelGround

_levelGround.paint(9)
