"""Plays notes on the General MIDI sound font."""

import struct
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

from source import audio

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RING_SECONDS = 3
_TICKS_PER_SECOND = 2000
_DRUM_CHANNEL = 9


class Instrument(IntEnum):
    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    ORGAN = 17
    ACCORDION = 21
    NYLON_GUITAR = 24
    STEEL_GUITAR = 25
    CLEAN_GUITAR = 27
    OVERDRIVEN_GUITAR = 29
    UPRIGHT_BASS = 32
    FINGERED_BASS = 33
    PICKED_BASS = 34
    SYNTH_BASS = 38
    VIOLIN = 40
    CONTRABASS = 43
    PIZZICATO = 45
    HARP = 46
    STRINGS = 48
    ORCHESTRA_HIT = 55
    TRUMPET = 56
    TROMBONE = 57
    MUTED_TRUMPET = 59
    HORN = 60
    BRASS = 61
    ALTO_SAX = 65
    CLARINET = 71
    FLUTE = 73
    SQUARE_LEAD = 80
    SAW_LEAD = 81
    STEEL_DRUM = 114
    DRUMS = 128


class Drum(IntEnum):
    KICK = 36
    RIM = 37
    SNARE = 38
    CLAP = 39
    HAT = 42
    PEDAL_HAT = 44
    LOW_TOM = 45
    OPEN_HAT = 46
    HIGH_TOM = 48
    CRASH = 49
    RIDE = 51
    TAMBOURINE = 54
    HIGH_CONGA = 63
    LOW_CONGA = 64
    SHAKER = 70
    TRIANGLE = 81


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    velocity: int = 96


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def _midi_file(instrument, notes, pan, reverb):
    channel = _DRUM_CHANNEL if instrument is Instrument.DRUMS else 0
    control, release, strike = 0xB0 | channel, 0x80 | channel, 0x90 | channel
    events = [(0, [0xC0 | channel, instrument % 128]), (0, [control, 10, 64 + pan]), (0, [control, 91, reverb])]
    events += [(note.start + note.length, [release, note.pitch, 0]) for note in notes]
    events += [(note.start, [strike, note.pitch, note.velocity]) for note in notes]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_SECONDS, [0xFF, 0x2F, 0]))

    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * _TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file that names no tempo plays two beats a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(instrument, notes, pan=0, reverb=50):
    """Notes timed in seconds, in stereo. `pan` runs from -63 (left) to 63 and `reverb` from 0 to 127."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(_midi_file(instrument, notes, pan, reverb))
        settings = ["synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.55", "synth.reverb.damp=0.35"]
        options = [word for setting in settings for word in ("-o", setting)]
        audio.run("fluidsynth", "-niq", "-C0", *options, "-r", audio.RATE, "-T", "raw", "-O", "float", "-F", raw,
                  SOUND_FONT, midi)
        return audio.from_raw(raw.read_bytes(), 2)
