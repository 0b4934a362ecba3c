"""The route overlay of level 5: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(5)
