"""How a woman stands. Points are measured from the base of her neck, with y downwards; the ground is at GROUND."""

from dataclasses import dataclass

from kit.women.pen import Point
from kit.women.tackle import baited_rod

GROUND = 266
ANKLE = GROUND - 23


@dataclass(frozen=True)
class Arm:
    """`turn` bends the wrist; `thumb` (1 or -1) picks the thumb's side."""

    elbow: Point
    wrist: Point
    gesture: str = "relaxed"
    turn: float = 0
    thumb: int = 1
    size: float = 1  # Of the hand, which grows when it is thrust at the viewer.
    holds: str = ""  # Drawn upright at the hand, under the fingers.


@dataclass(frozen=True)
class Leg:
    """`turn` rotates the foot; a negative one points the toes down."""

    knee: Point
    ankle: Point
    turn: float = 0


@dataclass(frozen=True)
class Pose:
    """Arms and legs are given left to right as the picture shows them.

    The body swings from the neck by `lean` and the hips from the waist by `hips` (positive: to the left), so the
    head stays where it is unless `tilt` rocks it. `wind` blows hair and hems to the right.
    """

    arms: tuple[Arm, Arm]
    legs: tuple[Leg, Leg] = (Leg((-12, 172), (-11, ANKLE)), Leg((11, 172), (16, ANKLE)))
    lean: float = 0
    hips: float = 0
    tilt: float = 0
    wind: float = 0
    carries: bool = False  # Whether the left hand is free for the outfit's bag or prop.


ON_HIP = Arm((57, 52), (34, 78), "fist", thumb=-1)
LEFT_ON_HIP = Arm((-57, 52), (-34, 78), "fist")

STAND = Pose((Arm((-36, 62), (-47, 104)), ON_HIP), carries=True)
STEP = Pose(
    (Arm((-42, 59), (-70, 90)), Arm((44, 58), (60, 96), thumb=-1, turn=-25)),
    (Leg((-27, 170), (-42, ANKLE - 1), 8), Leg((20, 171), (48, ANKLE - 12), -30)),
    wind=7,
    carries=True,
)
OTHER_STEP = Pose(
    (Arm((-33, 63), (-40, 106)), Arm((40, 60), (14, 46), "fist", thumb=-1)),
    (Leg((-2, 172), (32, ANKLE - 13), -32), Leg((-10, 170), (-24, ANKLE), 4)),
    wind=-4,
    carries=True,
)
REACH = Pose(
    (Arm((-54, 52), (-84, 34), "fist", holds=baited_rod((-44, -108), (-4, -84))), Arm((4, 62), (-44, 64), "fist")),
    (Leg((-40, 168), (-54, ANKLE)), Leg((16, 174), (46, ANKLE))),
    lean=-3,
    wind=-8,
)
HEAVE = Pose(
    (Arm((-52, 50), (-76, 22), "fist", holds=baited_rod((-54, -112), (8, -124))), Arm((18, 66), (-30, 62), "fist")),
    (Leg((-62, 164), (-88, ANKLE - 4), 20), Leg((-18, 170), (12, ANKLE))),
    lean=13,
    wind=20,
)
LOOK_OUT = Pose(
    (Arm((-66, 14), (-84, -26), "open", turn=-14, thumb=-1), ON_HIP),
    (Leg((-8, 172), (-8, ANKLE)), Leg((14, 170), (58, 216), -62)),
    hips=-4,
    wind=8,
)
