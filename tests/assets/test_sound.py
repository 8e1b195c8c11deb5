#!/usr/bin/python3
"""The shipped sounds play as they were made: an effect from its first sample, a tune round and round without a seam.

Both rest on the header that LAME writes into the first frame. It gives the exact length, by which the game's decoder
drops the coder's padding; a file that passed through another tool has lost it and plays a pause at each start.
"""

import unittest
from pathlib import Path

SOUND = Path(__file__).resolve().parents[2] / "assets" / "sound"
RATE = 44100
SAMPLES_PER_FRAME = 1152
SHORTEST_TUNE = 30


def exact_length(path):
    """The sound's length in samples as its header tells it, or None when it has no such header."""
    data = path.read_bytes()[:1024]
    if data[0] != 0xFF or data[1] & 0xFE != 0xFA or (data[2] >> 2) & 3 != 0:
        return None  # Not MPEG-1 Layer III at 44.1 kHz.
    tag = 4 + (17 if data[3] >> 6 == 3 else 32)  # Past the side information of a mono or a stereo frame.
    flags = int.from_bytes(data[tag + 4 : tag + 8], "big")
    if data[tag : tag + 4] not in (b"Xing", b"Info") or not flags & 1:
        return None
    frames = int.from_bytes(data[tag + 8 : tag + 12], "big")
    lame = tag + 8 + sum(size for bit, size in ((1, 4), (2, 4), (4, 100), (8, 4)) if flags & bit)
    if data[lame : lame + 4] != b"LAME":
        return None
    edges = int.from_bytes(data[lame + 21 : lame + 24], "big")  # Twelve bits of delay, twelve of padding.
    return frames * SAMPLES_PER_FRAME - (edges >> 12) - (edges & 0xFFF)


class SoundTest(unittest.TestCase):
    files = sorted(SOUND.glob("*.mp3"))

    def test_every_sound_tells_its_exact_length(self):
        self.assertTrue(self.files)
        for file in self.files:
            with self.subTest(file.name):
                self.assertIsNotNone(exact_length(file))

    def test_the_tunes_last_long_enough_to_loop(self):
        tunes = [file for file in self.files if file.name.startswith("bgm_")]
        self.assertEqual(len(tunes), 7)
        for file in tunes:
            with self.subTest(file.name):
                self.assertGreaterEqual((exact_length(file) or 0) / RATE, SHORTEST_TUNE)


if __name__ == "__main__":
    unittest.main()
