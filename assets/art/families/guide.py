"""The guide: a matchmaker who rises from the bottom of the screen under some popups."""

from kit.lettering import text
from kit.palette import CREAM, GOLD, PINK, PLUM, RED, TEAL, VIOLET, WHITE
from kit.picture import Picture
from kit.svg import join, place, sticker
from kit.widgets import bubble, glints
from kit.women import accessories as extra
from kit.women import garments as wear
from kit.women.faces import Face
from kit.women.figure import PORTRAIT, Looks, Outfit, figure
from kit.women.hair import Hair
from kit.women.poses import ON_HIP, Arm, Pose
from kit.women.trimmings import bow, buttons, pearls, rose, tartan

LOOKS = Looks(Hair("#d9cdf5", "curls", "parted", "chin"), iris=TEAL)
SUIT = Outfit(
    wear.skirt(VIOLET, wear.PENCIL, folds=0),
    wear.top(CREAM, bow(0, 30, 0.9, PINK)),
    wear.jacket(VIOLET, tartan(PLUM, WHITE), hem=88, gap=5, lapel=CREAM),
    wear.on_top(pearls(), buttons(GOLD, (-10, 58), (10, 58), (-10, 70), (10, 70))),
    wear.sleeves(VIOLET, end=1.8, cuff=CREAM),
    extra.earrings(WHITE),
    extra.glasses(RED),
    extra.on_head(rose(48, -52, 2, PINK)),
)
POINTING = Arm((-50, 54), (-66, 12), "point", turn=14, thumb=-1)
PRESENTING = Arm((-50, 52), (-74, 18), "open", turn=-20, thumb=-1)


def guide(face, raised_hand, words):
    """Her face and words stay in the upper 330, as she sometimes stops 120 short of her full height."""
    lady = figure(LOOKS, SUIT, Pose((raised_hand, ON_HIP), tilt=6, lean=-3), face, PORTRAIT)
    return join(
        sticker(WHITE, 6, place(440, 270, lady, scale=2.4)),
        bubble(20, 50, 250, 124, ((230, 110), (304, 164), (220, 160)), radius=40),
        text(words, 145, 111, 30, fit=206),
        glints(((606, 70, 20), (60, 220, 16)), GOLD, PLUM),
    )


def pictures():
    advice = guide(Face("open wink", "smile", "raised"), POINTING, "恋は\nタイミングよ♪")
    praise = guide(Face("happy", "laugh", "raised"), PRESENTING, "とっても\nお似合いよ♪")
    yield Picture("photo_tobirak01.png", "tex_photo_tobirak01", (640, 450), advice)
    yield Picture("photo_tobirak02.png", "tex_photo_tobirak01", (640, 350), praise)
