#!/usr/bin/env python3
"""Draws each level's paths over the 640 x 480 stage, one PNG a level.

Reads the levels as JSON (what dump_levels prints, see draw.sh) and paints,
at twice the stage's size: the buildings' hit boxes (castles in their side's
colour, towers grey), the bars, the lumber spots' pickup boxes, the chop
spots and the worker's straight walks between them and the route start
point, and every path up to its last frame: knights thick, archers thin,
errands green. Each corner is a dot with its frame number; the body's
hit box is outlined where a path first reaches the enemy castle.

Standard library only: a small rasteriser and a PNG writer.
"""

import json
import math
import os
import struct
import sys
import zlib

SCALE = 2
W, H = 640, 480
BODY = (22, 26, 48, 52)
RANGE = (-85, -63, 155, 141)
CASTLE = (-12, -30, 72, 32)
TOWER = (52, 50, 104, 112)
PICKUP = (19, 26, 51, 54)
FEET = (35, 52)

RED = (200, 40, 40)
BLUE = (40, 70, 210)
GREEN = (30, 140, 50)
GREY = (120, 120, 120)
BROWN = (140, 80, 30)
INK = (20, 20, 20)

# A 3 x 5 pixel font, enough for frame numbers and level names.
GLYPHS = {
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111',
    '3': '111001111001111', '4': '101101111001001', '5': '111100111001111',
    '6': '111100111101111', '7': '111001001001001', '8': '111101111101111',
    '9': '111101111001111', 'L': '100100100100111', ' ': '000000000000000',
}


class Canvas:
    def __init__(self, w, h, colour=(236, 232, 214)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(colour) * (w * h))

    def dot(self, x, y, c, a=1.0):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            i = 3 * (y * self.w + x)
            if a >= 1:
                self.px[i:i + 3] = bytes(c)
            else:
                for k in range(3):
                    self.px[i + k] = int(self.px[i + k] * (1 - a) + c[k] * a)

    def fill(self, x0, y0, x1, y1, c, a=1.0):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.dot(x, y, c, a)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.fill(x0, y0, x1, y0 + t, c)
        self.fill(x0, y1 - t, x1, y1, c)
        self.fill(x0, y0, x0 + t, y1, c)
        self.fill(x1 - t, y0, x1, y1, c)

    def disc(self, x, y, r, c, a=1.0):
        for j in range(int(-r), int(r) + 1):
            for i in range(int(-r), int(r) + 1):
                if i * i + j * j <= r * r:
                    self.dot(x + i, y + j, c, a)

    def line(self, x0, y0, x1, y1, c, r=1, dash=0):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0)))
        for k in range(n + 1):
            if dash and (k // dash) % 2:
                continue
            x, y = x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n
            if r <= 1:
                self.dot(x, y, c)
            else:
                self.disc(x, y, r / 2, c)

    def text(self, x, y, s, c, size=2):
        for ch in s:
            g = GLYPHS.get(ch)
            if g:
                for k, bit in enumerate(g):
                    if bit == '1':
                        self.fill(x + (k % 3) * size, y + (k // 3) * size,
                                  x + (k % 3 + 1) * size, y + (k // 3 + 1) * size, c)
            x += 4 * size

    def png(self, path):
        raw = b''.join(b'\0' + bytes(self.px[3 * y * self.w:3 * (y + 1) * self.w])
                       for y in range(self.h))

        def chunk(kind, data):
            return (struct.pack('>I', len(data)) + kind + data +
                    struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n')
            f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
            f.write(chunk(b'IEND', b''))


def position(keys, frame):
    for a, b in zip(keys, keys[1:]):
        if a[0] <= frame <= b[0]:
            t = 0 if b[0] == a[0] else (frame - a[0]) / (b[0] - a[0])
            return a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])
    k = keys[0] if frame < keys[0][0] else keys[-1]
    return k[1], k[2]


def boxed(p, b):
    return p[0] + b[0], p[1] + b[1], p[0] + b[2], p[1] + b[3]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def draw_level(level, path):
    cv = Canvas(W * SCALE, H * SCALE)
    s = SCALE

    def rect(b, c, a=0.35, edge=True):
        cv.fill(b[0] * s, b[1] * s, b[2] * s, b[3] * s, c, a)
        if edge:
            cv.frame(b[0] * s, b[1] * s, b[2] * s, b[3] * s, c)

    def feet(p):
        return (p[0] + FEET[0]) * s, (p[1] + FEET[1]) * s

    for x in range(0, W, 80):
        cv.fill(x * s, 0, x * s + 1, H * s, (210, 205, 185))
    for y in range(0, H, 80):
        cv.fill(0, y * s, W * s, y * s + 1, (210, 205, 185))

    # The worker's chopping ground: its straight walks between the chop
    # spots and the route start point.
    spots = [tuple(p) for p in level['chopSpots']] + [tuple(level['routeStart'])]
    for a in spots:
        for b in spots:
            if a < b:
                n = int(math.hypot(b[0] - a[0], b[1] - a[1])) + 1
                for k in range(n + 1):
                    p = (a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n)
                    rect(boxed(p, BODY), (150, 190, 120), 0.05, edge=False)
    for p in level['chopSpots']:
        x, y = feet(p)
        for d in range(12):
            cv.line(x - d, y + 12 - d, x + d, y + 12 - d, GREEN)
    x, y = feet(level['routeStart'])
    cv.disc(x, y, 5, GREEN)

    rect(boxed(level['redCastle'], CASTLE), RED)
    rect(boxed(level['blueCastle'], CASTLE), BLUE)
    for bar, c in ((level.get('redBar'), RED), (level.get('blueBar'), BLUE)):
        if bar:
            cv.fill(bar[0] * s, bar[1] * s, (bar[0] + 50) * s, (bar[1] + 8) * s, c)
    for site in level['sites']:
        rect(boxed(site['at'], TOWER), GREY)
        b = site['bar']
        cv.fill(b[0] * s, b[1] * s, (b[0] + 50) * s, (b[1] + 8) * s, INK)
    for p in level['lumberSpots']:
        rect(boxed(p, PICKUP), BROWN, 0.6)

    order = sorted(level['routes'].items(),
                   key=lambda kv: {'errand': 0, 'archer': 1, 'knight': 2}[kv[1]['kind']])
    for name, route in order:
        keys = route['keys']
        kind = route['kind']
        colour = GREEN if kind == 'errand' else (BLUE if route['side'] == 'blue' else RED)
        width = {'knight': 5, 'archer': 2, 'errand': 3}[kind]
        dash = 6 if kind == 'archer' and route['side'] == 'red' else 0
        frames = route['played']
        pts = [feet(position(keys, f)) for f in frames]
        for (x0, y0), (x1, y1), f0, f1 in zip(pts, pts[1:], frames, frames[1:]):
            if f1 == f0 + 1:
                cv.line(x0, y0, x1, y1, colour, width, dash)
        for k in keys:
            if len(k) > 3:
                x, y = feet((k[1], k[2]))
                cv.disc(x, y, width / 2 + 2, INK)
                cv.text(x + 5, y - 12, str(k[0]), colour)
        if kind != 'errand':
            enemy = level['redCastle'] if route['side'] == 'blue' else level['blueCastle']
            target = boxed(enemy, CASTLE)
            own = BODY if kind == 'knight' else RANGE
            for f in frames:
                p = position(keys, f)
                if overlap(boxed(p, own), target):
                    rect(boxed(p, BODY), colour, 0.2)
                    break
    cv.text(8, 8, 'L%d' % level['level'], INK, 4)
    cv.png(path)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: draw_levels.py LEVELS.json OUTPUT_FOLDER')
    with open(sys.argv[1]) as f:
        levels = json.load(f)
    os.makedirs(sys.argv[2], exist_ok=True)
    for level in levels:
        out = os.path.join(sys.argv[2], 'level%d.png' % level['level'])
        draw_level(level, out)
        print(out)


if __name__ == '__main__':
    main()
