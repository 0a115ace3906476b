# SPDX-License-Identifier: MIT
"""What a sweep sounds like, measured: its frames from a WAV or a recording, where it begins, and
the pitch of each day's tone."""
import wave

import numpy

RATE = 44100
# One day's slot at each speed: the gap (where a crucial day's click sits), then the tone; frames.
TIMING = {"slow": (2205, 6615), "normal": (1323, 3969), "fast": (882, 2646)}


def read_wav(path):
    """The frames as floats from -1 to 1, one row a frame, and the file's parameters."""
    with wave.open(path, "rb") as w:
        params = w.getparams()
        raw = w.readframes(params.nframes)
    frames = numpy.frombuffer(raw, dtype="<i2").astype(float).reshape(-1, params.nchannels) / 32768.0
    return frames, params


def read_raw(path, channels=2):
    """Frames recorded as raw signed 16-bit little-endian (parec's s16le)."""
    data = numpy.fromfile(path, dtype="<i2")
    data = data[: len(data) - len(data) % channels]
    return data.astype(float).reshape(-1, channels) / 32768.0


def onset(frames, threshold=0.01):
    """The first frame where either channel is louder than the threshold; None in silence."""
    loud = numpy.nonzero(numpy.abs(frames).max(axis=1) > threshold)[0]
    return int(loud[0]) if len(loud) else None


def peak_frequency(signal):
    """The strongest frequency of a stretch, from a Hann-windowed and zero-padded FFT, refined
    between bins by a parabola through the peak's neighbours."""
    size = 1 << 18
    spectrum = numpy.abs(numpy.fft.rfft(signal * numpy.hanning(len(signal)), size))
    spectrum[: int(100 * size / RATE)] = 0  # below the lowest pitch: hum and offsets
    k = int(numpy.argmax(spectrum))
    a, b, c = numpy.log(spectrum[k - 1 : k + 2] + 1e-30)
    shift = 0.5 * (a - c) / (a - 2 * b + c)
    return (k + shift) * RATE / size


def pitch_track(frames, first, speed="normal", days=33):
    """The pitch of each day's tone of one cycle's sweep that starts at frame first."""
    gap, tone = TIMING[speed]
    track = []
    for day in range(days):
        start = first + day * (gap + tone) + gap
        track.append(peak_frequency(frames[start : start + tone].sum(axis=1)))
    return track
