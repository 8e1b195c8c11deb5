"""The sound effects, in mono, layered from sliding tones, noise and short phrases on the sound font."""

import numpy as np

from source import audio, synth
from source.score import read_notes
from source.synth import Instrument, Note

PURE = (1,)
ROUND = (1, 0.3, 0.1)
BUZZY = (1, 0.5, 0.45, 0.2, 0.25, 0.1, 0.12)


def _envelope(count, decay):
    progress = np.linspace(0, 1, count)
    edges = np.minimum(1, np.minimum(np.arange(count) / audio.samples(0.002), (1 - progress) * 8))
    return (edges * np.exp(-decay * progress))[:, None]


def tone(seconds, *hertz, harmonics=PURE, decay=3, wobble=0, wobble_hertz=14):
    """A tone that slides through the given frequencies, trembling by the share `wobble`."""
    time = np.arange(audio.samples(seconds)) / audio.RATE
    frequency = np.exp(np.interp(time, np.linspace(0, seconds, len(hertz)), np.log(hertz)))
    phase = 2 * np.pi * np.cumsum(frequency * (1 + wobble * np.sin(2 * np.pi * wobble_hertz * time))) / audio.RATE
    wave = sum(weight * np.sin(number * phase) for number, weight in enumerate(harmonics, 1))
    return wave[:, None] * _envelope(len(time), decay)


def noise(seconds, hertz, decay=4):
    """A hiss about an octave wide around that frequency."""
    white = np.random.default_rng(hertz).standard_normal((audio.samples(seconds), 1))
    band = audio.filtered(white, lambda each: np.exp(-2 * np.log2((each + 1) / hertz) ** 2))
    return band * _envelope(len(band), decay)


def phrase(instrument, melody, step, ring=0.5):
    """A melody whose eighths last `step` seconds. It has died away `ring` seconds after its end."""
    notes, beats = read_notes(melody)
    timed = [Note(2 * step * note.start, 2 * step * note.length, note.pitch, 105) for note in notes]
    sound = synth.play(instrument, timed).mean(axis=1, keepdims=True)[: audio.samples(2 * step * beats + ring)]
    return audio.trimmed(sound * np.minimum(1, np.arange(len(sound))[::-1] / audio.samples(ring))[:, None])


def mix(*layers):
    """Each layer is (start in seconds, peak level, sound)."""
    total = np.zeros((max(audio.samples(start) + len(sound) for start, _, sound in layers), 1))
    for start, level, sound in layers:
        total[audio.samples(start) :][: len(sound)] += sound * level / np.abs(sound).max()
    return total


def button():
    return mix((0, 0.8, tone(0.06, 620, 1000, harmonics=ROUND)), (0.045, 1, tone(0.11, 1320, 1400, decay=5)))


def count():
    """Short enough to repeat 14 times a second."""
    return mix((0, 1, tone(0.06, 1976, harmonics=ROUND)), (0, 0.4, tone(0.05, 2637)))


def cast():
    """The catapult's spring, then a slide whistle along her arc."""
    return mix(
        (0, 0.9, tone(0.22, 130, 260, harmonics=BUZZY, wobble=0.18, wobble_hertz=32)),
        (0, 0.35, noise(0.4, 1800)),
        (0.04, 0.7, tone(0.75, 600, 1500, 1650, 1200, 700, harmonics=ROUND, decay=1, wobble=0.012)),
    )


def recall():
    return mix((0, 1, tone(0.42, 1500, 2300, 1100, 560, 300, harmonics=ROUND, decay=2)), (0, 0.2, noise(0.3, 3000)))


def land():
    return mix(
        (0, 1, tone(0.16, 330, 130, 90, harmonics=ROUND, decay=4)),
        (0, 0.4, noise(0.06, 900)),
        (0.11, 0.35, tone(0.09, 400, 240, harmonics=ROUND)),
    )


def pinch():
    """A rubber toy's squeak."""
    return tone(0.2, 520, 1250, 1100, 1700, harmonics=BUZZY, decay=1.5, wobble=0.03, wobble_hertz=38)


def cleaning():
    """Suds, then the gleam of clean cloth."""
    pitches = (420, 640, 500, 820, 580, 960, 720, 1100, 860, 1250)
    bubbles = [(0.055 * index, 0.6, tone(0.07, hertz, hertz * 1.9)) for index, hertz in enumerate(pitches)]
    gleam = phrase(Instrument.GLOCKENSPIEL, "g5 c6 e6 g6:3", 0.06, ring=0.7)
    return mix(*bubbles, (0, 0.2, noise(0.7, 5000, decay=2)), (0.58, 0.9, gleam))


def equip():
    """A swish of cloth and a twirl."""
    return mix(
        (0, 0.45, noise(0.22, 3500)),
        (0.02, 0.9, phrase(Instrument.HARP, "d5 f#5 a5 d6 f#6 a6:3", 0.04)),
        (0.24, 0.7, phrase(Instrument.CELESTA, "d7:3", 0.06)),
    )


def purchase():
    """A till: the drawer, the bell and some coins."""
    coins = [(0.2 + 0.05 * index, 0.25, tone(0.14, hertz)) for index, hertz in enumerate((4190, 5270, 3520, 4700))]
    return mix(
        (0, 0.6, noise(0.05, 2200)),
        (0.06, 0.5, noise(0.06, 4200)),
        (0.08, 1, phrase(Instrument.GLOCKENSPIEL, "g5 e6 c6:4", 0.06)),
        *coins,
    )


def skill():
    return mix(
        (0, 0.9, phrase(Instrument.ORCHESTRA_HIT, "c5:3", 0.07)),
        (0, 0.25, tone(0.5, 300, 2400, harmonics=BUZZY, decay=0.5)),
        (0.08, 0.7, phrase(Instrument.HARP, "c5 d5 e5 g5 a5 c6 d6 e6 g6 a6", 0.04)),
        (0.5, 0.8, phrase(Instrument.GLOCKENSPIEL, "c6 g6 e6 c7:3", 0.07, ring=0.8)),
    )


def hit():
    return mix(
        (0, 0.7, tone(0.1, 420, 150)),
        (0, 0.35, noise(0.08, 5000)),
        (0, 0.6, tone(0.07, 1047, harmonics=ROUND, decay=1)),
        (0.05, 0.7, tone(0.3, 1568, 1580, harmonics=ROUND, decay=4)),
        (0.05, 0.6, phrase(Instrument.GLOCKENSPIEL, "c7:2", 0.05, ring=0.3)),
    )


def miss():
    return mix(
        (0, 1, tone(0.1, 233, 220, harmonics=BUZZY, decay=0.5)),
        (0.12, 1, tone(0.24, 185, 175, 140, harmonics=BUZZY, decay=1.5)),
    )


def widen():
    """Something elastic, stretched three times."""
    pulls = [
        (0.16 * index, 0.8, tone(0.22, hertz, hertz * 1.5, harmonics=ROUND, decay=1.5, wobble=0.04, wobble_hertz=24))
        for index, hertz in enumerate((349, 440, 523))
    ]
    return mix(*pulls, (0.5, 0.9, phrase(Instrument.VIBRAPHONE, "c6 f6:3", 0.06)))


def slow_down():
    """A clock running down."""
    ticks = [
        (start, 0.9, tone(0.05, 1250 if index % 2 else 1650, harmonics=ROUND, decay=6))
        for index, start in enumerate((0, 0.08, 0.18, 0.31, 0.48, 0.72))
    ]
    return mix(*ticks, (0, 0.55, tone(0.85, 880, 520, 180, harmonics=ROUND, decay=1.2, wobble=0.04, wobble_hertz=8)))


def soothe():
    return mix(
        (0, 1, phrase(Instrument.CELESTA, "f5 a5 c6 e6 g6:3", 0.07, ring=0.7)),
        (0, 0.5, phrase(Instrument.VIBRAPHONE, "f4:2 c5:5", 0.07, ring=0.7)),
        (0, 0.1, noise(0.8, 7000, decay=3)),
    )


def failure():
    """A drooping horn, over before she speaks a second later."""
    return mix(
        (0, 0.8, phrase(Instrument.MUTED_TRUMPET, "g4 eb4 d4 b3:3", 0.16, ring=0.2)),
        (0, 1, phrase(Instrument.TROMBONE, "eb3 c3 ab2 g2:3", 0.16, ring=0.2)),
    )


EFFECTS = {
    # The number is decibels against the other effects: what is heard all the time is kept softer.
    "se_btn": (button, -4),
    "se_count": (count, -9),
    "se_fall": (cast, 0),
    "se_pyuun": (recall, -1),
    "se_land": (land, -3),
    "se_pinch_mob": (pinch, -2),
    "se_cleaning": (cleaning, 0),
    "se_equip01": (equip, 0),
    "se_purchase": (purchase, 0),
    "se_skill01": (skill, -2),
    "se_battlehit": (hit, 0),
    "se_battlemiss": (miss, 0),
    "se_bitwide": (widen, 0),
    "se_speeddown": (slow_down, 0),
    "se_battlelife_remove": (soothe, 0),
    "se_failed": (failure, 0),
}
