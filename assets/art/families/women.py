"""The heroine's sprites, her costumes on their dress form, and the crowd girls."""

from kit.palette import GOLD, SAND, WHITE
from kit.picture import Picture
from kit.svg import join, place, sticker, tube
from kit.women.cast import FACES, GIRLS, POSES, girl, heroine, heroine_face
from kit.women.figure import Build, dress_form
from kit.women.pen import cel, disc, inked
from kit.women.poses import Arm, Pose
from kit.women.wardrobe import COSTUMES

HEROINE_CANVAS = (320, 440)
TITLE_CANVAS = (96, 132)
GIRL_CANVAS = (240, 340)
COSTUME_CANVAS = (200, 270)
DISPLAY_SQUEEZE = {18: 0.83}  # At full width the ball gown would run under its description in the shop.
COSTUMES_PER_SHEET = 4
TITLE_FACES = {1: 1, 2: 6}
TITLE_BORDER = 8  # Sets her off from her own large picture, across which she strolls.
WALK = (0, 1, 2)

ON_DISPLAY = Pose((Arm((-42, 60), (-56, 102)), Arm((42, 60), (56, 102))))


def standing(name, sheet, canvas, figure, scale=1):
    return Picture(name, sheet, canvas, place(canvas[0] / 2, canvas[1], figure, scale=scale))


def on_form(outfit, squeeze):
    foot = cel("M-38,276 Q-34,264 -6,262 H6 Q34,264 38,276Z", GOLD)
    stand = inked(4, tube("M0,70 V264", GOLD, 5), foot, disc(0, -30, 7, GOLD))
    form = dress_form(outfit, ON_DISPLAY, SAND, Build(head=1, line=4))
    return place(COSTUME_CANVAS[0] / 2, 35, join(stand, form), scale=(0.835 * squeeze, 0.835))


def pictures():
    for costume, outfit in COSTUMES.items():
        sheet = f"tex_chara_main{(costume - 1) // COSTUMES_PER_SHEET + 1:03}"
        for pose in POSES:
            yield standing(f"chara_main{costume:03}{pose:02}.png", sheet, HEROINE_CANVAS, heroine(costume, pose, None))
        display = on_form(outfit, DISPLAY_SQUEEZE.get(costume, 1))
        yield Picture(f"costume{costume:03}.png", "tex_costume", COSTUME_CANVAS, display)
    for face in FACES:
        yield standing(f"chara_main_face{face:02}.png", "tex_chara_main001", HEROINE_CANVAS, heroine_face(face))

    small = TITLE_CANVAS[1] / HEROINE_CANVAS[1]
    for pose in WALK:
        bordered = sticker(WHITE, TITLE_BORDER, heroine(1, pose, None))
        yield standing(f"chara_title_main001{pose:02}.png", "tex_ui_top", TITLE_CANVAS, bordered, small)
    for number, face in TITLE_FACES.items():
        yield standing(f"chara_title_main_face{number:02}.png", "tex_ui_top", TITLE_CANVAS, heroine_face(face), small)

    for number in GIRLS:
        for pose in WALK:
            yield standing(f"chara_mob{number:04}{pose:02}.png", "tex_chara_mob001", GIRL_CANVAS, girl(number, pose))
