"""The common windows, their overlays and their buttons."""

from kit import icons
from kit.flourishes import glints, icon_at
from kit.lettering import label, text
from kit.palette import (
    BLUSH,
    BUTTER,
    CANDY,
    DEEP_BLUE,
    DEEP_PINK,
    DEEP_TEAL,
    DEEP_VIOLET,
    GOLD,
    ICE,
    LILAC,
    MAUVE,
    MINT,
    ORANGE,
    PETAL,
    PINK,
    ROSE,
    SKY,
    WHITE,
)
from kit.picture import on_sheet
from kit.svg import both_sides, circle, heart, join, path, place, polygon, rays, slab
from kit.widgets import box, button, captioned_button, price_panel, ribbon, round_button, switch, valance, window

SMALL = (512, 270)
MEDIUM = (512, 550)
LARGE = (582, 700)
WIDE_BUTTON = (443, 97)
SHORT_BUTTON = (280, 72)
BUTTON_COLOURS = (DEEP_PINK, DEEP_VIOLET, DEEP_TEAL)


def laced_window(size):
    w, h = size
    lace = valance(0, 0, w, 17, 20, PETAL)
    return window(w, h, lace, place(0, h, lace, scale=(1, -1)))


def blank_button(size, margin, colour):
    """The game writes the caption; a heart at each end leaves it the middle."""
    w, h = size
    hearts = both_sides(w / 2, heart(margin + h * 0.3, h / 2 - 1, h * 0.095, WHITE, None, opacity=0.55))
    return button(margin, margin, w - 2 * margin, h - 2 * margin, colour, size == WIDE_BUTTON and hearts)


def music_switch(on):
    """The game writes "BGM" low, at y 56; a small caption above it centres the pair."""
    return text("♪", 96, 47, 40, WHITE) + text("おんがく", 155, 33, 14, WHITE) + switch(250, 21, 144, 52, on)


def washing_line():
    """Fills the place of a third button, which hides it where there is one."""
    washing = (icons.dress(colour) for colour in (CANDY, BUTTER, SKY, LILAC))
    spots = ((157, 478, 8), (223, 484, 3), (289, 484, -3), (355, 478, -8))
    return join(
        path("M96 450Q256 474 416 450", None, MAUVE, 3),
        (place(x, y, dress, scale=0.52, angle=angle) for dress, (x, y, angle) in zip(washing, spots)),
        both_sides(256, place(96, 474, icons.suds(), scale=0.46)),
    )


def heap_of_gifts():
    """Above the title of the present's window."""
    gifts = ((176, 74, 0.5, -12, MINT, PINK), (336, 74, 0.5, 12, LILAC, GOLD), (256, 62, 0.76, 0, PINK, GOLD))
    return join(
        icon_at(icons.coin(), (116, 82, 0.3, -14), (396, 82, 0.3, 14)),
        both_sides(256, glints([(134, 46, 11), (82, 66, 7)], GOLD)),
        (place(x, y, icons.gift(paper, band), scale=scale, angle=angle) for x, y, scale, angle, paper, band in gifts),
    )


def pack_row():
    glow = [slab(0, 0, 92, 104, BUTTER), rays(46, 52, 46, 10, WHITE, opacity=0.7)]
    row = box(0, 0, 460, 104, 20, WHITE, glow, slab(0, 95, 460, 9, BLUSH), width=3.5)
    return row + place(48, 48, icons.coin_pile(), scale=0.72)


def page_button(words, colour, points_on):
    """Narrower than its canvas, whose right edge lies on the frame of the page's window."""
    arrow = polygon([(135, 26), (150, 37), (135, 48)], WHITE, width=3.5)
    return join(
        button(12, 3, 156, 74, colour),
        label(words, 78 if points_on else 90, 37, 29),
        points_on and arrow,
    )


def message_button(w, margins, pressed):
    """Pale, because the game writes on it in blue."""
    left, right = margins
    return button(left, 4, w - left - right, 72, SKY if pressed else ICE, radius=22, width=3, pressed=pressed)


def drawings():
    yield "pop_s", SMALL, laced_window(SMALL)
    yield "pop_m", MEDIUM, laced_window(MEDIUM)
    yield "pop_l", LARGE, laced_window(LARGE)
    yield "pop_s_money", SMALL, ribbon(256, 50, 370, 54, CANDY)
    yield "pop_cleaning02", MEDIUM, price_panel(42, 135, 428, 92) + washing_line()
    yield "pop_shop_money02", MEDIUM, price_panel(40, 135, 432, 92)
    yield "pop_m_present", MEDIUM, heap_of_gifts()
    yield "pop_l_purchase", LARGE, ribbon(291, 68, 340, 62) + label("ポイント購入", 291, 67, 34)

    for number, colour in enumerate(BUTTON_COLOURS, 1):
        yield f"btn_pop{number:02}", WIDE_BUTTON, blank_button(WIDE_BUTTON, 6, colour)
        yield f"btn_pop_s{number:02}", SHORT_BUTTON, blank_button(SHORT_BUTTON, 1, colour)
    yield "btn_pop_toggle_on", WIDE_BUTTON, music_switch(True)
    yield "btn_pop_toggle_off", WIDE_BUTTON, music_switch(False)
    yield "btn_pop_cleaning", WIDE_BUTTON, captioned_button(WIDE_BUTTON, DEEP_BLUE, "クリーニング", 34, icons.suds())
    close = [circle(32, 32, 30, WHITE, None), round_button(32, 32, 27, ROSE), place(32, 30, icons.cross(), scale=0.33)]
    yield "btn_pop_close", (64, 64), join(close)

    yield "flame_pop_purchase", (460, 104), pack_row()
    yield "btn_pop_purchase", (150, 44), place(0, 4, captioned_button((150, 40), ORANGE, "購入する", 20))
    yield "btn_pop_tutorial01", (180, 80), page_button("つぎへ", DEEP_PINK, points_on=True)
    yield "btn_pop_tutorial02", (180, 80), page_button("とじる", DEEP_TEAL, points_on=False)

    # Stretched in nine slices, so its edges carry no pattern.
    yield "pop_QXMsgbox001", (540, 290), box(0, 0, 540, 290, 17, PINK) + box(10, 10, 520, 270, 9, WHITE, stroke=None)
    shapes = ((270, (18, 5)), (270, (5, 18)), (540, (18, 18)), (540, (18, 18)))
    for number, (w, margins) in enumerate(shapes, 1):
        for state, pressed in enumerate((False, True), 1):
            yield f"btn_QXMsgbox{number:03}{state:02}", (w, 92), message_button(w, margins, pressed)


def pictures():
    yield from on_sheet("tex_ui_pop", drawings())
