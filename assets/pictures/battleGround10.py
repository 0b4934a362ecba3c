"""The ground of level 10: see _levelGround."""

import _levelGround

_levelGround.paint(10)
