"""Building: three hammer blows on timber, a beam that creaks as it is lifted, and the
thud as it is set down."""

import synth


def blow(rng, level):
    wood = synth.modes([(190.0, 1.0, 0.1), (420.0, 0.6, 0.08), (1150.0, 0.35, 0.04),
                        (2300.0, 0.2, 0.02)], 0.2)
    nail = synth.modes([(3150.0, 1.0, 0.05), (4870.0, 0.5, 0.03)], 0.06)
    crack = synth.filtered(synth.noise(0.012, rng), "lowpass", 3000.0)
    crack = synth.envelope(crack, 0.0002, 0.008)
    return synth.scale(synth.place([(0.0, wood), (0.0, synth.scale(nail, 0.12)),
                                    (0.0, synth.scale(crack, 0.7))]), level)


def creak(rng, seconds):
    """Wood rubbing on wood: a stick-slip train of small pulses whose rate wanders."""
    out = synth.silence(seconds)
    time, rate = 0.0, 70.0
    while time < seconds:
        index = int(time * synth.RATE)
        out[index] += rng.uniform(0.6, 1.0)
        rate = min(130.0, max(55.0, rate + rng.uniform(-6.0, 9.0)))
        time += 1.0 / rate
    body = synth.place([(0.0, synth.filtered(out, "bandpass", 620.0, 4.0)),
                        (0.0, synth.scale(synth.filtered(out, "bandpass", 1350.0, 5.0), 0.6))])
    swell = [min(1.0, i / (0.12 * synth.RATE)) for i in range(len(body))]
    body = synth.filtered([s * g for s, g in zip(body, swell)], "lowpass", 2500.0)
    return synth.fade_out(synth.scale(body, 1.0 / max(map(abs, body))), 0.1)


def render():
    rng = synth.seeded("buildingSnd")
    thud = synth.modes([(95.0, 1.0, 0.3), (210.0, 0.6, 0.2), (520.0, 0.3, 0.1)], 0.4)
    thump = synth.envelope(synth.filtered(synth.noise(0.03, rng), "lowpass", 700.0), 0.001,
                           0.02)
    sound = synth.place([
        (0.0, blow(rng, 1.0)),
        (0.27, blow(rng, 0.85)),
        (0.54, blow(rng, 1.0)),
        (0.82, synth.scale(creak(rng, 0.38), 0.5)),
        (1.22, synth.scale(thud, 0.9)),
        (1.22, synth.scale(thump, 0.8)),
    ])
    return synth.fade_out(synth.filtered(sound, "highpass", 45.0), 0.06)
