"""The ground of level 1: see _levelGround."""

import _levelGround

_levelGround.paint(1)
