"""The route overlay of level 7: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(7)
