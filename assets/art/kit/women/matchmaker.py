"""The matchmaker, who guides the player."""

from kit.palette import CREAM, GOLD, PINK, RED, TEAL, VIOLET, WHITE
from kit.women import accessories as extra
from kit.women import garments as wear
from kit.women.faces import Face
from kit.women.figure import PORTRAIT, Looks, Outfit, figure
from kit.women.hair import Hair
from kit.women.poses import ON_HIP, Arm, Pose
from kit.women.trimmings import bow, buttons, pearls, rose

LOOKS = Looks(Hair("#d3c2fa", "curls", "swept", "chin"), iris=TEAL)
SUIT = Outfit(
    wear.skirt(VIOLET, wear.PENCIL, folds=0),
    wear.top(CREAM, bow(0, 30, 0.9, PINK)),
    wear.jacket(VIOLET, hem=88, gap=5, lapel=CREAM),
    wear.on_top(pearls(), buttons(GOLD, (-10, 58), (10, 58), (-10, 70), (10, 70))),
    wear.sleeves(VIOLET, end=1.8, cuff=CREAM),
    extra.earrings(WHITE),
    extra.glasses(RED),
    extra.on_head(rose(48, -52, 2, PINK)),
)
POINTING = Arm((-50, 54), (-66, 12), "point", turn=14, thumb=-1)
PRESENTING = Arm((-50, 52), (-74, 18), "open", turn=-20, thumb=-1)

ADVISING = (Face("open wink", "smile", "level"), POINTING)
PRAISING = (Face("happy", "laugh", "level"), PRESENTING)


def matchmaker(manner):
    """She is ADVISING or PRAISING, with her hand raised to the left and her neck at the origin."""
    face, raised_hand = manner
    return figure(LOOKS, SUIT, Pose((raised_hand, ON_HIP), tilt=6, lean=-3), face, PORTRAIT)
