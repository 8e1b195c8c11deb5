"""The ending: the prince's rose at the moonlit ball, and the wedding on the morning after it."""

import re

from kit.flourishes import candy_heart, cloudlet, petal, puffs, strew
from kit.lettering import headline, label
from kit.men import faces as his_faces
from kit.men.cast import PRINCE, man
from kit.men.figure import draw_portrait
from kit.men.townsmen import MEN
from kit.palette import (
    BUTTER,
    CANDY,
    CREAM,
    GOLD,
    ICE,
    LILAC,
    MINT,
    PETAL,
    PINK,
    PLUM,
    RED,
    ROSE,
    SKY,
    VIOLET,
    WHITE,
    WINE,
)
from kit.picture import HEIGHT, LOOSE, MIDDLE, SCREEN, WIDTH, Picture
from kit.svg import (
    both_sides,
    circle,
    clip,
    ellipse,
    halo,
    heart,
    heart_data,
    join,
    line,
    number,
    path,
    place,
    polar,
    polygon,
    rays,
    rect,
    slab,
    sparkle,
    sticker,
    tube,
    wash,
)
from kit.widgets import ribbon
from kit.women import accessories as extra
from kit.women import garments as wear
from kit.women.cast import girl, portrait
from kit.women.faces import Face
from kit.women.figure import PORTRAIT, Body, Outfit, Slot, dressed_body
from kit.women.pen import cel, inked, shape, stroke
from kit.women.poses import Arm, Leg, Pose
from kit.women.trimmings import bow, buttons, rose
from kit.women.wardrobe import COSTUMES

ROYAL_BLUE, BOOT, NIGHT, DUSK, LEAF = "#3558d8", "#2f3a78", "#251c5c", "#7b55c8", "#3f9f72"
BROADER = 1.16
GUESTS = ((9, 16), (1, 164), (4, 274), (29, 578), (34, 688), (25, 836))  # Which man, and where.

EPAULETTE = join(
    cel(
        "M13,10 L35,15 L38,30 Q27,31 16,22Z", GOLD, stroke("M20,14 l2,12 M25,15 l2,13 M30,16 l3,13", PLUM, 0.7), depth=2
    ),
    cel("M11,4 Q26,4 35,12 Q38,18 32,19 Q22,19 11,11Z", BUTTER, depth=2),
)
DRESS_UNIFORM = Outfit(
    wear.cape(ROYAL_BLUE, "#6f95ff", hem=236),
    wear.trousers(WHITE, end=1.3, ease=1.5),
    wear.boots(BOOT, start=1.2, cuff=GOLD),
    wear.flats(BOOT),
    wear.top(
        WHITE,
        stroke("M0,0 V110 M-40,103 Q0,111 40,103", GOLD, 2.4),
        buttons(GOLD, *((x, y) for x in (-9, 9) for y in (26, 40, 54))),
        stroke("M26,10 L-26,72", PLUM, 12.4),
        stroke("M26,10 L-26,72", "#3f7ff0", 10),
        neck="high",
        hem=106,
        ease=3,
    ),
    wear.belt(GOLD, RED, half_width=27),
    wear.on_top(shape("M-11,-10 Q0,-5 11,-10 L12,1 Q0,7 -12,1Z", GOLD)),
    wear.sleeves(WHITE, ease=2, cuff=GOLD),
    wear.over_shoulders(both_sides(0, EPAULETTE)),
    {Slot.GLOVE: WHITE},
)
BRIDAL_GOWN = Outfit(extra.veil(), *COSTUMES[18].garments)


def prince(pose, expression):
    """His own head, in finer ink, on a body of the same proportions as her portrait's."""

    def thinned(match):
        return f'{match[1]}{number(float(match[2]) * 0.55)}"'

    head = re.sub(f'(stroke="{PLUM}" stroke-width=")([\\d.]+)"', thinned, draw_portrait(MEN[PRINCE], expression))
    head = place(2, 9, head, scale=(1.06 / BROADER, 1.06))
    body = dressed_body(his_faces.SKINS[MEN[PRINCE].skin], DRESS_UNIFORM, Body(pose, PORTRAIT), "", head)
    return place(0, 0, body, scale=(BROADER, 1))


def roses(*spots, colours=(RED, ROSE, WHITE)):
    """A rose at each (x, y, radius), in the colours by turns."""
    return join(
        place(x, y, rose(0, 0, 3, colours[i % len(colours)]), scale=radius / 30, angle=i * 67)
        for i, (x, y, radius) in enumerate(spots)
    )


def castle(wall, roof, lights):
    """About 480 wide and 400 high, standing on the origin."""

    def tower(x, width, height):
        top = -height
        windows = [rect(x - 6, y, 12, 24, 6, lights, None) for y in range(top + 24, -40, 58)]
        cone = polygon([(x - width * 0.66, top), (x, top - width * 1.5), (x + width * 0.66, top)], roof, None)
        flag = path(f"M{x},{top - width * 1.5} v-22 l20,7 l-20,7", lights, lights, 2)
        return join(rect(x - width / 2, top, width, height, 0, wall, None), flag, cone, windows)

    return (
        slab(-220, -110, 440, 110, wall) + both_sides(0, tower(210, 46, 170), tower(120, 52, 230)) + tower(0, 70, 290)
    )


def sky_rocket(x, y, radius, colour):
    def trail(angle):
        return line([polar(x, y, radius * share, angle) for share in (0.5, 0.84)], colour, 3)

    sparks = [circle(*polar(x, y, radius, angle), 3.5, colour, None) for angle in range(0, 360, 18)]
    core = [circle(*polar(x, y, radius * 0.32, angle), 2.4, WHITE, None) for angle in range(0, 360, 30)]
    return join(map(trail, range(0, 360, 18)), sparks, core, sparkle(x, y, 10))


def night_garden():
    def star(x, y, chance):
        return sparkle(x, y, chance.uniform(3, 11), chance.choice((WHITE, BUTTER)))

    bursts = ((150, 110, 90, CANDY), (700, 110, 80, GOLD), (780, 300, 56, ICE), (60, 310, 54, GOLD))
    balusters = [path(f"M{x},770 q-13,44 -4,70 h16 q9,-26 -4,-70Z", LILAC, DUSK, 3) for x in range(10, WIDTH, 44)]
    tiles = path("".join(f"M{MIDDLE + i * 70},850 L{MIDDLE + i * 170},{HEIGHT}" for i in range(-6, 7)), None, LILAC, 3)
    return join(
        wash(0, 0, WIDTH, 860, NIGHT, DUSK, ROSE),
        strew(star, 70, (0, 0, WIDTH, 640), seed=41),
        halo(MIDDLE, 340, 400, BUTTER, (BUTTER, 0.5), (BUTTER, 0)),
        circle(MIDDLE, 340, 250, "#fff6cf", None),
        [circle(x, y, radius, "#fbe8a8", None) for x, y, radius in ((330, 170, 26), (520, 160, 16), (610, 290, 30))],
        [sky_rocket(*burst) for burst in bursts],
        [place(x, 780, castle("#5a43a8", "#40308a", BUTTER), scale=0.85) for x in (70, 782)],
        puffs([(x, 800 - x % 5 * 9, 62) for x in range(-10, WIDTH + 60, 83)], PETAL, CANDY, outline=None),
        balusters,
        rect(-9, 752, WIDTH + 18, 22, 0, "#efe8ff", DUSK, 3),
        rect(-9, 838, WIDTH + 18, HEIGHT, 0, "#efe8ff", DUSK, 3),
        tiles + path(f"M0,890 H{WIDTH} M0,960 H{WIDTH} M0,1056 H{WIDTH}", None, LILAC, 3),
        polygon([(290, 840), (562, 840), (800, HEIGHT + 9), (52, HEIGHT + 9)], "#d92f55", GOLD, 9),
        ellipse(MIDDLE, 1040, 300, 40, WINE, None),
    )


def petals(count, seed):
    def one(x, y, chance):
        return petal(x, y, chance.uniform(0.6, 1.2), chance.choice((CANDY, WHITE, ROSE)), chance.uniform(0, 360))

    return strew(one, count, (0, 0, WIDTH, HEIGHT), seed)


def rose_bush():
    leaves = puffs([(0, 990, 84), (70, 1060, 80), (160, 1130, 74), (20, 1130, 90)], LEAF, "#2e7a62")
    return leaves + roses((34, 962, 30), (104, 1040, 34), (24, 1060, 28), (176, 1104, 30), (90, 1116, 26))


def the_ball():
    single_rose = tube("M-2,16 Q0,-6 3,-22", LEAF, 2, width=0.8) + rose(3, -22, 1.05, RED)
    he = prince(
        Pose(
            (Arm((-32, 62), (-54, 42), "fist", -24, holds=single_rose), Arm((46, 58), (12, 42), "flat", thumb=-1)),
            (Leg((-14, 172), (-14, 243)), Leg((16, 172), (26, 243))),
            tilt=-7,
        ),
        his_faces.NEUTRAL,
    )
    clasped = (Arm((-36, 60), (-16, 32), "relaxed", 6, -1), Arm((36, 60), (6, 34), "relaxed", -4))
    she = portrait(COSTUMES[18], Pose(clasped, tilt=-7, wind=12), Face("starry", "smile", "raised", (-3, -1), 0.9))
    return join(
        night_garden(),
        petals(30, seed=1),
        place(590, 424, he, scale=2.28),
        place(272, 486, she, scale=2.14, flip=True),
        candy_heart(424, 226, 30, PINK, -8),
        candy_heart(384, 168, 16, ROSE, -20),
        both_sides(MIDDLE, rose_bush()),
    )


def wreath():
    """Roses along the edge of the heart that frames the couple."""
    half = ((0, -128), (62, -220), (160, -246), (250, -204), (298, -110), (290, -6), (246, 84), (180, 164), (100, 236))
    return both_sides(MIDDLE, roses(*((MIDDLE + x, 500 + y * 1.12, 27 + i % 2 * 5) for i, (x, y) in enumerate(half))))


def bouquet():
    blooms = [(*polar(0, -16, 12, angle), 8) for angle in range(0, 360, 60)]
    return inked(1.2, bow(0, 4, 1, SKY), roses(*blooms, (0, -16, 9), colours=(ROSE, RED, WHITE, CANDY)))


def guests():
    """Men she met on the way, and their partners, all turned to the couple."""
    girls = [(girl(number), x, 1090) for number, x in ((102, 86), (101, 372), (401, 480), (201, 766))]
    men = [(man(number), x, 1116) for number, x in GUESTS]
    return join(place(x, y, guest, scale=0.54, flip=x < MIDDLE) for guest, x, y in girls + men)


def the_wedding():
    he = prince(
        Pose((Arm((-50, 50), (-80, 60)), Arm((46, 54), (50, 14), "open", 0)), tilt=-6, lean=-2),
        his_faces.SMITTEN,
    )
    arms = (Arm((-40, 62), (-14, 66), "fist", holds=bouquet()), Arm((52, 46), (52, 4), "peace", 8))
    she = portrait(BRIDAL_GOWN, Pose(arms, tilt=-5), Face("happy", "laugh", "raised", blush=0.9))
    frame = path(heart_data(MIDDLE, 520, 330), WHITE, None)
    couple = join(place(552, 514, he, scale=2.4), place(306, 566, she, scale=2.3, flip=True))
    return join(
        wash(0, 0, WIDTH, HEIGHT, SKY, PETAL, CREAM),
        rays(MIDDLE, 500, 1000, 20, WHITE, opacity=0.3),
        [circle(MIDDLE, 760, 560 - 22 * i, None, band, 23, opacity=0.7) for i, band in enumerate((ROSE, BUTTER, MINT))],
        [place(x, 1000, castle(WHITE, LILAC, GOLD), scale=0.8) for x in (70, 782)],
        cloudlet(60, 250, 56, outline=None) + cloudlet(800, 200, 48, outline=None),
        heart(MIDDLE, 520, 330, CREAM, GOLD, 10),
        clip(frame, rays(MIDDLE, 480, 500, 16, BUTTER)),
        wreath(),
        petals(40, seed=2),
        clip(slab(0, 0, WIDTH, 800, WHITE), sticker(WHITE, 6, couple)),
        puffs([(MIDDLE + x, 812 - abs(x) * 0.1, 54) for x in range(-292, 293, 73)]),
        ribbon(MIDDLE, 836, 500, 70, VIOLET),
        label("最高の恋、釣れました！", MIDDLE, 835, 39),
        circle(MIDDLE, 3000, 1970, "#b9e8a0", WHITE, 8),
        guests(),
        headline("Happy End", MIDDLE, 112, 104, PINK, angle=-3, fit=610),
    )


def pictures():
    yield Picture("bg_ending.png", LOOSE, SCREEN, the_ball())
    yield Picture("bg_ending02.png", LOOSE, SCREEN, the_wedding())
