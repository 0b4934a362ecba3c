"""An upgrade bought: two bright bell strokes rising a fifth, with a little shimmer.
Brighter and longer than a button's click, so the two are never confused."""

import synth


def bell(hertz, level):
    partials = [(hertz, 1.0, 0.55), (hertz * 2.76, 0.32, 0.22), (hertz * 5.40, 0.12, 0.09),
                (hertz * 0.5, 0.18, 0.35)]
    return synth.scale(synth.modes(partials, 0.6, attack=0.001), level)


def render():
    rng = synth.seeded("sliderClick")
    shimmer = synth.filtered(synth.noise(0.25, rng), "highpass", 7000.0)
    shimmer = synth.envelope(shimmer, 0.01, 0.18)
    sound = synth.place([
        (0.0, bell(1318.5, 0.8)),            # E, then B above it
        (0.085, bell(1975.5, 1.0)),
        (0.085, synth.scale(shimmer, 0.08)),
    ])
    return synth.fade_out(sound, 0.08)
