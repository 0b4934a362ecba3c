"""Writes sheets as WebP with cwebp (Debian's webp package), which phones'
browsers and SDL2_image both decode.

Painted pictures go lossy at QUALITY with their opacity kept exactly (cwebp
compresses the alpha plane without loss): a fifth to a tenth of the bytes of
PNG with no loss that shows at full size or on a phone. Sheets of at most 256
colours (data-colours, see indexed.py) go lossless: WebP keeps them as a
palette, smaller than lossy and exact.
"""

from __future__ import annotations

import subprocess

import png

QUALITY = 80
LOSSY = ["-q", str(QUALITY), "-m", "5", "-alpha_q", "100"]
LOSSLESS = ["-lossless", "-z", "6"]


class WebpError(Exception):
    pass


def _pam(image: png.Image) -> bytes:
    header = (
        f"P7\nWIDTH {image.width}\nHEIGHT {image.height}\nDEPTH 4\nMAXVAL 255\n"
        "TUPLTYPE RGB_ALPHA\nENDHDR\n"
    )
    return header.encode("ascii") + bytes(image.pixels)


def _encode(cwebp: str, options: list[str], data: bytes, out: str) -> None:
    done = subprocess.run(
        [cwebp, "-quiet", *options, "-o", out, "--", "-"], input=data, capture_output=True
    )
    if done.returncode != 0:
        raise WebpError(f"cwebp failed: {done.stderr.decode(errors='replace').strip()}")


def write(cwebp: str, path: str, image: png.Image, lossless: bool = False) -> None:
    _encode(cwebp, LOSSLESS if lossless else LOSSY, _pam(image), path)


def write_png(cwebp: str, path: str, png_data: bytes, lossless: bool = False) -> None:
    """Encodes a PNG file's bytes as they are, for a picture with nothing to trim."""
    _encode(cwebp, LOSSLESS if lossless else LOSSY, png_data, path)
