"""The ground of level 8: see _levelGround."""

import _levelGround

_levelGround.paint(8)
