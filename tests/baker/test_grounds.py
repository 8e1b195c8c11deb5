#!/usr/bin/python3
"""The shipped grounds can be played on, and agree with the decor that the player sees on them."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageStat

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "baker"))

import bake
from cache import Cache, default_directory
from catalog import Catalog
from families import decor
from kit.places.floors import tile_centre
from kit.tables import rows

SIDE = 40
FEET = (-20, -6, 20, 10)
"""The box about a tile's middle that a figure stands on."""


def walkable(place, stage):
    name = f"{int(place):02}{int(stage):02}"
    data = ElementTree.parse(bake.ASSETS / "grounds" / f"tiles{name}.tmx").find(f"layer[@name='{name}']/data")
    return frozenset((i % SIDE, i // SIDE) for i, tile in enumerate(data.text.split(",")) if int(tile) == 1)


def reachable(tiles):
    found, frontier = set(), {min(tiles)}
    while frontier:
        found |= frontier
        frontier = {(x + dx, y + dy) for x, y in frontier for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}
        frontier = (frontier & tiles) - found
    return found


class GroundsTest(unittest.TestCase):
    grounds = {(place, stage): walkable(place, stage) for place, stage, *_ in rows("db_stage")}

    def test_every_ground_is_its_own_connected_shape_with_room_for_a_hook(self):
        self.assertEqual(len(set(self.grounds.values())), len(self.grounds))
        for stage, tiles in self.grounds.items():
            with self.subTest(stage):
                self.assertEqual(reachable(tiles), tiles)
                for x, y in tiles:
                    on_plaza = 22 <= x + y <= 57 and abs(x - y) <= min(8, x + y - 20, 61 - x - y)
                    self.assertTrue(on_plaza, (x, y))
                    self.assertTrue({(x - 1, y + 1), (x + 1, y - 1)} & tiles, (x, y))

    def test_floors_lie_under_everyone_and_nobody_stands_in_decor(self):
        catalog = Catalog(decor.pictures())
        files = bake.render(catalog, list(catalog.pictures), Cache(default_directory()))
        for place, stage, picture, x, y, anchor_x, anchor_y in rows("db_map_object"):
            with self.subTest((place, stage, picture)), Image.open(files[picture]) as image:
                tiles = self.grounds[place, stage]
                if picture.startswith("floor_"):
                    self.assertLess(int(x) + int(y), min(map(sum, tiles)))
                    continue
                solid = image.getchannel("A").point(lambda alpha: int(alpha > 200))
                middle_x, middle_y = tile_centre(int(x), int(y))
                left = middle_x - round(image.width * float(anchor_x))
                top = middle_y + 16 - round(image.height * (1 - float(anchor_y)))
                for tile in tiles:
                    at_x, at_y = tile_centre(*tile)
                    box = [edge + offset for edge, offset in zip(FEET, (at_x - left, at_y - top) * 2)]
                    self.assertLess(ImageStat.Stat(solid.crop(box)).mean[0], 1 / 3, tile)


if __name__ == "__main__":
    unittest.main()
