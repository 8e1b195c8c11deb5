"""The men and the boss men: bodies, heads, the bosses' flames, the catch panel's icons and the title's small prince."""

from kit.men.body import PASS, STAND, STRIDE
from kit.men.bosses import BOSSES
from kit.men.faces import FLEEING, INTERESTED, NEUTRAL, PUT_OFF, SMITTEN
from kit.men.figure import CANVAS, FEET, draw_body, draw_head, draw_portrait
from kit.men.pen import flat, twinkle
from kit.men.townsmen import MEN
from kit.palette import BUTTER, FLAME, GOLD, RED
from kit.picture import Picture
from kit.svg import join, path, place, silhouette

POSES = (STAND, STRIDE, PASS)
EXPRESSIONS = (NEUTRAL, PUT_OFF, INTERESTED, SMITTEN, FLEEING)
PRINCE = 41
LAST_ON_FIRST_HEAD_SHEET = 21
FLAME_CANVAS = (260, 380)
ICON_CANVAS = (64, 76)
TITLE_CANVAS = (96, 136)
UNCAUGHT = "#bca6bc"

# The tips of the tongues of each frame of the flame, from left to right.
FLAME_TIPS = (
    ((14, 196), (40, 84), (112, 8), (206, 62), (246, 170)),
    ((10, 160), (58, 52), (148, 14), (222, 96), (250, 204)),
    ((18, 140), (34, 108), (130, 26), (194, 40), (240, 142)),
)
FLAME_VALLEYS = ((42, 224), (76, 128), (180, 120), (218, 216))


def man(man_id, boss=False, pose=STAND, expression=NEUTRAL):
    """A whole man facing left, with the origin between his feet; he is up to 340 tall. Put him somewhere with place()."""
    who = (BOSSES if boss else MEN)[man_id]
    return place(-FEET[0], -FEET[1], draw_body(who, pose), draw_head(who, expression))


def _flame(tips):
    data = f"M130,376 C30,380 -4,300 {tips[0][0]},{tips[0][1]}"
    for (from_x, from_y), (x, y), (to_x, to_y) in zip(tips, FLAME_VALLEYS, tips[1:]):
        data += f"C{from_x + 4},{(from_y + y) / 2} {x - 10},{y - 14} {x},{y}"
        data += f"C{x - 6},{(y + to_y) / 2} {to_x + 14},{to_y + 40} {to_x},{to_y}"
    data += "C266,300 230,380 130,376Z"
    cores = (
        place(130, 374, place(-130, -376, flat(data, colour)), scale=size)
        for colour, size in ((GOLD, (0.8, 0.82)), (BUTTER, (0.56, 0.6)))
    )
    embers = (flat(twinkle(x, y - 34, 9), GOLD) for x, y in (tips[0], tips[1], tips[4]))
    return join(path(data, FLAME, RED), cores, embers)


def _figures(cast, prefix, head_sheet):
    for number, who in cast.items():
        for pose in POSES:
            yield Picture(f"{prefix}_body{number:03}{pose:02}.png", f"tex_{prefix}_body", CANVAS, draw_body(who, pose))
        for face in EXPRESSIONS:
            yield Picture(f"{prefix}_head{number:03}{face:02}.png", head_sheet(number), CANVAS, draw_head(who, face))


def _icons():
    for number in range(1, PRINCE):
        head = place(31, 46, draw_portrait(MEN[number]), scale=0.35)
        for state, drawing in (("on", head), ("off", silhouette(UNCAUGHT, head))):
            yield Picture(f"fishing_get_chara{number:02}_{state}.png", "tex_ui_fishing", ICON_CANVAS, drawing)


def _title_prince():
    drawings = {f"body{PRINCE:03}{pose:02}": draw_body(MEN[PRINCE], pose) for pose in POSES}
    drawings[f"head{PRINCE:03}{NEUTRAL:02}"] = draw_head(MEN[PRINCE], NEUTRAL)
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
