"""Outfits and their trimmings, drawn about the base of the neck for a chest 60 wide with its belt at y 60."""

from dataclasses import dataclass

from kit.men.pen import BLACK, both, box_data, cloud_data, dots, flower, form, piece, rod, shade, stroke
from kit.palette import COCOA, GOLD, PLUM, RED, WHITE
from kit.svg import blot, join, oval_data, place, star_data


@dataclass(frozen=True)
class Outfit:
    colour: str
    legs: str
    shoes: str = COCOA
    cut: str = "shirt"  # A key of body.HEMS.
    sleeves: str = "long"  # A key of body.SLEEVES.
    trousers: str = "long"  # Or "shorts" or "hakama".
    footwear: str = "shoes"  # Or "sneakers", "boots" or "sandals".
    sleeve_colour: str = ""
    cuffs: str = ""
    gloves: str = ""
    pattern: str = ""  # Woven into the body and the sleeves.
    leg_pattern: str = ""
    arm_bands: tuple = ()  # Each is (from, to, colour), in shares of the limb's length.
    leg_bands: tuple = ()
    front: tuple | str = ""  # Painted within the body's outline.
    over: tuple | str = ""  # Free to overhang it, under the near arm.
    shoulders: tuple | str = ""  # Over the arms.
    behind: str = ""


# Patterns


def _grid(step):
    return [(x + step / 2 * (row % 2), y) for row, y in enumerate(range(6, 150, step)) for x in range(-84, 90, step)]


def stripes(colour, width, step):
    return stroke(" ".join(f"M{x},-10 V170" for x in range(-90, 91, step)), colour, width)


def hoops(colour, width, step):
    return stroke(" ".join(f"M-90,{y} q90,8 180,0" for y in range(4, 170, step)), colour, width)


def check(colour):
    return stripes(colour, 2, 13) + hoops(colour, 2, 13)


def blossoms(colour):
    return blot(" ".join(cloud_data(x, y, 5, 5, 5) for x, y in _grid(22)), colour) + dots(GOLD, 1.8, *_grid(22))


def waves(colour):
    return stroke(" ".join(f"M{x - 9},{y} a9,9 0 0 1 18,0 m-5,0 a4,4 0 0 0 -8,0" for x, y in _grid(22)), colour, 2.2)


# Necklines and fastenings


def buttons(colour=GOLD, rows=(24, 37, 50), columns=(0,)):
    return dots(colour, 2.6, *((x, y) for x in columns for y in rows), outlined=True)


def placket(colour=PLUM):
    return stroke("M0,6 V140", colour, 2.2)


def opening(colour, half=11):
    """What shows between the fronts of an open jacket."""
    return piece(f"M{-half},-4 H{half} L{half - 2},56 L{half + 5},140 H{-half - 5} L{2 - half},56Z", colour)


def lapels(colour, shirt=WHITE, depth=44):
    lapel = piece(f"M13,-3 L23,12 L16,16 L20,21 L0,{depth}Z", colour, 2.2)
    return (
        stroke(f"M0,{depth} V64 L-8,82 M0,64 L8,82", PLUM, 2.2) + piece(f"M-14,-3 H14 L0,{depth}Z", shirt) + both(lapel)
    )


def collar(colour=WHITE):
    return both(piece("M0,8 L12,-3 L17,4 L9,16Z", colour, 2.2))


def high_collar(colour):
    return piece("M-15,-6 Q0,2 16,-6 L17,7 Q0,15 -16,7Z", colour)


def tie(colour):
    return piece("M-2.5,14 L-6,34 L0,42 L6,34 L2.5,14Z M-4,8 H4 L2.5,14 H-2.5Z", colour, 2)


def bow_tie(colour, size=1):
    return place(
        0, 11, both(piece("M0,0 L12,-6 Q14,0 12,6Z", colour, 2)), dots(colour, 3, (0, 0), outlined=True), scale=size
    )


def cravat(colour=WHITE):
    return join(piece(cloud_data(0, y, half, 6, 7), colour, 2) for y, half in ((30, 6), (21, 9), (11, 11)))


def neckerchief(colour):
    return piece("M0,12 L-12,30 L-2,28 L1,16 L7,31 L14,25Z", colour, 2.2) + rod("M-14,1 Q0,20 15,1", colour, 6)


def wrap(colour, under=WHITE):
    """The crossed neckline of a kimono."""
    return piece("M-14,-3 H14 L0,24Z", under) + rod("M-15,0 L0,27", colour, 5) + rod("M15,0 L-14,54", colour, 5)


def scarf(colour, marks=PLUM):
    """Hung round the neck with both ends loose, barred like a keyboard or a tape measure."""
    bars = " ".join(f"M13,{y} h5" for y in range(12, 54, 7))
    return both(piece("M11,-3 H21 L24,58 H13Z", colour, 2.2), stroke(bars, marks, 2.6))


def garland(*colours):
    spots = ((-19, 4), (19, 4), (-18, 16), (18, 16), (-11, 27), (11, 27), (0, 32))
    return join(flower(x, y, 6, colours[i // 2 % len(colours)]) for i, (x, y) in enumerate(spots))


def pendant(cord, *charm):
    return rod("M-13,2 Q-10,24 0,28 Q10,24 13,2", cord, 2) + place(0, 32, charm)


# Layers


def belt(colour=COCOA, buckle=GOLD):
    return piece(box_data(-50, 55, 100, 10), colour, 2.2) + piece(box_data(-5, 54, 10, 10), buckle, 2)


def obi(colour, top=50, height=14):
    return piece(f"M-60,{top} q60,8 120,0 v{height} q-60,8 -120,0Z", colour)


def waistcoat(colour, fastening=GOLD):
    return both(piece("M13,-3 H27 Q22,22 44,34 V80 H0 V32Z", colour)) + buttons(fastening, (38, 47, 56))


def apron(colour, hem=104, bib=False):
    skirt = form(
        f"M-27,54 H32 L35,{hem} Q2,{hem + 6} -30,{hem}Z", colour, stroke("M-9,72 h22 v10 q-11,9 -22,0Z", PLUM, 2)
    )
    top = both(rod("M13,24 L15,2", colour, 3)) + piece("M-16,22 H16 L20,56 H-20Z", colour) if bib else ""
    return top + skirt + rod("M-27,55 H32", shade(colour), 3)


def pockets(colour, top=26):
    return both(piece(box_data(9, top, 15, 14), colour, 2), stroke(f"M9,{top + 5} h15", PLUM, 1.8))


def sash(colour, width=10):
    return rod("M26,4 L-28,60", colour, width)


def medals(*colours):
    return join(
        piece(box_data(10 + 8 * i, 20, 6, 7, 1), colour, 1.4) + dots(GOLD, 3.4, (13 + 8 * i, 31), outlined=True)
        for i, colour in enumerate(colours)
    )


def name_tag():
    return piece(box_data(9, 24, 16, 10), WHITE, 1.8) + stroke("M13,29 h8", RED, 2)


def star_badge(x=18, y=27):
    return piece(star_data(x, y, 7), GOLD, 1.6)


def epaulettes(colour=GOLD):
    return both(
        piece("M22,8 H43 L45,20 H25Z", colour, 2),
        stroke("M30,12 v7 M35,12 v7 M40,12 v7", PLUM, 1.4),
        piece(oval_data(31, 7, 13, 5), colour, 2.2),
        axis=3,
    )


def cape(colour, lining, hem):
    return form(
        f"M-26,2 H32 Q58,50 68,{hem} Q4,{hem + 12} -58,{hem} Q-50,50 -26,2Z",
        colour,
        blot(f"M-18,2 H24 Q48,50 56,{hem + 12} H-47 Q-40,50 -18,2Z", lining),
    )


def ermine():
    fur = form("M2,10 Q8,-6 26,-3 Q46,0 47,16 Q42,26 32,22 Q24,28 16,21 Q6,22 2,10Z", WHITE, depth=3, width=3)
    return both(place(4, 0, fur, stroke("M20,9 v4 M34,10 v4", BLACK, 3)), axis=2)


def suit(colour, neckwear, shirt=WHITE, legs=None, facing=None, trim="", **options):
    """A jacket with lapels over a shirt, and trousers to match unless `legs` says otherwise."""
    options = {
        "cut": "jacket",
        "cuffs": shirt,
        "front": (lapels(facing or colour, shirt), buttons(rows=(52,)), trim),
        "over": (collar(shirt), neckwear),
        **options,
    }
    return Outfit(colour, legs or colour, **options)
