"""The route overlay of level 3: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(3)
