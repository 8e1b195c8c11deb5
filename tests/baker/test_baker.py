#!/usr/bin/python3
"""The baker, from pictures in to the files that the game loads."""

import itertools
import plistlib
import random
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "baker"))

import bake
import sheet
from cache import Cache
from catalog import BakeError
from kit.picture import LOOSE, Picture, TextFile, embed
from kit.svg import rect

SHEET = "tex_ui_main"


def patch(name, colour, on=SHEET, opacity=None):
    """A 30 x 20 box at (10, 5) on a canvas of 100 x 50."""
    return Picture(name, on, (100, 50), rect(10, 5, 30, 20, 0, colour, None, opacity=opacity))


class BakeTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = root / "out"
        self.cache = Cache(root / "cache")

    def bake(self, *items):
        return bake.bake(self.out, self.cache, lambda: items, repr(items))

    def test_a_frame_leads_back_to_its_trimmed_picture_in_straight_alpha(self):
        self.bake(patch("red.png", "#ff0000"), patch("glass.png", "#0000ff", opacity=0.5))

        listing = plistlib.loads((self.out / f"{SHEET}.plist").read_bytes())
        with Image.open(self.out / listing["metadata"]["textureFileName"]) as image:
            for name, colour in (("red.png", (255, 0, 0, 255)), ("glass.png", (0, 0, 255, 128))):
                frame = listing["frames"][name]
                x, y = frame.pop("x"), frame.pop("y")
                expected = {"left": 10, "top": 5, "width": 30, "height": 20, "canvasWidth": 100, "canvasHeight": 50}
                self.assertEqual(frame, expected)
                self.assertEqual(image.crop((x, y, x + 30, y + 20)).getcolors(), [(600, colour)])

    def test_a_picture_follows_the_one_it_embeds(self):
        page = Picture("page.png", LOOSE, (200, 200), embed("part.png", 100, 200, scale=2, anchor=(0.5, 1)))
        for colour, pixel in (("#ff0000", (255, 0, 0, 255)), ("#00ff00", (0, 255, 0, 255))):
            self.bake(page, patch("part.png", colour))
            with Image.open(self.out / "page.png") as image:
                self.assertEqual((image.size, image.getbbox()), ((200, 200), (20, 110, 80, 150)))
                self.assertEqual(image.getpixel((50, 130)), pixel)

    def test_a_later_bake_touches_only_what_changed(self):
        kept = (patch("loose.png", "#ff0000", LOOSE), TextFile("font.fnt", "info"))
        self.bake(*kept, patch("a.png", "#ff0000"), patch("old.png", "#ff0000", LOOSE))
        (self.out / "music.ogg").write_text("not the baker's")

        changed = (*kept, patch("a.png", "#00ff00"))
        self.assertEqual(self.bake(*changed), 2)  # The sheet and its list.
        self.assertFalse((self.out / "old.png").exists())
        self.assertTrue((self.out / "music.ogg").exists())

        self.assertEqual(bake.bake(self.out, self.cache, lambda: self.fail("drew again"), repr(changed)), 0)

        (self.out / "font.fnt").unlink()
        self.assertEqual(self.bake(*changed), 1)
        self.assertEqual((self.out / "font.fnt").read_text(), "info")

    def test_faults_in_the_art_are_named(self):
        cases = {
            "a.png is drawn twice": [patch("a.png", "#ff0000"), patch("a.png", "#00ff00", LOOSE)],
            "tex_typo": [patch("a.png", "#ff0000", "tex_typo")],
            "embeds nobody.png": [Picture("a.png", LOOSE, (9, 9), embed("nobody.png"))],
            "broken.png": [Picture("broken.png", LOOSE, (9, 9), "<g>")],
            "does not fit": [Picture("a.png", SHEET, (4090, 2), rect(0, 0, 4090, 2, 0, "#ff0000"))],
        }
        for message, items in cases.items():
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.bake(*items)


class ArrangeTest(unittest.TestCase):
    def test_boxes_are_packed_closely_but_keep_their_padding(self):
        dice = random.Random(1)
        sizes = {name: (dice.randint(1, 300), dice.randint(1, 300)) for name in range(150)}
        (width, height), corners = sheet.arrange(sizes)

        pad = sheet.PADDING
        boxes = [(x, y, x + sizes[name][0] + pad, y + sizes[name][1] + pad) for name, (x, y) in corners.items()]
        self.assertEqual(len(boxes), len(sizes))
        for left, top, right, bottom in boxes:
            self.assertTrue(left >= pad and top >= pad and right <= width and bottom <= height)
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        used = sum((right - left) * (bottom - top) for left, top, right, bottom in boxes)
        self.assertGreater(used / (width * height), 0.85)


if __name__ == "__main__":
    unittest.main()
