"""The battle's dream of a town with its road through the sky, and the promenade under the map."""

from kit.flourishes import scatter
from kit.palette import BLUSH, BUTTER, CANDY, CREAM, GOLD, LILAC, MINT, PETAL, PINK, PLUM, ROSE, SAND, SKY, WHITE
from kit.picture import HEIGHT, LOOSE, MIDDLE, WIDTH, Picture
from kit.places import buildings, plants, street
from kit.places.forms import arrange, cycle, ellipse, garland, heart, path, puff, rect, stroke
from kit.svg import both_sides, clip, fade, glow, join, place, rays, slab, smooth, sparkle, wash

ROAD = [(976, 646), (852, 600), (646, 540), (340, 418), (206, 404)]
"""Where the man's feet go, and at its end the heroine's."""

ROAD_WIDTH = 68


def battle_sky():
    """Soft and without outlines, so that only the two figures and their road are sharp."""
    rainbow = (
        stroke(f"M{MIDDLE - radius} 520a{radius} {radius} 0 0 1 {2 * radius} 0", colour, 18)
        for radius, colour in ((372, ROSE), (354, BUTTER), (336, MINT), (318, LILAC))
    )
    floating = (
        place(x, y, heart(0, 0, 9 + i % 4 * 4, WHITE, None, opacity=0.55), angle=i * 23 % 50 - 25)
        if i % 2
        else sparkle(x, y, 6 + i % 3 * 4)
        for i, (x, y) in enumerate(scatter("battle", 64, 0, 80, WIDTH, HEIGHT))
    )
    far = puff(PETAL, (20, 560, 70), (130, 580, 62), (240, 596, 60), (380, 604, 68), outline=None)
    near = puff(BLUSH, (60, 640, 70), (190, 650, 62), (310, 660, 60), (420, 660, 56), outline=None)
    return join(
        wash(0, 0, WIDTH, 640, "#ff86c4", CANDY, "#ffd9d9"),
        rays(MIDDLE, 420, 900, 18, WHITE, opacity=0.2),
        fade(0.55, rainbow),
        glow(MIDDLE, 350, 290, WHITE, 0.6),
        heart(MIDDLE, 330, 130, WHITE, None, opacity=0.3),
        buildings.clouds(BLUSH, (60, 190, 1.3), (770, 150, 1.5), (300, 116, 0.8)),
        buildings.skyline(580, "#f59ccb", BLUSH, 150),
        fade(0.3, place(760, 530, buildings.ferris_wheel(), scale=1.15)),
        both_sides(MIDDLE, far),
        slab(0, 620, WIDTH, HEIGHT, BLUSH),
        both_sides(MIDDLE, near),
        wash(0, 900, WIDTH, HEIGHT - 900, BLUSH, CANDY),
        buildings.skyline(HEIGHT - 20, "#f59ccb", BLUSH, 150),
        both_sides(MIDDLE, place(0, 506, near)),
        floating,
    )


def battle_road():
    way = smooth(ROAD, closed=False)
    x, y = ROAD[-1]

    def slab(colour, spread, drop=0):
        landing = ellipse(x, y, 92 + spread, 40 + spread, colour, None)
        return place(0, drop, stroke(way, colour, ROAD_WIDTH + 2 * spread), landing)

    clouds = buildings.clouds(WHITE, (170, 466, 1.3), (450, 524, 1), (700, 616, 1.2))
    steps = (
        place(*at, heart(0, 0, 15, CANDY, None), scale=(1, 0.6))
        for at in ((340, 419), (416, 445), (492, 477), (568, 510), (646, 540), (724, 564), (802, 586))
    )
    return join(
        clouds,
        [slab(PLUM, 4, drop) for drop in (0, 16)],
        slab(PINK, 0, 16),
        slab(PLUM, 3),
        slab(GOLD, 0),
        slab(CREAM, -6),
        ellipse(x, y, 70, 25, PETAL, None),
        steps,
    )


def promenade():
    """A window on a quiet street, in which the heroine practises."""
    window = {"x": 8, "y": 4, "w": 624, "h": 192, "radius": 22}
    bunting = garland(8, 320, 12, 14, 12, lambda i: path("M-8 0H8L0 16Z", cycle((ROSE, WHITE, GOLD, MINT), i), None))
    verge = [
        (50, 160, plants.cherry(), 0.72),
        (200, 160, street.lamp(), 0.66),
        (128, 160, plants.bush(WHITE), 0.7),
        (290, 160, plants.bush(ROSE), 0.6),
    ]
    scene = (
        wash(0, 0, 640, 160, SKY, "#fff0f4"),
        (place(x, y, buildings.cloud(), scale=0.7) for x, y in ((150, 62), (340, 52), (510, 70))),
        buildings.skyline(156, "#e4d8f8", WHITE, 84),
        slab(0, 146, 640, 18, "#c4ebb0"),
        fade(0.6, both_sides(320, arrange(*verge))),
        slab(0, 164, 640, 40, SAND),
        stroke("M0 164H640M0 180H640" + "".join(f"M{x} 164l-16 36" for x in range(20, 680, 40)), "#ebcba8", 2),
        both_sides(320, bunting),
    )
    return join(clip(rect(**window), scene), rect(**window, width=8), rect(**window, stroke=WHITE, width=3))


def pictures():
    yield Picture("bg_battle001.png", LOOSE, (WIDTH, HEIGHT), battle_sky())
    yield Picture("battle_road.png", LOOSE, (WIDTH, HEIGHT), battle_road())
    yield Picture("flame_map_anime.png", "tex_ui_map", (640, 200), promenade())
