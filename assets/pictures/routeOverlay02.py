"""The route overlay of level 2: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(2)
