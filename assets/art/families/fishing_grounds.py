"""The six fishing grounds and the catapult. What differs from stage to stage is in decor.py."""

from kit.flourishes import scatter
from kit.palette import (
    BLUE,
    BUTTER,
    CANDY,
    CREAM,
    GOLD,
    GRASS,
    GREEN,
    LILAC,
    MINT,
    NAVY,
    ORANGE,
    PETAL,
    PINK,
    RED,
    ROSE,
    SAND,
    TEAL,
    VIOLET,
    WHITE,
    WINE,
    tint,
)
from kit.picture import HEIGHT, LOOSE, MIDDLE, WIDTH, Picture
from kit.places import buildings, luxury, plants, seaside, showbiz, street
from kit.places.floors import APPROACH, BACK, PLAZA_DATA, carpet, litter, meadow, medallion, planks, plaza, tiles
from kit.places.forms import (
    MARBLE,
    NIGHT,
    TIMBER,
    WOOD,
    arrange,
    cycle,
    cylinder,
    ellipse,
    flower,
    garland,
    heart,
    path,
    puff,
    rect,
    ring,
    rod,
    solid,
    star,
    stroke,
)
from kit.svg import both_sides, dot, glow, join, place, slab, sparkle, wash

EVERYWHERE = (0, BACK, WIDTH, HEIGHT)


def _pavement(colour):
    return rect(-4, BACK - 8, WIDTH + 8, 30, 0, colour)


def _steps(colour):
    """Down from the plaza to the approach."""
    return [rect(MIDDLE - 104 - 6 * i, 890 + 13 * i, 208 + 12 * i, 13, 2, tint(colour, 0.15 * i)) for i in range(3)]


def _ripples(top, colour=WHITE):
    return [plants.ripple(x, y, colour) for x, y in scatter("sea", 90, 0, top, WIDTH, HEIGHT)]


def _pier(colour):
    piles = (cylinder(MIDDLE - 100, y, 9, 30, TIMBER) for y in (930, 1010, 1090))
    return planks(*APPROACH, colour), both_sides(MIDDLE, piles)


def _flag(index):
    return path("M-9 0H9L0 19Z", cycle((PINK, GOLD, BLUE, WHITE, TEAL), index), width=2)


def shopping_street():
    shops = [
        buildings.shop("やおや", "#dff3c4", GREEN, (RED, ORANGE, GREEN), 128, gable=True),
        buildings.shop("パン工房", "#ffd9b0", ORANGE, (WOOD, BUTTER)),
        buildings.shop("フラワー", PETAL, PINK, (RED, GOLD, ROSE), 124, gable=True),
        buildings.shop("喫茶さくら", MINT, TEAL, (WHITE, ROSE), 162),
        buildings.shop("ブティック", LILAC, VIOLET, (PINK, BLUE), 126, gable=True),
        buildings.shop("おもちゃ", BUTTER, RED, (BLUE, RED, GOLD)),
    ]
    verge = [
        (44, 420, plants.cherry()),
        (70, 520, plants.bush(WHITE)),
        (40, 700, plants.cherry()),
        (66, 800, plants.bush(ROSE)),
    ]
    garden = [(190, 1010, plants.flower_bed()), (60, 1000, plants.cherry()), (270, 940, plants.bush(ROSE), 0.8)]
    return (
        wash(0, 0, WIDTH, BACK, "#9fdcff", "#e6f7ff"),
        buildings.clouds(WHITE, (90, 96, 1), (400, 92, 0.8), (690, 100, 1.1)),
        slab(0, BACK, WIDTH, HEIGHT, GRASS),
        meadow(220, EVERYWHERE),
        _pavement("#ecd5cc"),
        (place(71 + 142 * i, BACK - 6, shop) for i, shop in enumerate(shops)),
        both_sides(MIDDLE, garland(0, MIDDLE, 104, 22, 14, _flag)),
        rect(*APPROACH, 0, SAND),
        (ellipse(MIDDLE + x, y, 26, 11, CREAM, None) for y in range(950, HEIGHT, 40) for x in (-56, 0, 56)),
        plaza(
            "#f2b8a8",
            tiles("#fdeedb", SAND, ("#ffd9d2",)),
            medallion("#fff3e6", "#f7c9bc", flower(0, 0, 104, PETAL, CREAM)),
        ),
        _steps("#f2cdb8"),
        both_sides(MIDDLE, arrange(*verge, *garden, (150, 1110, plants.bush(WHITE)))),
        litter(70, EVERYWHERE, CANDY, WHITE),
    )


def beach():
    shore = "M60 262Q426 236 792 262Q860 290 836 420Q790 560 826 700Q850 900 640 930"
    shore += "Q426 960 212 930Q2 900 26 700Q62 560 16 420Q-8 290 60 262Z"
    cape = solid("M520 200Q536 166 620 162Q760 124 860 150V200Z", GREEN), place(
        580, 182, seaside.lighthouse(), scale=0.5
    )
    shells = (
        star(x, y, 8, "#ffb38a", None) if i % 4 == 0 else stroke(f"M{x - 12} {y}q12 6 24 0", "#f3d9a4", 2.5)
        for i, (x, y) in enumerate(scatter("shells", 60, 130, 290, 720, 880))
    )
    huts = [
        (x, 290, seaside.beach_hut(colour), 0.9) for x, colour in ((92, BLUE), (184, ROSE), (668, GOLD), (760, TEAL))
    ]
    palms = [(62, 450, plants.palm()), (78, 600, plants.bush(RED), 0.8), (66, 790, plants.palm())]
    return (
        wash(0, 0, WIDTH, 196, "#6cc8ff", "#dff6ff"),
        buildings.clouds(WHITE, (70, 150, 1.3), (420, 128, 1.2), (560, 104, 0.7)),
        wash(0, 184, WIDTH, HEIGHT - 184, "#3fb6ec", "#5fdbe0", "#4fd0e4", "#3fc0e6"),
        _ripples(200),
        cape,
        place(470, 218, seaside.sailing_boat(), scale=0.42),
        place(400, 204, seaside.sailing_boat(GOLD), scale=0.26),
        (place(x, y, seaside.gull()) for x, y in ((520, 130), (556, 150), (380, 100))),
        stroke(shore, "#9ff0e8", 70),
        stroke(shore, WHITE, 24),
        path(shore, "#f7dba0", seaside.WET_SAND, width=10),
        _pier(WOOD),
        plaza("#e2b07a", slab(0, 0, WIDTH, HEIGHT, "#fff0c9"), shells),
        arrange(*huts),
        both_sides(MIDDLE, arrange(*palms)),
        arrange(
            (200, 1090, seaside.sailing_boat(PINK), 0.85),
            (660, 1070, seaside.dolphin()),
            (790, 1010, plants.rocks()),
            (50, 1040, plants.rocks()),
        ),
        place(590, 1000, seaside.lifebuoy(0, 0, 20), scale=(1, 0.6)),
        plants.ripple(670, 1104),
    )


def office_district():
    offices = [
        (50, buildings.office(132, 230, "#8fb4e8", "BANK")),
        (802, buildings.office(132, 240, "#9fa8e8", "HOTEL")),
        (186, buildings.office(136, 176, "#f2c9a8", "CAFE")),
        (666, buildings.office(136, 200, "#7fcfd6", "LAB")),
        (326, buildings.office(136, 260, "#7fa6e0", "きらめき商事")),
        (540, buildings.office(112, 128, "#c5b5ec", "BOOKS")),
    ]
    verge = [
        (48, 440, plants.ginkgo()),
        (60, 530, plants.bush(colour=ORANGE)),
        (48, 720, plants.ginkgo()),
        (60, 810, plants.bush(colour=ORANGE)),
    ]
    road = (
        rect(-4, 924, WIDTH + 8, 30, 0, "#e4e2ee"),
        rect(-4, 954, WIDTH + 8, 130, 0, "#8a88ab"),
        both_sides(MIDDLE, stroke("M10 1019H310", WHITE, 5, stroke_dasharray="40 34")),
        (slab(MIDDLE - 92, y, 184, 13, WHITE, 2) for y in range(963, 1080, 25)),
        rect(-4, 1084, WIDTH + 8, 60, 0, "#e4e2ee"),
    )
    return (
        wash(0, 0, WIDTH, BACK, "#8fcfff", "#ffeccb"),
        buildings.skyline(BACK, "#c3d3f2", "#e6eeff", 170),
        place(440, BACK - 8, buildings.radio_tower(), scale=0.82),
        slab(0, BACK, WIDTH, HEIGHT, "#c3dc8e"),
        meadow(120, EVERYWHERE, (GOLD, BUTTER)),
        _pavement("#e4e2ee"),
        (place(x, BACK - 6, office) for x, office in offices),
        road,
        plaza("#aab6d3", tiles("#e9eff9", "#dbe4f4", ("#c6d7f2", WHITE))),
        _steps("#c9d2e8"),
        both_sides(MIDDLE, arrange(*verge, (190, 1124, plants.bush(GOLD)), (60, 1124, plants.bush(WHITE)))),
        arrange((650, 1062, street.car(GOLD)), (200, 1004, street.car(RED)), (20, 1066, street.car(BLUE))),
        litter(60, EVERYWHERE, GOLD, "#ffb84a"),
    )


def theatre_quarter():
    theatres = [
        (60, buildings.theatre("DISCO", "#5a4aa8", TEAL, 160, 140)),
        (792, buildings.theatre("SHOW", "#a8488f", GOLD, 160, 140)),
        (226, buildings.theatre("LIVE", NAVY, BLUE, 170, 134)),
        (626, buildings.theatre("CINEMA", "#7a4ac0", ORANGE, 170, 134)),
        (MIDDLE, buildings.theatre("STARLIGHT", WINE, PINK, 226, 148)),
    ]
    verge = [
        (56, 460, showbiz.spotlight()),
        (50, 620, street.lamp(VIOLET)),
        (56, 780, plants.tree("#8f7be0", BUTTER), 0.85),
    ]
    fame = (
        place(x, y, star(0, 0, 20, "#d8c2f5", None), scale=(1, 0.5))
        for x in range(170, 700, 128)
        for y in range(360, 880, 128)
    )
    return (
        wash(0, 0, WIDTH, BACK, NIGHT, "#8a4fc0", "#ff9ab8"),
        buildings.stars(30, 160),
        (buildings.searchlight(x, BACK, angle) for x, angle in ((150, -14), (310, 12), (540, -12), (710, 16))),
        buildings.skyline(BACK, "#4a3a8c", GOLD, 180),
        wash(0, BACK, WIDTH, HEIGHT - BACK, "#5d4aa0", "#433682"),
        litter(120, EVERYWHERE, "#8f7be0", PINK, "#8f7be0", GOLD),
        _pavement("#9c88d4"),
        (place(x, BACK - 6, theatre) for x, theatre in theatres),
        carpet(*APPROACH, "#e8506e"),
        plaza(ROSE, tiles("#b9a3e8", "#ae96e0", ("#cdb2f2", "#c9a0e0")), fame),
        stroke(PLAZA_DATA, BUTTER, 8, stroke_dasharray="0 24"),
        _steps("#e8506e"),
        both_sides(
            MIDDLE, arrange(*verge, (260, 970, plants.bush(BUTTER, "#8f7be0"), 0.9), (50, 1080, street.lamp(VIOLET)))
        ),
        arrange((190, 1070, street.car(WHITE, 104)), (662, 1070, street.car(ROSE, 104))),
    )


def harbour():
    hills = both_sides(MIDDLE, solid("M-10 270V150Q120 120 220 170Q300 200 340 270Z", "#8fc98f"))
    homes = [
        (60, 226, buildings.villa(ROSE), 0.7),
        (790, 226, buildings.villa(TEAL), 0.7),
        (206, 268, buildings.villa()),
        (646, 268, buildings.villa(GOLD)),
    ]
    glitter = (slab(MIDDLE - w, y, 2 * w, 4, BUTTER, 2) for w, y in ((56, 200), (40, 211), (48, 222), (24, 233)))
    terrace = "M-10 262H862V400L770 420V820L590 912H262L82 820V420L-10 400Z"
    return (
        wash(0, 0, WIDTH, 196, "#b58ae8", "#ff9fb4", "#ffd98f"),
        glow(MIDDLE, 186, 150, BUTTER, 0.9),
        dot(MIDDLE, 186, 52, "#fff6c8"),
        buildings.clouds("#ffd3dc", (310, 110, 0.9), (560, 120, 1.1), (90, 100, 1)),
        wash(0, 192, WIDTH, HEIGHT - 192, "#f7a8b8", "#7fa8e8", "#5f9be4", "#4f86d8"),
        _ripples(400, "#ffe0d0"),
        glitter,
        place(500, 226, seaside.yacht(), scale=0.36),
        hills,
        arrange(*homes),
        _pier("#e2ab72"),
        place(0, 12, path(terrace, "#c9b8d8")),
        path(terrace, "#f0d2ae"),
        luxury.balustrade(282, 570, 266),
        plaza(GOLD, tiles("#fffaf6", "#f8ebe8", ("#ffeccb",), "#f0d9bf")),
        both_sides(
            MIDDLE,
            arrange(
                (50, 380, plants.palm()), (20, 620, seaside.sailing_boat(NAVY), 0.8), (170, 1060, seaside.yacht(), 1.15)
            ),
        ),
    )


def palace_garden():
    isle = "M-10 262H862V760Q800 900 600 940H252Q52 900-10 760Z"
    bank = puff("#e4dcff", (20, 840, 70), (110, 910, 62), (210, 950, 54), (300, 966, 42), (30, 960, 70), outline=None)
    drift = puff("#b9aaf0", (40, 1110, 70), (150, 1130, 64), (260, 1140, 54), outline=None)
    roses = [(56, y, plants.rose_bush()) for y in (400, 470, 690, 760)] + [(56, 600, plants.topiary())]
    waltz = [heart(x, y, 17, "#e8cf8f", None) for x, y in ring(0, 0, 96, 8, 1)], star(0, 0, 58, "#e8cf8f", None, tips=8)
    return (
        wash(0, 0, WIDTH, HEIGHT, "#1f1c58", "#6a55b8", "#4a3f9c", "#2b2560"),
        buildings.stars(150, HEIGHT),
        buildings.moon(196, 138, 54),
        buildings.clouds("#a898e8", (40, 246, 1.8), (170, 250, 1.4), (690, 250, 1.4), (812, 240, 1.8)),
        path(isle, "#4f9a94"),
        meadow(110, (0, 290, WIDTH, 820), (LILAC, BUTTER), MINT),
        both_sides(MIDDLE, luxury.balustrade(-10, 216, 270), bank, drift),
        place(MIDDLE, BACK, buildings.palace(), scale=0.96),
        rect(MIDDLE - 116, 880, 232, 270, 0, MARBLE),
        carpet(*APPROACH, "#d8406a"),
        plaza(
            "#e8cf8f",
            tiles("#f1ecff", "#ded6f8", (WHITE,)),
            carpet(MIDDLE - 56, 270, 112, 630, "#e0688a"),
            medallion("#faf7ff", "#e8cf8f", waltz),
        ),
        _steps("#d8406a"),
        both_sides(MIDDLE, arrange(*roses, (284, 1090, luxury.candelabrum(), 0.9))),
        (sparkle(x, y, 7, BUTTER) for x, y in scatter("fireflies", 26, *EVERYWHERE)),
    )


def catapult():
    """A sprung pad between the prongs of a great sling."""
    prong = (
        rod("M44 96Q22 76 26 26", WOOD, 12),
        rod("M27 40Q60 84 96 78", PINK, 5),
        rect(15, 32, 22, 13, 4, PINK),
        heart(26, 17, 14, RED),
    )
    studs = (dot(x, y + 11, 3, WHITE) for x, y in ring(130, 83, 92, 18, 0.22, 10) if y > 83)
    base = solid("M30 82V94A100 22 0 0 0 230 94V82Z", ORANGE, studs), ellipse(130, 82, 100, 22, GOLD)
    pad = ellipse(130, 80, 64, 14, PINK), place(130, 80, heart(0, 0, 30, PETAL, None), scale=(1, 0.3))
    return join(base, both_sides(130, prong), pad)


def tile_lines():
    """The edges of the 40 x 40 tiles, for laying out a stage."""

    def corner(x, y):
        return f"{MIDDLE + 32 * (x - y)} {16 * (x + y) - 72}"

    return stroke("".join(f"M{corner(i, 0)}L{corner(i, 40)}M{corner(0, i)}L{corner(40, i)}" for i in range(41)), RED, 1)


def pictures():
    grounds = (shopping_street, beach, office_district, theatre_quarter, harbour, palace_garden)
    for number, ground in enumerate(grounds, 1):
        yield Picture(f"bg_fishing{number:02}.png", LOOSE, (WIDTH, HEIGHT), join(ground()))
    yield Picture("bg_tileline.png", LOOSE, (WIDTH, HEIGHT), tile_lines())
    yield Picture("stand001.png", "tex_ui_fishing", (260, 120), catapult())
