"""One of the battlefield's bars; see _battleBars.py."""

from _battleBars import print_bar

print_bar("healthBlue", plate=True)
