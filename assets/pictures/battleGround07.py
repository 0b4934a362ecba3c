"""The ground of level 7: see _levelGround."""

import _levelGround

_levelGround.paint(7)
