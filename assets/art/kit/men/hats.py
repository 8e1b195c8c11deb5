"""Hats and whatever else is worn on the head, in the head's coordinates."""

from typing import NamedTuple

from kit.men.pen import (
    BLACK,
    STEEL,
    both,
    box_data,
    cloud_data,
    dots,
    flower,
    form,
    piece,
    rod,
    shade,
    stroke,
    twinkle_data,
)
from kit.palette import BLUE, GOLD, GREEN, ICE, ORANGE, PINK, PLUM, RED, TEAL, WHITE, tint
from kit.svg import blot, oval_data, place, star_data


class Hat(NamedTuple):
    front: str
    covers: bool = True  # It hides the top of the hair.
    back: str = ""


def ornament(*parts):
    """Something that sits on the hair and hides none of it."""
    return Hat("".join(parts), covers=False)


DOME = "M-57,-26 C-62,-88 62,-88 61,-22 Q0,-42 -57,-26Z"
BAND = "M-56,-34 Q0,-50 59,-30 L59,-17 Q0,-36 -55,-21Z"
PEAK = "M22,-32 Q-24,-46 -56,-32 Q-76,-24 -80,-14 Q-40,-14 22,-32Z"
GLOSS = stroke("M-40,-48 Q-30,-62 -14,-65", WHITE, 4.5, 0.5)


def cap(colour, peak, backwards=False):
    crown = form(DOME, colour, stroke("M2,-72 Q20,-56 22,-32", shade(colour)), GLOSS) + dots(
        peak, 4, (2, -73), outlined=True
    )
    if backwards:
        strap = piece("M-24,-32 Q-22,-54 -6,-54 Q10,-54 12,-33Z", BLACK) + rod("M-24,-33 H12", peak, 4)
        return Hat(crown + strap, back=place(8, -4, form(PEAK, peak), flip=True))
    return Hat(crown + piece(oval_data(-18, -53, 10, 8), WHITE, 2) + form(PEAK, peak))


def visor(colour):
    return ornament(form(BAND, colour), form(PEAK, colour))


def peaked_cap(colour, band, wings=False):
    badge = both(piece("M0,-60 L26,-67 Q22,-55 0,-53Z", GOLD, 2)) if wings else ""
    return Hat(
        form("M-52,-42 Q-78,-62 -58,-74 Q-10,-96 56,-72 Q80,-58 56,-38Z", colour)
        + form("M-54,-46 Q0,-56 58,-42 L57,-22 Q0,-36 -54,-26Z", band)
        + form("M-55,-28 Q-8,-40 42,-27 Q10,-14 -30,-16 Q-62,-14 -55,-28Z", BLACK)
        + stroke("M-50,-32 Q-8,-42 44,-31", GOLD, 3)
        + place(-10, -3, badge, piece(star_data(0, -58, 11, 6, 0.66), GOLD, 2))
    )


def beret(colour, stalk=True):
    return Hat(
        (rod("M8,-76 l4,-10", colour, 4) if stalk else "")
        + form("M-52,-32 C-76,-52 -40,-82 10,-78 C60,-76 90,-44 62,-24 Q0,-46 -52,-32Z", colour, GLOSS)
        + rod("M-52,-32 Q0,-46 58,-27", shade(colour), 5)
    )


def flat_cap(colour):
    return Hat(
        form("M-20,-28 Q-60,-14 -72,-26 L-50,-42Z", shade(colour))
        + form(
            "M-66,-34 C-60,-70 10,-86 46,-64 Q68,-48 59,-20 Q0,-38 -66,-34Z",
            colour,
            stroke("M-56,-40 Q-10,-70 40,-62 M-20,-38 Q16,-54 54,-46", shade(colour)),
        )
    )


def head_cloth(colour, *pattern):
    """A towel or a surgeon's cap, knotted behind."""
    knot = form("M54,-26 Q72,-46 82,-32 Q76,-22 62,-22 Q82,-14 76,0 Q60,-4 54,-26Z", colour, depth=3)
    return Hat(
        knot
        + form(
            "M-55,-20 C-62,-86 62,-86 58,-14 Q0,-40 -55,-20Z",
            colour,
            *pattern,
            stroke("M-54,-32 Q0,-52 58,-26", shade(colour), 3),
        )
    )


def headband(colour, tails=False):
    if tails:
        return ornament(form("M56,-26 Q78,-40 92,-28 L74,-22 Q88,-10 86,6 Q66,-4 56,-26Z", colour), form(BAND, colour))
    return ornament(rod("M-51,-14 Q0,-30 53,-12", colour, 4))


def twisted_band(colour, stripe):
    twists = (
        place(x, -38 + x * x / 230, piece(oval_data(0, 0, 11, 6), stripe if i % 2 else colour), angle=x / 2 - 28)
        for i, x in enumerate(range(-48, 60, 14))
    )
    return ornament(piece("M48,-32 Q42,-58 54,-60 Q60,-48 54,-34 Q68,-54 76,-44 Q70,-32 54,-28Z", colour), *twists)


def brimmed(colour, band, reach=80, trim=""):
    crown = form(
        "M-44,-40 Q-46,-78 -26,-84 Q0,-76 26,-85 Q48,-78 50,-38 Q0,-28 -44,-40Z",
        colour,
        piece("M-50,-54 Q0,-42 54,-52 V-20 H-50Z", band),
    )
    return Hat(place(0, 0, form(oval_data(2, -37, reach, 16), colour), crown, trim, angle=4))


def plume(colour):
    return form(
        "M26,-52 C22,-96 62,-112 90,-94 L78,-88 L86,-80 L70,-76 L74,-66 Q48,-68 26,-52Z",
        colour,
        stroke("M28,-54 Q46,-90 82,-94", shade(colour)),
    )


def helmet(colour, brim, *details):
    shell = form("M-56,-30 C-62,-98 64,-98 61,-26Z", colour, *details, GLOSS)
    return Hat(shell + form("M-56,-38 Q0,-48 60,-34 Q76,-20 74,-10 Q0,-38 -72,-18 Q-70,-30 -56,-38Z", brim))


def headphones(colour):
    return ornament(
        rod("M-56,-4 C-70,-96 72,-96 60,-4", BLACK, 7),
        form(box_data(-66, -8, 15, 36, 7), colour),
        form(box_data(46, -10, 26, 42, 12), colour),
        dots(WHITE, 5, (60, 11)),
    )


def crown(size, velvet=None):
    cushion = form("M-30,-4 C-44,-52 44,-52 30,-4Z", velvet) if velvet else ""
    gold = form("M-28,0 L-36,-32 L-16,-18 L0,-40 L16,-18 L36,-32 L28,0 Q0,7 -28,0Z", GOLD, width=3)
    jewels = (
        dots(WHITE, 4, (-36, -33), (0, -41), (36, -33), outlined=True)
        + dots(RED, 5.5, (0, -10), outlined=True)
        + dots(BLUE, 3.4, (-18, -7), (18, -7), outlined=True)
    )
    return ornament(place(8, -57, cushion, gold, jewels, scale=size, angle=8))


def open_helmet(colour, rim, *fittings):
    """A diver's or an astronaut's globe, with the face showing through its port."""
    port = oval_data(-3, 4, 59, 57)
    shell = f'<g fill-rule="evenodd">{piece(oval_data(1, -4, 76, 72) + port, colour, 4)}</g>'
    return Hat(
        shell + rod(port, rim, 5) + stroke("M-46,-54 Q-32,-66 -14,-69", WHITE, 4, 0.7) + "".join(fittings),
        back=blot(oval_data(1, -4, 74, 70), shade(shade(colour))),
    )


SPACE_HELMET = open_helmet(
    WHITE,
    BLUE,
    rod("M72,-14 L78,-58", STEEL, 2.5),
    dots(RED, 5, (78, -60), outlined=True),
    form(box_data(64, -14, 18, 38, 7), BLUE),
)
DIVING_HELMET = open_helmet(
    "#e9a93f",
    "#ffd772",
    form(box_data(-12, -86, 28, 14, 4), "#ffd772"),
    form(box_data(66, -14, 16, 36, 5), "#ffd772"),
    dots(WHITE, 3.4, (-45, -37), (-3, -53), (39, -37), (56, 4), (-62, 4), (39, 45), (-45, 45), outlined=True),
)
TOQUE = Hat(
    form(
        "M-42,-46 L-46,-72 C-76,-84 -56,-118 -28,-106 C-16,-122 22,-122 32,-106 C62,-116 78,-82 50,-72 " "L48,-44Z",
        WHITE,
        stroke("M-22,-54 L-26,-86 M2,-56 V-92 M26,-54 L30,-86", shade(WHITE), 3),
    )
    + form("M-48,-52 Q0,-62 52,-50 L53,-30 Q0,-42 -49,-32Z", WHITE),
    covers=False,
)
TOP_HAT = Hat(
    place(
        4,
        3,
        form(
            "M-38,-42 L-45,-104 Q0,-116 45,-104 L38,-42Z",
            BLACK,
            piece(box_data(-50, -64, 100, 22), RED),
            stroke("M-30,-96 L-28,-74", WHITE, 4, 0.35),
        ),
        form("M-70,-48 Q0,-36 70,-48 Q70,-24 0,-27 Q-70,-24 -70,-48Z", BLACK),
        angle=5,
    )
)
LIFEGUARD_CAP = Hat(
    rod("M52,-16 Q54,34 28,52", WHITE, 1.6)
    + form(
        "M-54,-20 C-62,-82 62,-82 57,-14 Q0,-44 -54,-20Z",
        GOLD,
        piece("M-6,-70 Q-12,-50 -10,-20 H30 Q28,-54 -6,-70Z M-6,-70 Q-44,-50 -42,-16 H-70 V-70Z", RED),
    )
)
FIRE_HELMET = helmet(
    STEEL, "#aeb8d0", stroke("M-60,-44 Q0,-54 64,-40", ORANGE, 7), piece(star_data(-12, -60, 13, 8, 0.7), GOLD, 2)
)
PITH_HELMET = helmet(
    "#f3e2b8",
    "#e6cf9a",
    stroke("M-60,-46 Q0,-56 64,-42", "#9a6238", 8),
    stroke("M2,-82 Q-16,-66 -18,-54 M2,-82 Q26,-68 30,-52"),
)
RIDING_HELMET = Hat(
    rod("M52,-20 Q50,36 22,52", BLACK, 2)
    + form(DOME, BLACK, GLOSS)
    + dots(GOLD, 4, (2, -73), outlined=True)
    + form("M22,-32 Q-24,-44 -56,-32 Q-68,-26 -68,-18 Q-30,-18 22,-32Z", BLACK)
)
DEERSTALKER = Hat(
    place(6, 0, form(PEAK, "#b07c48"), flip=True)
    + form(
        DOME,
        "#d3a066",
        stroke("M-36,-80 V-20 M-12,-80 V-20 M12,-80 V-20 M36,-80 V-20 M-60,-46 H60 " "M-60,-62 H60", "#8a5632", 3),
    )
    + form("M18,-30 Q12,-62 16,-70 Q50,-62 54,-26Z", "#b07c48")
    + form(PEAK, "#b07c48")
    + both(piece("M0,-73 Q12,-92 20,-80 Q14,-72 0,-73Z", "#8a5632"))
)
TRICORN = Hat(
    form("M-54,-30 C-48,-110 54,-110 58,-28Z", BLACK)
    + form(
        "M-84,-42 Q-70,-78 -42,-74 Q-20,-70 -10,-52 Q10,-76 44,-76 Q76,-76 88,-38 Q30,-38 -10,-20 " "Q-44,-38 -84,-42Z",
        BLACK,
        stroke("M-84,-42 Q-70,-78 -42,-74 Q-20,-70 -10,-52 Q10,-76 44,-76 Q76,-76 88,-38", GOLD, 12),
    )
    + piece(star_data(38, -53, 10), WHITE, 2)
)
BICORNE = Hat(
    form(cloud_data(2, -92, 36, 14, 9), WHITE)
    + form(
        "M-88,-24 Q-58,-44 -44,-74 Q0,-112 48,-74 Q60,-44 92,-22 Q0,-44 -88,-24Z",
        "#2f3c7e",
        stroke("M-88,-24 Q-58,-44 -44,-74 Q0,-112 48,-74 Q60,-44 92,-22", GOLD, 13),
    )
    + dots(WHITE, 13, (-4, -60), outlined=True)
    + dots(RED, 7, (-4, -60), outlined=True)
)
GOGGLES = ornament(
    rod("M-56,-34 Q0,-52 60,-32", "#8a5632", 8),
    *(
        form(oval_data(x, -44, 16, 15), GOLD)
        + piece(oval_data(x, -44, 10), tint(TEAL))
        + blot(twinkle_data(x - 3, -47, 6), WHITE)
        for x in (-26, 12)
    ),
)
FOX_MASK = ornament(
    place(
        56,
        -40,
        form("M-20,-8 L-22,-34 L-6,-21 H6 L22,-34 L20,-8 Q24,10 0,26 Q-24,10 -20,-8Z", WHITE),
        both(blot("M11,-19 L18,-27 L17,-14Z", RED), stroke("M5,0 Q10,-6 15,-4 M9,10 l7,-3", RED, 3)),
        dots(PLUM, 2.6, (0, 19)),
        angle=22,
    )
)
EAR_FLOWER = ornament(piece("M56,-10 Q76,-14 78,2 Q62,4 56,-10Z", GREEN), flower(52, -14, 11, PINK))
COWLICK = ornament(piece("M10,-66 Q2,-90 -20,-88 Q-2,-82 0,-67", BLACK, 3.4))
SIDE_ROLLS = ornament(
    *(
        form(oval_data(x, y, 15, 11), "#f1ecfa") + stroke(f"M{x - 4},{y} a4,4 0 1 1 4,4", PLUM, 2)
        for x in (-60, 62)
        for y in (14, -4, -22)
    )
)
SCOPE = ornament(
    rod("M34,8 L52,2", STEEL, 4),
    blot(oval_data(16, 12, 16), RED, 0.4),
    rod(oval_data(16, 12, 17), STEEL, 3.5),
    rod("M56,4 L60,-52", STEEL, 2),
    dots(ICE, 5, (60, -56), outlined=True),
)
