"""The click of a button: a small wooden key pressed and let go. Soft and short."""

import synth


def knock(scale_hertz, level, rng):
    body = synth.modes([(scale_hertz * 1.0, 1.0, 0.12), (scale_hertz * 0.58, 0.55, 0.14, 2.1),
                        (scale_hertz * 2.35, 0.4, 0.03, 4.0),
                        (scale_hertz * 3.9, 0.15, 0.015, 1.0)], 0.2, attack=0.001)
    tap = synth.filtered(synth.noise(0.01, rng), "bandpass", scale_hertz * 3.0, 1.4)
    tap = synth.envelope(tap, 0.0002, 0.005)
    return synth.scale(synth.place([(0.0, body), (0.0, synth.scale(tap, 0.15))]), level)


def render():
    rng = synth.seeded("buttonpress")
    press = knock(820.0, 1.0, rng)
    release = knock(1040.0, 0.35, rng)
    sound = synth.place([(0.0, press), (0.055, release)])
    return synth.fade_out(synth.filtered(sound, "lowpass", 6000.0), 0.02)
