"""The ground of level 4: see _levelGround."""

import _levelGround

_levelGround.paint(4)
