"""The title screen's band, its words and its row of buttons."""

from kit import icons
from kit.lettering import headline, label
from kit.palette import DEEP_BLUE, DEEP_GREEN, DEEP_VIOLET, GOLD, GRAPE, ORANGE, PETAL, PINK, PLUM, WHITE
from kit.picture import MIDDLE, WIDTH, on_sheet
from kit.svg import both_sides, heart, join, place, slab, wash
from kit.widgets import button, dots, valance

BAND = (WIDTH, 280)
BAND_MIDDLE = 70
BUTTON = (160, 100)


def band():
    lace = valance(0, BAND_MIDDLE, WIDTH, 46, 20, WHITE)
    return join(
        lace,
        place(0, 2 * BAND_MIDDLE, lace, scale=(1, -1)),
        wash(0, 28, WIDTH, 84, PLUM, GRAPE, PLUM),
        dots(0, 40, WIDTH, 60, 30, 2, PINK, opacity=0.3),
        (slab(0, y, WIDTH, 2.5, GOLD) for y in (33, 104.5)),
    )


def start_words():
    hearts = both_sides(MIDDLE, heart(172, BAND_MIDDLE, 15, PINK, WHITE, 3), heart(138, BAND_MIDDLE, 8, PINK, WHITE, 2))
    return headline("タップしてスタート", MIDDLE, BAND_MIDDLE - 2, 46, GOLD, rim=None) + hearts


def link_button(colour, icon, words):
    return join(button(3, 3, 154, 94, colour, radius=28), place(80, 35, icon, scale=0.46), label(words, 80, 71, 21))


def drawings():
    yield "flame_title_start", BAND, band()
    yield "logo_title_loading", BAND, label("Now Loading...", MIDDLE, BAND_MIDDLE - 2, 38, PETAL)
    yield "logo_title_start", BAND, start_words()
    yield "btn_title_twitter", BUTTON, link_button(DEEP_BLUE, icons.paper_plane(), "投稿する")
    yield "btn_title_line", BUTTON, link_button(DEEP_GREEN, icons.chat(), "LINEで送る")
    yield "btn_title_link_kestrovan", BUTTON, link_button(DEEP_VIOLET, icons.house(), "公式サイト")
    yield "btn_title_link_zol", BUTTON, link_button(ORANGE, icons.shiny_star(), "おすすめ")


def pictures():
    yield from on_sheet("tex_ui_top", drawings())
