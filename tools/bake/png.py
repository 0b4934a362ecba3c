"""Pictures in memory, and PNG decoding through the system's libpng.

The baker reads what rsvg-convert writes, cell by cell. libpng's simplified
interface (libpng16, which rsvg-convert itself links) turns any PNG into 8-bit
RGBA in a few milliseconds, where decoding its row filters in Python took
seconds for a sheet of figures.
"""

from __future__ import annotations

import ctypes

PNG_IMAGE_VERSION = 1
PNG_FORMAT_RGBA = 3  # colour | alpha, 8 bits a channel, not premultiplied


class Image:
    """A picture in memory: width x height pixels, four bytes (RGBA) each, row by row."""

    def __init__(self, width: int, height: int, pixels: bytearray | None = None):
        self.width = width
        self.height = height
        self.pixels = pixels if pixels is not None else bytearray(width * height * 4)
        if len(self.pixels) != width * height * 4:
            raise ValueError("pixel buffer does not match the size")

    def row(self, y: int) -> bytearray:
        stride = self.width * 4
        return self.pixels[y * stride : (y + 1) * stride]

    def is_opaque(self) -> bool:
        return self.pixels[3::4].count(255) == self.width * self.height

    def alpha_bounds(self) -> tuple[int, int, int, int] | None:
        """The smallest rectangle (x, y, w, h) holding every pixel that is not fully
        transparent, or None for an empty picture."""
        alpha = self.pixels[3::4]
        top = bottom = None
        left, right = self.width, -1
        for y in range(self.height):
            line = alpha[y * self.width : (y + 1) * self.width]
            stripped = line.lstrip(b"\0")
            if not stripped:
                continue
            if top is None:
                top = y
            bottom = y
            left = min(left, self.width - len(stripped))
            right = max(right, len(line.rstrip(b"\0")) - 1)
        if top is None:
            return None
        return left, top, right - left + 1, bottom - top + 1

    def crop(self, x: int, y: int, w: int, h: int) -> "Image":
        out = Image(w, h)
        stride = self.width * 4
        for row in range(h):
            start = (y + row) * stride + x * 4
            out.pixels[row * w * 4 : (row + 1) * w * 4] = self.pixels[start : start + w * 4]
        return out

    def paste(self, other: "Image", x: int, y: int) -> None:
        """Copies `other` over this picture with its top-left corner at (x, y)."""
        if x < 0 or y < 0 or x + other.width > self.width or y + other.height > self.height:
            raise ValueError("pasted picture does not fit")
        stride = self.width * 4
        for row in range(other.height):
            start = (y + row) * stride + x * 4
            self.pixels[start : start + other.width * 4] = other.row(row)


class _PngImage(ctypes.Structure):
    _fields_ = [
        ("opaque", ctypes.c_void_p),
        ("version", ctypes.c_uint32),
        ("width", ctypes.c_uint32),
        ("height", ctypes.c_uint32),
        ("format", ctypes.c_uint32),
        ("flags", ctypes.c_uint32),
        ("colormap_entries", ctypes.c_uint32),
        ("warning_or_error", ctypes.c_uint32),
        ("message", ctypes.c_char * 64),
    ]


_libpng = None


def _library():
    global _libpng
    if _libpng is None:
        try:
            lib = ctypes.CDLL("libpng16.so.16")
        except OSError as e:
            raise ValueError(f"libpng16 is not installed (Debian's libpng16-16): {e}") from e
        image_p = ctypes.POINTER(_PngImage)
        lib.png_image_begin_read_from_memory.argtypes = [image_p, ctypes.c_void_p, ctypes.c_size_t]
        lib.png_image_begin_read_from_memory.restype = ctypes.c_int
        lib.png_image_finish_read.argtypes = [
            image_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int32, ctypes.c_void_p]
        lib.png_image_finish_read.restype = ctypes.c_int
        lib.png_image_free.argtypes = [image_p]
        lib.png_image_free.restype = None
        _libpng = lib
    return _libpng


def decode(data: bytes) -> Image:
    """Any PNG file's bytes as an 8-bit RGBA picture; ValueError when they are not one."""
    lib = _library()
    info = _PngImage(version=PNG_IMAGE_VERSION)
    if not lib.png_image_begin_read_from_memory(ctypes.byref(info), data, len(data)):
        raise ValueError(f"not a PNG file: {info.message.decode(errors='replace')}")
    info.format = PNG_FORMAT_RGBA
    pixels = bytearray(info.width * info.height * 4)
    buffer = (ctypes.c_char * len(pixels)).from_buffer(pixels)
    if not lib.png_image_finish_read(ctypes.byref(info), None, buffer, 0, None):
        lib.png_image_free(ctypes.byref(info))
        raise ValueError(f"broken PNG file: {info.message.decode(errors='replace')}")
    del buffer  # releases the export, so that the bytearray may change size again
    return Image(info.width, info.height, pixels)


def read(path: str) -> Image:
    with open(path, "rb") as f:
        return decode(f.read())
