#!/usr/bin/env python3
"""Bakes one sound source into an Ogg Vorbis file.

  bake.py loop SCORE.loop.abc OUT.ogg --work DIR --soundfont SF2
  bake.py stinger SCORE.abc OUT.ogg --work DIR --soundfont SF2
  bake.py effect RECIPE.py OUT.ogg --work DIR

A loop is rendered with a tail, and the tail is laid over the loop's start, so the
release and the reverb of the last bars carry on over the seam just as they do when the
loop plays round. A stinger keeps its tail and ends where it has died away. An effect
recipe is a Python file with a function render() that returns a list of mono samples (or
a list of channels) at 44100 Hz.

Every sound is brought to the loudness of its kind, and a sound whose peaks would then
come above the limit stops the bake: soften the source rather than clip it.
"""

import argparse
import os
import runpy
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import soundlib  # noqa: E402

# What each kind is brought to, in LUFS: loops and stingers by their gated loudness, effects
# by their loudest 100 ms. Effects sit a little under the music on purpose.
TARGETS = {"loop": -18.0, "stinger": -17.0, "effect": -18.0}
# Sample peaks are kept below this, leaving room for the encoder's overshoot.
PEAK_LIMIT_DB = -1.8
# Vorbis quality: loops are long and stereo, the rest are short.
QUALITY = {"loop": 3, "stinger": 4, "effect": 4}
TAIL_SECONDS = 4.0
# The synthesizer renders softly; the level is set afterwards.
RENDER_GAIN = 0.4


def fold_tail(channels, length):
    """The first `length` samples with everything after them added onto the start."""
    folded = []
    for channel in channels:
        loop = list(channel[:length])
        if len(loop) < length:
            raise SystemExit("the render is shorter than the written music")
        tail = channel[length:]
        if len(tail) > length:
            raise SystemExit("the tail is longer than the loop itself")
        for index, sample in enumerate(tail):
            loop[index] += sample
        folded.append(loop)
    return folded


def tail_level_db(channels, length):
    """How loud the render still is at its very end, against its peak: a tail cut short
    would leave a step at the seam."""
    end = [channel[-int(0.05 * soundlib.RATE) :] for channel in channels]
    return soundlib.db(soundlib.peak(end)) - soundlib.db(soundlib.peak(channels))


def trim_tail(channels, floor_db=-54.0, fade_seconds=0.4):
    """Cuts a stinger where its tail falls below floor_db under its peak, with a short fade."""
    limit = soundlib.peak(channels) * 10.0 ** (floor_db / 20.0)
    end = max(
        (max((i for i, s in enumerate(channel) if abs(s) > limit), default=0)
         for channel in channels))
    end = min(len(channels[0]), end + 1)
    fade = min(end, int(fade_seconds * soundlib.RATE))
    out = []
    for channel in channels:
        kept = list(channel[:end])
        for index in range(fade):
            kept[end - fade + index] *= (fade - index) / fade
        out.append(kept)
    return out


def level(channels, kind, name, looped=False):
    if kind == "effect":
        measured = soundlib.window_loudness(channels)
    else:
        measured = soundlib.integrated_loudness(channels, looped=looped)
    gain = 10.0 ** ((TARGETS[kind] - measured) / 20.0)
    channels = soundlib.scaled(channels, gain)
    peak_db = soundlib.db(soundlib.peak(channels))
    if peak_db > PEAK_LIMIT_DB:
        raise SystemExit(f"{name}: at {TARGETS[kind]} LUFS its peaks reach {peak_db:.2f} dBFS "
                         f"(limit {PEAK_LIMIT_DB}); soften its loudest moments")
    return channels


def bake(kind, source, out, work, soundfont):
    os.makedirs(work, exist_ok=True)
    name = os.path.basename(out).rsplit(".", 1)[0]
    if kind == "effect":
        made = runpy.run_path(source)["render"]()
        channels = made if made and isinstance(made[0], list) else [list(made)]
    else:
        rendered, length = soundlib.render_score(source, work, TAIL_SECONDS, RENDER_GAIN,
                                                 soundfont)
        if kind == "loop":
            left = tail_level_db(rendered, length)
            if left > -60.0:
                raise SystemExit(f"{name}: the tail is still at {left:.1f} dB when the render "
                                 "stops; lengthen TAIL_SECONDS")
            channels = fold_tail(rendered, length)
        else:
            channels = trim_tail(rendered)
    channels = level(channels, kind, name, looped=kind == "loop")
    wav = os.path.join(work, name + ".wav")
    soundlib.write_float_wav(wav, channels)
    soundlib.encode_ogg(wav, out, QUALITY[kind], soundlib.stream_serial(name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=sorted(TARGETS))
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--work", required=True, help="folder for the in-between files")
    parser.add_argument("--soundfont", help="the General MIDI soundfont for scores")
    args = parser.parse_args()
    if args.kind != "effect" and not args.soundfont:
        parser.error("scores need --soundfont")
    bake(args.kind, args.source, args.out, args.work, args.soundfont)


if __name__ == "__main__":
    main()
