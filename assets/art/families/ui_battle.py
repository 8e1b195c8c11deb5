"""The battle's controls, meters, logos and won window."""

from kit import icons
from kit.flourishes import glints
from kit.lettering import headline, label
from kit.palette import (
    BLUE,
    BLUSH,
    BUTTER,
    CANDY,
    CREAM,
    DEEP_PINK,
    DEEP_TEAL,
    GOLD,
    GRAPE,
    LILAC,
    MAUVE,
    ORANGE,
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
from kit.svg import (
    both_sides,
    circle,
    ellipse,
    heart,
    join,
    line,
    path,
    place,
    polygon,
    rays,
    rect,
    shaded,
    slab,
    tube,
    wash,
)
from kit.widgets import box, bubble, burst, button, dots, hint_bubble, ribbon, spotlight, stripes, valance, window

SWEEPING_LOGO = (390, 160)
VERDICT = (420, 130)
HIT_WORD = (180, 70)
CUPID_ARROW = (140, 126)
WON_WINDOW = (640, 600)
SLOT_PITCH = 66


def bar_band():
    bulbs = (line([(6, y), (WIDTH, y)], GOLD, 5, stroke_dasharray="0.01 24") for y in (626, 714))
    return join(wash(0, 614, WIDTH, 112, GRAPE, shade(GRAPE, 0.35)), bulbs, slab(0, 614, WIDTH, 4, PLUM))


def skill_band():
    return join(
        slab(0, 726, WIDTH, 180, BLUSH),
        dots(0, 742, WIDTH, 156, 32, 4, WHITE),
        valance(0, 726, WIDTH, 6, 16, WHITE),
        slab(0, 726, WIDTH, 3, PLUM),
        slab(0, 902, WIDTH, 4, PLUM),
    )


def tap_pad():
    trinkets = place(248, 102, icons.love(GOLD), scale=0.5, angle=-14) + glints([(150, 44, 14), (136, 188, 9)])
    return join(
        wash(0, 0, WIDTH, 230, PINK, shade(PINK, 0.1)),
        rays(MIDDLE, 115, 480, 22, WHITE, opacity=0.1),
        ellipse(MIDDLE, 115, 284, 102, None, WHITE, 3, opacity=0.3),
        ellipse(MIDDLE, 115, 250, 86, ROSE, WHITE, 4, fill_opacity=0.55, stroke_opacity=0.6),
        headline("TAP!", MIDDLE, 94, 86, WHITE, rim=None),
        label("矢印がハートに重なったらタップ！", MIDDLE, 164, 21),
        both_sides(MIDDLE, trinkets),
    )


def track():
    notches = line([(15, 30), (576, 30)], GRAPE, 18, stroke_dasharray="2 18", stroke_linecap="butt")
    return box(0, 0, 590, 60, 18, PLUM, notches, stroke=WHITE) + rect(5, 5, 580, 50, 14, None, ROSE, 2)


def hit_zone():
    """Solid to both sides, because its edges are the edges of the hit."""
    return join(
        wash(0, 0, 56, 44, BUTTER, GOLD, GOLD),
        slab(0, 39, 56, 5, icons.AMBER),
        heart(28, 21, 14, PINK, WHITE, 3),
    )


def pointer():
    return shaded("M8 4H46Q52 4 49 10L30 41Q27 45 24 41L5 10Q2 4 8 4Z", WHITE, heart(27, 17, 8, PINK, None), dark=PETAL)


def discomfort_meter(w, slots):
    sockets = (circle(49 + SLOT_PITCH * slot, 36, 26, MAUVE, None) for slot in range(slots))
    floors = (circle(49 + SLOT_PITCH * slot, 38, 23, BLUSH, None) for slot in range(slots))
    caption = [slab(w - 76, 0, 76, 72, VIOLET), label("不快", w - 40, 36, 26)]
    return box(0, 0, w, 72, 24, CREAM, sockets, floors, caption)


def cupid_arrow(stuck):
    """At the top of its canvas: the battle aims the canvas's centre at his belt, and it should strike his heart."""
    feather = polygon([(4, 10), (26, 10), (40, 25), (26, 40), (4, 40), (15, 25)], WHITE, width=3)
    shaft = tube("M18 25H116", GOLD, 5, width=2.5)
    if stuck:
        tip = burst(120, 25, 19, 23, 8, WHITE, 0.55, PINK, 2.5) + heart(120, 25, 8, RED, None)
    else:
        tip = place(118, 25, icons.love(), scale=0.44, angle=-90)
    return join(feather, path("M17 11L28 25L17 39", None, ROSE, 4), shaft, tip)


def fight_logo():
    return join(
        burst(195, 80, 192, 77, 18, PINK, 0.82),
        burst(195, 80, 172, 66, 18, ROSE, 0.82, stroke=None),
        headline("FIGHT!", 195, 77, 78, GOLD, angle=-5),
    )


def bonus_logo(words, detail, colour, icon):
    return join(
        ribbon(195, 122, 316, 46, colour),
        label(detail, 195, 122, 25, fit=290),
        place(38, 52, icon, scale=0.66, angle=-12),
        headline(words, 228, 50, 58, GOLD, angle=-3, fit=310),
    )


def won_logo():
    hearts = both_sides(210, place(50, 72, icons.love(), scale=0.66, angle=-16), glints([(24, 22, 15)], GOLD, PLUM))
    return hearts + headline("GET!", 210, 61, 94, GOLD, angle=-2)


def lost_logo():
    crack = path("M0 -22L-9 -6L7 6L-4 20L0 40", None, PLUM, 7)
    broken_heart = place(42, 68, icons.love(LILAC), crack, scale=0.74, angle=-14)
    return broken_heart + headline("逃げられた…", 246, 64, 60, BLUE, angle=3, fit=340)


def won_window():
    """He stands at (134, 460); the game writes his name at (412, 80) and the points at (422, 156)."""
    confetti = ((44, 60, 11, ROSE), (92, 38, 7, GOLD), (206, 64, 8, SKY), (600, 140, 8, ROSE), (596, 440, 10, PETAL))
    inside = [
        rays(134, 300, 640, 18, BUTTER, opacity=0.45),
        spotlight(134, 300, 112, 456, PETAL),
        (heart(x, y, radius, colour, None) for x, y, radius, colour in confetti),
        valance(0, 0, 640, 17, 20, PETAL),
    ]
    # The speech bubble hides this; a boss man has none.
    cheer = ribbon(320, 532, 400, 52) + label("みごと、釣りあげました！", 320, 531, 28)
    return window(*WON_WINDOW, inside) + ribbon(412, 82, 316, 52, CANDY) + cheer


def drawings():
    yield "flame_bar_back", SCREEN, bar_band()
    yield "flame_skill_back", SCREEN, skill_band()
    yield "flame_battle_tap", (WIDTH, 230), tap_pad()
    yield "bar_hit_flame", (590, 60), track()
    yield "bar_hit_mark_flat", (56, 44), hit_zone()
    yield "bar_hit_arrow", (54, 46), pointer()
    yield "icon_great", HIT_WORD, headline("GREAT!", 90, 33, 46, GOLD, angle=-4, fit=174)
    yield "icon_bad", HIT_WORD, headline("BAD…", 90, 33, 46, tint(VIOLET, 0.2), angle=4, fit=174)
    yield "tuto_tap02", (140, 70), hint_bubble((140, 70), "いまタップ！", 20, BUTTER)

    yield "flame_fukai03", (293, 72), discomfort_meter(293, 3)
    yield "flame_fukai04", (359, 72), discomfort_meter(359, 4)
    yield "icon_fukaix", (60, 60), place(30, 30, icons.cross(VIOLET), scale=0.56)
    yield "battle_arrow01", CUPID_ARROW, cupid_arrow(stuck=False)
    yield "battle_arrow02", CUPID_ARROW, cupid_arrow(stuck=True)

    yield "logo_fight", SWEEPING_LOGO, fight_logo()
    yield "logo_fukaiup", SWEEPING_LOGO, bonus_logo("好みの服！", "ミスできる回数 ＋1", TEAL, icons.dress())
    yield "logo_pointup", SWEEPING_LOGO, bonus_logo("ポイントUP!", "ゲットすればボーナス", ORANGE, icons.coin())
    yield "logo_get", VERDICT, won_logo()
    yield "logo_failed", VERDICT, lost_logo()
    # High on its canvas, clear of what he says.
    yield "logo_new", (160, 70), ribbon(80, 16, 104, 32, RED, width=3) + label("NEW!", 80, 15, 23, BUTTER)

    yield "pop_battle_get", WON_WINDOW, won_window()
    yield "pop_battle_get2", WON_WINDOW, bubble(26, 472, 588, 102, [(226, 490), (216, 448), (266, 490)], width=3.5)
    yield "btn_battle_pop01", (280, 72), button(1, 1, 278, 70, DEEP_PINK, radius=22)
    yield "btn_battle_pop02", (280, 72), button(1, 1, 278, 70, DEEP_TEAL, radius=22)


def charm_gauge():
    yield "bar_love_flame", (560, 40), box(0, 0, 560, 40, 14, GRAPE)
    filling = [wash(0, 4, 556, 32, CANDY, PINK), stripes(0, 4, 556, 32, 28, WHITE, opacity=0.25)]
    yield "bar_love_gauge", (556, 40), box(4, 4, 552, 32, 11, PINK, filling, stroke=None)


def pictures():
    yield from on_sheet("tex_battle001", drawings())
    yield from on_sheet(LOOSE, charm_gauge())
