#!/usr/bin/python3
"""Remakes the MP3 files beside this script from source/. README.md says what must be installed."""

import argparse
import sys
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

from source import audio, voices
from source.effects import EFFECTS
from source.tunes import TUNES

FOLDER = Path(__file__).resolve().parent
MUSIC_LUFS = -24
EFFECT_LUFS = -17
VOICE_LUFS = -16.5
KILOBITS_PER_CHANNEL = 80


def make_tune(compose):
    return audio.mastered(compose().render(), MUSIC_LUFS)


def make_effect(design, level):
    return audio.mastered(audio.trimmed(design()), EFFECT_LUFS + level)


def make_voice(line, voice_folder):
    return audio.mastered(audio.trimmed(voices.speak(line, voice_folder)), VOICE_LUFS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="the sounds to make, such as 'se_*'; all by default")
    parser.add_argument("--voices", type=Path, metavar="FOLDER", help="where the mei_*.htsvoice files are")
    arguments = parser.parse_args()

    recipes = {name: partial(make_tune, compose) for name, compose in TUNES.items()}
    recipes |= {name: partial(make_effect, *effect) for name, effect in EFFECTS.items()}
    recipes |= {line["name"]: partial(make_voice, line, arguments.voices) for line in voices.lines()}
    names = [name for name in recipes if any(fnmatch(name, pattern) for pattern in arguments.patterns)]
    if not names:
        parser.error("no sound has such a name")
    if not arguments.voices and any(name.startswith("voice_") for name in names):
        parser.error("the voices need --voices")

    for name in names:
        try:
            sound = recipes[name]()
            audio.write_mp3(FOLDER / f"{name}.mp3", sound, KILOBITS_PER_CHANNEL * sound.shape[1])
        except (OSError, RuntimeError) as error:
            sys.exit(f"{name}: {error}")
        print(f"{name:30} {len(sound) / audio.RATE:6.2f} s {audio.loudness(sound):6.1f} LUFS", flush=True)


if __name__ == "__main__":
    main()
