"""Shared pieces of the sound baker and the sound check.

Audio is held as lists of floats, one list a channel, at RATE samples a second.
Loudness follows the usual broadcast recipe: a K-weighting filter (a high shelf and a
high pass), then mean square energy over 400 ms blocks with an absolute gate at -70 and a
relative gate 10 below the ungated mean. Effects are too short for that, so they are
measured by their loudest 100 ms window instead.

Only the Python standard library and Debian's command line tools are used.
"""

import array
import math
import operator
import struct
import subprocess
import sys
from fractions import Fraction

RATE = 44100
SILENCE_DB = -120.0


def db(value):
    return 20.0 * math.log10(value) if value > 0.0 else SILENCE_DB


def power_db(mean_square):
    return 10.0 * math.log10(mean_square) if mean_square > 0.0 else SILENCE_DB


def run(args, **kwargs):
    """Runs a tool and fails with its own words when it fails."""
    done = subprocess.run(args, capture_output=True, **kwargs)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode(errors="replace"))
        raise SystemExit(f"{args[0]} failed with exit code {done.returncode}")
    return done.stdout


# --- samples -------------------------------------------------------------------------


def interleave(channels):
    if len(channels) == 1:
        return array.array("f", channels[0])
    out = array.array("f", bytes(4 * len(channels[0]) * len(channels)))
    for index, channel in enumerate(channels):
        out[index :: len(channels)] = array.array("f", channel)
    return out


def deinterleave(flat, count):
    return [list(flat[index::count]) for index in range(count)]


def read_raw_float(path, channel_count):
    data = array.array("f")
    with open(path, "rb") as stream:
        data.frombytes(stream.read())
    if sys.byteorder != "little":
        data.byteswap()
    return deinterleave(data, channel_count)


def write_float_wav(path, channels):
    """Writes 32-bit float WAV, which oggenc reads without rounding to 16 bits first."""
    flat = interleave(channels)
    if sys.byteorder != "little":
        flat.byteswap()
    payload = flat.tobytes()
    count = len(channels)
    frames = len(channels[0])
    header = b"RIFF" + struct.pack("<I", 4 + 26 + 12 + 8 + len(payload)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHHH", 18, 3, count, RATE, RATE * 4 * count,
                                     4 * count, 32, 0)
    header += b"fact" + struct.pack("<II", 4, frames)
    header += b"data" + struct.pack("<I", len(payload))
    with open(path, "wb") as stream:
        stream.write(header)
        stream.write(payload)


def decode(path):
    """Decodes any file sox reads (the baked Ogg Vorbis files among them) to floats."""
    info = run(["soxi", "-c", path]).decode().strip()
    channel_count = int(info)
    raw = run(["sox", "-R", "-D", path, "-t", "f32", "-e", "floating-point", "-b", "32",
               "-L", "-"])
    data = array.array("f")
    data.frombytes(raw)
    if sys.byteorder != "little":
        data.byteswap()
    rate = int(run(["soxi", "-r", path]).decode().strip())
    if rate != RATE:
        raise SystemExit(f"{path}: {rate} Hz, expected {RATE} Hz")
    return deinterleave(data, channel_count)


def peak(channels):
    return max(max(map(abs, channel)) if channel else 0.0 for channel in channels)


def scaled(channels, gain):
    return [[sample * gain for sample in channel] for channel in channels]


def encode_ogg(wav_path, ogg_path, quality, serial):
    """Ogg Vorbis with a fixed stream serial, so that a bake gives the same bytes."""
    run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", ogg_path, wav_path])


def stream_serial(name):
    return sum((index + 1) * ord(letter) for index, letter in enumerate(name)) + 1


# --- loudness ------------------------------------------------------------------------


def _k_weighting_biquads():
    """The two K-weighting stages as sox biquad coefficients for RATE, made from the
    filters' analogue shapes; at 48 kHz they give the standard's published coefficients."""
    centre, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * centre / RATE)
    high, band = 10.0 ** (gain / 20.0), 10.0 ** (gain / 20.0 * 0.4996667741545416)
    a0 = 1.0 + k / q + k * k
    shelf = ((high + band * k / q + k * k) / a0, 2.0 * (k * k - high) / a0,
             (high - band * k / q + k * k) / a0, 1.0, 2.0 * (k * k - 1.0) / a0,
             (1.0 - k / q + k * k) / a0)
    centre, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * centre / RATE)
    a0 = 1.0 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, high_pass


# sox works on 32-bit integers inside, so the signal is halved before the +4 dB shelf and
# the energy is doubled back afterwards.
_HEADROOM = 0.5


def k_weighted(channels):
    shelf, high_pass = _k_weighting_biquads()
    flat = interleave(scaled(channels, _HEADROOM))
    if sys.byteorder != "little":
        flat.byteswap()
    args = ["sox", "-R", "-D", "-t", "f32", "-r", str(RATE), "-c", str(len(channels)), "-L",
            "-", "-t", "f32", "-L", "-", "biquad"]
    args += [repr(value) for value in shelf] + ["biquad"] + [repr(value) for value in high_pass]
    out = array.array("f")
    out.frombytes(run(args, input=flat.tobytes()))
    if sys.byteorder != "little":
        out.byteswap()
    return [array.array("f", out[index :: len(channels)]) for index in range(len(channels))]


def _window_powers(weighted, window, hop, wrap=False):
    """Mean square of each window summed over channels (channels count alike)."""
    length = len(weighted[0])
    if length == 0:
        return []
    squares = []
    for channel in weighted:
        squares.append(array.array("d", map(operator.mul, channel, channel)))
    powers = []
    # A short sound is measured as if it sat in silence: one window covers it all.
    last_start = length - window if length > window else 0
    start = 0
    while start <= last_start or (wrap and start < length):
        total = 0.0
        for channel in squares:
            end = start + window
            total += math.fsum(channel[start:end])
            if wrap and end > length:
                total += math.fsum(channel[: end - length])
        powers.append(_HEADROOM_ENERGY * total / window)
        start += hop
    return powers


_HEADROOM_ENERGY = 1.0 / (_HEADROOM * _HEADROOM)
_LUFS_OFFSET = -0.691


def integrated_loudness(channels, looped=False):
    """Gated loudness in LUFS; a loop is measured round its seam as it is heard."""
    weighted = k_weighted(channels)
    block = int(0.4 * RATE)
    powers = _window_powers(weighted, block, block // 4, wrap=looped)
    loud = [p for p in powers if _LUFS_OFFSET + power_db(p) > -70.0]
    if not loud:
        return SILENCE_DB
    relative = _LUFS_OFFSET + power_db(sum(loud) / len(loud)) - 10.0
    gated = [p for p in loud if _LUFS_OFFSET + power_db(p) > relative]
    return _LUFS_OFFSET + power_db(sum(gated) / len(gated))


def window_loudness(channels, seconds=0.1):
    """The loudest window of the given length, in LUFS."""
    weighted = k_weighted(channels)
    window = int(seconds * RATE)
    powers = _window_powers(weighted, window, max(1, window // 4))
    return _LUFS_OFFSET + power_db(max(powers)) if powers else SILENCE_DB


# --- scores --------------------------------------------------------------------------


class Midi:
    """A standard MIDI file, read far enough to find its length and lengthen it."""

    def __init__(self, data):
        if data[:4] != b"MThd":
            raise ValueError("not a MIDI file")
        header_length = struct.unpack(">I", data[4:8])[0]
        self.format, track_count, self.division = struct.unpack(">HHH", data[8:14])
        if self.division & 0x8000:
            raise ValueError("SMPTE time is not supported")
        self.header = data[: 8 + header_length]
        self.tracks = []
        offset = 8 + header_length
        for _ in range(track_count):
            if data[offset : offset + 4] != b"MTrk":
                raise ValueError("broken track")
            length = struct.unpack(">I", data[offset + 4 : offset + 8])[0]
            self.tracks.append(data[offset + 8 : offset + 8 + length])
            offset += 8 + length

    @staticmethod
    def _read_number(data, offset):
        value = 0
        while True:
            byte = data[offset]
            offset += 1
            value = (value << 7) | (byte & 0x7F)
            if not byte & 0x80:
                return value, offset

    @staticmethod
    def _write_number(value):
        out = [value & 0x7F]
        value >>= 7
        while value:
            out.append(0x80 | (value & 0x7F))
            value >>= 7
        return bytes(reversed(out))

    def _events(self, track):
        """Yields (tick, offset of delta, offset after event, meta type or None, payload)."""
        tick, offset, status = 0, 0, 0
        while offset < len(track):
            start = offset
            delta, offset = self._read_number(track, offset)
            tick += delta
            byte = track[offset]
            if byte == 0xFF:
                meta = track[offset + 1]
                length, offset = self._read_number(track, offset + 2)
                payload = track[offset : offset + length]
                offset += length
                yield tick, start, offset, meta, payload
                continue
            if byte in (0xF0, 0xF7):
                length, offset = self._read_number(track, offset + 1)
                offset += length
                yield tick, start, offset, None, b""
                continue
            if byte & 0x80:
                status = byte
                offset += 1
            kind = status & 0xF0
            offset += 1 if kind in (0xC0, 0xD0) else 2
            yield tick, start, offset, None, b""

    def _tempo_map(self):
        changes = {}
        for track in self.tracks:
            for tick, _, _, meta, payload in self._events(track):
                if meta == 0x51:
                    changes[tick] = int.from_bytes(payload, "big")
        return sorted(changes.items())

    def end_tick(self):
        return max(tick for track in self.tracks for tick, *_ in self._events(track))

    def music_end_tick(self):
        """The end of the last whole bar. The writer of the file may close the tracks a few
        ticks after the music, and a score may close on rests that leave no event."""
        meter_tick, bar = 0, self.division * 4
        for track in self.tracks:
            for tick, _, _, meta, payload in self._events(track):
                if meta == 0x58 and tick >= meter_tick:
                    meter_tick = tick
                    bar = payload[0] * self.division * 4 // (1 << payload[1])
        return meter_tick + (self.end_tick() - meter_tick) // bar * bar

    def seconds_at(self, tick):
        """Exact time of a tick, as a fraction of seconds."""
        tempo, last_tick, seconds = 500000, 0, Fraction(0)
        for change_tick, change_tempo in self._tempo_map():
            if change_tick >= tick:
                break
            seconds += Fraction((change_tick - last_tick) * tempo, self.division * 1000000)
            tempo, last_tick = change_tempo, change_tick
        return seconds + Fraction((tick - last_tick) * tempo, self.division * 1000000)

    def lengthened(self, seconds):
        """The same music with every track ending the given time later, so that the
        synthesizer keeps rendering the release and the reverb."""
        tempo = 500000
        for change_tick, change_tempo in self._tempo_map():
            tempo = change_tempo
        extra = int(math.ceil(seconds * 1000000 * self.division / tempo))
        end = self.end_tick()
        out = bytearray(self.header)
        for track in self.tracks:
            events = list(self._events(track))
            tick, start, _, meta, _ = events[-1]
            if meta != 0x2F:
                raise ValueError("track does not close with an end marker")
            previous = events[-2][0] if len(events) > 1 else 0
            body = track[:start] + self._write_number(end + extra - previous) + b"\xff\x2f\x00"
            out += b"MTrk" + struct.pack(">I", len(body)) + body
        return bytes(out)


def render_score(score, work, tail_seconds, gain, soundfont):
    """Turns an ABC score into stereo floats; returns (channels, loop length in samples).

    The length is that of the written music, cut on an exact sample count; the render runs
    tail_seconds past it."""
    midi_path = f"{work}/score.mid"
    run(["abc2midi", score, "-o", midi_path, "-silent"])
    with open(midi_path, "rb") as stream:
        midi = Midi(stream.read())
    length = int(round(midi.seconds_at(midi.music_end_tick()) * RATE))
    tailed_path = f"{work}/score-tail.mid"
    with open(tailed_path, "wb") as stream:
        stream.write(midi.lengthened(tail_seconds))
    raw_path = f"{work}/render.raw"
    run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", str(gain), "-T", "raw", "-O",
         "float", "-o", "audio.file.endian=little", "-o", "synth.reverb.room-size=0.62",
         "-o", "synth.reverb.damp=0.35", "-o", "synth.reverb.width=0.9", "-o",
         "synth.reverb.level=0.75", "-o", "synth.chorus.level=1.2", "-o",
         "synth.polyphony=512", "-F", raw_path, soundfont, tailed_path])
    return read_raw_float(raw_path, 2), length

