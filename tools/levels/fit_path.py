#!/usr/bin/env python3
"""Refits one path and prints its keys for the level's file.

    tools/levels/fit_path.py build/levels/levels.json LEVEL ROUTE [--follow ROUTE]
                             [--iterations N] [--seed S]

ROUTE is a route class (blueroute3_knight) or errand1 / errand2. The path
keeps its corner frames and facings; what moves is where it starts (not for
errands) and, for every leg, its heading within the facing's 22.5 degrees and
its pace. Simulated annealing lowers a cost made of the rules that the paths'
test checks: buildings and the stage at the four corners of the spawn
scatter, leaving home, reaching the enemy castle (or, for an errand, its own
pickup before the turn home and none other first), red units clear of the
worker's chopping ground, and with --follow staying on another path's road.
The result is a proposal: paste it, draw it and run test_levels.
"""

import argparse
import json
import math
import random

BODY = (22, 26, 48, 52)
RANGE = (-85, -63, 155, 141)
CASTLE = (-12, -30, 72, 32)
TOWER = (52, 50, 104, 112)
PICKUP = (19, 26, 51, 54)
SWEPT = (23, 16, 58, 53)  # the body over every spawn offset
OFFSETS = ((1, -10), (10, -10), (1, 1), (10, 1))
FOOTPRINT = 2 + 0.7  # the test's margin and a little room
MAX_TURN = 22.0
PACE = (0.95, 2.05)
FACE = {'S': 90, 'SW': 135, 'W': 180, 'NW': 225, 'N': 270, 'NE': 315, 'E': 0, 'SE': 45}
NAMES = {'S': 'south', 'SW': 'southWest', 'W': 'west', 'NW': 'northWest', 'N': 'north',
         'NE': 'northEast', 'E': 'east', 'SE': 'southEast'}


def box(p, b, grow=0):
    return (p[0] + b[0] - grow, p[1] + b[1] - grow, p[0] + b[2] + grow, p[1] + b[3] + grow)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def gap(a, b):
    """How far apart two boxes are; negative when they overlap."""
    return max(b[0] - a[2], a[0] - b[2], b[1] - a[3], a[1] - b[3])


def position(keys, f):
    for a, b in zip(keys, keys[1:]):
        if a[0] <= f <= b[0]:
            t = 0 if a[0] == b[0] else (f - a[0]) / (b[0] - a[0])
            return a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])
    k = keys[0] if f < keys[0][0] else keys[-1]
    return k[1], k[2]


def segment_distance(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    n = ax * ax + ay * ay
    t = 0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / n))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


class Fit:
    def __init__(self, level, name, follow):
        self.level, self.name = level, name
        self.route = level['routes'][name]
        self.kind = self.route['kind']
        keys = self.route['keys']
        played = self.route['played']
        self.first, self.last = played[0], played[-1]
        self.jump = level.get('jump') if name == 'errand1' else None
        self.corners = [(k[0], k[3]) for k in keys
                        if len(k) > 3 and self.first <= k[0] <= self.last]
        self.legs = []
        for i, (f, facing) in enumerate(self.corners):
            end = self.corners[i + 1][0] if i + 1 < len(self.corners) else None
            if self.jump and self.jump[0] < f < self.jump[1]:
                continue
            if self.jump and f < self.jump[0] and end and end > self.jump[0]:
                end = self.jump[0]
            self.legs.append([f, end if end else (self.last if self.kind == 'errand' else f + 600),
                              facing])
        self.start = position(keys, self.first)
        self.vars = []
        for f0, f1, facing in self.legs:
            a, b = position(keys, f0), position(keys, min(f1, keys[-1][0]))
            n = max(1, min(f1, keys[-1][0]) - f0)
            d = math.hypot(b[0] - a[0], b[1] - a[1])
            turn = 0.0
            if d > 0:
                turn = (math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])) - FACE[facing] + 180) % 360 - 180
            self.vars.append([max(-MAX_TURN, min(MAX_TURN, turn)), max(PACE[0], min(PACE[1], d / n or 1.4))])
        self.setup(follow)

    def setup(self, follow):
        lv = self.level
        side = self.route.get('side', 'blue')
        self.enemy = box(lv['redCastle'] if side == 'blue' else lv['blueCastle'], CASTLE)
        castles = {'red': box(lv['redCastle'], CASTLE, FOOTPRINT),
                   'blue': box(lv['blueCastle'], CASTLE, FOOTPRINT)}
        towers = [box(s['at'], TOWER, FOOTPRINT) for s in lv['sites']]
        self.home = None
        if self.kind == 'knight':
            self.home = castles[side]
        elif self.kind == 'archer':
            self.home = towers[self.route['site']]
        self.walls = [t for t in towers if t != self.home]
        if self.kind == 'errand':
            self.walls += list(castles.values())
        elif self.kind == 'archer':
            self.walls.append(castles[side])
        self.pickups = [box(p, PICKUP) for p in lv['lumberSpots']]
        self.ground = []
        if side == 'red' and self.kind != 'errand':
            places = [tuple(p) for p in lv['chopSpots']] + [tuple(lv['routeStart'])]
            for i, a in enumerate(places):
                for b in places[i + 1:]:
                    n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 2))
                    self.ground += [box((a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n), BODY)
                                    for k in range(n + 1)]
        self.road = None
        if follow:
            r = lv['routes'][follow]
            self.road = [position(r['keys'], f) for f in r['played'][::4]]
        # An errand must reach its pickup before it turns for home: at the jump
        # on level 4, elsewhere at the first corner that faces back.
        self.turn = self.last
        if self.jump:
            self.turn = self.jump[0]
        elif self.kind == 'errand':
            for (_, a), (f, b) in zip(self.corners, self.corners[1:]):
                if abs((FACE[a] - FACE[b]) % 360 - 180) < 1:
                    self.turn = f
                    break

    def walk(self, vars, start):
        x, y = start
        at = {self.first: (x, y), self.first + 1: (x, y)}
        f = self.first + 1
        for i, (f0, f1, facing) in enumerate(self.legs):
            if self.jump and f0 == self.jump[1]:
                f = f0
                at[f] = (x, y)
            turn, pace = vars[i]
            if self.kind == 'errand' and i == len(self.legs) - 1:
                home = self.level['routeStart']
                vx, vy = (home[0] - x) / (f1 - f0), (home[1] - y) / (f1 - f0)
            else:
                a = math.radians(FACE[facing] + turn)
                vx, vy = pace * math.cos(a), pace * math.sin(a)
            while f < f1:
                x, y = x + vx, y + vy
                f += 1
                at[f] = (x, y)
        return at

    def cost(self, vars, start):
        at = self.walk(vars, start)
        frames = sorted(at)
        c = 0.0
        stop = frames[-1]
        if self.kind != 'errand':
            reached = {}
            for f in frames:
                for o in OFFSETS:
                    own = BODY if self.kind == 'knight' else RANGE
                    if o not in reached and overlap(box((at[f][0] + o[0], at[f][1] + o[1]), own), self.enemy):
                        reached[o] = f
                if len(reached) == 4:
                    break
            if len(reached) < 4:
                p = at[frames[-1]]
                c += 5000 + 10 * math.hypot(p[0] - self.enemy[0], p[1] - self.enemy[1])
            else:
                stop = max(reached.values())
            if not all(overlap(box((start[0] + o[0], start[1] + o[1]), BODY), self.home) for o in OFFSETS):
                c += 2000
        left = out = None
        touched = None
        for f in frames:
            if f > stop:
                break
            b = box(at[f], SWEPT if self.kind != 'errand' else BODY)
            for w in self.walls:
                g = gap(b, w)
                if g < 0.7:
                    c += 10 * (1.7 - g) ** 2
            if b[0] < 1 or b[1] < 1 or b[2] > 639 or b[3] > 479:
                c += 100
            if self.home:
                inside = overlap(b, self.home)
                if not inside and left is None:
                    left = out = f
                if inside and left is not None:
                    c += 200
            c += 6 * sum(1 for g in self.ground if overlap(b, g))
            if self.road and f % 3 == 0:
                d = min(segment_distance(at[f], p, q) for p, q in zip(self.road, self.road[1:]))
                c += max(0.0, d - 3) ** 2
            if self.kind == 'errand' and touched is None:
                spot = int(self.name[-1]) - 1
                for j, pickup in enumerate(self.pickups):
                    if overlap(b, pickup):
                        if j == spot and f < self.turn:
                            touched = f
                        elif j != spot:
                            c += 500
        if self.home and ((out is None and stop - self.first > 44) or (out and out - self.first > 44)):
            c += 3000
        if self.kind == 'errand':
            if touched is None:
                c += 3000
            f0, f1, facing = self.legs[-1]
            (x0, y0), (x1, y1) = at[f0], at[f1]
            pace = math.hypot(x1 - x0, y1 - y0) / (f1 - f0)
            turn = (math.degrees(math.atan2(y1 - y0, x1 - x0)) - FACE[facing] + 180) % 360 - 180
            c += 30 * max(0.0, abs(turn) - MAX_TURN) ** 2
            c += 2000 * (max(0.0, PACE[0] - pace) + max(0.0, pace - PACE[1])) ** 2
        for turn, pace in vars:
            c += 0.02 * turn * turn + 2 * (pace - 1.42) ** 2
        return c, at, stop

    def anneal(self, iterations, seed):
        rnd = random.Random(seed)
        best = now = self.cost(self.vars, self.start)[0]
        keep = ([v[:] for v in self.vars], self.start)
        for i in range(iterations):
            heat = 1 - i / iterations
            vars, start = [v[:] for v in self.vars], self.start
            k = rnd.randrange(len(vars) + (self.kind != 'errand'))
            if k == len(vars):
                start = (start[0] + rnd.gauss(0, 3 * heat + 0.3), start[1] + rnd.gauss(0, 3 * heat + 0.3))
            elif rnd.random() < 0.5:
                vars[k][0] = max(-MAX_TURN, min(MAX_TURN, vars[k][0] + rnd.gauss(0, 6 * heat + 0.3)))
            else:
                vars[k][1] = max(PACE[0], min(PACE[1], vars[k][1] + rnd.gauss(0, 0.15 * heat + 0.01)))
            c = self.cost(vars, start)[0]
            if c <= now or rnd.random() < math.exp(-(c - now) / (30 * heat * heat + 0.01)):
                now, self.vars, self.start = c, vars, start
                if c < best:
                    best, keep = c, ([v[:] for v in vars], start)
        self.vars, self.start = keep
        return best

    def keys(self):
        c, at, stop = self.cost(self.vars, self.start)
        out = [[self.first, *at[self.first]]]
        hold = at[min(stop, max(at))]
        for f, facing in self.corners:
            p = at.get(f, at[self.jump[0]] if self.jump else hold) if f <= stop else hold
            out.append([f, p[0], p[1], facing])
        if self.kind != 'errand':
            if stop not in dict(self.corners) and stop > 1:
                out.append([stop, *hold])
            end = max(stop + 2, self.corners[-1][0])
            if end > max(k[0] for k in out):
                out.append([end, *hold])
        else:
            if self.jump:
                out += [[self.jump[0], *at[self.jump[0]]], [self.jump[1] - 1, *at[self.jump[0]]]]
            out.append([self.last, *at[self.last]])
        out.sort(key=lambda k: k[0])
        merged = []
        for k in out:
            if merged and merged[-1][0] == k[0]:
                if len(k) > 3:
                    merged[-1] = k
                continue
            merged.append(k)
        return c, merged


def cpp(keys):
    def num(v):
        return ('%.2f' % v).rstrip('0').rstrip('.')
    lines = []
    for k in keys:
        turn = ', %s' % NAMES[k[3]] if len(k) > 3 else ''
        lines.append('    {%d, {%s, %s}%s},' % (k[0], num(k[1]), num(k[2]), turn))
    return '\n'.join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('levels')
    ap.add_argument('level', type=int)
    ap.add_argument('route')
    ap.add_argument('--follow')
    ap.add_argument('--iterations', type=int, default=4000)
    ap.add_argument('--seed', type=int, default=1)
    args = ap.parse_args()
    with open(args.levels) as f:
        level = {l['level']: l for l in json.load(f)}[args.level]
    fit = Fit(level, args.route, args.follow)
    before = fit.cost(fit.vars, fit.start)[0]
    after = fit.anneal(args.iterations, args.seed)
    cost, keys = fit.keys()
    print('// %s: cost %.1f before, %.1f after' % (args.route, before, after))
    print(cpp(keys))


if __name__ == '__main__':
    main()
