"""The sound measures, each shown a fault made on purpose."""

import math
import os
import random
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bake  # noqa: E402
import check  # noqa: E402
import soundlib  # noqa: E402

RATE = soundlib.RATE


def sine(hertz, seconds, amplitude=0.5):
    return [amplitude * math.sin(2 * math.pi * hertz * i / RATE)
            for i in range(int(seconds * RATE))]


def plucked_render(beats, beat_samples, tail_samples):
    """What a synthesizer gives for a loop of plucks: each beat starts a decaying tone that
    rings on past the end of the written music."""
    out = [0.0] * (beats * beat_samples + tail_samples)
    tone = [0.4 * math.sin(2 * math.pi * 347.0 * i / RATE) * math.exp(-i / (0.3 * RATE))
            for i in range(int(1.25 * RATE))]
    for beat in range(beats):
        start = beat * beat_samples
        for index, sample in enumerate(tone):
            if start + index < len(out):
                out[start + index] += sample
    return out


class SeamTest(unittest.TestCase):
    def test_sample_step_across_the_seam(self):
        cases = [
            ("whole periods", sine(100.0, 1.0), True),
            ("cut mid-period", sine(100.0, 1.0)[:-110], False),
        ]
        for label, channel, smooth in cases:
            with self.subTest(label):
                step, limit = check.seam_jump(channel)
                self.assertEqual(step <= limit, smooth, (step, limit))
        # Cut half a period early the wave meets its start at the same level, falling where
        # the start rises: no step to speak of, but the slope turns back.
        turned = sine(100.0, 1.0)[:-220]
        self.assertLessEqual(abs(turned[0] - turned[-1]), check.seam_jump(turned)[1] * 1.01)
        for label, channel, smooth in [("whole periods", cases[0][1], True),
                                       ("turned back", turned, False)]:
            with self.subTest(label):
                change, limit = check.seam_slope(channel)
                self.assertEqual(change <= limit, smooth, (change, limit))

    def test_energy_across_the_seam(self):
        rng = random.Random(7)
        steady = [rng.uniform(-0.3, 0.3) for _ in range(5 * RATE)]
        gap = steady[: -int(0.03 * RATE)] + [0.0] * int(0.03 * RATE)
        for label, channel, smooth in [("steady", steady, True), ("silent end", gap, False)]:
            with self.subTest(label):
                change, limit = check.seam_energy(channel, int(0.01 * RATE))
                self.assertEqual(change <= limit, smooth, (change, limit))

    def test_folding_the_tail_joins_the_loop(self):
        beat, beats = int(0.25 * RATE), 8
        render = plucked_render(beats, beat, tail_samples=RATE)
        length = beats * beat
        folded = bake.fold_tail([render], length)[0]
        step, limit = check.seam_jump(folded)
        self.assertLessEqual(step, limit)
        # Played round, the folded loop is what an endless render would give.
        endless = plucked_render(3 * beats, beat, tail_samples=0)
        middle = endless[length : 2 * length]
        self.assertLess(max(abs(a - b) for a, b in zip(folded, middle)), 1e-3)
        cut_step, cut_limit = check.seam_jump(render[:length])
        self.assertGreater(cut_step, cut_limit)


class LoudnessTest(unittest.TestCase):
    def test_measures_against_known_levels(self):
        tone = sine(1000.0, 10.0, amplitude=10 ** (-23 / 20))
        silence = [0.0] * (10 * RATE)
        cases = [
            # A stereo 1 kHz sine with peaks at -23 dBFS reads -23 LUFS.
            ("stereo sine", [tone, tone], -23.0),
            # Silence is gated out, so a pause does not make the music read quieter.
            ("sine then silence", [tone + silence, tone + silence], -23.0),
            ("one channel", [tone, [0.0] * len(tone)], -26.0),
        ]
        for label, channels, expected in cases:
            with self.subTest(label):
                self.assertAlmostEqual(soundlib.integrated_loudness(channels), expected,
                                       delta=0.1)

    def test_a_short_effect_is_measured_by_its_loudest_window(self):
        burst = sine(1000.0, 0.1, amplitude=10 ** (-23 / 20))
        quiet = [0.0] * RATE
        self.assertAlmostEqual(soundlib.window_loudness([quiet + burst + quiet]), -26.0,
                               delta=0.3)


class ScoreLengthTest(unittest.TestCase):
    def test_loop_length_is_the_written_bars(self):
        score = "X:1\nT:t\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nCDE|G2 z|\n"
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "t.abc")
            with open(path, "w") as stream:
                stream.write(score)
            midi_path = os.path.join(work, "t.mid")
            subprocess.run(["abc2midi", path, "-o", midi_path, "-silent"], check=True,
                           capture_output=True)
            with open(midi_path, "rb") as stream:
                midi = soundlib.Midi(stream.read())
            self.assertEqual(midi.seconds_at(midi.music_end_tick()), 3)
            longer = soundlib.Midi(midi.lengthened(4.0))
            self.assertGreaterEqual(longer.seconds_at(longer.end_tick()), 7)
            self.assertEqual(longer.music_end_tick() >= midi.music_end_tick(), True)


class CheckTest(unittest.TestCase):
    def test_a_clipping_effect_fails_and_a_levelled_one_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            knock = [s * math.exp(-i / 2000.0) for i, s in enumerate(sine(600.0, 0.3))]
            good = bake.level([knock], "effect", "good")
            square = [[0.999 if s > 0 else -0.999 for s in sine(600.0, 0.3)]]
            for name, channels in [("good", good), ("loud", square)]:
                wav = os.path.join(folder, name + ".wav")
                soundlib.write_float_wav(wav, channels)
                soundlib.encode_ogg(wav, os.path.join(folder, name + ".ogg"), 4, 1)
            report = os.path.join(folder, "report.txt")
            args = [folder, "--effects", "good", "loud", "--report", report]
            with open(os.devnull, "w") as quiet:
                stdout, sys.stdout = sys.stdout, quiet
                try:
                    failed = check.main(args)
                    passed = check.main(args[:2] + ["good", "--report", report])
                finally:
                    sys.stdout = stdout
            self.assertEqual((failed, passed), (1, 0))
            faults = check.Sound(folder, "loud", "effect").faults()
            self.assertTrue(any("peak" in fault for fault in faults), faults)
            self.assertTrue(any("loudness" in fault for fault in faults), faults)
            self.assertEqual(check.Sound(folder, "good", "effect").faults(), [])


def encoded(folder, name, channels):
    wav = os.path.join(folder, name + ".wav")
    soundlib.write_float_wav(wav, channels)
    soundlib.encode_ogg(wav, os.path.join(folder, name + ".ogg"), 4, 1)


def quietly(function, *args):
    with open(os.devnull, "w") as quiet:
        stdout, sys.stdout = sys.stdout, quiet
        try:
            return function(*args)
        finally:
            sys.stdout = stdout


class BalanceTest(unittest.TestCase):
    def test_each_fault_of_the_mix_is_named(self):
        rng = random.Random(3)
        hiss = [rng.uniform(-0.3, 0.3) for _ in range(2 * RATE)]
        chord = [sum(values) / 3 for values in zip(sine(660.0, 2.0), sine(880.0, 2.0),
                                                  sine(1320.0, 2.0))]
        cases = [
            # name, kind, samples, the fault expected or None for a sound that passes
            ("chord", "stinger", chord, None),
            ("hiss", "stinger", hiss, "harsh highs"),
            ("hum", "stinger", sine(300.0, 2.0), "muddy"),
            # A quarter of the rate, sampled half-way between its crests: the samples stay
            # at -3.5 dBFS while the wave between them comes to -0.5.
            ("between", "stinger",
             [0.944 * math.sin(math.pi / 2 * i + math.pi / 4) for i in range(2 * RATE)],
             "true peak"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, kind, samples, expected in cases:
                with self.subTest(name):
                    encoded(folder, name, [samples])
                    faults = " ".join(check.Sound(folder, name, kind).faults())
                    if expected:
                        self.assertIn(expected, faults)
                    else:
                        for fault in ("harsh highs", "muddy", "true peak"):
                            self.assertNotIn(fault, faults)

    def test_effects_that_sound_alike_fail_together(self):
        knock = [s * math.exp(-i / 2000.0) for i, s in enumerate(sine(600.0, 0.3))]
        tick = [s * math.exp(-i / 300.0) for i, s in enumerate(sine(3000.0, 0.1))]
        with tempfile.TemporaryDirectory() as folder:
            for name, samples in [("knock", knock), ("again", knock), ("tick", tick)]:
                encoded(folder, name, bake.level([samples], "effect", name))
            self.assertEqual(quietly(check.main, [folder, "--effects", "knock", "tick"]), 0)
            self.assertEqual(quietly(check.main, [folder, "--effects", "knock", "again"]), 1)


class BarsTest(unittest.TestCase):
    def test_a_loop_comes_round_on_the_downbeat(self):
        score = "X:1\nM:6/8\nL:1/8\nQ:1/4=80\nK:G\nV:1\nG6|\n"
        beat, bar = 33075, 99225  # 0.75 s and 2.25 s
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "t.loop.abc")
            with open(path, "w") as stream:
                stream.write(score)
            self.assertEqual(check.loop_bars(path), (beat, bar))
            for name, length, whole in [("whole", 2 * bar, True),
                                        ("beat short", 2 * bar - beat, False)]:
                with self.subTest(name):
                    tone = sine(220.0, length / RATE, 0.2)
                    encoded(folder, name, [tone, tone])
                    faults = " ".join(check.Sound(folder, name, "loop", path).faults())
                    self.assertEqual("off the beat" not in faults, whole, faults)
            with open(path, "w") as stream:
                stream.write(score.replace("=80", "=130"))
            faults = " ".join(check.Sound(folder, "whole", "loop", path).faults())
            self.assertIn("off the sample grid", faults)


if __name__ == "__main__":
    unittest.main()
