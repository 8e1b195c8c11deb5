"""Sound as arrays of floats: one row for each sample and one column for each channel."""

import subprocess

import numpy as np

RATE = 44100
PEAK = 10 ** (-2.5 / 20)
"""No sample is louder than this, which leaves room for the overshoot of MP3 coding."""

# The two filters of ITU-R BS.1770 as (numerator, denominator), defined at 48 kHz.
_WEIGHTING_RATE = 48000
_WEIGHTING = (
    ((1.53512485958697, -2.69169618940638, 1.19839281085285), (1, -1.69065929318241, 0.73248077421585)),
    ((1, -2, 1), (1, -1.99004745483398, 0.99007225036621)),
)


def run(*command, feed=None):
    """Runs a tool and returns what it wrote. A tool that fails stops the build with its own message."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def from_raw(data, channels):
    return np.frombuffer(data, "<f4").reshape(-1, channels).astype(float)


def samples(seconds):
    return round(seconds * RATE)


def filtered(sound, response):
    """The sound with each frequency scaled by `response(hertz)`."""
    size = 1 << len(sound).bit_length()
    gains = response(np.fft.rfftfreq(size, 1 / RATE))[:, None]
    return np.fft.irfft(np.fft.rfft(sound, size, axis=0) * gains, size, axis=0)[: len(sound)]


def _ear(hertz):
    z = np.exp(2j * np.pi * hertz / _WEIGHTING_RATE)
    return np.prod([np.abs(np.polyval(top, z) / np.polyval(bottom, z)) for top, bottom in _WEIGHTING], axis=0)


def loudness(sound):
    """In LUFS, as heard on two speakers. Pauses don't count, and a click is measured over 0.4 s."""
    block = samples(0.4)
    power = 2 * np.mean(filtered(sound, _ear) ** 2, axis=1)
    energy = np.cumsum(np.pad(power, (1, max(0, block - len(power)))))
    blocks = (energy[block:] - energy[:-block])[:: block // 4] / block
    blocks = blocks[blocks > blocks.max() / 1e4]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def levelled(sound, lufs):
    return sound * 10 ** ((lufs - loudness(sound)) / 20)


def mastered(sound, lufs):
    """The sound at that loudness, or as near as it comes without passing PEAK."""
    sound = levelled(sound, lufs)
    return sound * min(1, PEAK / np.abs(sound).max())


def trimmed(sound):
    """Without the silence before and after, and faded just enough not to click."""
    level = np.abs(sound).max(axis=1) / np.abs(sound).max()
    sound = sound[np.flatnonzero(level > 0.02)[0] : np.flatnonzero(level > 0.006)[-1] + 1]
    index = np.arange(len(sound))
    fade_out = min(samples(0.06), len(sound) // 4)
    return sound * np.minimum(1, np.minimum(index / samples(0.001), index[::-1] / fade_out))[:, None]


def looped(sound, length):
    """Exactly `length` samples. What rings on past the end is heard over the start, so the loop has no seam."""
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, sound.shape[1]).sum(axis=0)


def write_mp3(path, sound, kilobits):
    """The header that LAME writes gives the exact length, by which a decoder drops the coder's padding."""
    mode = "m" if sound.shape[1] == 1 else "j"
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", mode, "--resample", RATE / 1000, "--scale", 1, "-q", 2,
        "-b", kilobits, "-", path, feed=pcm)
