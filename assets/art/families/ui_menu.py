"""The frame about the menu screens: wallpaper, status bar, bottom bar and headings.

Menu screens slide past one another a screen's width apart, so what spans them has no edge or centre of its own.
"""

from kit import icons
from kit.flourishes import glints, puffs
from kit.lettering import label, text
from kit.palette import (
    BLUSH,
    BUTTER,
    CANDY,
    CREAM,
    DEEP_TEAL,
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
    TEAL,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.picture import LOOSE, MIDDLE, SCREEN, WIDTH, on_sheet
from kit.places.buildings import skyline
from kit.places.forms import garland
from kit.svg import circle, clip, fade, heart, join, path, place, rays, slab, sparkle, wash
from kit.widgets import box, button, dots, new_badge, ribbon, round_button, stripes, switch, valance

TOP_BAR = (WIDTH, 72)
BOTTOM_BAR = (WIDTH, 250)
SCREEN_BUTTON = (152, 120)
INK = "#2c102a"
"""Darker than plum: the warning that the game writes on it is pure red."""
LIST_TOP = 246
"""Where the lists are cut off. The heading's backdrop ends here, so they seem to slide under it."""


def quilt(h, step, colour, **attributes):
    """Diamond seams across the width of the screen."""
    seams = (f"M{x} 0l{h} {h}M{x + h} 0l{-h} {h}" for x in range(-h, SCREEN[0], step))
    return path("".join(seams), None, colour, 2, stroke_dasharray="6 6", **attributes)


def wallpaper(top, bottom, motif):
    motifs = (
        heart(x, y, 9, motif, None, opacity=0.45) + sparkle(x + 40, y + 40, 8, WHITE)
        for x in range(-40, 900, 80)
        for y in range(0, 1200, 80)
    )
    return join(wash(0, 0, *SCREEN, top, bottom), quilt(1200, 80, WHITE, opacity=0.8), motifs)


def top_bar():
    return join(
        valance(-9, -4, 870, 68, 18, WHITE, PLUM, 2.5),
        wash(0, 0, WIDTH, 62, tint(PINK, 0.2), PINK),
        stripes(0, 0, WIDTH, 62, 32, WHITE, opacity=0.1),
        slab(0, 61, WIDTH, 2.5, shade(PINK, 0.3)),
    )


def status_plate(left, right, icon, caption):
    """Dark, under the game's yellow number at y 38."""
    return join(
        box(left + 8, 17, right - left - 8, 42, 21, INK, slab(left, 52, right - left, 7, PLUM), stroke=CANDY, width=2),
        place(left + 22, 35, icon, scale=0.52),
        text(caption, left + 52, 38, 14, CANDY, anchor="start"),
    )


def plus_button():
    # Drawn high on its canvas, to sit level with the plate.
    return round_button(24, 20, 19, DEEP_TEAL, 3) + path("M16 19h16M24 11v16", None, WHITE, 5)


def bottom_bar():
    """The town along its foot is where a phone shows its banner."""
    hung = (WHITE, BUTTER, MINT, LILAC)

    def pennant(index):
        return heart(0, 10, 8, hung[index % len(hung)], None)

    return join(
        wash(0, 0, WIDTH, 250, ROSE, PINK, PINK, CANDY),
        clip(slab(0, 0, WIDTH, 148, WHITE), quilt(288, 48, WHITE, opacity=0.22)),
        fade(0.75, skyline(250, PETAL, WHITE, 62)),
        puffs([(x, 262 - x % 3 * 3, 26) for x in range(0, WIDTH + 40, 41)], WHITE, WHITE, outline=None),
        fade(0.9, (garland(x, x + 160, 148, 12, 4, pennant) for x in range(0, WIDTH, 160))),
        valance(0, 0, WIDTH, 11, 18, WHITE),
        slab(0, 0, WIDTH, 4, PLUM),
    )


def screen_button(icon, words, halo, selected):
    if selected:
        glow = [rays(76, 52, 110, 12, WHITE, opacity=0.45), glints([(24, 32, 9), (129, 44, 7)])]
        return join(
            box(0, 2, 152, 118, 28, WHITE, stroke=None),
            button(3, 5, 146, 112, GOLD, glow, radius=24, pressed=True),
            place(76, 49, icon, scale=0.68),
            label(words, 76, 97, 22),
        )
    return join(
        button(3, 5, 146, 112, CREAM, circle(76, 45, 33, halo, None), radius=24),
        place(76, 45, icon, scale=0.62),
        text(words, 76, 89, 21),
    )


def heading(words, icon, colour):
    """The backdrop of a screen's name and of its two tabs."""
    pale = tint(colour, 0.6)
    return join(
        wash(0, 60, WIDTH, LIST_TOP - 60, tint(colour, 0.45), pale),
        stripes(0, 60, WIDTH, LIST_TOP - 60, 64, WHITE, lean=0, opacity=0.25),
        dots(0, 76, WIDTH, 160, 32, 2.5, WHITE, opacity=0.7),
        slab(0, LIST_TOP - 3, WIDTH, 3, PLUM),
        ribbon(MIDDLE, 117, 380, 62, colour),
        place(MIDDLE - 148, 114, icon, scale=0.74, angle=-10),
        label(words, MIDDLE + 14, 116, 38, width=5),
        glints([(152, 104, 13), (134, 132, 7), (700, 104, 13), (718, 132, 7)]),
    )


def drawings():
    yield "flame_menu01", TOP_BAR, top_bar()
    yield "flame_menu_money", TOP_BAR, status_plate(120, 420, icons.coin(), "ポイント")
    yield "flame_menu_stress", TOP_BAR, status_plate(470, 730, icons.dress(WHITE), "耐久")
    yield "btn_menu_plus", (48, 48), plus_button()
    yield "flame_menu02", BOTTOM_BAR, bottom_bar()

    screens = (
        ("map", "map", icons.folded_map(), "マップ", SKY),
        ("equip", "equip", icons.dress(), "お着替え", PETAL),
        ("shop01", "shop", icons.shopping_bag(), "ショップ", MINT),
        ("list", "list", icons.album(), "男図鑑", LILAC),
    )
    for name, selected_name, icon, words, halo in screens:
        yield f"btn_menu_{name}", SCREEN_BUTTON, screen_button(icon, words, halo, selected=False)
        yield f"btn_menu_{selected_name}_off", SCREEN_BUTTON, screen_button(icon, words, halo, selected=True)
    yield "btn_menu_shop02", SCREEN_BUTTON, glints([(125, 31, 16), (28, 56, 12), (127, 62, 8)], GOLD, PLUM)

    yield "icon_new01", (84, 44), new_badge(84, 44, RED)
    yield "btn_toggle_on", (120, 56), switch(1, 4, 118, 48, on=True)
    yield "btn_toggle_off", (120, 56), switch(1, 4, 118, 48, on=False)

    yield "title_equip", SCREEN, heading("お着替え", icons.dress(BUTTER), PINK)
    yield "title_shop", SCREEN, heading("ショップ", icons.shopping_bag(PINK), TEAL)
    yield "title_list", SCREEN, heading("男図鑑", icons.gentleman(), VIOLET)


def pictures():
    yield from on_sheet("tex_ui_main", drawings())
    wallpapers = (("bg_main", wallpaper(BLUSH, PETAL, ROSE)), ("bg_base", wallpaper(ICE, LILAC, VIOLET)))
    yield from on_sheet(LOOSE, ((name, SCREEN, drawing) for name, drawing in wallpapers))
