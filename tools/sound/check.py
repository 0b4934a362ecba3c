#!/usr/bin/env python3
"""Measures the baked sounds and fails when one is off.

  check.py DIR --loops NAME... --stingers NAME... --effects NAME... [--scores SRC]
           [--pictures OUT]

It decodes each DIR/NAME.ogg as the game will and checks:
  - no true peak (the peak between the samples, found at four times the rate) at or
    above -1 dBTP;
  - each sound within a dB of its kind's loudness, and each kind within 2 dB of itself;
  - loops last 40 s or more, stingers a few seconds, effects are short;
  - at a loop's seam, the step from the last sample to the first is no bigger than the
    steps inside the loop (99.9th percentile), nor is the change of slope there, and the
    energy of the 10 ms and 50 ms windows on either side of the seam changes no more than
    it does between neighbouring windows elsewhere (99.9th percentile);
  - with --scores, a loop lasts a whole number of its score's bars, to the sample, with a
    beat of a whole number of samples, so that it comes round on the downbeat;
  - the balance: no harsh highs (the loudest 50 ms above 8 kHz against the loudest 50 ms
    of the whole) and no mud (the share of 200-500 Hz in the whole);
  - every two effects differ in their spectra, so that none is mistaken for another;
  - the sounds together fit the size budget.
With --pictures it also writes a spectrogram of every sound and, for each loop, a picture
of the waveform across the seam, so that the sounds can be looked at.
"""

import argparse
import heapq
import math
import multiprocessing
import operator
import os
import re
import struct
import subprocess
import sys
import zlib
from fractions import Fraction

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bake  # noqa: E402
import soundlib  # noqa: E402

PEAK_CEILING_DB = -1.0
TRUE_PEAK_OVERSAMPLING = 4
LOUDNESS_TOLERANCE_DB = 1.0
KIND_SPREAD_DB = 2.0
DURATIONS = {"loop": (40.0, 90.0), "stinger": (1.5, 8.0), "effect": (0.03, 2.5)}
JUMP_PERCENTILE = 0.999
ENERGY_PERCENTILE = 0.999
BUDGET_BYTES = 2_500_000
# Bands of the spectrum as sox sinc filters: the profile that tells effects apart, and the
# two that catch harsh highs and mud.
PROFILE_BANDS = ["-120", "120-400", "400-2000", "2000-5000", "5000-10000", "10000"]
HIGH_BAND, MUD_BAND = "8000", "200-500"
# The loudest 50 ms above 8 kHz, against the loudest 50 ms of the whole, at most (dB). Music
# keeps its hiss and jingle well under its body; effects such as coins live up there.
HIGHS_LIMIT_DB = {"loop": -24.0, "stinger": -24.0, "effect": -6.0}
# The 200-500 Hz band's share of the energy at most (dB): more and the mix turns to mud.
MUD_LIMIT_DB = -4.0
# Two effects whose band profiles differ by less than this on average (dB) sound alike.
DISTINCT_DB = 6.0
PROFILE_FLOOR_DB = -60.0


def upper_percentile(values, fraction):
    """The value that `fraction` of the values lie at or below."""
    count = max(1, int(round(len(values) * (1.0 - fraction))))
    return heapq.nlargest(count, values)[-1]


def seam_jump(channel):
    """The step across the seam against the steps inside the loop."""
    steps = list(map(abs, map(operator.sub, channel[1:], channel[:-1])))
    return abs(channel[0] - channel[-1]), upper_percentile(steps, JUMP_PERCENTILE)


def seam_slope(channel):
    """The change of slope across the seam (the second difference there) against the changes
    of slope inside the loop: a wave that meets itself at the same level but turns back
    still clicks."""
    changes = list(map(abs, map(lambda a, b, c: a - 2.0 * b + c, channel[2:], channel[1:-1],
                                channel[:-2])))
    at_seam = max(abs(channel[0] - 2.0 * channel[-1] + channel[-2]),
                  abs(channel[1] - 2.0 * channel[0] + channel[-1]))
    return at_seam, upper_percentile(changes, JUMP_PERCENTILE)


def window_levels(channel, window):
    squares = list(map(operator.mul, channel, channel))
    return [soundlib.power_db(math.fsum(squares[start : start + window]) / window)
            for start in range(0, len(channel) - window + 1, window)]


def seam_energy(channel, window):
    """The change of level between the windows either side of the seam, against the changes
    between neighbouring windows inside the loop, in dB."""
    levels = window_levels(channel, window)
    steps = [abs(b - a) for a, b in zip(levels, levels[1:])]
    before = window_levels(channel[-window:], window)[0]
    return abs(levels[0] - before), upper_percentile(steps, ENERGY_PERCENTILE)


def sox_stats(path, effects=()):
    """sox's figures for the whole file after the given effects, in dB: the RMS, the loudest
    50 ms RMS and the peak, each the highest over the channels."""
    done = subprocess.run(["sox", "-R", "-D", path, "-n"] + list(effects) + ["stats"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        raise SystemExit(f"sox could not measure {path}")
    labels = {"RMS lev dB": "rms", "RMS Pk dB": "window", "Pk lev dB": "peak"}
    values = {}
    for line in done.stderr.splitlines():
        for label, key in labels.items():
            if line.startswith(label):
                numbers = [soundlib.SILENCE_DB if word == "-inf" else float(word)
                           for word in line[len(label):].split()]
                values[key] = max(numbers)
    return values


def true_peak_db(path):
    """The highest level between the samples too, as a player's reconstruction gives it."""
    rate = str(TRUE_PEAK_OVERSAMPLING * soundlib.RATE)
    # sox holds samples as fixed point: room is made before the overs appear.
    return sox_stats(path, ["gain", "-6", "rate", "-v", rate])["peak"] + 6.0


def band_levels(path, band=None):
    """A band's (or, without one, the whole sound's) overall and loudest 50 ms RMS of the
    mono mix, in dB."""
    values = sox_stats(path, ["remix", "-"] + (["sinc", band] if band else []))
    return values["rms"], values["window"]


def profile_distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


def loop_bars(score):
    """(samples a beat, samples a bar) from a score's tempo and meter fields."""
    fields = {}
    with open(score) as stream:
        for line in stream:
            match = re.match(r"([MQL]):\s*(\S+)", line)
            if match and match.group(1) not in fields:
                fields[match.group(1)] = match.group(2)
            if line.startswith("V:"):
                break
    beat_unit, per_minute = fields["Q"].split("=")
    top, bottom = map(int, fields["M"].split("/"))
    beat_seconds = Fraction(60, int(per_minute))
    whole_seconds = beat_seconds / Fraction(beat_unit)
    return beat_seconds * soundlib.RATE, whole_seconds * Fraction(top, bottom) * soundlib.RATE


class Sound:
    def __init__(self, folder, name, kind, score=None):
        self.name, self.kind = name, kind
        self.path = os.path.join(folder, name + ".ogg")
        self.size = os.path.getsize(self.path)
        self.channels = soundlib.decode(self.path)
        self.seconds = len(self.channels[0]) / soundlib.RATE
        self.peak_db = soundlib.db(soundlib.peak(self.channels))
        self.true_peak_db = true_peak_db(self.path)
        whole_rms, whole_window = band_levels(self.path)
        high_window = band_levels(self.path, HIGH_BAND)[1]
        self.highs_db = high_window - whole_window
        self.mud_db = band_levels(self.path, MUD_BAND)[0] - whole_rms
        self.profile = [max(PROFILE_FLOOR_DB, band_levels(self.path, band)[0] - whole_rms)
                        for band in PROFILE_BANDS]
        # Samples a beat and a bar, and how far the length is from a whole number of bars.
        self.bars = None
        if score:
            beat, bar = loop_bars(score)
            length = len(self.channels[0])
            bars = max(1, round(length / bar))
            self.bars = (beat, bar, bars, float(length - bars * bar))
        self.integrated = soundlib.integrated_loudness(self.channels, looped=kind == "loop")
        self.window = soundlib.window_loudness(self.channels)
        self.loudness = self.window if kind == "effect" else self.integrated
        self.seams = []
        if kind == "loop":
            for channel in self.channels:
                jump = (seam_jump(channel), seam_slope(channel))
                energy = (seam_energy(channel, int(0.01 * soundlib.RATE)),
                          seam_energy(channel, int(0.05 * soundlib.RATE)))
                self.seams.append(jump + energy)

    def faults(self):
        found = []
        if self.true_peak_db >= PEAK_CEILING_DB:
            found.append(f"true peak {self.true_peak_db:.2f} dBTP")
        if self.highs_db > HIGHS_LIMIT_DB[self.kind]:
            found.append(f"harsh highs: above 8 kHz at {self.highs_db:.1f} dB, "
                         f"limit {HIGHS_LIMIT_DB[self.kind]}")
        if self.mud_db > MUD_LIMIT_DB:
            found.append(f"muddy: 200-500 Hz at {self.mud_db:.1f} dB, limit {MUD_LIMIT_DB}")
        if self.bars:
            beat, bar, bars, off = self.bars
            if beat.denominator != 1:
                found.append(f"a beat of {float(beat):.2f} samples drifts off the sample grid")
            if abs(off) > 1.0:
                found.append(f"lasts {off:+.0f} samples past {bars} whole bars of "
                             f"{float(bar):.0f}, so it comes round off the beat")
        low, high = DURATIONS[self.kind]
        if not low <= self.seconds <= high:
            found.append(f"lasts {self.seconds:.2f} s, not {low}-{high} s")
        target = bake.TARGETS[self.kind]
        if abs(self.loudness - target) > LOUDNESS_TOLERANCE_DB:
            found.append(f"loudness {self.loudness:.1f}, target {target}")
        for index, seam in enumerate(self.seams):
            for label, (value, limit) in zip(("sample step", "slope change", "10 ms energy",
                                              "50 ms energy"),
                                             seam):
                if value > limit:
                    found.append(f"channel {index}: seam {label} {value:.4f} over {limit:.4f}")
        return found


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as stream:
        stream.write(b"\x89PNG\r\n\x1a\n")
        stream.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        stream.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        stream.write(chunk(b"IEND", b""))


def seam_picture(sound, path, span=0.03):
    """Each channel's samples from `span` seconds before the seam to `span` after it, with
    the seam as a red line in the middle."""
    width, lane = 1200, 200
    half = int(span * soundlib.RATE)
    height = lane * len(sound.channels)
    pixels = [[(250, 248, 240)] * width for _ in range(height)]
    for index, channel in enumerate(sound.channels):
        around = list(channel[-half:]) + list(channel[:half])
        scale = max(1e-9, max(abs(s) for s in around))
        middle = index * lane + lane // 2
        last = None
        for x in range(width):
            value = around[min(len(around) - 1, x * len(around) // width)]
            y = middle - int(value / scale * (lane // 2 - 8))
            top, bottom = (y, y) if last is None else (min(y, last), max(y, last))
            for row in range(top, bottom + 1):
                pixels[row][x] = (40, 60, 120)
            last = y
        for x in range(width):
            pixels[middle][x] = (180, 180, 180)
    for row in range(height):
        pixels[row][width // 2] = (220, 30, 30)
    write_png(path, width, height, pixels)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--loops", nargs="*", default=[])
    parser.add_argument("--stingers", nargs="*", default=[])
    parser.add_argument("--effects", nargs="*", default=[])
    parser.add_argument("--scores", help="the folder of the loops' scores (NAME.loop.abc)")
    parser.add_argument("--budget", type=int, default=BUDGET_BYTES, help="bytes for all")
    parser.add_argument("--pictures", help="folder for spectrograms and seam pictures")
    parser.add_argument("--report", help="also write the table to this file")
    args = parser.parse_args(argv)

    kinds = ([(n, "loop") for n in args.loops] + [(n, "stinger") for n in args.stingers] +
             [(n, "effect") for n in args.effects])
    missing = [name for name, _ in kinds
               if not os.path.exists(os.path.join(args.folder, name + ".ogg"))]
    if missing:
        sys.stdout.write(f"FAULT missing: {', '.join(missing)}\n")
        return 1
    with multiprocessing.Pool(min(len(kinds), os.cpu_count() or 1)) as pool:
        sounds = pool.starmap(Sound, [
            (args.folder, name, kind,
             os.path.join(args.scores, name + ".loop.abc")
             if args.scores and kind == "loop" else None) for name, kind in kinds])
    lines = [f"{'sound':12} {'kind':8} {'seconds':>8} {'ch':>2} {'KB':>6} {'peak':>7} "
             f"{'dBTP':>6} {'LUFS':>6} {'100ms':>6} {'highs':>6} {'mud':>6}  "
             "bars  seam (step/limit, slope/limit, 10ms dB/limit, 50ms dB/limit)"]
    faults = []
    for sound in sounds:
        seam = "  ".join(f"{j[0]:.4f}/{j[1]:.4f} {d[0]:.4f}/{d[1]:.4f} {e[0]:.2f}/{e[1]:.2f} "
                         f"{f[0]:.2f}/{f[1]:.2f}" for j, d, e, f in sound.seams)
        bars = f"{sound.bars[2]}{sound.bars[3]:+.0f}" if sound.bars else ""
        lines.append(f"{sound.name:12} {sound.kind:8} {sound.seconds:8.3f} "
                     f"{len(sound.channels):2} {sound.size / 1000:6.0f} {sound.peak_db:7.2f} "
                     f"{sound.true_peak_db:6.2f} {sound.integrated:6.1f} {sound.window:6.1f} "
                     f"{sound.highs_db:6.1f} {sound.mud_db:6.1f}  {bars:5} {seam}".rstrip())
        faults += [f"{sound.name}: {fault}" for fault in sound.faults()]
    effects = [s for s in sounds if s.kind == "effect"]
    for index, first in enumerate(effects):
        for second in effects[index + 1:]:
            apart = profile_distance(first.profile, second.profile)
            if apart < DISTINCT_DB:
                faults.append(f"{first.name} and {second.name} sound alike: their spectra "
                              f"differ by {apart:.1f} dB, less than {DISTINCT_DB}")
    for kind in ("loop", "stinger", "effect"):
        levels = [s.loudness for s in sounds if s.kind == kind]
        if levels and max(levels) - min(levels) > KIND_SPREAD_DB:
            faults.append(f"{kind}s differ by {max(levels) - min(levels):.1f} dB in loudness")
    total = sum(s.size for s in sounds)
    lines.append(f"all together {total / 1000:.0f} KB of {args.budget / 1000:.0f} KB")
    if total > args.budget:
        faults.append(f"the sounds take {total} bytes, over the budget of {args.budget}")
    lines += [f"FAULT {fault}" for fault in faults] or ["all sounds pass"]
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    # The report stands only for a bake that passed, so that a fault is met again next time.
    if args.report:
        if faults:
            if os.path.exists(args.report):
                os.remove(args.report)
        else:
            with open(args.report, "w") as stream:
                stream.write(text)

    if args.pictures:
        os.makedirs(args.pictures, exist_ok=True)
        for sound in sounds:
            soundlib.run(["sox", sound.path, "-n", "remix", "-", "spectrogram", "-x", "1200",
                          "-y", "400", "-z", "90", "-t", sound.name, "-o",
                          os.path.join(args.pictures, sound.name + ".png")])
            if sound.kind == "loop":
                seam_picture(sound, os.path.join(args.pictures, sound.name + "-seam.png"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
