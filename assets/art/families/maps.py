"""The six maps and their landmark icons. Each map's road runs through the landmarks' positions in db_stage."""

import math

from kit.flourishes import scatter
from kit.lettering import label
from kit.palette import (
    BLUE,
    BUTTER,
    CANDY,
    CREAM,
    GOLD,
    GRASS,
    ICE,
    LILAC,
    MINT,
    NAVY,
    ORANGE,
    PETAL,
    PINK,
    PLUM,
    RED,
    ROSE,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    WINE,
    shade,
)
from kit.picture import HEIGHT, LOOSE, MIDDLE, WIDTH, Picture
from kit.places import buildings, luxury, plants, seaside, showbiz, street
from kit.places.floors import litter, meadow, planks
from kit.places.forms import (
    MARBLE,
    NIGHT,
    WATER,
    WOOD,
    arrange,
    circle,
    cycle,
    ellipse,
    path,
    puff,
    rect,
    solid,
    spread,
    star,
    stroke,
)
from kit.svg import both_sides, dot, element, glow, group, join, place, slab, smooth, sparkle, wash
from kit.tables import rows

HORIZON = 176
LAND = (0, HORIZON + 20, WIDTH, 960)
"""The bottom bar hides what is below."""


def _landmarks(number):
    return [(int(row[8]), HEIGHT - int(row[9])) for row in rows("db_stage") if int(row[0]) == number]


def _road(stops, colour, dashes):
    data = smooth([(MIDDLE, HEIGHT), (MIDDLE, 760), *stops], closed=False)
    edge = shade(colour, 0.3)
    return (
        stroke(data, edge, 40),
        [ellipse(x, y + 24, 50, 27, colour, edge) for x, y in stops],
        stroke(data, colour, 34),
        stroke(data, dashes, 7, stroke_dasharray="0 17"),
    )


def _streets(colour):
    """Side streets along both isometric axes."""
    data = "".join(f"M0 {y}l852 426M852 {y}l-852 426" for y in range(-230, 1000, 210))
    return stroke(data, shade(colour, 0.12), 24), stroke(data, colour, 19)


def _settle(stops, sights, fillers, box=LAND):
    """The sights, given as for arrange(), and as many fillers as fit between them and beside the road."""
    way = [(MIDDLE, 960), (MIDDLE, 760), *stops]
    taken = [point for a, b in zip(way, way[1:]) for point in zip(spread(a[0], b[0], 7), spread(a[1], b[1], 7))]
    taken += [(x + dx, y + dy) for x, y, *_ in sights for dx, dy in ((0, 0), (0, -30), (0, 24), (-20, -20), (20, -20))]
    spots = []
    for spot in scatter("town", 240, *box):
        if all(math.dist(spot, other) > 64 for other in taken + spots):
            spots.append(spot)
    return arrange(*sights, *((x, y, *cycle(fillers, i)) for i, (x, y) in enumerate(spots)))


def _waves(colour=WHITE):
    return [plants.ripple(x, y, colour) for x, y in scatter("waves", 110, *LAND)]


def _shore(data, colour, rim, surf):
    return stroke(data, surf, 52), stroke(data, WHITE, 16), path(data, colour, rim, width=6)


def shopping_street(stops):
    peak = path("M110 180Q190 130 216 92H252Q280 130 360 180Z", "#a9b9ee", None)
    snow = path("M199 114L216 92H252L269 114 252 108 243 120 232 108 218 120 212 108Z", WHITE, None)
    hills = path("M0 150Q90 120 190 168T420 160 640 158 852 140V204Q700 236 560 208T280 212 0 206Z", "#8fd68f", None)
    river = "M860 300C740 310 720 420 770 500S800 760 700 960"
    track = "M-10 672H862"
    sights = [
        (250, 250, buildings.shrine(), 0.9),
        (290, 300, street.torii(), 0.45),
        (156, 270, plants.cherry(), 0.55),
        (350, 216, plants.cherry(), 0.45),
        (580, 334, plants.pond(), 0.6),
        (540, 410, street.slide(), 0.45),
        (622, 424, plants.tree(), 0.42),
        (566, 506, street.stall("たこ焼", RED, WOOD), 0.5),
        (650, 506, buildings.shop("パン工房", "#ffd9b0", ORANGE, (WOOD,), 124, gable=True), 0.52),
        (322, 544, buildings.station(), 0.66),
        (190, 516, plants.cherry(), 0.45),
        (600, 676, buildings.train(), 0.7),
    ]
    fillers = [
        (buildings.house(CREAM, RED), 0.62),
        (plants.cherry(), 0.42),
        (buildings.house(BUTTER, BLUE), 0.62),
        (plants.tree(), 0.38),
        (buildings.house(PETAL, TEAL), 0.62),
        (plants.cherry(), 0.36),
    ]
    return (
        slab(0, 0, WIDTH, HEIGHT, GRASS),
        _streets("#cdeeb4"),
        meadow(200, LAND),
        wash(0, 0, WIDTH, HORIZON, "#9fdcff", "#eaf8ff"),
        buildings.clouds(WHITE, (70, 110, 0.9), (640, 108, 0.8), (810, 100, 1)),
        peak,
        snow,
        hills,
        stroke(river, WHITE, 46),
        stroke(river, WATER, 38),
        stroke(track, WOOD, 18, stroke_dasharray="5 9", stroke_linecap="butt"),
        stroke("M0 667H852M0 677H852", width=2),
        _road(stops, "#fdeedb", ROSE),
        _settle(stops, sights, fillers, (0, 210, 690, 640)),
        arrange(*((826, y, plants.cherry(), 0.42) for y in (250, 420, 620, 900))),
        arrange((40, 760, *fillers[0]), (70, 830, *fillers[1]), (30, 880, *fillers[2])),
        litter(50, LAND, CANDY, WHITE),
    )


def beach(stops):
    coast = smooth(
        [
            (-60, 290),
            (60, 222),
            (200, 206),
            (420, 196),
            (600, 220),
            (640, 276),
            (540, 320),
            (520, 400),
            (566, 470),
            (720, 520),
            (770, 680),
            (700, 900),
            (760, 1200),
            (-60, 1200),
        ]
    )
    grass = smooth(
        [
            (-60, 320),
            (66, 250),
            (200, 230),
            (420, 212),
            (590, 232),
            (600, 276),
            (470, 300),
            (330, 330),
            (170, 420),
            (90, 560),
            (130, 800),
            (60, 1200),
            (-60, 1200),
        ]
    )
    sights = [
        (570, 276, seaside.lighthouse(), 0.8),
        (510, 296, seaside.lovers_bell(), 0.36),
        (630, 292, plants.rocks(), 0.55),
        (280, 392, seaside.dolphin_pool(), 0.72),
        (214, 366, seaside.fish_tank(), 0.5),
        (338, 348, seaside.penguin(), 0.5),
        (226, 504, street.stall("鮮魚", NAVY, BLUE), 0.52),
        (280, 504, seaside.catch_flag(), 0.5),
        (164, 506, seaside.barrels(), 0.5),
        (490, 516, seaside.parasol(), 0.55),
        (556, 536, seaside.surfboards(), 0.5),
        (640, 544, seaside.parasol(BLUE, GOLD), 0.5),
        (250, 676, seaside.sandcastle(), 0.42),
    ]
    fillers = [
        (plants.palm(), 0.46),
        (seaside.beach_hut(ROSE), 0.5),
        (plants.palm(), 0.38),
        (seaside.beach_hut(BLUE), 0.5),
        (plants.bush(RED), 0.5),
    ]
    return (
        wash(0, 0, WIDTH, 160, "#6cc8ff", "#dff6ff"),
        buildings.clouds(WHITE, (110, 128, 1.2), (250, 134, 0.7), (630, 122, 1), (810, 130, 1.2)),
        wash(0, 150, WIDTH, HEIGHT, "#3fb6ec", "#5fdbe0", "#3fc0e6"),
        _waves(),
        _shore(coast, "#ffeab8", seaside.WET_SAND, "#9ff0e8"),
        path(grass, "#b9e8a2", None),
        meadow(26, (0, 250, 140, 440), (WHITE, GOLD)),
        _road(stops, "#eec08c", WHITE),
        arrange(
            (786, 490, seaside.sailing_boat(), 0.45),
            (790, 330, seaside.sailing_boat(GOLD), 0.4),
            (810, 640, seaside.dolphin(), 0.6),
            (800, 840, seaside.sailing_boat(PINK), 0.5),
        ),
        _settle(stops, sights, fillers, (0, 290, 470, 960)),
        (place(x, y, seaside.gull()) for x, y in ((500, 160), (634, 170), (780, 210))),
    )


def office_district(stops):
    sights = [
        (246, 292, buildings.tower("#7fa6e0", 136, side=46), 1),
        (314, 300, buildings.tower("#9fa8e8", 110), 0.95),
        (176, 296, buildings.tower("#7fcfd6", 96), 0.95),
        (618, 426, buildings.radio_tower(), 0.56),
        (544, 400, street.robot(), 0.56),
        (560, 506, plants.ginkgo(), 0.46),
        (614, 506, plants.ginkgo(), 0.46),
        (668, 506, plants.ginkgo(), 0.46),
        (320, 536, street.coffee_van(), 0.6),
        (240, 520, street.cafe_table(TEAL), 0.48),
        (392, 520, street.cafe_table(ORANGE), 0.42),
        (520, 676, street.car(GOLD), 0.45),
    ]
    fillers = [
        (buildings.tower("#a9c4ee", 84), 0.62),
        (plants.ginkgo(), 0.38),
        (buildings.tower("#f2c9a8", 56), 0.62),
        (buildings.tower("#c5b5ec", 110), 0.6),
        (plants.tree(ORANGE), 0.34),
    ]
    return (
        slab(0, 0, WIDTH, HEIGHT, "#d3e3b4"),
        _streets("#e4e8f4"),
        wash(0, 0, WIDTH, HORIZON, "#8fcfff", "#ffeccb"),
        buildings.clouds(WHITE, (120, 100, 0.9), (650, 100, 0.9)),
        buildings.skyline(HORIZON + 4, "#b5c8ee", "#e6eeff", 84),
        litter(130, LAND, GOLD, "#ffb84a"),
        _road(stops, "#9c9ac0", WHITE),
        _settle(stops, sights, fillers),
    )


def theatre_quarter(stops):
    lit = (GOLD, BUTTER, "#6a55b8", ROSE)
    sights = [
        (572, 296, buildings.theatre("THEATER", WINE, PINK, 200, 140), 0.85),
        (284, 386, buildings.stadium(), 0.8),
        (150, 316, buildings.ferris_wheel(LILAC), 0.8),
        (236, 506, buildings.theatre("CINEMA", "#7a4ac0", ORANGE, 170, 130), 0.5),
        (312, 500, showbiz.monster(), 0.46),
        (160, 506, showbiz.film_camera(), 0.45),
        (520, 546, buildings.theatre("LIVE", NAVY, BLUE, 170, 130), 0.56),
        (596, 536, showbiz.speakers(), 0.5),
        (660, 530, showbiz.neon_sign("ROCK", TEAL), 0.55),
        (300, 678, street.car(WHITE, 104), 0.45),
    ]
    fillers = [
        (buildings.tower("#7a62c8", 84, lit), 0.62),
        (street.lamp(VIOLET), 0.4),
        (buildings.tower("#a85aa8", 60, lit), 0.62),
        (plants.tree("#9a86e8", BUTTER), 0.36),
        (buildings.tower("#5a6ac0", 104, lit), 0.6),
    ]
    return (
        slab(0, 0, WIDTH, HEIGHT, "#54449c"),
        _streets("#6f5cb8"),
        wash(0, 0, WIDTH, HORIZON, NIGHT, "#7a48b8", "#ff9ab8"),
        buildings.stars(30, 140),
        buildings.skyline(HORIZON + 4, "#4a3a8c", GOLD, 66),
        (
            buildings.firework(*burst)
            for burst in ((210, 106, 26, ROSE), (630, 108, 24, GOLD), (50, 110, 28, MINT), (800, 106, 26, BLUE))
        ),
        litter(130, LAND, PINK, GOLD, "#8f7be0"),
        buildings.searchlight(500, 290, -14),
        buildings.searchlight(644, 290, 14),
        _road(stops, "#e8608a", BUTTER),
        _settle(stops, sights, fillers),
    )


def harbour(stops):
    island = smooth(
        [
            (110, 250),
            (260, 200),
            (520, 190),
            (760, 230),
            (900, 330),
            (900, 1200),
            (420, 1200),
            (330, 860),
            (330, 640),
            (400, 540),
            (370, 470),
            (190, 420),
            (150, 330),
        ]
    )
    lawn = smooth(
        [
            (170, 260),
            (280, 222),
            (520, 212),
            (750, 254),
            (900, 360),
            (900, 1200),
            (560, 1200),
            (480, 800),
            (500, 620),
            (440, 470),
            (230, 396),
        ]
    )
    sights = [
        (260, 300, buildings.villa(GOLD, 3), 0.88),
        (170, 300, plants.palm(), 0.46),
        (356, 300, plants.potted_palm(), 0.45),
        (590, 396, buildings.villa(ROSE, 1), 0.85),
        (520, 404, luxury.gem_case(PINK), 0.55),
        (646, 504, luxury.pavilion(), 0.5),
        (560, 502, luxury.horse(), 0.52),
        (706, 506, luxury.horse_topiary(), 0.4),
    ]
    boats = [
        (256, 520, seaside.yacht(), 0.72),
        (110, 500, seaside.sailing_boat(NAVY), 0.42),
        (50, 330, seaside.sailing_boat(), 0.4),
        (56, 640, seaside.yacht(), 0.42),
        (50, 840, seaside.sailing_boat(GOLD), 0.5),
    ]
    fillers = [
        (plants.palm(), 0.42),
        (buildings.villa(BLUE, 1), 0.42),
        (plants.topiary(), 0.45),
        (buildings.villa(TEAL), 0.38),
    ]
    return (
        wash(0, 0, WIDTH, 166, "#b58ae8", "#ff9fb4", "#ffd98f"),
        glow(170, 156, 130, BUTTER, 0.9),
        dot(170, 156, 44, "#fff6c8"),
        buildings.clouds("#ffd3dc", (40, 110, 0.9), (650, 116, 1), (810, 130, 0.8)),
        wash(0, 160, WIDTH, 840, "#f7a8b8", "#7fa8e8", "#5f9be4", "#4f86d8"),
        slab(0, 999, WIDTH, HEIGHT, "#4f86d8"),
        _waves("#ffe0d0"),
        planks(190, 524, 220, 18, WOOD, 9),
        _shore(island, "#fbe9dc", GOLD, "#a8c8f4"),
        path(lawn, "#b4dd96", None),
        meadow(70, (500, 260, WIDTH, 960), (WHITE, ROSE)),
        _road(stops, MARBLE, GOLD),
        arrange(*boats),
        _settle(stops, sights, fillers, (530, 290, WIDTH, 960)),
    )


def palace_garden(stops):
    crag = solid("M136 440Q170 560 280 590L340 660 426 700 512 660 572 590Q682 560 716 440Z", "#8f7bc8", depth=(40, 0))
    bank = puff("#e4dcff", (30, 640, 84), (140, 620, 66), (230, 660, 64), (320, 700, 60), (90, 740, 100), outline=None)
    garden = [
        (176, 474, plants.rose_bush(), 0.6),
        (250, 496, plants.fountain(), 0.62),
        (330, 440, plants.rose_bush(), 0.7),
        (350, 524, luxury.candelabrum(), 0.6),
    ]
    return (
        wash(0, 0, WIDTH, HEIGHT, "#1f1c58", "#6a55b8", "#a898e8", "#c9bcf7"),
        buildings.stars(110, 600),
        buildings.moon(MIDDLE, 262, 124),
        buildings.firework(180, 170, 36, ROSE),
        buildings.firework(790, 340, 30, GOLD),
        buildings.clouds("#a898e8", (50, 400, 1.8), (810, 440, 1.7), (250, 270, 1), (620, 300, 1.1)),
        crag,
        ellipse(MIDDLE, 446, 292, 98, "#5fb0a0"),
        meadow(50, (210, 400, 640, 510), (LILAC, BUTTER), MINT),
        slab(0, 740, WIDTH, HEIGHT, "#e4dcff"),
        both_sides(MIDDLE, bank, buildings.clouds(WHITE, (40, 830, 1.5))),
        _road([*stops, (MIDDLE, 400)], "#e0507a", GOLD),
        place(MIDDLE, 420, buildings.palace(), scale=1.08),
        both_sides(MIDDLE, arrange(*garden)),
        place(630, 640, luxury.pumpkin_coach(), scale=0.7),
        place(216, 640, luxury.horse(), scale=0.7, flip=True),
        (sparkle(x, y, 8, WHITE) for x, y in scatter("glints", 20, *LAND)),
    )


def _name_ribbon(name, colour):
    tail = path("M262 92H310V128H262L276 110Z", shade(colour))
    return both_sides(MIDDLE, tail), rect(296, 82, 260, 40, 8, colour), label(name, MIDDLE, 102, 24, fit=232)


def _icon(colour, backdrop, landmark, lit):
    """A round badge; a locked stage's is drained of colour."""
    badge = join(circle(40, 42, 35, colour), circle(40, 42, 28, backdrop, WHITE), landmark)
    if lit:
        return badge + sparkle(69, 13, 10, BUTTER, PLUM)
    to_mauve = "0.2 0.36 0.08 0 0.24  0.2 0.36 0.08 0 0.18  0.2 0.36 0.08 0 0.27  0 0 0 1 0"
    drain = element("filter", element("feColorMatrix", values=to_mauve), id="drain", color_interpolation_filters="sRGB")
    return drain + group(badge, filter="url(#drain)")


def _places():
    """Each place's name, colour, map, and its icon's backdrop and landmark."""
    shop = rect(20, 28, 40, 34, 2, CREAM), rect(26, 44, 14, 12, 1, ICE, width=2), rect(45, 43, 10, 19, 1, WOOD, width=2)
    parasol = place(40, 64, rect(-3, -50, 6, 50, 2, WHITE), place(0, -40, street.canopy(RED)), scale=0.58, angle=-10)
    marquee = star(40, 42, 27, GOLD), [
        dot(40 + x, 42 + y, 2.3, WHITE) for x, y in ((0, -16), (15, -5), (9, 13), (-9, 13), (-15, -5))
    ]
    return (
        ("さくら商店街", PINK, shopping_street, PETAL, (shop, buildings.awning(15, 21, 50, 13, RED, 5))),
        ("しおさいビーチ", TEAL, beach, SKY, parasol),
        (
            "きらめきオフィス街",
            BLUE,
            office_district,
            BUTTER,
            place(40, 58, buildings.tower("#7fa6e0", 62, side=26), scale=0.66),
        ),
        ("スターライト通り", VIOLET, theatre_quarter, NIGHT, marquee),
        ("セレブハーバー", ORANGE, harbour, SKY, place(40, 62, seaside.sailing_boat(NAVY), scale=0.39)),
        ("月あかりの王宮", WINE, palace_garden, NIGHT, place(40, 63, buildings.keep(), scale=0.52)),
    )


def pictures():
    for number, (name, colour, draw, backdrop, landmark) in enumerate(_places(), 1):
        drawing = join(draw(_landmarks(number)), _name_ribbon(name, colour))
        yield Picture(f"map_area{number:02}00.png", LOOSE, (WIDTH, HEIGHT), drawing)
        for state, lit in (("on", True), ("off", False)):
            yield Picture(
                f"icon_stage{number:02}_{state}.png", "tex_ui_map", (80, 80), _icon(colour, backdrop, landmark, lit)
            )
