"""The notation of the tunes, and the players who turn it into notes.

A melody is notes such as `f#5` or `bb4:3` and rests such as `r:2`, with their length in eighths after the colon.
Chords are symbols such as `Gm7` or `D/F#`; two in a bar share it equally. `|` ends a bar in both.

A pattern has one character for each sixteenth and repeats. `.` is silence and `-` holds the note before it; the other
characters belong to the player who reads them.
"""

import random
import re
from collections import defaultdict
from dataclasses import dataclass
from typing import NamedTuple

from source import audio, synth
from source.synth import Drum, Instrument, Note

_LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "M7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "m6": (0, 3, 7, 9),
    "7sus4": (0, 5, 7, 10),
}
_SIXTEENTH = 0.25
_STEM_LUFS = -30


def _pitch_class(name):
    return _LETTERS[name[0].lower()] + {"": 0, "#": 1, "b": -1}[name[1:]]


def pitch(name):
    """The MIDI number of a note such as "c4"."""
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _at_or_above(floor, pitch_class):
    return floor + (pitch_class - floor) % 12


def read_notes(text):
    """The notes of a melody, timed in beats, and its length."""
    notes, now = [], 0
    for word in text.split():
        name, _, eighths = word.partition(":")
        length = float(eighths or 1) / 2
        if name != "r":
            notes.append(Note(now, length, pitch(name)))
        now += length
    return notes, now


class Chord(NamedTuple):
    tones: tuple[int, ...]
    bass: int

    @classmethod
    def read(cls, symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        tones = tuple((_pitch_class(root) + interval) % 12 for interval in _QUALITIES[quality])
        return cls(tones, _pitch_class(bass or root))

    def voiced(self, floor):
        """In the octave above `floor`, so that one chord moves to the next by small steps."""
        return sorted(_at_or_above(floor, tone) for tone in self.tones)


class Section:
    """Some bars of melody over chords."""

    def __init__(self, chords, melody, beats_per_bar=4):
        self.beats_per_bar = beats_per_bar
        self.bars = [[Chord.read(symbol) for symbol in bar.split()] for bar in chords.split("|")]
        self.beats = beats_per_bar * len(self.bars)
        self.melody, _ = read_notes(melody.replace("|", " "))
        lengths = [read_notes(bar)[1] for bar in melody.split("|")]
        if lengths != [beats_per_bar] * len(self.bars):
            raise ValueError(f"the bars over {chords} have {lengths} beats")

    def chord_at(self, beat):
        bar, within = divmod(beat, self.beats_per_bar)
        chords = self.bars[int(bar)]
        return chords[int(within * len(chords) / self.beats_per_bar)]

    def strokes(self, pattern):
        """(start, length, character) for every stroke of the pattern, repeated through the section."""
        steps = round(self.beats / _SIXTEENTH)
        for stroke in re.finditer(r"[^.-]-*", (pattern * steps)[:steps]):
            yield stroke.start() * _SIXTEENTH, len(stroke[0]) * _SIXTEENTH, stroke[0][0]


@dataclass(eq=False)
class Player:
    """`level` is the loudness in the mix, in decibels against the others, whatever the instrument's own."""

    instrument: Instrument
    level: float
    pattern: str = ""
    octave: int = 0
    pan: int = 0
    reverb: int = 55

    def notes(self, section):
        """What to play in the section, timed in beats."""
        raise NotImplementedError


class Lead(Player):
    """Plays the melody, leaning on the long notes."""

    def notes(self, section):
        return [note._replace(velocity=100 if note.length > 0.5 else 90) for note in section.melody]


class SecondVoice(Player):
    """Follows the melody a third or more below, on notes of the chord."""

    def notes(self, section):
        for note in section.melody:
            yield note._replace(pitch=section.chord_at(note.start).voiced(note.pitch - 14)[-1])


class Chords(Player):
    """`X` and `x` are the whole chord, loud and soft; a digit is one of its notes, counted upwards from 0."""

    FLOOR = pitch("g3")

    def notes(self, section):
        for start, length, stroke in section.strokes(self.pattern):
            voicing = section.chord_at(start).voiced(self.FLOOR)
            if stroke.isdigit():
                octave, index = divmod(int(stroke), len(voicing))
                yield Note(start, length, voicing[index] + 12 * octave, 80)
            else:
                yield from (Note(start, length, tone, 90 if stroke == "X" else 74) for tone in voicing)


class Bass(Player):
    """`1` is the chord's bass note, `8` its octave, and `3` and `5` are the third and fifth."""

    FLOOR = pitch("g1")

    def notes(self, section):
        for start, length, stroke in section.strokes(self.pattern):
            chord = section.chord_at(start)
            bass = _at_or_above(self.FLOOR, chord.bass)
            third, fifth = (_at_or_above(bass, tone) for tone in chord.tones[1:3])
            yield Note(start, length, {"1": bass, "3": third, "5": fifth, "8": bass + 12}[stroke])


class Drummer(Player):
    """Has a pattern for each drum, with `X` loud and `x` soft. A fill takes over the end of every section."""

    def __init__(self, level, groove, fill=None, opening=None):
        super().__init__(Instrument.DRUMS, level, reverb=30)
        self.groove = groove
        self.fill = fill or {}
        self.opening = opening

    def notes(self, section):
        fill_start = section.beats - _SIXTEENTH * max(map(len, self.fill.values()), default=0)
        if self.opening:
            yield Note(0, 2, self.opening, 84)
        for patterns, in_fill in (self.groove, False), (self.fill, True):
            for drum, pattern in patterns.items():
                for start, length, stroke in section.strokes(pattern):
                    if (start >= fill_start) == in_fill or drum is Drum.KICK:
                        yield Note(start, length, drum, 104 if stroke == "X" else 72)


@dataclass
class Tune:
    """`form` lists each section with those who play it. `swing` is the share of a beat that its first half takes."""

    tempo: int
    form: list[tuple[Section, list[Player]]]
    swing: float = 0.5

    def seconds(self, beat):
        whole, part = divmod(beat, 1)
        swung = 2 * part * self.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (whole + swung) * 60 / self.tempo

    def render(self):
        """One seamless turn of the loop."""
        touch = random.Random(self.tempo)
        parts, now = defaultdict(list), 0
        for section, players in self.form:
            for player in players:
                for note in player.notes(section):
                    start, end = self.seconds(now + note.start), self.seconds(now + note.start + note.length)
                    sounding = max((end - start) * 0.85, end - start - 0.04)
                    velocity = note.velocity + touch.randint(-4, 4)
                    parts[player].append(Note(start, sounding, note.pitch + 12 * player.octave, velocity))
            now += section.beats

        length = audio.samples(self.seconds(now))
        mix = 0
        for player, notes in parts.items():
            stem = audio.looped(synth.play(player.instrument, notes, player.pan, player.reverb), length)
            mix = mix + audio.levelled(stem, _STEM_LUFS + player.level)
        return mix
