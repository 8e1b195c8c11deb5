"""The skills: an emblem for each, on the equipment tile, the battle button and the cut-in's banner."""

from kit import icons, tables
from kit.flourishes import glints
from kit.icons import BOLD
from kit.lettering import headline, label, text, text_width
from kit.looks import SKILL_TYPES
from kit.palette import (
    CANDY,
    CHESTNUT,
    GOLD,
    GREEN,
    ICE,
    MAUVE,
    ORANGE,
    PETAL,
    PINK,
    PLUM,
    RED,
    ROSE,
    SKIN_FAIR,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.picture import MIDDLE, SCREEN, on_sheet
from kit.svg import (
    both_sides,
    circle,
    ellipse,
    filled,
    heart,
    heart_data,
    join,
    line,
    path,
    place,
    polar,
    rays,
    rect,
    rotate,
    shaded,
    slab,
    sparkle,
    tube,
)
from kit.widgets import box, bubble, button, ribbon, stitches

TILE = (150, 150)
BATTLE_BUTTON = (190, 150)


def face(*features):
    """The heroine's head as an emblem."""
    return join(
        path("M-45 44C-56 -20 -36 -48 0 -48S56 -20 45 44Z", CHESTNUT, width=5),
        ellipse(0, 4, 37, 37, SKIN_FAIR, width=4),
        path("M-39 4C-42 -52 42 -52 39 4Q14 -8 4 -28Q-10 -8 -39 4Z", CHESTNUT, None),
        path("M-37 3Q-10 -8 4 -28Q14 -8 37 3", width=3.5),
        path("M-32 -24Q-26 -35 -14 -38", None, tint(CHESTNUT), 4),
        both_sides(0, ellipse(24, 20, 7, 4.5, CANDY, None), circle(37, 26, 4.5, GOLD, width=2.5)),
        features,
    )


def open_eye(x, size=1):
    pupil = ellipse(0, 0, 6, 8, PLUM, None) + ellipse(0, 4, 3.5, 2.5, ROSE, None)
    return place(x, 7, pupil, circle(-2, -3.5, 2.6, WHITE, None), scale=size)


def shut_eye():
    return path("M22 3L10 8L22 12", width=4)


def grin():
    return filled("M-10 21H10Q9 34 0 34T-10 21Z", RED, ellipse(0, 33, 7, 5, CANDY, None), width=3)


def wink():
    return face(open_eye(-16), shut_eye(), grin()) + place(46, -14, icons.shiny_star(), scale=0.42, angle=15)


def upward_glance():
    eyes = both_sides(0, open_eye(16, 1.5), circle(20, 10, 2, WHITE, None))
    return face(eyes, path("M-4 29Q0 26 4 29", width=3)) + glints([(-48, -26, 15), (48, -20, 12)], WHITE, PLUM)


def blossom(x, y):
    petals = [polar(x, y, 9, angle) for angle in range(-90, 270, 72)]
    return join(
        (circle(*petal, 7, PLUM, width=6) for petal in petals),
        (circle(*petal, 7, WHITE, None) for petal in petals),
        circle(x, y, 5, GOLD, None),
    )


def beaming():
    return face(both_sides(0, path("M9 10Q16 -1 23 10", width=4)), grin()) + blossom(-42, -28) + blossom(46, 30)


def flattery():
    return join(
        bubble(-52, -38, 104, 64, [(-16, 10), (-22, 40), (8, 10)], width=5),
        text("さすが!", 0, -6, 26, PINK, PINK, 0.6),
        glints([(46, -38, 14), (34, 36, 11)], WHITE, PLUM),
    )


def tongue_out():
    tongue = path("M0 25V30a6.5 6.5 0 0 0 13 0V22Z", ROSE, width=3) + path("M-11 22Q2 29 15 20", width=3.5)
    drop = path("M46 -42Q60 -22 56 -15a10 10 0 0 1 -19 -3Q37 -26 46 -42Z", ICE, width=4)
    return rotate(-10, 0, 0, face(open_eye(-16), shut_eye(), tongue)) + drop


def hair_flick():
    locks = "M-10 -46C30 -56 40 -26 68 -34Q64 -14 52 -10Q62 -4 72 -8Q68 12 52 16Q58 24 68 22Q56 50 10 44Z"
    lids = both_sides(0, path("M9 6Q16 13 23 6l4 -2", width=3.5))
    strands = path("M36 -20Q44 -14 52 -16M40 8Q46 10 52 8", None, tint(CHESTNUT), 3.5)
    head = face(lids, path("M-7 26Q0 32 7 26", None, RED, 4.5))
    return place(-12, 0, path(locks, CHESTNUT, width=5), head, strands) + sparkle(44, -44, 11, WHITE, PLUM)


def dreamy_talk():
    cloud = "M-30 28a21 21 0 0 1 -6 -41a24 24 0 0 1 42 -14a21 21 0 0 1 33 14a21 21 0 0 1 -6 41Q0 38 -30 28Z"
    return join(
        shaded(cloud, WHITE, depth=(3, 7), dark=PETAL, width=5),
        text("♪", -12, -2, 40, PINK, PINK, 1),
        heart(20, 2, 11, VIOLET, None),
        circle(-42, 42, 7, WHITE, width=4),
    )


def bento():
    return join(
        rect(-48, -34, 96, 72, 16, RED, width=BOLD),
        rect(-40, -26, 48, 56, 9, WHITE, width=3),
        heart(-16, 3, 15, PINK, None),
        rect(13, -26, 27, 24, 7, GOLD, width=3),
        path("M22 -14a4 4 0 1 1 9 2", None, ORANGE, 3),
        circle(22, 12, 9, GREEN, width=3),
        circle(31, 21, 9, ORANGE, width=3),
    )


def pleading():
    return rotate(-8, 0, 0, icons.gift(PINK, WHITE)) + heart(46, -34, 11, RED, width=3.5)


def lips():
    outline = "M-42 0Q-20 -30 0 -17Q20 -30 42 0Q26 27 0 27T-42 0Z"
    return join(
        shaded(outline, RED, path("M-14 13Q-4 17 6 15", None, WHITE, 4, opacity=0.7), depth=(0, 6), width=5),
        path("M-40 0Q-14 -4 0 2Q14 -4 40 0", width=4),
    )


def secret():
    whisper = [
        bubble(-10, -50, 66, 66, [(4, -4), (-2, 18), (24, 4)], radius=33, width=4.5),
        text("秘", 23, -17, 36, RED),
    ]
    return join(place(-22, 26, lips(), scale=0.72, angle=-10), whisper)


def blown_kiss():
    hearts = (heart(x, y, radius, PINK, width=4) for x, y, radius in ((16, -26, 10), (42, -30, 16), (46, 4, 8)))
    return join(place(-14, 16, lips(), scale=0.92, angle=-14), hearts)


def goddess():
    wing = path("M16 0Q30 -30 60 -28Q62 -12 52 -6Q58 6 44 12Q44 26 18 24Z", WHITE, width=5)
    halo = tube("M-20 -35a20 7 0 1 0 40 0a20 7 0 1 0 -40 0Z", GOLD, 5, width=3)
    return join(both_sides(0, wing), place(0, 12, icons.love(), scale=0.7), halo)


def pocket_watch():
    frost = glints([(-46, -24, 13), (47, 26, 11)], ICE, PLUM)
    return join(tube("M0 -30a9 9 0 1 1 0.1 0", GOLD, 4, width=3), place(0, 8, icons.clock(GOLD), scale=0.88), frost)


def golden_match():
    coins = (place(x, 32, icons.coin(), scale=0.36) for x in (-42, 42))
    return join(place(0, -2, icons.crown()), coins)


def red_thread():
    thread = "M-56 34Q-26 46 0 26C40 2 46 -34 22 -38Q6 -40 0 -22Q-6 -40 -22 -38C-46 -34 -40 2 0 26Q26 46 56 34"
    return join(path(heart_data(0, -7, 36), WHITE, None), tube(thread, RED, 7, width=3.5), sparkle(0, -2, 13, GOLD))


EMBLEMS = (
    wink,
    upward_glance,
    beaming,
    flattery,
    tongue_out,
    hair_flick,
    dreamy_talk,
    bento,
    pleading,
    secret,
    blown_kiss,
    goddess,
    pocket_watch,
    golden_match,
    red_thread,
)
"""In the order of the skill table."""


def tile(size, colour, emblem, words, caption=None):
    w, h = size
    inside = [
        rays(w / 2, 54, w, 12, WHITE, opacity=0.2),
        circle(w / 2, 54, 42, tint(colour, 0.55), None),
        slab(0, 98, w, h, shade(colour, 0.22)),
        slab(0, h - 9, w, 9, shade(colour, 0.4)),
    ]
    return join(
        button(0, 0, w, h, colour, inside, radius=24),
        place(w / 2, 54, emblem, scale=0.8),
        label(words, w / 2, 112 if caption else 119, 22, fit=w - 22, width=3),
        caption and text(caption, w / 2, 133, 13, WHITE),
    )


def skill_tile(size, skill):
    look = SKILL_TYPES[skill.type]
    return tile(size, look.colour, EMBLEMS[skill.id - 1](), skill.name, f"{look.words} Lv.{skill.level}")


def empty_slot():
    w, h = BATTLE_BUTTON
    return join(
        box(0, 0, w, h, 26, MAUVE, stroke=None),
        stitches(10, 10, w - 20, h - 20, 18, WHITE),
        sparkle(w / 2, 60, 24, PETAL),
        text("未セット", w / 2, 108, 19, shade(MAUVE, 0.35)),
    )


def banner(skill):
    """The skill's name over its cut-in. The game lowers it by 30, clear of the status bar."""
    colour = SKILL_TYPES[skill.type].colour
    size = 62
    w = min(500, text_width(skill.name, size) + 90)
    return join(
        ribbon(MIDDLE, 128, w, 84, shade(colour, 0.08), width=4.5),
        headline(skill.name, MIDDLE, 125, size, WHITE, rim=None, fit=w - 30),
        box(MIDDLE - 66, 58, 132, 34, 17, PLUM, stroke=WHITE, width=3),
        text("必殺技", MIDDLE, 75, 21, GOLD),
        both_sides(MIDDLE, sparkle(MIDDLE - 47, 75, 8, GOLD), line([(MIDDLE - 80, 72), (MIDDLE - 96, 64)], WHITE)),
    )


def speech_bubble():
    return bubble(4, 28, 412, 114, [(120, 50), (126, 8), (170, 50)], radius=34)


def icon_drawings():
    yield "icon_skil00", BATTLE_BUTTON, empty_slot()
    for skill in tables.skills():
        yield f"icon_skil_name{skill.id:02}", TILE, skill_tile(TILE, skill)
        yield f"icon_skil{skill.id:02}", BATTLE_BUTTON, skill_tile(BATTLE_BUTTON, skill)
    for number, look in SKILL_TYPES.items():
        yield f"icon_skill_type{number:03}", TILE, tile(TILE, look.colour, look.emblem, look.words)


def effect_drawings():
    for skill in tables.skills():
        yield f"logo_skill{skill.id:02}", SCREEN, banner(skill)
    yield "battle_fukidashi", (420, 150), speech_bubble()


def pictures():
    yield from on_sheet("tex_skill_icon", icon_drawings())
    yield from on_sheet("tex_skill_effect01", effect_drawings())
