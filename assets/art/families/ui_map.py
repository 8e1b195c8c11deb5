"""What lies over the map: stage cards, stars, arrows, the three small buttons, the present, and the missions."""

from kit import icons
from kit.flourishes import glints
from kit.lettering import label, text
from kit.palette import (
    BLUSH,
    BUTTER,
    CANDY,
    CREAM,
    DEEP_BLUE,
    DEEP_PINK,
    DEEP_TEAL,
    DEEP_VIOLET,
    DULL,
    GOLD,
    GRAPE,
    GREY,
    MAUVE,
    MINT,
    ORANGE,
    PETAL,
    PINK,
    PLUM,
    RED,
    ROSE,
    TEAL,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.picture import on_sheet
from kit.svg import (
    both_sides,
    circle,
    fade,
    filled,
    heart,
    join,
    mirror,
    path,
    place,
    rect,
    rotate,
    silhouette,
    slab,
    star,
    wash,
)
from kit.widgets import box, button, captioned_button, card, dots, new_badge, round_button, stripes, valance

STAGE = (208, 174)
CARD_CORNER = (8, 39)
CARD = (192, 135)
STAR = (40, 40)
ARROW = (210, 76)
SMALL_BUTTON = (56, 56)
MISSION_TAB = (262, 56)
MISSION_ROW = (510, 121)


def stage_card():
    """The game writes the title at y 59, sets the stars at y 100 and writes the income at y 139 and 154."""
    w, h = CARD
    inside = [valance(0, 0, w, 32, 14, PETAL), slab(0, 89, w, 40, BUTTER)]
    return place(*CARD_CORNER, card(w, h, PINK, inside, radius=20))


def stage_lock():
    """Only the stage's name shows through."""
    w, h = CARD
    pale = tint(VIOLET, 0.62)
    shutter = [slab(0, 38, w, h, pale), stripes(0, 38, w, h, 28, WHITE, opacity=0.2), slab(0, 100, w, h, GRAPE)]
    return place(
        *CARD_CORNER,
        slab(2, 2, w - 4, h - 4, pale, 20, opacity=0.45),
        box(0, 0, w, h, 20, "none", shutter, rect(5, 5, w - 10, h - 10, 17, None, GRAPE, 8), width=3.5),
        place(w / 2, 68, icons.padlock(), scale=0.54),
        text("ひとつ前の★3つでOPEN", w / 2, 115, 14, WHITE),
    )


def next_arrow(colour, face):
    head = path("M44 21L62 36L44 51", None, PLUM, 15) + path("M44 21L62 36L44 51", None, face, 9)
    return join(circle(52, 38, 37, WHITE, None), round_button(52, 38, 33, colour), head)


def small_button(colour, icon):
    return button(0, 0, *SMALL_BUTTON, colour, radius=17, width=3) + place(28, 26, icon, scale=0.39)


def present():
    """A gift whose label takes the game's amount or countdown at y 80. Pale, so that greyed it turns to silver."""
    loop = path("M90 34C72 -2 36 4 48 26Q60 38 90 34Z", ROSE) + path("M78 29L62 21", width=3)
    band = rect(77, 30, 26, 120, 0, ROSE, width=3)
    paper = [dots(18, 64, 144, 80, 22, 4, WHITE), slab(146, 52, 16, 92, shade(GOLD, 0.12))]
    return join(
        box(18, 52, 144, 92, 12, GOLD, paper, band),
        both_sides(90, loop),
        box(10, 32, 160, 28, 9, tint(GOLD, 0.3), band),
        rect(79, 21, 22, 18, 7, CANDY),
        box(8, 63, 164, 35, 17, WHITE, width=3.5),
        label("プレゼント", 90, 120, 22),
        glints([(18, 16, 11), (160, 14, 9)], GOLD, PLUM),
    )


def map_drawings():
    yield "btn_map_state00", STAGE, stage_card()
    yield "btn_map_state01", STAGE, stage_lock()
    yield "btn_map_stage0101", STAGE, stage_card() + text("1-1", 104, 100, 38, PINK)

    yield "icon_get_on", STAR, place(20, 19, icons.shiny_star(), scale=0.39)
    yield "icon_get_off", STAR, star(20, 20.5, 17, BLUSH, GREY, 2.5, inner=0.56)
    yield "icon_get_nusi_on", STAR, place(20, 21, icons.crown(), scale=0.39)
    unwon_crown = place(20, 21, icons.crown(jewel=None), scale=0.37)
    yield "icon_get_nusi_off", STAR, silhouette(tint(VIOLET, 0.55), unwon_crown) + text("?", 20, 25, 17, WHITE)
    yield "icon_new_stage", (84, 40), new_badge(84, 40, RED)

    yield "btn_arrow_left", ARROW, mirror(ARROW[0] / 2, next_arrow(ORANGE, WHITE))
    yield "btn_arrow_right", ARROW, next_arrow(ORANGE, WHITE)
    yield "btn_arrow_right_off", ARROW, fade(0.85, next_arrow(DULL, MAUVE))

    yield "btn_map_config", SMALL_BUTTON, small_button(DEEP_VIOLET, icons.gear())
    yield "btn_map_mail", SMALL_BUTTON, small_button(DEEP_BLUE, icons.checklist())
    yield "btn_map_movie", SMALL_BUTTON, small_button(DEEP_TEAL, icons.television())
    yield "badge_map_mail", (100, 100), circle(29, 38, 13.5, RED, width=2) + circle(29, 38, 10, BUTTER, None)
    yield "btn_pickup", (180, 150), present()


def mission_well():
    return join(
        box(26, 104, 530, 566, 18, PETAL, dots(26, 112, 530, 560, 28, 2.5, WHITE), stroke=CANDY, width=3),
        label("ミッション", 291, 31, 28),
        both_sides(291, heart(196, 32, 9, PINK, width=2.5)),
    )


def mission_tab(words, colour, selected):
    if selected:
        marks = both_sides(131, heart(34, 27, 9, WHITE, None))
        return button(1, 1, 260, 54, colour, marks, radius=18) + label(words, 131, 26, 26)
    return button(1, 5, 260, 50, WHITE, radius=18, width=3) + text(words, 131, 27, 23, GRAPE)


def mission_row(colour, paper, words):
    """The game's white text stands on the coloured part; its progress and reward on the pale part about it."""
    w, h = MISSION_ROW
    outline = "M-4 -4H374Q352 0 348 24L340 58Q336 79 314 79H-4Z"
    band = [wash(0, 0, w, 80, tint(colour, 0.25), colour), stripes(0, 0, w, 80, 36, WHITE, opacity=0.14)]
    return join(
        box(0, 0, w, h, 16, paper, filled(outline, colour, band, stroke=WHITE, width=3), width=3),
        box(16, 10, 124, 23, 12, shade(colour, 0.35), stroke=None),
        place(31, 21, icons.shiny_star(), scale=0.17),
        text(words, 86, 21, 15, WHITE),
    )


def reward_caption():
    """Where the button will cover it."""
    return place(394, 58, icons.coin(), scale=0.3) + text("報酬", 413, 58, 19, GRAPE, anchor="start")


def done_stamp():
    ring = [circle(55, 45, 41, WHITE, RED, 4), circle(55, 45, 34, None, RED, 1.5)]
    stars = (star(55 + dx, 45 + dy, 4.5, RED, None) for dx in (-12, 0, 12) for dy in (-22, 23))
    return rotate(-14, 55, 45, ring, stars, box(4, 31, 102, 29, 5, RED, stroke=None), text("CLEAR", 55, 45, 25, WHITE))


def mission_drawings():
    yield "flame_mission_tab", (582, 700), mission_well()
    for number, words, colour in ((1, "達成ずみ", DEEP_TEAL), (2, "挑戦中", DEEP_PINK)):
        yield f"btn_mission_tab{number:02}_on", MISSION_TAB, mission_tab(words, colour, selected=True)
        yield f"btn_mission_tab{number:02}_off", MISSION_TAB, mission_tab(words, colour, selected=False)
    yield "flame_mission_todo", MISSION_ROW, mission_row(tint(VIOLET, 0.2), CREAM, "MISSION") + reward_caption()
    thanks = text("報酬は受け取りずみ", 26, 98, 19, shade(TEAL, 0.35), anchor="start")
    yield "flame_mission_done", MISSION_ROW, mission_row(TEAL, tint(MINT), "COMPLETE") + thanks
    yield "btn_mission_get", (120, 64), captioned_button((120, 64), ORANGE, "受け取る", 24, radius=20)
    yield "icon_mission_done", (110, 90), done_stamp()


def pictures():
    yield from on_sheet("tex_ui_map", map_drawings())
    yield from on_sheet("tex_ui_mission", mission_drawings())
