"""The men and the boss men: bodies, heads, the bosses' flames, the catch panel's icons and the title's small prince."""

from kit.men.body import PASS, STAND, STRIDE
from kit.men.bosses import BOSSES
from kit.men.cast import PRINCE
from kit.men.faces import FLEEING, INTERESTED, NEUTRAL, PUT_OFF, SMITTEN
from kit.men.figure import CANVAS, draw_body, draw_head, draw_portrait
from kit.men.pen import twinkle_data
from kit.men.townsmen import MEN
from kit.palette import BUTTER, FLAME, GOLD, GREY, RED, WHITE
from kit.picture import Picture
from kit.svg import blot, join, path, place, silhouette, sticker

POSES = (STAND, STRIDE, PASS)
EXPRESSIONS = (NEUTRAL, PUT_OFF, INTERESTED, SMITTEN, FLEEING)
LAST_ON_FIRST_HEAD_SHEET = 21
FLAME_CANVAS = (260, 380)
ICON_CANVAS = (64, 76)
TITLE_CANVAS = (96, 136)
TITLE_BORDER = 6

# The tips of the tongues in each frame of the flame, from left to right.
FLAME_TIPS = (
    ((10, 190), (38, 78), (112, 8), (208, 56), (248, 160)),
    ((12, 150), (58, 46), (150, 14), (224, 92), (250, 200)),
    ((16, 124), (36, 102), (128, 26), (196, 36), (242, 136)),
)
FLAME_ROOTS = ((56, 290, 44), (72, 220, 46), (130, 190, 72), (188, 220, 46), (204, 290, 44))  # x, y and radius.


def _tongue(tip, root):
    (tip_x, tip_y), (x, y, radius) = tip, root
    rise = y - tip_y
    curl = (tip_x + (14 if tip_x < x else -14), tip_y + rise * 0.45)
    return (
        f"M{tip_x},{tip_y} C{curl[0] + radius * 0.5},{curl[1] - 24} {x + radius},{y - rise * 0.45} {x + radius},{y} "
        f"Q{x + radius},374 130,374 Q{x - radius},374 {x - radius},{y} "
        f"C{x - radius},{y - rise * 0.4} {curl[0]},{curl[1]} {tip_x},{tip_y}Z"
    )


def _flame(tips):
    tongues = [_tongue(tip, root) for tip, root in zip(tips, FLAME_ROOTS)]

    def layer(colour, size):
        return place(130, 372, place(-130, -374, (blot(data, colour) for data in tongues)), scale=size)

    outline = (path(data, RED, RED, 8) for data in tongues)
    embers = (blot(twinkle_data(x, y - 30, 8), GOLD) for x, y in (tips[0], tips[1], tips[4]))
    return join(outline, layer(FLAME, 1), layer(GOLD, 0.82), layer(BUTTER, 0.6), embers)


def _figures(cast, prefix, head_sheet):
    for number, who in cast.items():
        for pose in POSES:
            yield Picture(f"{prefix}_body{number:03}{pose:02}.png", f"tex_{prefix}_body", CANVAS, draw_body(who, pose))
        for face in EXPRESSIONS:
            yield Picture(f"{prefix}_head{number:03}{face:02}.png", head_sheet(number), CANVAS, draw_head(who, face))


def _icons():
    for number in range(1, PRINCE):
        head = place(31, 43, draw_portrait(MEN[number]), scale=0.35)
        for state, drawing in (("on", head), ("off", silhouette(GREY, head))):
            yield Picture(f"fishing_get_chara{number:02}_{state}.png", "tex_ui_fishing", ICON_CANVAS, drawing)


def _title_prince():
    head = draw_head(MEN[PRINCE], NEUTRAL)
    drawings = {f"head{PRINCE:03}{NEUTRAL:02}": head}
    for pose in POSES:
        # The body carries the border of the whole figure: one around the head alone would cross his neck.
        drawings[f"body{PRINCE:03}{pose:02}"] = sticker(WHITE, TITLE_BORDER, draw_body(MEN[PRINCE], pose), head)
    for name, drawing in drawings.items():
        small = place(0, 0, drawing, scale=TITLE_CANVAS[0] / CANVAS[0])
        yield Picture(f"chara_title_enemy_{name}.png", "tex_ui_top", TITLE_CANVAS, small)


def pictures():
    yield from _figures(
        MEN, "chara_enemy", lambda n: f"tex_chara_enemy_head0{1 if n <= LAST_ON_FIRST_HEAD_SHEET else 2}"
    )
    yield from _figures(BOSSES, "chara_enemy_nusi", lambda _: "tex_chara_enemy_nusi_head01")
    for frame, tips in enumerate(FLAME_TIPS, 1):
        yield Picture(f"chara_enemy_nusi_fire{frame:02}.png", "tex_chara_enemy_nusi_body", FLAME_CANVAS, _flame(tips))
    yield from _icons()
    yield from _title_prince()
