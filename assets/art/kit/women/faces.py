"""Features and expressions, drawn round the middle of a head that is turned a little to the left."""

from dataclasses import dataclass

from kit.palette import PLUM, WHITE, mix
from kit.svg import blot, clip, fade, heart, place, sparkle
from kit.women.pen import disc, oval, shape, stroke, warp

EYE_CENTRES = ((-29, 13), (21, 13))
EYE_WHITE = "M-13,3 C-12,-8 -4,-12 3,-12 C9,-12 14,-7 16,-2 C15,7 10,12 2,12 C-6,12 -11,9 -13,3Z"
LASHES = (
    "M-14.5,3 C-14,-10 -5,-15 3,-15 C9,-15 13,-13 16,-10 L22,-12 L19,-6 L22,-4.5 L16,1"
    " C13,-6 9,-10 3,-10 C-4,-10 -11,-7 -14.5,3Z"
)
SHUT_EYES = {
    "happy": "M-13,6 C-9,-10 11,-11 15,2 L21,1 L16,7 C10,-5 -7,-5 -13,6Z",
    "closed": "M-13,2 C-5,8 8,7 15,-1 L21,0 L17,3 L20,7 L13,7 C6,13 -7,12 -13,2Z",
    "wink": "M-13,7 C-7,-4 8,-5 16,0 L22,-2 L18,3 L21,7 C10,1 -4,0 -13,7Z",
}
OPENNESS = {"open": 1.0, "soft": 0.62, "wide": 1.12, "hearts": 1.05, "starry": 1.08, "teary": 1.0}
BROWS = {
    "level": "M-10,-22 Q3,-28 15,-22",
    "raised": "M-10,-25 Q3,-33 15,-25",
    "worried": "M-11,-28 Q0,-21 15,-20",
    "set": "M-12,-17 Q0,-23 15,-26",
}
LIP, MOUTH, TONGUE, BLUSH, TEAR = "#f0426e", "#a8234f", "#ff8fa8", "#ff8fa6", "#9be0ff"
OPEN_MOUTHS = {
    "laugh": "M-12,-4 Q0,-1 12,-5 C11,7 5,11 0,11 C-6,11 -11,6 -12,-4Z",
    "smile": "M-9,-3 Q0,-1 9,-4 C8,4 4,7 0,7 C-4,7 -8,4 -9,-3Z",
    "gasp": "M-6,3 C-6,-6 6,-6 6,3 C6,11 -6,11 -6,3Z",
    "wail": "M-12,7 C-13,-7 13,-7 12,7 Q9,10 5,7 Q0,10 -5,7 Q-9,10 -12,7Z",
}


@dataclass(frozen=True)
class Face:
    """An expression. `eyes` names one kind for both, or the left and the right with a space between."""

    eyes: str = "open"
    mouth: str = "lips"
    brows: str = "level"
    gaze: tuple[float, float] = (-1.5, 0)
    blush: float = 0.45
    sweat: bool = False
    tears: bool = False


def _iris(kind: str, colour: str, fine: bool) -> str:
    if kind == "hearts":
        return heart(0, 1, 12, "#ff3d8b", None) + disc(-4.5, -3.5, 2.4, WHITE, outlined=False)
    if kind == "wide":
        return oval(0, 0, 5, 6.5, PLUM, outlined=False) + disc(-1.5, -2, 1.8, WHITE, outlined=False)
    parts = [
        oval(0, 0, 9.6, 12.4, PLUM, outlined=False),
        oval(0, 1, 8.3, 10.6, colour, outlined=False),
        oval(0, 7, 5.6, 3.8, mix(colour, "#ffd9b8", 0.6), outlined=False),
        blot("M-9,-1 Q0,-5 9,-1 L8,-12 L-8,-12Z", mix(colour, PLUM, 0.65)),
        oval(0, -0.5, 4, 5.6, PLUM, outlined=False),
        sparkle(-2, -2, 8, WHITE) if kind == "starry" else oval(-4, -4, 3.3, 3.7, WHITE, outlined=False),
    ]
    if fine:
        parts.append(disc(4.6, 4.6, 1.6, WHITE, outlined=False))
    if kind == "teary":
        parts += [disc(4, -3, 2, WHITE, outlined=False), stroke("M-9,13 Q0,16 9,12", TEAR, 3)]
    return "".join(parts)


def _eye(kind: str, side: int, face: Face, colour: str, fine: bool) -> str:
    """One eye about its own centre; the far (left) one is a little narrower."""
    stretch = side * (1 if side > 0 else 0.92)

    def shaped(path, openness=1.0):
        return warp(path, lambda x, y: (x * stretch, y + (1 - openness) * 10 * min(1, max(0, (3 - y) / 13))))

    brow = stroke(shaped(BROWS[face.brows]), mix(PLUM, "#8a4a38", 0.4), 2.2 if fine else 3)
    if kind == "squeezed":
        return brow + stroke(shaped("M14,-7 L-9,3 L14,9"), PLUM, 4.4)
    if kind in SHUT_EYES:
        return brow + shape(shaped(SHUT_EYES[kind]), PLUM, width=1)
    openness = OPENNESS[kind]
    white = shaped(EYE_WHITE, openness)
    ball = blot(white, WHITE) + place(face.gaze[0] + side, face.gaze[1], _iris(kind, colour, fine))
    lids = shape(shaped(LASHES, openness), PLUM, width=0.8)
    if fine:
        lids += stroke(shaped("M-2,12.4 Q8,13 13,7.6 M11,10 L13.4,12"), PLUM, 1.1)
        lids += stroke(shaped("M-8,-15 Q2,-20.5 12,-16", openness), "#c9837c", 1.1)
        lids += stroke(shaped("M10,-13 L14,-18", openness), PLUM, 1.6)
    return brow + clip(blot(white, WHITE), ball) + lids


def _mouth(kind: str, fine: bool) -> str:
    gloss = oval(-1.5, 3, 2, 0.8, WHITE, outlined=False) if fine else ""
    if kind == "lips":
        lips = blot("M-8,-1.5 Q-3,-4 0,-2 Q3,-4 8,-2 Q5,5.5 0,5.5 Q-5,5.5 -8,-1.5Z", LIP)
        return lips + stroke("M-9,-2 Q0,3 9,-2.6", MOUTH, 1.5) + gloss
    if kind == "kiss":
        lips = blot("M-6,0.5 C-6,-6 -1,-5.5 0,-3.5 C1,-5.5 6,-6 6,0.5 C6,8 -6,8 -6,0.5Z", LIP)
        return lips + oval(0, 0.4, 3, 1.1, MOUTH, outlined=False) + place(0, 1, gloss)
    if kind == "pout":
        return blot("M-6,3 Q0,-5 6,3 Q0,7 -6,3Z", LIP) + stroke("M-7,3.4 Q0,-1 7,3.4", MOUTH, 1.6)
    if kind == "tongue":
        tip = shape("M0,1 C-1,11 9,11 8,-1Z", TONGUE, ink=MOUTH, width=1.3)
        return tip + stroke("M-9,-2 Q0,5 10,-3", "#d02c5c", 2.2)
    if kind == "gritted":
        teeth = "M-11,-2 Q0,-5 11,-2 Q14,3 10,6 Q0,4 -10,6 Q-14,3 -11,-2Z"
        return shape(teeth, WHITE, ink=MOUTH, width=2.4)
    path = OPEN_MOUTHS[kind]
    inside = blot(path, MOUTH) + oval(0, 9, 8, 5.5, TONGUE, outlined=False)
    if kind in ("laugh", "smile"):
        inside += blot("M-12,-6 L12,-6 L12,-1.5 Q0,2.6 -12,-1Z", WHITE)
    return clip(blot(path, MOUTH), inside) + stroke(path, "#d02c5c", 1.6 if fine else 2.2)


def features(face: Face, iris: str, fine: bool = False) -> str:
    """Everything that an expression changes: cheeks, eyes, brows, nose and mouth."""
    cheeks = oval(-36, 31, 10, 6, BLUSH, outlined=False) + oval(31, 31, 12, 6.5, BLUSH, outlined=False)
    parts = [fade(face.blush, cheeks)]
    if fine:
        hatching = "".join(f"M{x},29 l-2,4.5" for x in (-39, -35, -31, 27, 31, 35))
        parts.append(stroke(hatching, "#f2708f", 1))
    if face.tears:
        for x, _ in EYE_CENTRES:
            parts.append(shape(f"M{x - 5},20 q-3,12 0,24 q5,7 11,0 q3,-12 0,-24Z", TEAR, ink=WHITE, width=1.4))
    kinds = face.eyes.split()
    for side, kind, (x, y) in zip((-1, 1), (kinds[0], kinds[-1]), EYE_CENTRES):
        parts.append(place(x, y, _eye(kind, side, face, iris, fine)))
    parts.append(stroke("M-7,26 L-8.6,29.6 L-6,30.6", "#d98f80", 1.5 if fine else 2))
    parts.append(place(-5, 42, _mouth(face.mouth, fine)))
    if face.sweat:
        parts.append(shape("M50,-26 C40,-10 42,-2 50,-2 C58,-2 60,-10 50,-26Z", TEAR, width=2 if fine else 3))
    return "".join(parts)


CALM = Face()
STRAINING = Face("squeezed", "gritted", "set", blush=0.7, sweat=True)
DELIGHTED = Face("starry", "smile", "raised", blush=0.6)
ALARMED = Face("wide", "gasp", "worried", blush=0.2, sweat=True)
IN_LOVE = Face("hearts", "smile", "raised", blush=0.9)
BEAMING = Face("happy", "laugh", "raised", blush=0.7)
