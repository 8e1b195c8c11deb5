"""The heroine after the one that got away: the lost popup's two windows, and the same scenes as snapshots."""

from dataclasses import replace

from kit.flourishes import cloudlet
from kit.lettering import label
from kit.palette import BLUE, LILAC, ROSE, SKY, VIOLET, WHITE
from kit.picture import LOOSE, Picture
from kit.svg import clip, heart_data, join, path, place, shaded, slab, wash
from kit.widgets import box, valance, window
from kit.women.cast import portrait
from kit.women.faces import Face
from kit.women.figure import PORTRAIT
from kit.women.poses import Arm, Pose
from kit.women.wardrobe import COSTUMES

WINDOW = (640, 600)
SNAPSHOT = (400, 400)
BUTTONS_END = 330
BUILD = replace(PORTRAIT, head=0.8, line=2, hair_length=1.1)

SOBBING = portrait(
    COSTUMES[1],
    Pose((Arm((-44, 50), (-38, 6), "fist", 16, -1), Arm((42, 50), (32, 6), "fist", -14)), tilt=-5),
    Face("squeezed", "wail", "worried", blush=0.8, tears=True),
    BUILD,
)
PLEADING = portrait(
    COSTUMES[1],
    Pose(
        (Arm((-62, 26), (-96, 8), "open", 10, -1, size=1.25), Arm((38, 58), (12, 26), "fist")),
        lean=-10,
        tilt=-8,
        wind=30,
    ),
    Face("teary", "wail", "worried", gaze=(-3, 0), sweat=True),
    BUILD,
)


def broken_heart():
    crack = "M0,-60 L0,-24 L-10,-8 L8,6 L-6,22 L0,60"
    whole = shaded(heart_data(0, 0, 46), ROSE)

    def half(side):
        piece = clip(path(f"{crack} H{side * 60} V-60Z", WHITE, None), whole)
        edge = clip(path(heart_data(0, 0, 48), WHITE, None), path(crack))
        return place(side * 9, 0, piece, edge, angle=side * 12)

    return half(-1) + half(1)


def rain_cloud():
    rain = path("".join(f"M{x},{44 + x % 3 * 8} l-5,20" for x in range(-40, 50, 20)), None, BLUE, 5)
    return rain + cloudlet(0, 0, 36, LILAC)


def lost_window(heroine, words, emblem):
    width, height = WINDOW
    gloom = path("".join(f"M{x},{BUTTONS_END} v{50 + x * 7 % 60}" for x in range(30, width, 26)), None, WHITE, 3)
    return window(
        width,
        height,
        wash(0, BUTTONS_END - 20, width, height - BUTTONS_END + 20, LILAC, SKY),
        gloom,
        valance(0, BUTTONS_END - 30, width, 24, 26, "#f6f2ff"),
        slab(0, 0, width, BUTTONS_END - 20, "#f6f2ff"),
        place(456, 516, heroine, scale=1.52),
        place(150, 496, emblem),
        place(180, 396, label(words, 0, 0, 44, fit=290), angle=-5),
        colour=VIOLET,
    )


def snapshot(heroine):
    scene = join(wash(0, 0, *SNAPSHOT, LILAC, SKY), place(226, 256, heroine, scale=1.6))
    return box(0, 0, *SNAPSHOT, 14, WHITE, box(18, 18, 364, 364, 8, SKY, scene))


def pictures():
    scenes = ((SOBBING, "しょんぼり…", rain_cloud()), (PLEADING, "待ってぇ〜！", broken_heart()))
    for number, (heroine, words, emblem) in enumerate(scenes, 1):
        yield Picture(f"pop_battle_faild{number:02}.png", "tex_battle001", WINDOW, lost_window(heroine, words, emblem))
        yield Picture(f"photo_battle_failed{number:02}.png", LOOSE, SNAPSHOT, snapshot(heroine))
