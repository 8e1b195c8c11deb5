"""Hands, with the wrist at the origin, the fingers pointing down and the thumb towards +x."""

from kit.palette import PLUM
from kit.svg import blot
from kit.women.pen import stroke

PALM = "M-3.6,-1 C-5,3 -6.2,7 -5.8,11.5 C-2,13 2,13 5.6,11.5 C6.4,7 5,3 3.6,-1Z"
CURLED = ("M-4.4,10 Q-4.8,15 -3.6,11", "M-1.5,11 Q-1.6,17 -1,11.5", "M1.4,11 Q1.6,17.4 1.6,11.5", "M4.2,10 L4.2,13.6")

# Little finger first, thumb last.
GESTURES = {
    "relaxed": (
        "M-4.4,10 Q-6,15 -5.6,18.4",
        "M-1.5,11 Q-2.4,17 -1.4,21",
        "M1.3,11 Q0.8,18 2,22",
        "M4,10 Q4.6,16 5.6,20",
        "M3.6,4 Q8,7 8.8,12.6",
    ),
    "open": (
        "M-4.4,10 L-9.6,17.6",
        "M-1.6,11 L-4,21.6",
        "M1.3,11 L1.6,23",
        "M4,10 L7,21",
        "M3.6,4 Q8,6 12,10.6",
    ),
    "flat": ("M-4.3,10 L-4.6,19", "M-1.5,11 L-1.6,22", "M1.3,11 L1.4,23.4", "M4.1,10 L4.3,21.6", "M3.6,4 Q7.4,7 8,13"),
    "fist": (*CURLED, "M4,4 Q7.6,8 5,11"),
    "point": (*CURLED[:3], "M4.2,10 L6,23", "M3.6,4 Q8,5.5 11.6,8.6"),
    "peace": (*CURLED[:2], "M1,11 L-1.6,23.6", "M4,10 L8,22.4", "M4,4 Q6.4,8 1.6,10.6"),
    "promise": ("M-4.2,10 L-6,21.6", *CURLED[1:], "M4,4 Q7.6,8 4,11"),
}


def hand(gesture: str, colour: str, line: float, fine: bool) -> str:
    """A hand. Only a fine one shows the lines between its fingers; a sprite's would clog."""
    fingers = GESTURES[gesture]
    width = 2.5 if fine else 4.2
    edge = line * (0.8 if fine else 0.75)
    silhouette = stroke(PALM[:-1], PLUM, 2 * edge) + "".join(stroke(f, PLUM, width + 2 * edge) for f in fingers)
    drawn = [(stroke(f, PLUM, width + edge) if fine else "") + stroke(f, colour, width) for f in fingers]
    knuckles = blot("M-3.2,-3 L-5.4,8 L-5,10.6 L5,10.6 L5.4,8 L3.2,-3Z", colour)
    return silhouette + blot(PALM, colour) + "".join(drawn) + knuckles
