"""The route overlay of level 6: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(6)
