"""Small building blocks for effect recipes: struck modes, noise, filters and placing.

A recipe builds a mono list of floats at RATE and returns it from render(). Randomness
comes only from a random.Random with a fixed seed, so every bake gives the same sound.
Levels inside a recipe are relative: the baker sets the loudness afterwards.
"""

import math
import random

RATE = 44100


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def modes(partials, seconds, attack=0.0005):
    """A struck body: a sum of decaying sines, given as (hertz, amplitude, decay seconds to
    fall by 60 dB) with an optional starting phase in radians; partials that do not all
    start together make a rounder, less spiky strike. The attack is a short rise that keeps
    the onset from clicking."""
    count = int(round(seconds * RATE))
    out = [0.0] * count
    rise = max(1, int(attack * RATE))
    for partial in partials:
        hertz, amplitude, decay = partial[:3]
        phase = partial[3] if len(partial) > 3 else 0.0
        if hertz >= RATE / 2:
            continue
        step = 2.0 * math.pi * hertz / RATE
        fall = math.exp(math.log(0.001) / (decay * RATE))
        # The sine is run as a rotating pair, which is exact enough and fast in Python.
        c, s = math.cos(step), math.sin(step)
        x, y, gain = math.cos(phase), math.sin(phase), amplitude
        for index in range(count):
            out[index] += y * gain
            x, y = x * c - y * s, x * s + y * c
            gain *= fall
    for index in range(min(rise, count)):
        out[index] *= index / rise
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def envelope(samples, attack, decay):
    """A linear rise over `attack` seconds, then an exponential fall of 60 dB over `decay`."""
    rise = max(1, int(attack * RATE))
    fall = math.exp(math.log(0.001) / (decay * RATE))
    out, gain = [], 1.0
    for index, sample in enumerate(samples):
        if index < rise:
            out.append(sample * index / rise)
        else:
            out.append(sample * gain)
            gain *= fall
    return out


class Biquad:
    """The usual second-order filters (lowpass, highpass, bandpass with unit peak)."""

    def __init__(self, kind, hertz, q=0.707):
        w0 = 2.0 * math.pi * hertz / RATE
        alpha = math.sin(w0) / (2.0 * q)
        cos_w0 = math.cos(w0)
        if kind == "lowpass":
            b = ((1 - cos_w0) / 2, 1 - cos_w0, (1 - cos_w0) / 2)
        elif kind == "highpass":
            b = ((1 + cos_w0) / 2, -(1 + cos_w0), (1 + cos_w0) / 2)
        elif kind == "bandpass":
            b = (alpha, 0.0, -alpha)
        else:
            raise ValueError(kind)
        a0 = 1 + alpha
        self.b = [value / a0 for value in b]
        self.a = [-2 * cos_w0 / a0, (1 - alpha) / a0]

    def __call__(self, samples):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        return out


def filtered(samples, kind, hertz, q=0.707):
    return Biquad(kind, hertz, q)(samples)


def scale(samples, gain):
    return [sample * gain for sample in samples]


def place(layers, seconds=None):
    """Mixes (start seconds, samples) pairs into one list."""
    end = max(int(round(start * RATE)) + len(samples) for start, samples in layers)
    if seconds is not None:
        end = max(end, int(round(seconds * RATE)))
    out = [0.0] * end
    for start, samples in layers:
        offset = int(round(start * RATE))
        for index, sample in enumerate(samples):
            out[offset + index] += sample
    return out


def fade_out(samples, seconds):
    count = min(len(samples), int(seconds * RATE))
    out = list(samples)
    for index in range(count):
        out[len(out) - count + index] *= (count - index) / count
    return out


def seeded(name):
    """The random source of one recipe: the same name gives the same sound every time."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))
