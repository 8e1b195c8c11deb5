"""The logo, the key art and the splash."""

from kit.flourishes import candy_heart, cloudlet, glints, puffs, strew
from kit.lettering import headline, label, text_width
from kit.palette import BUTTER, CANDY, CREAM, GOLD, LILAC, MINT, PETAL, PINK, PLUM, RED, ROSE, SKY, TEAL, VIOLET, WHITE
from kit.picture import LOOSE, MIDDLE, SCREEN, Picture
from kit.svg import circle, fade, heart, heart_data, join, path, place, rays, rect, sparkle, sticker, tube, wash
from kit.widgets import dots, ribbon, valance
from kit.women.cast import heroine, portrait
from kit.women.faces import Face
from kit.women.pen import disc, shape, stroke
from kit.women.poses import Arm, Leg, Pose
from kit.women.wardrobe import COSTUMES

NAME, NAME_IN_KANA = "Zivrel", "ジヴレルコマト"
# Each letter's size, lift and tilt.
LETTERS = ((208, 0, -7), (166, 14, -3), (166, 10, 3), (166, 14, -3), (166, 10, 4), (176, 8, 6))


def lure(x, y, size=1, colour=PINK):
    """A heart on a golden hook, hanging from (x, y)."""
    hook = tube("M0,60 V104 C0,132 -40,132 -40,102 L-30,110", GOLD, 7)
    return place(x, y, hook, circle(0, 8, 7, GOLD), candy_heart(0, 46, 44, colour), scale=size)


def rod(tip, bend, width):
    """A fishing rod for a hand to hold: it runs from the origin to `tip`, bowed towards `bend`."""
    butt = (-bend[0] * 0.16, -bend[1] * 0.16)
    pole = f"M0,0 Q{bend[0]},{bend[1]} {tip[0]},{tip[1]}"
    grip = f"M{butt[0]:.1f},{butt[1]:.1f} L{-butt[0] * 1.2:.1f},{-butt[1] * 1.2:.1f}"
    whipping = path(pole, None, GOLD, 2.6, stroke_dasharray="3 16")
    return join(
        tube(pole, WHITE, 2.6, width=width),
        whipping,
        tube(grip, VIOLET, 5, width=width),
        disc(butt[0] - 8, butt[1] - 2, 7.5, GOLD),
        shape(heart_data(butt[0] - 8, butt[1] - 2, 4), PINK, ink=None),
        stroke(f"M{butt[0] - 8:.1f},{butt[1] + 5.5:.1f} v3"),
    )


def logo():
    """About 600 by 230, centred on the origin."""
    widths = [text_width(letter, size) + 6 for letter, (size, _, _) in zip(NAME, LETTERS)]
    lefts = [sum(widths[:i]) - sum(widths) / 2 - 30 for i in range(len(widths))]
    letters = [
        headline(letter, left + width / 2, lift - 44, size, GOLD, rim=None, angle=tilt)
        for letter, left, width, (size, lift, tilt) in zip(NAME, lefts, widths, LETTERS)
    ]
    dot = candy_heart(lefts[1] + widths[1] / 2 - 3, -88, 31, RED, -12)
    tackle = path("M236,-106 Q276,-128 280,-74", width=3) + lure(280, -78, 0.6, RED)
    banner = ribbon(0, 82, 400, 60, VIOLET) + label(NAME_IN_KANA, 0, 81, 41, letter_spacing=8)
    return place(-6, 0, sticker(WHITE, 10, letters, tackle, dot, banner), scale=0.96)


def key_art():
    """The heroine with her rod. The small strolling couple first stop at her left, so she keeps to the right."""
    pose = Pose(
        (
            Arm((-44, 58), (-70, 34), "fist", turn=-20, holds=rod((-44, -104), (14, -80), 1.2)),
            Arm((66, 20), (58, -24), "peace", turn=-40, thumb=-1),
        ),
        (Leg((-14, 172), (-4, 243)), Leg((8, 172), (30, 240))),
        lean=-2,
        hips=4,
        tilt=-8,
        wind=20,
    )
    figure = portrait(COSTUMES[1], pose, Face("open wink", "laugh", "raised", gaze=(0, 0), blush=0.65))
    confetti = (
        (128, 800, 24, GOLD, -20),
        (216, 846, 16, WHITE, 12),
        (712, 340, 26, GOLD, 18),
        (790, 720, 30, WHITE, 9),
    )
    return join(
        fade(0.28, heart(480, 676, 368, WHITE, None)),
        heart(480, 670, 326, PETAL, WHITE, 10),
        heart(480, 668, 302, None, WHITE, 7, stroke_dasharray="0.01 18"),
        tube("M154,386 V560", PLUM, 2.5, WHITE, 3),
        sticker(WHITE, 8, place(520, 610, figure, scale=3), lure(154, 556, 0.85, RED)),
        [candy_heart(*spot) for spot in confetti],
        glints(((250, 320, 20), (60, 480, 26), (730, 800, 22), (800, 470, 18), (70, 700, 14)), BUTTER),
    )


def town(ground):
    """A row of pastel house fronts standing on y = `ground`."""
    heights, colours = (150, 210, 130, 180, 120, 200, 140, 170), (MINT, LILAC, BUTTER, SKY)

    def house(index, height):
        x, top = index * 108 - 6, ground - height
        windows = [rect(x + dx, y, 22, 28, 8, WHITE, None) for dx in (22, 62) for y in range(top + 24, ground - 70, 44)]
        return join(
            rect(x, top, 106, height + 20, 10, colours[index % 4], WHITE),
            windows,
            valance(x + 4, ground - 62, 98, 14, 20, ROSE),
        )

    return join(house(*pair) for pair in enumerate(heights))


def splash(top, bottom):
    width, height = SCREEN

    def floating(x, y, chance):
        size = chance.uniform(10, 24)
        return heart(x, y, size, WHITE, None, opacity=0.4) if chance.random() < 0.6 else sparkle(x, y, size * 0.8)

    return join(
        wash(0, 0, width, height, top, bottom, CREAM),
        rays(MIDDLE, 380, 1000, 18, WHITE, opacity=0.14),
        strew(floating, 34, (0, 0, width, 800), seed=2),
        cloudlet(110, 640, 54, outline=None),
        cloudlet(750, 590, 44, outline=None),
        town(960),
        circle(MIDDLE, 2900, 1980, CREAM, WHITE, 8),
        dots(0, 990, width, 150, 44, 4, PETAL),
        puffs([(x, 1140, 60 + x % 3 * 14) for x in range(0, width + 90, 94)], CANDY, ROSE, outline=None),
        path("M346,1000 a80,14 0 1 0 160,0 a80,14 0 1 0 -160,0", PLUM, None, opacity=0.14),
        place(MIDDLE, 1002, sticker(WHITE, 6, heroine(1, 6, 6)), scale=1.08),
        place(MIDDLE, 370, logo()),
    )


def pictures():
    yield Picture("logo_title.png", "tex_ui_top", SCREEN, place(MIDDLE, 176, logo()))
    yield Picture("potho_title.png", "tex_ui_top", SCREEN, key_art())
    yield Picture("title-tall.png", LOOSE, SCREEN, splash(PINK, CANDY))
    yield Picture("bg_title01.png", LOOSE, SCREEN, splash(TEAL, SKY))
