"""The ground of level 5: see _levelGround."""

import _levelGround

_levelGround.paint(5)
