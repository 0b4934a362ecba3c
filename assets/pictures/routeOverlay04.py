"""The route overlay of level 4: see _routeOverlay."""

import _routeOverlay

_routeOverlay.paint(4)
