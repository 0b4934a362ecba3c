"""The ground of level 2: see _levelGround."""

import _levelGround

_levelGround.paint(2)
