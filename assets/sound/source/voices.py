"""The heroine's lines, from voices.tsv, spoken by Open JTalk."""

import csv
import tempfile
from pathlib import Path

from source import audio

DICTIONARY = Path("/var/lib/mecab/dic/open-jtalk/naist-jdic")
_HEADROOM_DB = -9
_POLISH = (
    "highpass 110 gain -n -6 "  # No rumble.
    "silence -l 1 0.002 0.3% -1 0.24 0.6% "  # No pause longer than a breath.
    "compand 0.002,0.06 6:-70,-70,-28,-24,0,-12 0 -90 0.004"  # Soft syllables carry over the music.
).split()


def lines():
    with open(Path(__file__).with_name("voices.tsv"), encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table, delimiter="\t"))


def speak(line, voice_folder):
    """The line, in mono."""
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        voice = voice_folder / f"mei_{line['mood']}.htsvoice"
        audio.run("open_jtalk", "-x", DICTIONARY, "-m", voice, "-r", line["speed"], "-g", _HEADROOM_DB, "-ow", wave,
                  feed=line["line"].encode())
        return audio.from_raw(audio.run("sox", "-R", wave, "-t", "f32", "-r", audio.RATE, "-", *_POLISH), 1)
