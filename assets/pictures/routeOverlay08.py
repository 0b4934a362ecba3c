"""The route overlay of level 8: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(8)
