"""The logo, the key art and the splash."""

from kit.flourishes import candy_heart, cloudlet, glints, puffs, strew
from kit.lettering import headline, label, text_width
from kit.palette import (
    BLUSH,
    BUTTER,
    CANDY,
    CREAM,
    GOLD,
    LILAC,
    MINT,
    PETAL,
    PINK,
    PLUM,
    RED,
    ROSE,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
)
from kit.picture import LOOSE, MIDDLE, SCREEN, Picture
from kit.svg import circle, fade, heart, join, path, place, rays, rect, slab, sparkle, sticker, wash
from kit.widgets import dots, ribbon, valance
from kit.women.angler import angler
from kit.women.cast import heroine
from kit.women.tackle import lure

NAME, NAME_IN_KANA = "Zivrel", "ジヴレルコマト"
# Each letter's size, lift and tilt.
LETTERS = ((208, 0, -7), (166, 14, -3), (166, 10, 3), (166, 14, -3), (166, 10, 4), (176, 8, 6))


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


def key_art():
    """The small strolling couple first stop on the cloud at her left. The sky stays clear, for the lights behind it."""
    width, height = SCREEN
    confetti = ((716, 330, 24, GOLD, 18), (790, 640, 28, WHITE, 9), (150, 720, 20, GOLD, -20), (56, 330, 24, WHITE, -9))
    return join(
        wash(0, 0, width, 900, (VIOLET, 0.55), (ROSE, 0.2), (BUTTER, 0.9)),
        rays(500, 560, 900, 18, WHITE, opacity=0.14),
        fade(0.3, heart(490, 640, 340, WHITE, None)),
        heart(490, 634, 300, BLUSH, WHITE, 10),
        heart(490, 632, 278, None, CANDY, 7, stroke_dasharray="0.01 18"),
        town(930),
        [cloudlet(x, y, 44, outline=None) for x, y in ((30, 600), (820, 470))],
        puffs([(222, 506, 26), (256, 510, 32), (296, 510, 32), (332, 506, 26)], LILAC, outline=WHITE),
        place(520, 610, angler()),
        slab(0, 940, width, height - 940, CANDY),
        puffs([(x, 1010 + x % 3 * 8, 58) for x in range(-20, width + 90, 91)], PETAL, ROSE, outline=None),
        puffs([(x, 1126 + x % 3 * 6, 70) for x in range(26, width + 90, 100)], BLUSH, BLUSH, outline=None),
        [candy_heart(*spot) for spot in confetti],
        glints(((250, 320, 20), (60, 470, 22), (730, 730, 18), (800, 220, 18), (60, 110, 16)), BUTTER),
    )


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
