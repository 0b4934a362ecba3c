"""The ground of level 3: see _levelGround."""

import _levelGround

_levelGround.paint(3)
