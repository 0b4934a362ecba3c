"""The route overlay of level 9: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(9)
