"""The equipment screen: the dressing room, the status panel, the two lists and the skill slots."""

from kit import icons
from kit.flourishes import glints
from kit.lettering import label, text
from kit.looks import COSTUME_TYPES
from kit.palette import (
    BLUSH,
    BUTTER,
    CANDY,
    CREAM,
    DEEP_BLUE,
    DEEP_PINK,
    DEEP_TEAL,
    GOLD,
    GRAPE,
    ICE,
    LILAC,
    MAUVE,
    MINT,
    PETAL,
    PINK,
    PLUM,
    ROSE,
    SAND,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.picture import LOOSE, SCREEN, WIDTH, Picture, on_sheet
from kit.svg import both_sides, circle, ellipse, filled, join, line, path, place, polar, polygon, rays, rect, slab, wash
from kit.widgets import box, button, card, dots, stitches, stripes, tabs, valance, value_row

COSTUME_CELL = (222, 222)
SKILL_CELL = (150, 150)
SHELF = (WIDTH, 250)
HEROINE_X, HEROINE_FEET = 601, 620
FLOOR = 566


def lit_mirror():
    x, top, radius = HEROINE_X, 384, 112

    def arch(half):
        return f"M{x - half} {FLOOR + 8}V{top}a{half} {half} 0 0 1 {2 * half} 0V{FLOOR + 8}Z"

    gleams = [line([(x - 110, y), (x + 110, y - 170)], WHITE, w, opacity=0.55) for y, w in ((440, 34), (490, 10))]
    lamps = [polar(x, top, radius - 10, angle) for angle in range(-180, 1, 30)]
    lamps += [(x + side * (radius - 10), y) for side in (-1, 1) for y in (438, 492, 546)]
    return join(
        path(arch(radius), GOLD),
        filled(arch(radius - 20), SKY, wash(x - radius, 280, 2 * radius, 300, ICE, LILAC), gleams, width=3),
        (circle(*lamp, 13, WHITE, None, opacity=0.45) + circle(*lamp, 7, WHITE, width=2) for lamp in lamps),
    )


def podium():
    x, y = HEROINE_X, HEROINE_FEET - 12
    return join(
        path(f"M{x - 98} {y}v10a98 20 0 0 0 196 0v-10Z", PINK),
        ellipse(x, y, 98, 20, WHITE),
        ellipse(x, y, 80, 14, BLUSH, None),
    )


def curtain():
    cloth = "M-4 240H104Q98 380 40 450Q78 520 74 600H-4Z"
    folds = path("M70 240Q66 370 26 450Q50 520 46 600M34 240Q34 370 12 450Q22 520 18 600", None, shade(ROSE), 4)
    return filled(cloth, ROSE, folds) + rect(-8, 440, 56, 18, 9, GOLD, width=3)


def dressing_room():
    boards = (line([(x, FLOOR), (x + (x - 426) * 0.16, 640)], shade(SAND, 0.12), 2) for x in range(6, WIDTH, 60))
    return join(
        slab(0, 240, WIDTH, FLOOR - 240, CREAM),
        stripes(0, 240, WIDTH, FLOOR - 240, 40, BLUSH, lean=0),
        slab(0, 500, WIDTH, FLOOR - 500, PETAL),
        rect(-4, 496, 860, 9, 0, WHITE, MAUVE, 2),
        rect(-4, FLOOR, 860, 80, 0, SAND, width=3),
        boards,
        lit_mirror(),
        podium(),
        both_sides(426, curtain()),
    )


def status_panel():
    """The game writes the name at y 40, the charm at y 100 and the wear at y 151, and sets the type at y 196."""
    return join(
        card(312, 240, PINK, valance(0, 0, 312, 62, 20, PETAL), paper=CREAM),
        value_row(18, 79, 276, 42, "女子力", 100, DEEP_PINK),
        value_row(18, 130, 276, 42, "耐久", 100, DEEP_TEAL),
        both_sides(156, glints([(52, 196, 10), (34, 204, 5)], GOLD)),
    )


def shelf(colour):
    w, h = SHELF
    return join(
        wash(0, 0, w, h, colour, tint(colour, 0.25)),
        dots(0, 20, w, h - 30, 32, 4, WHITE, opacity=0.3),
        valance(0, 0, w, 8, 16, WHITE),
        slab(0, 0, w, 4, PLUM),
    )


def costume_cell():
    """The game's tiny values end at x 122 and centre on x 176, at y 185."""
    backdrop = [slab(0, 0, 222, 116, BLUSH), rays(111, 66, 150, 14, WHITE, opacity=0.55)]
    return join(
        card(*COSTUME_CELL, PINK, backdrop),
        value_row(16, 174, 112, 22, "女子力", 48, DEEP_PINK),
        value_row(131, 174, 75, 22, "耐久", 30, DEEP_TEAL),
    )


def chosen_mark(size, words):
    """Its gold warms the cell under it, which the game has greyed."""
    w, h = size
    return join(
        slab(4, 4, w - 8, h - 8, tint(GOLD, 0.3), 22, opacity=0.22),
        rect(4, 4, w - 8, h - 8, 22, None, PLUM, 8),
        rect(5, 5, w - 10, h - 10, 21, None, GOLD, 5),
        box(0, 0, 104, 32, 15, GOLD, width=3),
        place(18, 16, icons.tick(WHITE), scale=0.22),
        text(words, 64, 16, 17, fit=66),
    )


def shop_cell(size, words):
    w, h = size
    inside = [rays(w / 2, h * 0.38, w, 12, WHITE, opacity=0.6), stitches(15, 15, w - 30, h - 33, 13, TEAL, 2)]
    return join(
        card(w, h, TEAL, inside, paper=MINT),
        place(w / 2, h * 0.35, icons.shopping_bag(PINK), scale=w / 250),
        text(words, w / 2, h * 0.635, w * 0.085, shade(TEAL, 0.6)),
        label("ショップへ", w / 2, h * 0.77, w * 0.135),
    )


def skill_slot(side, fill, seam):
    """Empty: the game writes its number on it in grey."""
    return join(
        box(3, 3, side - 6, side - 6, side * 0.17, fill, stroke=seam, width=3),
        stitches(12, 12, side - 24, side - 24, side * 0.12, seam),
        glints([(side / 2, side * 0.25, side * 0.09)], seam),
    )


def drag_guide():
    arrow = polygon([(46, 16), (68, 40), (56, 40), (56, 62), (36, 62), (36, 40), (24, 40)], GOLD, width=3.5)
    return join(
        box(2, 4, 556, 72, 36, CREAM, stroke=PINK),
        both_sides(280, arrow),
        text("必殺技を上のスロットへドラッグ！", 280, 40, 26, fit=410),
    )


def type_tag(look):
    return join(
        box(4, 4, 145, 32, 16, look.colour, wash(4, 4, 145, 32, tint(look.colour, 0.2), look.colour), width=3),
        circle(20, 20, 18.5, WHITE, width=3),
        place(20, 20, look.emblem, scale=0.29),
        text(look.words, 91, 20, 20, WHITE, shade(look.colour, 0.55), 2, fit=98),
    )


def cleaning_button():
    """Slimmer than its canvas, so that it clears the costume's name both above it and, on the worn one, below."""
    icon = place(29, 26, icons.suds(), scale=0.26)
    return join(button(6, 11, 188, 33, DEEP_BLUE, width=3), icon, label("クリーニング", 117, 26, 20))


def drawings():
    yield from tabs("btn_equip_costume", "コスチューム", icons.dress(BUTTER), DEEP_PINK)
    yield from tabs("btn_equip_skill", "必殺技", icons.wand(), DEEP_PINK)
    yield "flame_equip_status", (312, 240), status_panel()
    yield "flame_equip_scroll_costume", SHELF, shelf(CANDY)
    yield "flame_equip_scroll_skill", SHELF, shelf(tint(VIOLET, 0.4))

    yield "flame_equip_costume", COSTUME_CELL, costume_cell()
    yield "flame_equip_costume_off", COSTUME_CELL, rect(0, 0, *COSTUME_CELL, 26, WHITE, None, opacity=0.08)
    yield "flame_equip_costume_now", COSTUME_CELL, chosen_mark(COSTUME_CELL, "着用中")
    yield "flame_equip_costume_shop", COSTUME_CELL, shop_cell(COSTUME_CELL, "新しい服を買いに")
    yield "flame_equip_costume_cleaning", (200, 70), cleaning_button()

    yield "flame_equip_skill_off", SKILL_CELL, rect(0, 0, *SKILL_CELL, 26, WHITE, None, opacity=0.2)
    yield "flame_equip_skill_now", SKILL_CELL, chosen_mark(SKILL_CELL, "セット中")
    yield "flame_equip_skill_shop", SKILL_CELL, shop_cell(SKILL_CELL, "新しい技を買いに")
    yield "flame_skill_set01", SKILL_CELL, skill_slot(150, BLUSH, ROSE)
    yield "flame_skill_set02", (120, 120), skill_slot(120, GRAPE, CANDY)
    yield "icon_guide_skill", (560, 80), drag_guide()

    for number, look in COSTUME_TYPES.items():
        yield f"icon_equip_type{number:02}", (150, 40), type_tag(look)


def pictures():
    yield from on_sheet("tex_ui_equip", drawings())
    yield Picture("bg_equip02.png", LOOSE, SCREEN, dressing_room())
