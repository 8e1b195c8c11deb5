"""The heroine of the key art, with her rod."""

from kit.palette import PLUM, RED, WHITE
from kit.svg import join, place, sticker, tube
from kit.women.cast import portrait
from kit.women.faces import Face
from kit.women.poses import Arm, Leg, Pose
from kit.women.tackle import lure, rod
from kit.women.wardrobe import COSTUMES

POSE = Pose(
    (
        Arm((-44, 58), (-70, 34), "fist", turn=-20, holds=rod((-44, -104), (14, -80), 1.2)),
        Arm((56, 34), (56, -12), "peace", turn=-32, thumb=-1),
    ),
    (Leg((-14, 172), (-4, 243)), Leg((8, 172), (30, 240))),
    lean=-2,
    hips=4,
    tilt=-8,
    wind=20,
)


def angler():
    """Her neck is at the origin; she reaches 410 to the left, 230 to the right and 310 up."""
    figure = portrait(COSTUMES[1], POSE, Face("open wink", "laugh", "raised", gaze=(0, 0), blush=0.65))
    return join(
        tube("M-366,-224 V-50", PLUM, 2.5, WHITE, 3),
        sticker(WHITE, 8, place(0, 0, figure, scale=3), lure(-366, -54, 0.85, RED)),
    )
