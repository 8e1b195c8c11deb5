"""Faces and their five expressions. The origin is the middle of the head, which is turned a little to the left."""

from functools import partial
from math import copysign

from kit.men.pen import both, box_data, dots, form, inside, piece, rod, stroke, twinkle_data
from kit.palette import GOLD, PINK, PLUM, VIOLET, WHITE, mix, tint
from kit.svg import blot, gradient, heart_data, oval_data, place, star_data

NEUTRAL, PUT_OFF, INTERESTED, SMITTEN, FLEEING = range(5)

SKINS = {
    "pale": "#ffeadb",
    "fair": "#ffdfc2",
    "warm": "#f8cda2",
    "tan": "#e6ab77",
    "bronze": "#c98a58",
    "deep": "#a2683f",
}

SKULL = "M-50,-6 C-52,-70 54,-70 52,-6 "
JAWS = {
    "oval": SKULL + "C52,28 24,53 -7,54 C-32,52 -50,28 -50,-6Z",
    "sharp": SKULL + "C52,24 26,46 -2,56 Q-8,58 -13,55 C-34,44 -50,24 -50,-6Z",
    "square": SKULL + "L50,26 Q48,38 36,45 Q20,56 -6,56 Q-26,56 -38,46 Q-48,38 -49,24Z",
    "round": SKULL + "C62,36 32,56 -4,56 C-40,56 -60,34 -50,-6Z",
    "long": SKULL + "C52,28 34,46 14,57 Q-6,64 -22,56 C-40,44 -50,26 -50,-6Z",
}

# Half width, height above and below the middle, and how far the outer corner is raised.
EYES = {
    "bright": (11, 9.5, 9, 1),
    "sharp": (12, 6.5, 7, 4),
    "gentle": (11.5, 7.5, 8, -3),
    "sleepy": (12, 4.5, 8, -1),
    "steady": (11, 6, 7, 1),
    "smiling": (11, 9, 9, -1),
}
# Thickness, and how far the outer end is raised.
BROWS = {"plain": (5, 2), "fine": (3.8, 3), "bold": (6.5, 4), "kind": (5, -4), "bushy": (8.5, -3), "keen": (4.6, 6)}

MIDLINE = -7
EYE_Y = 12
EYE_OFFSET = 22
MOUTH_RED = "#a82a4f"
TONGUE = "#ff8fa3"
GLOOM = "#6f7fe8"
SWEAT = "#9fe0ff"


def skin_shade(skin):
    return mix(skin, "#c2506a", 0.22)


def blank_face(jaw, skin):
    """The head with its ears and without features."""
    data = JAWS[jaw]
    far_ear = piece(oval_data(-50, 14, 6, 10), skin, 3.6)
    near_ear = piece("M48,6 C60,-6 70,10 61,22 Q55,29 47,26", skin, 3.6) + stroke(
        "M54,11 q6,0 2,8", skin_shade(skin), 3
    )
    cheeks = blot(data, skin_shade(skin)) + inside(data, place(-6, -2, blot(data, skin)))
    return far_ear + cheeks + stroke(data, PLUM, 4) + near_ear


def _pair(near, far=None):
    """Places two features drawn with their outer side to the right; the far one is mirrored and foreshortened."""
    return place(MIDLINE + EYE_OFFSET + 1, EYE_Y, near) + place(
        MIDLINE - EYE_OFFSET, EYE_Y, far or near, scale=(-0.88, 1)
    )


def _open_eye(shape, iris, gaze, glint):
    """One eye; `gaze` is -1 for the near eye and 1 for the mirrored one when he looks ahead."""
    half, above, below, tilt = shape
    lid = f"M{-half},0 C{-half + 1},{-above * 1.3} {half - 3},{-above * 1.3 - tilt} {half + 1},{-1 - tilt}"
    white = lid + f" C{half},{below * 1.35} {-half + 1},{below * 1.35} {-half},0Z"
    x = 1.6 * gaze
    ball = (
        blot(oval_data(x, 0, 8, 10.5), mix(iris, PLUM, 0.55))
        + blot(oval_data(x, 4.5, 6, 5), tint(iris, 0.2))
        + blot(oval_data(x, 0, 3.6, 5), PLUM)
    )
    if glint:
        ball += blot(twinkle_data(x + 2 * gaze, -3, 7.5), WHITE) + dots(WHITE, 1.8, (x - 3.5 * gaze, 5.5))
    else:
        ball += dots(WHITE, 2.8, (x + copysign(3, gaze), -min(4, above / 2.6)))
    return blot(white, WHITE) + inside(white, ball) + stroke(lid, PLUM, 4)


def _eyes(man, expression):
    if expression == SMITTEN:
        return _pair(piece(heart_data(0, 0, 11.5), "#ff2f86", 2.4) + dots(WHITE, 2.4, (-5, -4)))
    if expression == FLEEING:
        return _pair(stroke("M10,-9 L-8,1 L10,8", PLUM, 4.6))
    if expression == NEUTRAL and man.eyes == "smiling":
        return _pair(stroke("M-10,3 Q0,-10 11,4", PLUM, 4.4))
    half, above, below, tilt = EYES[man.eyes]
    shape, gaze = (half, above, below, tilt), -1
    if expression == PUT_OFF:
        shape, gaze = (half, 1.5, 8, 0), 2.8
    elif expression == INTERESTED:
        shape = (half + 0.5, max(above + 2, 12), 11, tilt / 2)
    return _pair(*(_open_eye(shape, man.iris, side * gaze, expression == INTERESTED) for side in (1, -1)))


def brows(man, expression):
    """Drawn over the fringe, so that every hair style can frown."""
    thickness, slant = BROWS[man.brows]
    height, slant, arch = {
        NEUTRAL: (-16, slant, 4),
        PUT_OFF: (-13, 7, -3),
        INTERESTED: (-23, slant / 3, 7),
        SMITTEN: (-21, -5, 5),
        FLEEING: (-20, -9, -4),
    }[expression]
    data = f"M-9,{height + slant / 2} Q2,{height - arch} 12,{height - slant / 2}"
    return _pair(stroke(data, mix(man.hair_colour, PLUM, 0.62), thickness))


def _open_mouth(data, teeth=True):
    within = blot(oval_data(1, 13, 8, 6), TONGUE) + (blot(box_data(-16, -8, 32, 9), WHITE) if teeth else "")
    return blot(data, MOUTH_RED) + inside(data, within) + stroke(data, PLUM, 2.8)


MOUTHS = {
    "smile": stroke("M-9,-1 Q0,7 10,-2", PLUM, 3),
    "smirk": stroke("M-8,2 Q3,5 11,-4", PLUM, 3),
    "firm": stroke("M-7,2 Q1,3.5 9,1", PLUM, 3),
    "cat": stroke("M-10,-1 Q-5,6 0,1 Q5,6 11,-2", PLUM, 2.8),
    "grin": piece("M-12,-3 Q0,0 14,-5 Q11,9 0,9 Q-9,8 -12,-3Z", WHITE, 2.8),
    "laugh": _open_mouth("M-10,-3 Q0,-1 11,-4 Q10,11 0,11 Q-8,10 -10,-3Z"),
}
MOVED_MOUTHS = {
    PUT_OFF: stroke("M-9,6 Q-3,-2 3,2 T11,5", PLUM, 3),
    INTERESTED: _open_mouth(oval_data(0, 4, 6, 7), teeth=False),
    SMITTEN: _open_mouth("M-13,-4 Q0,0 14,-5 Q13,13 0,13 Q-11,12 -13,-4Z"),
    FLEEING: _open_mouth("M-9,-4 Q0,-9 10,-4 Q16,9 9,9 Q0,6 -7,9 Q-14,9 -9,-4Z"),
}

NOSES = {"fine": "M-9,21 L-13,27 L-9,28.5", "strong": "M-8,15 L-15,27 L-8,29", "broad": "M-13,24 Q-15,30 -7,29 t6,-3"}

# What grows below the mouth, and what grows above it.
BEARDS = {
    "full": "M-49,14 Q-42,34 -26,32 Q-8,24 12,32 Q38,34 48,10 L52,12 C54,50 24,70 -7,70 C-34,68 -54,48 -49,14Z",
    "trim": "M-49,18 Q-38,44 -20,48 Q-7,53 8,48 Q36,42 48,12 L52,14 C50,42 22,62 -7,62 C-30,61 -48,44 -49,18Z",
    "goatee": "M-16,51 Q-7,54 3,51 Q1,62 -8,66 Q-15,61 -16,51Z",
    "chin": "M-30,45 Q-7,56 18,44 Q14,64 -7,64 Q-26,63 -30,45Z",
    "chops": "M46,4 Q66,20 54,42 Q40,54 22,44 Q40,34 46,4Z M-48,10 Q-62,30 -50,44 Q-42,50 -32,44 Q-46,32 -48,10Z",
    "sideburns": "M43,0 L52,2 L49,32 L33,35 Q43,22 43,0Z",
    "sage": "M-34,34 Q-7,26 24,34 Q30,66 2,80 L0,74 L-10,92 Q-40,70 -34,34Z",
}
MOUSTACHES = {
    "moustache": "M-7,30 Q6,25 14,37 Q2,39 -7,34Z",
    "handlebar": "M-7,30 Q2,26 10,32 Q18,35 20,26 Q24,42 6,39 Q-3,38 -7,34Z",
    "walrus": "M-7,28 Q14,22 22,44 Q12,43 8,38 Q0,40 -7,35Z",
    "pencil": "M-5,32 Q3,30 9,35 Q1,35 -5,33.5Z",
}

MARKS = {
    "freckles": dots("#c9805a", 1.4, (-37, 28), (-31, 30), (-34, 33), (20, 29), (27, 28), (24, 33)),
    "mole": dots(PLUM, 1.7, (25, 28)),
    "lines": stroke("M31,15 l5,2 M30,20 l4,3 M12,30 q5,4 6,10 M-25,31 q-3,4 -3,8", PLUM, 1.7, 0.5),
    "scar": stroke("M32,18 L22,38 M24,24 l8,4 M21,31 l8,4", "#b5505f", 2.2),
    "plaster": place(
        27,
        31,
        piece(box_data(-10, -4, 20, 8, 3), "#fff3dc", 1.8),
        blot(box_data(-3, -3, 6, 6, 1), "#f0c9a0"),
        angle=-20,
    ),
    "smudge": stroke("M22,31 l12,-3 M25,36 l8,-2", "#6b5a70", 3.4, 0.55),
    "paint": stroke("M22,31 l10,-3", "#4fb6ff", 4.5) + stroke("M26,37 l6,-2", PINK, 3.5),
    "star": blot(star_data(27, 31, 7), PINK),
    "stubble": blot("M-44,30 Q-30,40 -20,32 Q-7,28 8,32 Q28,42 46,26 Q30,52 -7,54 Q-32,52 -44,30Z", "#5a4a6a", 0.2),
    "lightning": blot("M30,-14 L8,8 L17,12 L8,42 L34,6 L24,3 L40,-10Z", VIOLET),
    "earpiece": rod("M56,15 L50,30", WHITE, 4),
    "earring": rod(oval_data(57, 29, 4), GOLD, 1.8),
}


def _blush(strength):
    cheeks = blot(oval_data(-35, 29, 9, 5.5) + oval_data(25, 29, 12, 6), "#ff6f91", strength)
    if strength < 0.5:
        return cheeks
    return cheeks + stroke("M-38,27 l-2,5 M-32,27 l-2,5 M20,27 l-2,5 M26,27 l-2,5 M32,27 l-2,5", "#e0336b", 1.6)


def features(man, expression):
    """Everything on the face that lies under the fringe."""
    colour = man.hair_colour
    parts = [_blush((0.12, 0, 0.42, 0.7, 0)[expression])]
    if expression in (PUT_OFF, FLEEING):
        parts.append(
            inside(JAWS[man.jaw], gradient(partial(blot, box_data(-60, -30, 120, 56)), (GLOOM, 0.7), (GLOOM, 0)))
        )
    parts += [MARKS[name] for name in man.marks if name in MARKS]
    parts += [form(BEARDS[name], colour, depth=4, width=3.2) for name in man.marks if name in BEARDS]
    if "full" in man.marks:
        parts.append(blot(oval_data(MIDLINE, 41, 17, 10), SKINS[man.skin]))
    parts += [_eyes(man, expression), stroke(NOSES[man.nose], mix(SKINS[man.skin], PLUM, 0.6), 2.3)]
    parts.append(place(MIDLINE, 39, MOVED_MOUTHS.get(expression, MOUTHS[man.mouth])))
    parts += [both(piece(MOUSTACHES[name], colour, 2), axis=MIDLINE) for name in man.marks if name in MOUSTACHES]
    return "".join(parts)


def glasses(style, colour):
    """Lenses are never opaque: the eyes must still act."""
    if style == "monocle":
        return place(
            16,
            EYE_Y,
            blot(oval_data(0, 0, 15), WHITE, 0.25),
            rod(oval_data(0, 0, 15), colour, 1.6),
            stroke("M13,8 Q28,30 22,52", colour, 2),
        )
    if style == "mask":
        holes = oval_data(16, 12, 14, 11) + oval_data(-29, 12, 12, 11)
        data = "M-58,-10 Q-30,-8 -7,3 Q20,-8 54,-12 Q50,30 18,29 Q2,28 -7,20 Q-16,28 -30,29 Q-54,28 -58,-10Z"
        return f'<g fill-rule="evenodd">{piece(data + holes, colour)}</g>'
    if style == "patch":
        return stroke("M-46,-14 L50,16", PLUM, 3) + piece("M3,0 L31,6 Q31,26 17,25 Q2,23 3,0Z", colour)
    lens = {
        "round": oval_data(0, 0, 16, 15),
        "square": box_data(-16, -11, 33, 24, 5),
        "shades": "M-16,-10 H18 Q20,15 2,15 Q-15,15 -16,-10Z",
    }[style]
    tint = blot(lens, colour, 0.62) if style == "shades" else blot(lens, WHITE, 0.16)
    frame = PLUM if style == "shades" else colour
    pane = tint + stroke("M7,10 l6,-7", WHITE, 2, 0.8) + stroke(lens, frame, 3)
    return _pair(pane) + stroke("M-14,8 q7,-4 14,0 M34,7 L50,4", frame, 3)


def _drop(x, y, turn, scale=1):
    return place(
        x,
        y,
        piece("M0,-12 Q9,2 7,6 A7.5,7.5 0 0 1 -7,6 Q-9,2 0,-12Z", SWEAT),
        dots(WHITE, 1.8, (-2.5, 4)),
        angle=turn,
        scale=scale,
    )


# What hangs in the air around the head.
AURAS = {
    NEUTRAL: "",
    PUT_OFF: _drop(48, -16, 0, 1.25) + stroke("M-78,-40 q8,-14 12,-2 t-8,2 t10,-14 t-2,10 t-8,-14", "#7a63c9", 3),
    INTERESTED: piece(twinkle_data(-74, -30, 15), GOLD, 2.2) + piece(twinkle_data(-60, -56, 8), WHITE, 2),
    SMITTEN: (
        place(-74, -36, piece(heart_data(0, 0, 12), PINK), angle=-18)
        + place(76, -48, piece(heart_data(0, 0, 9), PINK), angle=18)
        + place(-62, -66, piece(heart_data(0, 0, 6), "#ffb3d6", 2), angle=-8)
    ),
    FLEEING: _drop(74, -40, -125) + _drop(82, -12, -100, 0.8) + _drop(-70, -38, 130, 0.85),
}
