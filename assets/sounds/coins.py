"""Coins paid out: a handful of coins dropped one after another onto a small pile."""

import synth

# When each coin lands (seconds) and how hard.
DROPS = [(0.0, 1.0), (0.07, 0.7), (0.12, 0.85), (0.21, 0.6), (0.26, 0.75), (0.37, 0.5),
         (0.45, 0.4)]


def coin(rng, level):
    base = rng.uniform(2500.0, 3400.0)
    ratios = [1.0, rng.uniform(1.42, 1.52), rng.uniform(2.1, 2.25), rng.uniform(2.85, 3.0),
              rng.uniform(3.6, 3.9)]
    partials = [(base * ratio, amplitude, rng.uniform(0.08, 0.3))
                for ratio, amplitude in zip(ratios, [1.0, 0.7, 0.5, 0.3, 0.2])]
    ring = synth.modes(partials, 0.35, attack=0.0003)
    tick = synth.envelope(synth.filtered(synth.noise(0.006, rng), "highpass", 5000.0), 0.0001,
                          0.003)
    return synth.scale(synth.place([(0.0, ring), (0.0, synth.scale(tick, 0.6))]), level)


def render():
    rng = synth.seeded("coins")
    layers = [(start, coin(rng, level)) for start, level in DROPS]
    # The pile itself: a dull, low knock under the first coins.
    pile = synth.modes([(520.0, 1.0, 0.05), (930.0, 0.5, 0.03)], 0.1)
    layers.append((0.0, synth.scale(pile, 0.25)))
    return synth.fade_out(synth.place(layers), 0.05)
