"""What the men carry. Each is drawn about the hand that holds it, and leans left to keep clear of the face."""

from typing import NamedTuple

from kit.lettering import text
from kit.men.pen import BLACK, STEEL, WOOD, both, box_data, cloud_data, dots, form, piece, rod, stroke, twinkle_data
from kit.palette import (
    BLUE,
    BROWN,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    NAVY,
    ORANGE,
    PINK,
    PLUM,
    RED,
    ROSE,
    SLATE,
    TEAL,
    VIOLET,
    WHITE,
    tint,
)
from kit.svg import blot, join, oval_data, place, polar, spokes_data, star_data


class Prop(NamedTuple):
    drawing: str
    grip: str  # "raised" in front of him, or "low" at his side.


def raised(*parts, angle=0, scale=1, x=0, y=0):
    return Prop(place(x, y, parts, angle=angle, scale=scale), "raised")


def low(*parts, angle=0, scale=1, x=0, y=0):
    return Prop(place(x, y, parts, angle=angle, scale=scale), "low")


def _steam(y):
    return rod(f"M-14,{y} q-6,-6 0,-12 t0,-12 M0,{y - 2} q-6,-6 0,-12", WHITE, 2.6)


def _glint(x, y, radius=8):
    return piece(twinkle_data(x, y, radius), WHITE, 1.6)


def _note(x, y, colour):
    return place(x, y, stroke("M4,0 V-16 q2,6 8,6", PLUM, 3), piece(oval_data(0, 0, 5, 4), colour, 2))


def _fish(back, belly):
    """Nose up, 90 long."""
    fins = piece("M0,28 L-17,50 L0,43 L17,50Z M12,-14 L27,2 L12,8Z M-12,2 L-22,14 L-9,16Z", back, 3)
    return fins + form(
        "M0,-44 C24,-28 20,12 3,34 H-3 C-20,12 -24,-28 0,-44Z",
        back,
        blot("M0,-44 Q4,0 -1,36 H-24 V-44Z", belly),
        stroke("M-15,-16 Q0,-8 15,-16", PLUM, 2),
        dots(WHITE, 5, (3, -27), outlined=True),
        dots(PLUM, 2.4, (3, -27)),
        depth=3,
    )


def _surfboard(colour, stripe, top):
    data = f"M0,{top} C28,{top + 34} 27,60 12,126 H-12 C-27,60 -28,{top + 34} 0,{top}Z"
    return raised(
        form(
            data,
            colour,
            stroke(f"M0,{top} V130", WHITE, 11),
            stroke(f"M0,{top} V130", stripe, 5),
            stroke("M-30,62 l60,-12 M-30,74 l60,-12", stripe, 5),
        ),
        x=-8,
        angle=-2,
    )


def _guitar(body, colour, reach, *details):
    """Slung across the chest with its neck in his hand."""
    neck = (
        rod(f"M-16,0 H{reach}", WOOD, 6)
        + piece(box_data(-32, -7, 18, 14, 4), colour)
        + dots(WHITE, 1.6, (-27, 0), (-20, 0))
    )
    return raised(
        place(reach + 8, 0, form(body, colour, details)), neck, stroke(f"M-12,0 H{reach + 20}", WHITE, 1.4), angle=20
    )


def _flag(colour, *emblem):
    return raised(
        form("M0,-56 Q-18,-62 -36,-54 V-22 Q-18,-30 0,-24Z", colour, emblem),
        rod("M0,16 V-58", STEEL, 3.5),
        dots(GOLD, 4, (0, -60), outlined=True),
        x=2,
    )


def _cup(colour, drink, band):
    return (
        rod("M-16,-28 c-16,-2 -14,16 2,15", colour, 3.5)
        + piece("M-25,-9 H25 Q14,2 0,0 Q-14,2 -25,-9Z", colour)
        + form("M-19,-33 H19 Q19,-8 0,-8 Q-19,-8 -19,-33Z", colour, stroke("M-20,-23 H20", band, 4), width=3)
        + piece(oval_data(0, -33, 19, 4.5), drink)
        + _steam(-42)
    )


_MAGNIFIER = (
    rod("M0,10 V-18", BROWN, 6)
    + blot(oval_data(0, -36, 18), ICE, 0.85)
    + rod(oval_data(0, -36, 18), GOLD, 4)
    + stroke("M-10,-38 q1,-8 9,-9", WHITE, 3.4)
)

BRIEFCASE = low(
    rod("M-9,12 V2 H9 V12", BROWN, 3),
    form(box_data(-27, 10, 54, 40, 6), "#b06f38", stroke("M-28,26 H28")),
    piece(box_data(-5, 22, 10, 9), GOLD, 2),
)
BASKET = low(
    piece(box_data(-20, 2, 12, 24), WHITE),
    piece("M6,22 L15,4 L26,22Z", WHITE),
    rod("M-20,22 L0,0 L20,22", SLATE, 2.5),
    form("M-29,20 H29 L23,52 H-23Z", RED, stroke("M-14,28 v16 M-4,28 v16 M6,28 v16 M16,28 v16", tint(RED, 0.7), 4)),
)
PARCEL = raised(
    form(
        box_data(-28, -44, 56, 44, 3),
        "#dba869",
        blot(box_data(-6, -46, 12, 20), CREAM),
        piece(box_data(-22, -18, 18, 12), WHITE, 1.6),
        stroke("M14,-8 v-11 m-4,4 l4,-4 l4,4", RED),
    ),
    angle=-5,
    y=-1,
)
BAGUETTE = raised(
    form(box_data(-11, -74, 22, 104, 11), "#eaa850", stroke("M-6,-54 l11,-7 M-6,-37 l11,-7 M-6,-20 l11,-7", CREAM, 4)),
    piece("M-13,-4 l6,-4 l7,4 l7,-4 l6,4 V32 H-13Z", CREAM),
    angle=-16,
)
RAMEN = raised(
    piece(box_data(-24, -46, 14, 18), "#35604a"),
    piece(oval_data(0, -29, 29, 9), "#ffdf8a"),
    dots(WHITE, 6.5, (10, -33), outlined=True),
    dots(PINK, 2.6, (10, -33)),
    dots(GREEN, 2.6, (-4, -31), (-10, -28)),
    form(
        "M-30,-28 Q0,-18 30,-28 Q28,-8 12,-4 H-12 Q-28,-8 -30,-28Z",
        RED,
        stroke("M-22,-18 h7 v4 h7 v-3 h8 v4 h8 v-4 h7 v2 h7", WHITE, 2),
    ),
    _steam(-48),
    x=-3,
)
TULIPS = raised(
    piece("M-4,-14 L-28,-38 L-10,-32 L0,-44 L10,-32 L26,-38 L4,-14Z", GREEN),
    (
        place(x, y, piece("M-9,-9 L-4,-4 L0,-11 L4,-4 L9,-9 Q11,9 0,9 Q-11,9 -9,-9Z", colour), angle=x)
        for x, y, colour in ((0, -55, RED), (-18, -45, GOLD), (17, -44, ROSE), (-1, -37, PINK))
    ),
    form("M-22,-30 Q0,-18 22,-30 L4,16 H-4Z", CREAM),
    angle=-16,
)
SIGNAL_BATON = raised(
    form(box_data(-7, -66, 14, 56, 6), RED, stroke("M-8,-50 h16 M-8,-32 h16", WHITE, 4), depth=3),
    rod("M0,12 V-10", BLACK, 8),
    angle=-18,
)
FOLDING_FAN = raised(
    form(
        "M0,0 L-34,-27 Q0,-62 34,-27Z",
        CREAM,
        dots(RED, 8, (0, -30)),
        stroke(spokes_data(0, 0, 0, 60, (-126, -108, -90, -72, -54)), WOOD, 1.4),
        stroke("M-34,-27 Q0,-62 34,-27", GOLD, 10),
    ),
    angle=-14,
)
SURFBOARD = _surfboard(ROSE, GOLD, -84)
LONGBOARD = _surfboard(GOLD, RED, -124)
SHAVED_ICE = raised(
    rod("M-8,-50 L-22,-72", PINK, 3),
    form(
        cloud_data(0, -42, 22, 23, 11),
        WHITE,
        stroke("M-16,-66 V-32", RED, 13),
        stroke("M-3,-70 V-36", GOLD, 12),
        stroke("M9,-70 V-34", GREEN, 12),
        stroke("M20,-66 V-36", BLUE, 10),
        depth=0,
    ),
    form("M-24,-24 H24 L15,-1 H-15Z", BLUE, text("氷", 0, -13, 16, WHITE)),
    angle=-8,
    x=-4,
)
LIFEBUOY = low(
    place(
        0,
        24,
        rod(oval_data(0, 0, 23), WHITE, 13),
        (place(0, 0, piece("M-8,-29 Q0,-31 8,-29 L5,-16 H-5Z", RED, 1.8), angle=turn) for turn in range(45, 360, 90)),
    )
)
BONITO = low(place(-4, 14, _fish(NAVY, STEEL), angle=186, scale=1.1), y=10, x=-2)
CAMERA = raised(
    piece(box_data(0, -38, 16, 10), SLATE),
    form(box_data(-12, -31, 40, 30, 5), BLACK, dots(RED, 2.6, (19, -23))),
    form(box_data(-30, -28, 34, 24, 3), CREAM, stroke("M-8,-30 V0 M-16,-30 V0", BLACK, 4)),
    piece(oval_data(-30, -16, 8, 15), BLACK),
    piece(oval_data(-31, -16, 4, 9), BLUE, 1.4),
    angle=8,
)
HOOP = raised(rod(oval_data(-8, -28, 25, 30), PINK, 5), stroke("M-33,-28 v3 M17,-28 v3 M-9,-58 h3", WHITE, 5), x=-2)
FISH_BUCKET = join(
    place(4, 14, _fish(BLUE, WHITE), scale=0.36, angle=205),
    stroke("M-14,18 Q0,-14 14,18"),
    form("M-16,17 H16 L12,44 H-12Z", GOLD),
)
UKULELE = _guitar(
    "M-18,0 C-20,-20 -4,-14 0,-13 C30,-30 34,30 0,13 C-4,14 -20,20 -18,0Z", "#e39a4d", 44, dots(PLUM, 6, (2, 0))
)
GUITAR = _guitar(
    "M-14,-4 L-28,-18 Q-12,-22 -2,-15 C40,-42 44,40 -2,16 Q-12,22 -24,16 L-14,4Z",
    BLUE,
    56,
    piece("M-12,-6 Q14,-16 18,10 L-12,8Z", WHITE, 1.6),
    stroke("M6,-6 v12", PLUM, 4),
)
V_GUITAR = _guitar("M-22,-5 L42,-32 L18,0 L42,32 L-22,5Z", RED, 62, blot("M-14,0 L28,-20 L10,0 L28,20Z", WHITE))
PALETTE = raised(
    form("M-32,-14 C-36,-46 22,-52 28,-22 Q30,-8 16,-10 Q8,-10 10,0 C0,12 -30,6 -32,-14Z", "#f0cd96"),
    (
        dots(colour, 5, spot, outlined=True)
        for colour, spot in ((RED, (-21, -12)), (GOLD, (-17, -27)), (GREEN, (-2, -33)), (BLUE, (14, -27)))
    ),
    x=-2,
)
BRUSH = rod("M-2,14 L6,-26", WOOD, 3) + piece("M2,-26 Q0,-38 10,-46 Q14,-32 10,-24Z", BLUE, 2)
KETTLE = raised(
    rod("M-22,8 C-36,6 -24,-18 -38,-20", STEEL, 3),
    rod("M0,-14 h12 l4,22", BLACK, 4),
    form("M-17,-18 H3 L10,16 H-24Z", "#e59460", stroke("M-14,-10 L-17,8", WHITE, 3, 0.6)),
    piece("M-18,-18 Q-7,-30 4,-18Z", STEEL),
    dots(BLACK, 3.6, (-7, -27)),
    x=-6,
    y=-8,
    scale=1.05,
)
LAPTOP = raised(
    form(
        "M-36,-46 H10 L16,-10 H-30Z",
        SLATE,
        blot("M-31,-41 H6 L10,-15 H-26Z", "#1f2a44"),
        stroke("M-25,-35 h12 M-20,-28 h18 M-22,-21 h10", "#7dffb0", 2.6),
        depth=0,
    ),
    piece("M-30,-10 H16 L32,-2 H-16Z", STEEL, 3),
)
SCISSORS = raised(
    both(piece("M-3,-6 L15,-58 Q16,-30 4,-8Z", STEEL), rod(oval_data(-8, 6, 7, 9), GOLD, 3)),
    dots(GOLD, 3, (0, -15), outlined=True),
    _glint(-22, -40),
    angle=-16,
    y=-6,
)
COMB = stroke("M4,-34 h9 M4,-28 h9 M4,-22 h9 M4,-16 h9", PLUM, 3) + rod("M2,8 V-36", PINK, 4)
HOSE = raised(
    rod("M2,6 C44,14 34,62 2,58 C-34,52 -30,8 0,8 C30,10 26,46 0,44 C-20,40 -18,14 0,4 L-6,-14", RED, 7),
    form("M-14,-12 L-20,-40 L-12,-42 L0,-16Z", GOLD, depth=2),
    dots(BLUE, 3.6, (-22, -52), (-32, -58), (-18, -63), outlined=True),
)
BLUEPRINTS = raised(
    (
        place(
            0,
            0,
            form(box_data(-8, -58, 16, 88, 3), colour, stroke("M-8,-36 h16 M-2,-50 v26", WHITE, 1.6), depth=3),
            piece(oval_data(0, -58, 8, 4), WHITE),
            angle=turn,
        )
        for turn, colour in ((-26, BLUE), (-8, "#3f7fe0"))
    )
)
SET_SQUARE = rod("M0,0 V34 H26Z", GOLD, 5)
FLASK = raised(
    form(
        "M-7,-50 H7 V-34 L23,-8 Q25,0 16,0 H-16 Q-25,0 -23,-8 L-7,-34Z",
        ICE,
        piece("M-30,-22 q15,-6 30,0 t30,0 V4 H-30Z", "#7cea6a", 2),
    ),
    rod("M-9,-50 H9", ICE, 3),
    dots("#b8f7a8", 6, (-8, -66), outlined=True),
    dots(ROSE, 4, (-20, -78), (-2, -82), outlined=True),
    angle=-8,
    x=-5,
    y=-2,
)
LAW_BOOK = raised(
    piece(box_data(-20, -48, 46, 52, 3), CREAM),
    form(box_data(-26, -52, 46, 54, 3), "#c92f4a", stroke("M-19,-52 V2", GOLD, 2), text("六法", 0, -32, 16, GOLD)),
    angle=-10,
    x=-4,
)
CLIPBOARD = raised(
    form(box_data(-24, -52, 42, 54, 4), WOOD),
    piece(box_data(-19, -46, 32, 42), WHITE, 1.6),
    piece(box_data(-11, -56, 16, 9), STEEL, 2),
    stroke("M-16,-28 h6 l3,-9 l5,17 l3,-8 h9", RED, 2.2),
    stroke("M-14,-13 h20", SLATE, 2),
    angle=-10,
    x=-3,
)
SLAPSTICK = raised(
    form(
        "M-4,4 L-24,-58 l9,-3 l6,-6 l9,2 l9,-2 l6,6 l9,3 L4,4Z",
        WHITE,
        stroke(spokes_data(0, 0, 0, 70, (-104, -97, -90, -83, -76)), "#b9aed0", 2),
    ),
    rod("M0,14 V-10", RED, 8),
    angle=-20,
)
RECORD = raised(
    place(
        -8,
        -26,
        piece(oval_data(0, 0, 28), BLACK, 3.6),
        stroke(oval_data(0, 0, 20), SLATE, 2),
        stroke("M-21,-8 Q-17,-18 -8,-21", WHITE, 3),
        dots(PINK, 10, (0, 0)),
        dots(WHITE, 2.4, (0, 0)),
    )
)
CLAPPERBOARD = raised(
    form(box_data(-30, -34, 52, 34), BLACK, stroke("M-23,-18 h38 M-23,-9 h16 M0,-9 h14", WHITE, 2)),
    (
        place(
            22,
            -34,
            form(
                box_data(-52, -5, 52, 10),
                WHITE,
                stroke("M-46,6 l7,-12 M-30,6 l7,-12 M-14,6 l7,-12", BLACK, 6),
                depth=0,
                width=3,
            ),
            angle=turn,
        )
        for turn in (0, 22)
    ),
    angle=-6,
    x=-2,
)
MICROPHONE = raised(
    rod("M0,14 V-20", WHITE, 8),
    form(oval_data(0, -30, 12), STEEL, stroke("M-12,-30 h24 M0,-42 v24", SLATE, 1.4), depth=3),
    rod("M-7,-18 H7", PINK, 3),
    _note(-24, -46, GOLD),
    angle=-6,
)
FOOTBALL = raised(
    place(
        -6,
        -28,
        form(
            oval_data(0, 0, 24),
            WHITE,
            stroke(spokes_data(0, 0, 8, 20, range(-90, 270, 72)), PLUM, 2),
            (
                blot(star_data(*polar(0, 0, reach, turn), 9, 5, 0.8), BLACK)
                for reach, turn in ((0, 0), *((23, turn) for turn in range(-90, 270, 72)))
            ),
        ),
    )
)
DOVE = raised(
    piece("M6,-16 L30,-24 L26,-10 L4,-8Z", WHITE),
    form("M-20,-36 Q-8,-44 -4,-28 Q16,-26 14,-14 Q2,-2 -14,-12 Q-24,-22 -20,-36Z", WHITE, depth=3, width=3),
    piece("M-4,-22 Q-6,-50 14,-58 Q12,-48 18,-48 Q14,-40 18,-36 Q12,-20 -4,-22Z", WHITE),
    piece("M-20,-36 L-29,-31 L-21,-29Z", ORANGE, 1.8),
    dots(PLUM, 1.8, (-14, -33)),
    x=-8,
    y=-3,
)
WAND = rod("M-4,10 L12,-32", BLACK, 4) + stroke("M10,-27 L12,-32", WHITE, 4) + piece(star_data(18, -46, 8), GOLD, 1.8)
SHEET_MUSIC = raised(
    place(0, 0, piece(box_data(-22, -50, 40, 50), CREAM), angle=-22),
    piece(box_data(-22, -52, 40, 52), WHITE, 3),
    stroke("M-17,-40 h30 M-17,-35 h30 M-17,-30 h30 M-17,-16 h30 M-17,-11 h30", SLATE, 1.2),
    _note(-10, -27, PLUM),
    _note(4, -14, PLUM),
    angle=-6,
)
WHEELED_CASE = low(
    rod("M-7,44 V0 H7 V44", STEEL, 2.5),
    dots(BLACK, 5, (-14, 100), (12, 100), outlined=True),
    form(
        box_data(-22, 34, 42, 64, 7),
        STEEL,
        stroke("M-11,38 v56 M0,38 v56 M10,38 v56", "#9aa5c4", 2),
        dots(RED, 6, (-8, 52), outlined=True),
        piece(box_data(-2, 70, 14, 10), GOLD, 1.6),
    ),
    x=-6,
)
CLOCHE = raised(
    dots(GOLD, 5, (0, -44), outlined=True),
    form("M-27,-11 C-28,-50 28,-50 27,-11Z", STEEL, stroke("M-17,-21 Q-14,-31 -5,-33", WHITE, 4)),
    rod("M-30,-9 H30", STEEL, 4),
    _glint(-24, -48),
    x=-3,
)
RACING_HELMET = low(
    form(
        "M-26,12 C-32,-34 30,-36 28,6 Q28,20 16,22 H-18Z",
        WHITE,
        stroke("M-16,-20 Q16,-22 28,8", RED, 9),
        piece("M-30,-8 H2 Q10,0 2,8 H-30Z", NAVY),
        stroke("M-20,-3 h10", ICE, 2.4),
    ),
    y=-14,
    x=-4,
)
MALLET = raised(
    rod("M0,30 V-84", "#e8c078", 3.5),
    rod("M0,30 V6", BLACK, 5),
    form(box_data(-19, -96, 38, 15, 5), CREAM, stroke("M-11,-98 v20 M11,-98 v20", RED, 3)),
    angle=-11,
)
FIGURINE = raised(
    rod("M-8,-24 q-14,0 -14,-12 M8,-24 q14,0 14,10", "#dd8f58", 6),
    form("M-15,-3 L-12,-44 C-12,-62 12,-62 12,-44 L15,-3Z", "#dd8f58"),
    dots(PLUM, 2.8, (-6, -44), (4, -44)),
    blot(oval_data(-1, -33, 3, 4.5), PLUM),
    x=-8,
    angle=-5,
)
SMALL_MAGNIFIER = place(0, 0, _MAGNIFIER, scale=0.7, angle=16)
MAGNIFIER = raised(_MAGNIFIER, angle=-14, scale=1.15)
CLOTH_BOLT = raised(
    form("M-6,-50 Q-36,-30 -32,10 Q-30,30 -36,42 L-8,36Z", tint(TEAL)),
    form(box_data(-12, -62, 24, 96, 6), TEAL, dots(GOLD, 3.4, *((5 - 10 * (i % 2), 12 * i - 50) for i in range(8)))),
    piece(oval_data(0, -60, 11, 5), CREAM),
    angle=-10,
)
STAR_FLAG = _flag(NAVY, blot(star_data(-18, -41, 11), GOLD))
RED_FLAG = _flag(RED)
TABLET = raised(
    form(
        box_data(-30, -44, 54, 42, 5),
        BLACK,
        blot(box_data(-25, -39, 44, 32), ICE),
        stroke("M-19,-10 v-3 M-9,-10 v-6 M1,-10 v-9 M11,-10 v-14", BLUE, 6),
        stroke("M-21,-21 l10,-6 l7,3 l14,-11 m-7,0 h7 v7", RED, 2.6),
        depth=0,
    ),
    angle=-8,
    x=-2,
)
RED_ROSE = raised(
    rod("M0,16 V-32", "#3fa866", 2.6),
    piece("M0,-14 Q-4,-28 -18,-26 Q-14,-12 0,-14Z", GREEN, 2),
    form(
        cloud_data(0, -42, 13, 12, 6),
        RED,
        stroke("M-1,-42 a3,3 0 1 1 4,2 a7,7 0 1 1 -2,-11", "#a01c40", 2),
        depth=3,
        width=3,
    ),
    _glint(-18, -62),
    _glint(-26, -36, 5),
    angle=-10,
)
POCKET_WATCH = (
    stroke("M0,0 V18", GOLD, 3)
    + dots(GOLD, 12, (0, 28), outlined=True)
    + dots(WHITE, 8.5, (0, 28))
    + stroke("M0,22 v6 h5", PLUM, 2)
)
SUSHI = raised(
    piece(box_data(-32, -14, 62, 9), "#ecc488"),
    (
        place(
            x,
            -15,
            piece(box_data(-9, -10, 18, 10, 4), WHITE, 2),
            piece("M-11,-8 Q-10,-20 0,-19 Q10,-20 11,-8 Q0,-12 -11,-8Z", colour, 2),
        )
        for x, colour in ((-21, RED), (-1, GOLD), (19, ORANGE))
    ),
    scale=1.15,
    x=2,
)
DUMBBELL = raised(
    rod("M-30,0 H30", STEEL, 5),
    both(form(box_data(22, -14, 9, 28, 3), SLATE, depth=2), form(box_data(12, -21, 12, 42, 4), BLACK, depth=2)),
    angle=-24,
)
FESTIVAL_FAN = raised(
    rod("M0,24 V-20", WOOD, 5), form(oval_data(0, -46, 31, 33), RED, text("祭", -1, -47, 42, WHITE)), angle=-12, x=2, y=4
)
TUNA = raised(place(-4, -6, _fish("#34488f", STEEL), scale=(1.35, 1.65), angle=-8))
SEA_BREAM = raised(place(-6, -16, _fish("#ff6f7d", "#ffd0d4"), scale=(1.3, 0.95), angle=-12))
OCTOPUS = raised(
    rod("M-12,-18 q-18,10 -18,-6 M-7,-14 q-6,18 -16,12 M4,-14 q4,18 14,14 M10,-18 q18,6 16,-8", ROSE, 5),
    form(oval_data(0, -33, 19, 20), ROSE, dots(PLUM, 2.6, (-9, -31), (5, -31)), dots(RED, 4, (-2, -22), outlined=True)),
    x=-6,
    y=-2,
)
PARROT = raised(
    piece("M2,-14 L16,26 L6,22 L-6,-10Z", BLUE),
    form(
        "M-14,-50 C-8,-68 12,-60 10,-42 Q18,-16 2,-8 Q-18,-12 -14,-50Z",
        GREEN,
        blot(oval_data(-4, -54, 18, 13), RED),
        depth=3,
    ),
    piece("M0,-38 Q18,-34 14,-8 Q-2,-18 0,-38Z", GOLD),
    piece("M-12,-54 Q-28,-52 -22,-38 L-12,-44Z", GOLD, 2),
    dots(WHITE, 4.4, (-5, -51)),
    dots(PLUM, 2.2, (-6, -51)),
    x=-10,
)
SPYGLASS = rod("M0,-8 L8,34", GOLD, 6) + rod("M4,14 L8,34", BROWN, 10)
COFFEE_CUP = raised(_cup(WHITE, BROWN, RED), scale=1.25, x=2)
TEACUP = raised(_cup(WHITE, "#d9803c", VIOLET), scale=0.9, x=-2, y=-4)
TOY_ROBOT = raised(
    rod("M0,-54 v-8", STEEL, 2),
    dots(RED, 4, (0, -65), outlined=True),
    rod("M-12,-28 l-10,-10 M12,-28 l9,8 M-6,-14 v9 M6,-14 v9", STEEL, 5),
    form(box_data(-13, -34, 26, 22, 3), RED, dots(GOLD, 4, (0, -23)), depth=3, width=3),
    form(box_data(-15, -55, 30, 21, 5), BLUE, dots(WHITE, 4, (-7, -45), (6, -45), outlined=True), depth=3, width=3),
    x=-10,
    y=-3,
)
CANE = raised(
    rod("M0,0 V128", BLACK, 5), rod("M0,120 V128", GOLD, 5), form(oval_data(0, -15, 12), GOLD), _glint(-14, -28)
)
MEGAPHONE = raised(
    rod("M0,8 V-14", BLACK, 6),
    form("M18,-26 L-26,-46 V4 L18,-14Z", GOLD, stroke("M-10,-44 V4", RED, 5)),
    piece(oval_data(-26, -21, 8, 25), ORANGE, 3.4),
    angle=10,
)
BATON = raised(rod("M0,6 L-22,-52", WHITE, 2.6), _note(-32, -16, PINK), _note(-30, -66, GOLD), _note(-14, -92, BLUE))
SHIPS_WHEEL = raised(
    place(
        4,
        20,
        rod(spokes_data(0, 0, 0, 35, range(0, 360, 45)), WOOD, 4),
        rod(oval_data(0, 0, 24), WOOD, 6),
        dots(GOLD, 8, (0, 0), outlined=True),
    )
)
GEM = raised(
    form(
        "M-16,-50 H16 L28,-34 L0,-5 L-28,-34Z",
        PINK,
        blot("M-16,-50 H0 L-10,-34 H-28Z M-10,-34 H10 L0,-5Z", tint(PINK, 0.55)),
        stroke("M-28,-34 H28 M0,-50 L-10,-34 L0,-5 L10,-34Z", PLUM, 1.6),
    ),
    _glint(-22, -58, 10),
    x=-7,
    angle=-6,
)
GOLDEN_KEY = raised(
    piece("M0,44 H-22 v9 h8 v7 h-8 v9 H0Z", GOLD, 3),
    rod("M0,-26 V70", GOLD, 9),
    rod("M-10,-18 H10", GOLD, 5),
    form(cloud_data(0, -46, 20, 20, 6), GOLD),
    dots(RED, 9, (0, -46), outlined=True),
    _glint(-18, -72),
    angle=-10,
)
