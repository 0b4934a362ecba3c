"""The ground of level 6: see _levelGround."""

import _levelGround

_levelGround.paint(6)
