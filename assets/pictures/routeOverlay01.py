"""The route overlay of level 1: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(1)
