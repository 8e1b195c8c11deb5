"""Pieces of the game's screens, made of its own pictures and filled in from its tables, and marks to point at them.

Each piece is centred on the origin; a figure has its feet there.
"""

import math

from kit import icons, tables
from kit.lettering import label, text
from kit.men.cast import man
from kit.palette import DEEP_PINK, GOLD, ORANGE, PLUM, RED, WHITE
from kit.picture import embed
from kit.svg import circle, ellipse, join, path, place, polygon, rays, slab, tube
from kit.widgets import box, dots
from kit.women.cast import heroine

CENTRE = (0.5, 0.5)
FOOT = (0.5, 1)


def shown(name, x=0, y=0, scale=1, anchor=CENTRE):
    """One of the game's pictures, named without ".png"."""
    return embed(f"{name}.png", x, y, scale, anchor)


def scenery(name, left, top, scale):
    """A picture the size of the screen as an illustration's background, seen from (left, top) on."""
    return shown(name, -left * scale, -top * scale, scale, (0, 0))


def sunburst(x, y, colour):
    return slab(0, 0, 600, 600, colour) + rays(x, y, 700, 18, WHITE, opacity=0.4)


def wallpaper():
    return dots(0, 0, 600, 500, 40, 5, WHITE, opacity=0.7)


def grounded(x, y, figure, scale, flip=False):
    """A figure on its shadow."""
    return place(x, y, ellipse(0, -4, 78, 22, PLUM, None, opacity=0.2), figure, scale=scale, flip=flip)


# Marks


def finger(x, y, angle=-20):
    """A hand whose fingertip touches (x, y)."""
    ripples = circle(0, 0, 15, WHITE, None, opacity=0.8) + circle(0, 0, 25, None, WHITE, 4, opacity=0.9)
    return place(x, y, ripples, place(10, 50, icons.pointing_hand()), scale=0.95, angle=angle)


def arrow(start, end, bend=0, colour=GOLD):
    """A fat arrow whose middle bows `bend` to the left of its way."""
    (x0, y0), (x1, y1) = start, end
    length = math.dist(start, end)
    cx, cy = (x0 + x1) / 2 + bend * (y1 - y0) / length, (y0 + y1) / 2 - bend * (x1 - x0) / length
    shaft = f"M{x0} {y0}Q{cx:.1f} {cy:.1f} {x1} {y1}"
    head = polygon([(-4, -19), (24, 0), (-4, 19)], colour, width=3.5)
    return join(
        tube(shaft, colour, 12, width=3.5),
        place(x1, y1, head, angle=math.degrees(math.atan2(y1 - cy, x1 - cx))),
        path(shaft, None, colour, 12),
    )


def tag(words, x, y, colour=DEEP_PINK, size=23):
    """A few words on a pill."""
    w, h = size * (len(words) + 1.3), size * 1.8
    return box(x - w / 2, y - h / 2, w, h, h / 2, colour, width=3.5) + text(words, x, y, size, WHITE)


def callout(words, x, y, size=28, colour=GOLD):
    return label(words, x, y, size, colour, width=size * 0.17, leading=1.2)


def side_tile(x, y):
    """A tile from which she is hooked."""
    return polygon([(x - 52, y), (x, y - 26), (x + 52, y), (x, y + 26)], GOLD, ORANGE, opacity=0.9)


# The fishing ground and the battle


def flying(angle):
    """The heroine in flight, turned about her feet."""
    wake = path("M-70 20v90M0 50v130M70 20v90", None, WHITE, 14)
    return place(0, 0, wake, heroine(1, 6, 4), angle=angle)


def boss(number):
    return shown("chara_enemy_nusi_fire01", 0, 10, 1.1, FOOT) + man(number, boss=True)


def hit_bar(zones, arrow_x):
    """The bar, 590 wide, with hit zones and the arrow at distances from its middle."""
    marks = (shown("bar_hit_mark_flat", x) for x in zones)
    return join(shown("bar_hit_flame"), marks, shown("bar_hit_arrow", arrow_x, -36))


def discomfort(slots, filled):
    left = -(293 + 66 * (slots - 3)) / 2
    return join(shown(f"flame_fukai{slots:02}"), (shown("icon_fukaix", left + 49 + 66 * i) for i in range(filled)))


# The menus


def stage_card(stage, stars, boss_star=None):
    """A stage of the first map. `boss_star` is "on" or "off" once its slot shows."""
    _, _, title, income, *_ = tables.rows("db_stage")[stage - 1]
    slots = [f"icon_get_{'on' if i < stars else 'off'}" for i in range(3)]
    if boss_star:
        slots.append(f"icon_get_nusi_{boss_star}")
    return join(
        shown("btn_map_state00", 0, -17),
        text(title, 0, -44, 18),
        (shown(name, 42 * (i - (len(slots) - 1) / 2), -4) for i, name in enumerate(slots)),
        text(income, 0, 38, 17),
    )


def points_plate(points):
    return join(
        shown("flame_menu_money", 156),
        text(f"{points:,}", 24, 2, 26, GOLD),
        shown("btn_menu_plus", 124, 6),
    )


def stress_plate(left, capacity):
    return shown("flame_menu_stress", -174) + text(f"{left}/{capacity}", 20, 2, 26, GOLD)


def mission_row(number):
    """A mission that waits to be collected."""
    _, words, reward, _, target = tables.rows("db_mission")[number - 1]
    return join(
        shown("flame_mission_todo"),
        label(words, -230, -3, 28, anchor="start"),
        text(f"（{target} / {target}）", -182, 37, 24, RED),
        text(f"{int(reward):,} pt", 109, 38, 24, anchor="end"),
        shown("btn_mission_get", 181, 5),
    )


def costume_cell(number):
    """A costume as the shop offers it."""
    costume = tables.costumes()[number - 1]
    return join(
        shown("flame_shop01"),
        shown("flame_shop02"),
        shown(f"costume{number:03}", -54, 43, 0.59, FOOT),
        shown(f"icon_equip_type{costume.type:02}", 66, 18, 0.7),
        text(f"{costume.charm:,}", 76, -59, 16),
        text(f"{costume.capacity}", 76, -29, 16),
        text(costume.name, 0, 63, 22),
        text(f"{costume.price:,} pt", 0, 93, 22, RED),
    )


def skill_cell(number):
    """A skill as the shop offers it."""
    skill = tables.skills()[number - 1]
    return join(
        shown("flame_shop01"),
        shown(f"icon_shop_skill_type{skill.type:02}", 0, -44, 0.75),
        text(skill.name, 0, 63, 22),
        text(f"{skill.price:,} pt", 0, 93, 22, RED),
    )
