"""What lies over the fishing ground: buttons, shadows, little bubbles, the hit and the first-play hints."""

from kit import icons
from kit.flourishes import glints
from kit.lettering import headline, label, text
from kit.palette import (
    BLUSH,
    BUTTER,
    CREAM,
    DEEP_BLUE,
    DEEP_PINK,
    GOLD,
    ORANGE,
    PETAL,
    PINK,
    PLUM,
    RED,
    SKY,
    WHITE,
    tint,
)
from kit.picture import on_sheet
from kit.svg import circle, clip, ellipse, gradient, heart, join, path, place, polygon, rays, rotate
from kit.widgets import box, bubble, burst, button, hint_bubble

REACTION = (64, 48)
ADVICE = (250, 110)


def shadow(w, h):
    def shape(paint):
        return ellipse(w / 2, h / 2, w / 2, h / 2, paint, None)

    return gradient(shape, *[(PLUM, 0.28)] * 5, (PLUM, 0), radial=True)


def chatter():
    """The game mirrors it, so it holds no lettering."""
    ellipsis = (circle(x, 16, 2.2, PINK, None) for x in (9.5, 16.5, 23.5))
    return join(bubble(1, 4, 31, 24, [(24, 16), (37, 25), (20, 24)], radius=10, width=1.8), ellipsis)


def spotted():
    return burst(32, 24, 29, 22, 10, GOLD, 0.72, width=2.5) + text("!", 32, 23, 32, RED, RED, 1)


def smitten():
    return place(30, 24, icons.love(), scale=0.47) + heart(55, 11, 6, PINK, width=2)


def dropped():
    orbit = ellipse(32, 26, 26, 10, None, PLUM, 6) + ellipse(32, 26, 26, 10, None, WHITE, 2.5)
    stars = (
        place(x, y, icons.shiny_star(), scale=size) for x, y, size in ((13, 22, 0.22), (47, 15, 0.2), (36, 34, 0.27))
    )
    return join(orbit, stars)


def startled():
    drop = path("M54 8Q63 22 60 27a6.5 6.5 0 0 1 -12 -2Q48 19 54 8Z", SKY, width=2.5)
    return text("!?", 24, 23, 38, WHITE, PLUM, 3.5) + drop


def back_button():
    icon = place(55, 26, icons.turn_back(), scale=0.32)
    return join(button(2, 2, 106, 76, DEEP_BLUE, radius=24), icon, label("もどる", 55, 54, 21))


def recast_button():
    icon = place(44, 46, icons.turn_back(BUTTER), scale=0.46)
    return join(button(2, 2, 216, 96, DEEP_PINK, radius=32), icon, label("もう一度", 137, 46, 31))


def catch_panel():
    """The three heads stand on its lower edge at x 51, 121 and 191."""
    halos = (circle(x, 50, 31, PETAL, None) for x in (51, 121, 191))
    return join(
        box(0, 6, 242, 84, 22, CREAM, halos, width=3.5),
        box(76, 0, 90, 19, 9.5, DEEP_PINK, width=2.5),
        text("TARGET", 121, 9.5, 13, WHITE),
    )


def hit():
    """His portrait covers x 180-420, so the lettering keeps to the sides."""
    inner = burst(300, 210, 236, 166, 16, GOLD, stroke=WHITE, width=6)
    hearts = ((500, 92, 0.5, 18), (96, 330, 0.46, -16), (452, 52, 0.28, 10), (150, 372, 0.26, -8))
    return join(
        burst(300, 210, 294, 205, 16, PINK, width=6),
        inner,
        clip(burst(300, 210, 230, 161, 16, GOLD), rays(300, 210, 260, 16, BUTTER)),
        ellipse(300, 210, 120, 120, WHITE, None, opacity=0.7),
        (place(x, y, icons.love(RED), scale=size, angle=angle) for x, y, size, angle in hearts),
        headline("HIT!", 116, 116, 92, GOLD, angle=-14),
        headline("HIT!", 486, 300, 92, GOLD, angle=-14),
    )


def swipe_arrow():
    outline = "M32 548Q62 330 100 110L58 108L140 10L174 126L138 116Q96 330 54 552Z"
    return gradient(lambda paint: path(outline, paint, width=5), GOLD, ORANGE, PINK)


def four_ways():
    arrow = polygon([(100, 5), (126, 34), (111, 34), (111, 54), (89, 54), (89, 34), (74, 34)], GOLD)
    return join(rotate(angle, 100, 100, arrow) for angle in (0, 90, 180, 270))


def cast_advice():
    return join(
        bubble(2, 4, 228, 102, [(200, 42), (243, 50), (200, 76)], CREAM),
        text("上へスワイプ！", 116, 34, 26, DEEP_PINK),
        text("彼女を男のとなりへ\n投げてみよう", 116, 73, 18, leading=1.2),
    )


def recall_advice():
    """The left of its canvas lies over the button that it points at."""
    return join(
        bubble(66, 4, 182, 102, [(96, 36), (55, 50), (96, 68)], CREAM),
        text("釣れないときは", 157, 30, 18),
        text("「もう一度」で", 157, 55, 21, DEEP_PINK),
        text("投げなおそう", 157, 80, 18),
    )


def drawings():
    yield "chara_shadow01", (72, 28), shadow(72, 28)
    yield "chara_shadow02", (36, 14), shadow(36, 14)
    yield "fukidashi001", (48, 36), chatter()
    for number, reaction in enumerate((spotted, smitten, dropped, startled), 1):
        yield f"onomatope{number:02}", REACTION, reaction()

    yield "btn_back01", (110, 80), back_button()
    yield "btn_cast_reset", (220, 100), recast_button()
    yield "btn_cast_reset02", (240, 90), hint_bubble((240, 90), "タップで呼びもどす", 23, tint(BLUSH))
    yield "flame_get_info", (242, 90), catch_panel()
    yield "logo_hit", (600, 420), hit() + glints([(60, 220, 18), (548, 190, 16)])

    yield "tuto_arrow01", (180, 560), swipe_arrow()
    yield "tuto_arrow02", (200, 200), four_ways()
    yield "tuto_finger01", (100, 120), place(50, 60, icons.pointing_hand(), scale=1.08)
    yield "tuto_info01", ADVICE, cast_advice()
    yield "tuto_info02", ADVICE, recall_advice()
    yield "tuto_tap01", (110, 50), hint_bubble((110, 50), "つまめるよ", 18, BUTTER)


def pictures():
    yield from on_sheet("tex_ui_fishing", drawings())
