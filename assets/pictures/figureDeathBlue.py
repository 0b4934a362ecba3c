"""The falls of the blue knight, archer and worker, in eight facings. The rig in tools/figures draws it."""
import os, sys  # noqa: E401

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "figures"))
__import__("sheet").main(__file__)
