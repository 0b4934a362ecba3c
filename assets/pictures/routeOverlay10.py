"""The route overlay of level 10: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(10)
