"""The shop's cells and purchase window, and the collection's cells and profile window."""

from kit import icons
from kit.flourishes import glints
from kit.lettering import headline, label, text
from kit.looks import COSTUME_TYPES, SKILL_TYPES, Look
from kit.palette import (
    BUTTER,
    DEEP_BLUE,
    DEEP_GREEN,
    DEEP_PINK,
    DEEP_TEAL,
    DEEP_VIOLET,
    DULL,
    GOLD,
    GRAPE,
    ICE,
    LILAC,
    MAUVE,
    MINT,
    PETAL,
    PLUM,
    ROSE,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    WINE,
    shade,
    tint,
)
from kit.picture import on_sheet
from kit.svg import circle, ellipse, fade, join, line, path, place, polar, rays, silhouette, slab, wash
from kit.widgets import (
    box,
    card,
    dots,
    panel,
    price_panel,
    round_button,
    spotlight,
    stripes,
    tabs,
    valance,
    value_row,
    window,
    window_header,
)

CELL = (256, 256)
SHOP_WINDOW = (594, 620)
PROFILE_WINDOW = (610, 600)
ANY_TYPE = Look("なんでも好き", DEEP_TEAL, icons.smiley())


def shop_cell():
    display = [valance(0, 0, 256, 154, 20, tint(MINT, 0.35)), dots(0, 16, 256, 136, 26, 3, WHITE)]
    return card(*CELL, TEAL, display)


def costume_captions():
    """The game centres its values on x 200, at y 69 and 99."""
    return value_row(130, 57, 114, 24, "女子力", 44, DEEP_PINK) + value_row(130, 87, 114, 24, "耐久", 44, DEEP_TEAL)


def shop_lock():
    cover = fade(0.6, box(0, 0, *CELL, 24, GRAPE, stripes(0, 0, *CELL, 36, PLUM, opacity=0.3)))
    return join(
        cover,
        box(20, 180, 216, 52, 26, PLUM, stroke=None),
        place(52, 205, icons.padlock(), scale=0.4),
        text("ひとつ前を買うと\nお店にならびます", 150, 206, 16, PETAL, leading=1.2),
    )


def bought_mark():
    """Covers the price."""
    return join(
        box(38, 201, 180, 38, 19, DEEP_PINK, stroke=WHITE, width=3),
        place(68, 220, icons.tick(GOLD), scale=0.28),
        text("購入ずみ", 140, 220, 23, WHITE),
    )


def skill_medal(look):
    frill = [polar(90, 84, 68, angle) for angle in range(0, 360, 20)]
    return join(
        (circle(*point, 12, PLUM, width=7) for point in frill),
        (circle(*point, 12, look.colour, None) for point in frill),
        circle(90, 84, 68, look.colour, None),
        circle(90, 84, 60, tint(look.colour, 0.7), WHITE),
        rays(90, 84, 58, 12, WHITE, opacity=0.6),
        place(90, 78, look.emblem, scale=0.95),
        box(10, 134, 160, 42, 21, shade(look.colour, 0.1)),
        label(look.words, 90, 155, 26, fit=136),
    )


def costume_details():
    return join(
        spotlight(128, 240, 102, 374),
        value_row(258, 118, 290, 37, "女子力", 108, DEEP_PINK),
        value_row(258, 160, 290, 37, "耐久", 108, DEEP_TEAL),
        line([(258, 211), (548, 211)], MAUVE, 2.5, stroke_dasharray="2 8"),
    )


def shop_drawings():
    yield from tabs("btn_shop_costume", "コスチューム", icons.dress(BUTTER), DEEP_TEAL)
    yield from tabs("btn_shop_skill", "必殺技", icons.wand(), DEEP_TEAL)
    yield "flame_shop01", CELL, shop_cell()
    yield "flame_shop02", CELL, costume_captions()
    yield "flame_shop_off", CELL, shop_lock()
    yield "flame_shop_buy", CELL, bought_mark()
    for number, look in SKILL_TYPES.items():
        yield f"icon_shop_skill_type{number:02}", (180, 180), skill_medal(look)
    yield "pop_shop01", SHOP_WINDOW, window(*SHOP_WINDOW, window_header(594, 97, MINT), colour=TEAL)
    yield "pop_shop02", SHOP_WINDOW, price_panel(56, 384, 482, 93)
    yield "pop_shop03", SHOP_WINDOW, costume_details()


def portrait_cell(rim, sky, light):
    """His feet are at y 176 and the game writes his name at y 204."""
    backdrop = [
        wash(0, 0, 256, 184, sky, tint(sky, 0.35)),
        rays(128, 110, 200, 14, light, opacity=0.35),
        ellipse(128, 174, 52, 8, shade(sky), None),
        slab(0, 182, 256, 74, WHITE),
        slab(0, 182, 256, 3, rim),
        line([(40, 230), (216, 230)], tint(rim), 3.5, stroke_dasharray="0.01 11"),
        glints([(40, 44, 12), (58, 70, 6), (212, 132, 10)], light),
    ]
    return card(*CELL, rim, backdrop)


def unknown_cell(rim, paper, *headwear):
    figure = silhouette(shade(paper, 0.28), place(128, 116, icons.gentleman(), scale=1.35), headwear)
    inside = [stripes(0, 0, 256, 184, 36, WHITE, opacity=0.18), figure, slab(0, 180, 256, 76, shade(paper, 0.12))]
    return join(
        card(*CELL, rim, inside, paper=paper),
        text("?", 128, 102, 58, tint(paper, 0.5)),
        place(72, 211, icons.padlock(), scale=0.34),
        text("？？？", 142, 212, 26, shade(paper, 0.6)),
    )


def profile_window():
    """The comment runs almost from edge to edge below y 450, so its band has no border."""
    inside = [
        window_header(610, 104, LILAC),
        slab(0, 440, 610, 160, WHITE),
        line([(0, 440), (610, 440)], LILAC, 4),
        text("タップでとじる", 305, 570, 16, tint(VIOLET, 0.15)),
        spotlight(128, 290, 104, 426, tint(LILAC, 0.5)),
    ]
    # The word stands to the right of where a boss man's flame ends.
    title = headline("PROFILE", 290, 56, 42, WHITE, rim=None) + place(68, 58, icons.album(), scale=0.6, angle=-8)
    return window(*PROFILE_WINDOW, inside, colour=VIOLET) + title


def profile_panels():
    return join(
        box(246, 134, 332, 60, 30, PETAL, stroke=ROSE, width=3),
        panel(230, 266, 354, 54, 16, edge=LILAC),
        text("好きな服のタイプ", 390, 404, 17, GRAPE),
        path("M262 230H378M436 230H552", None, LILAC, 3, stroke_dasharray="2 8"),
        place(407, 229, icons.love(), scale=0.3),
    )


def liking_tag(look):
    words = look.words if look is ANY_TYPE else f"{look.words}が好き"
    return join(
        box(6, 4, 292, 42, 21, look.colour, wash(6, 4, 292, 42, tint(look.colour, 0.2), look.colour), width=3),
        circle(25, 25, 23, WHITE, width=3),
        place(25, 25, look.emblem, scale=0.37),
        text(words, 168, 25, 25, WHITE, shade(look.colour, 0.55), 2.5),
    )


def share_button(colour, icon, words):
    """Smaller than its canvas, which in the won popup reaches into the window's border."""
    return join(round_button(40, 40, 31, colour), place(40, 29, icon, scale=0.29), label(words, 40, 52, 15))


def collection_drawings():
    yield from tabs("btn_normal_mens", "男たち", icons.gentleman(), DEEP_VIOLET)
    yield from tabs("btn_nusi_mens", "ヌシ", icons.crown(), DEEP_VIOLET)
    yield "flame_list_normal01", CELL, portrait_cell(DEEP_BLUE, SKY, WHITE)
    yield "flame_list_normal02", CELL, unknown_cell(DULL, shade(ICE, 0.12))
    badge = place(36, 34, icons.crown(), scale=0.42, angle=-14)
    yield "flame_list_nusi01", CELL, portrait_cell(GOLD, WINE, ROSE) + badge
    yield "flame_list_nusi02", CELL, unknown_cell(shade(GOLD, 0.4), MAUVE, place(128, 42, icons.crown(), scale=0.6))
    yield "pop_list01", PROFILE_WINDOW, profile_window()
    yield "pop_list02", PROFILE_WINDOW, profile_panels()
    for number, look in {0: ANY_TYPE, **COSTUME_TYPES}.items():
        yield f"icon_list_type{number:02}", (300, 50), liking_tag(look)
    yield "btn_list_twitter", (80, 80), share_button(DEEP_BLUE, icons.paper_plane(), "投稿")
    yield "btn_list_line", (80, 80), share_button(DEEP_GREEN, icons.chat(), "LINE")


def pictures():
    yield from on_sheet("tex_ui_shop", shop_drawings())
    yield from on_sheet("tex_ui_list", collection_drawings())
