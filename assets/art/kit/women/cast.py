"""Who the women are, and the calls that draw one whole: `heroine` and `girl`."""

from kit.palette import (
    BLUE,
    BROWN,
    BUTTER,
    CANDY,
    CHARCOAL,
    CHESTNUT,
    GOLD,
    GREEN,
    ICE,
    LILAC,
    MINT,
    NAVY,
    ORANGE,
    PINK,
    RED,
    SKIN_TAN,
    TEAL,
    VIOLET,
    WHITE,
    WINE,
)
from kit.svg import place
from kit.women import accessories as extra
from kit.women import faces, poses
from kit.women import garments as wear
from kit.women.faces import Face
from kit.women.figure import PORTRAIT, Looks, Outfit, face_only, figure
from kit.women.hair import Hair
from kit.women.pen import cel
from kit.women.trimmings import bow, dots, flower, pearls, stripes, tartan
from kit.women.wardrobe import COSTUMES, DENIM, STRAW

HEROINE = Looks(Hair(CHESTNUT))
POSES = {0: poses.STAND, 1: poses.STEP, 2: poses.OTHER_STEP, 3: poses.REACH, 4: poses.HEAVE, 6: poses.LOOK_OUT}
FACES = {1: faces.CALM, 2: faces.STRAINING, 3: faces.DELIGHTED, 4: faces.ALARMED, 5: faces.IN_LOVE, 6: faces.BEAMING}
NECK_HEIGHT = poses.GROUND + 3
GIRL_SIZE = 0.76
DEEP_SKIN = "#c48a62"

APRON = wear.on_top(cel("M-13,26 H13 L17,68 L30,150 Q0,158 -30,150 L-17,68Z", WHITE, flower(0, 110, 0.9, CANDY)))

# The hundreds digit is her home map: the shopping street, the beach, the offices and the theatre quarter.
GIRLS = {
    101: (
        Looks(Hair(CHARCOAL, "bob", "parted", "chin"), "#5a6fc0"),
        Face(),
        Outfit(
            wear.skirt(BLUE, wear.A_LINE, dots(WHITE)),
            wear.top(BLUE),
            wear.jacket(BUTTER, hem=74),
            wear.sleeves(BUTTER),
            wear.pumps(NAVY),
            extra.handbag(),
        ),
    ),
    102: (
        Looks(Hair("#e8904a", "bun", "blunt", "wisps"), "#4c9a62"),
        Face("happy", "smile"),
        Outfit(
            wear.skirt(GREEN, wear.A_LINE),
            wear.top(GREEN, neck="crew"),
            APRON,
            wear.puff_sleeves(GREEN),
            wear.flats(BROWN),
        ),
    ),
    103: (
        Looks(Hair("#5d5a78", "plait", "blunt", "wisps"), BROWN),
        Face(brows="raised"),
        Outfit(
            wear.skirt("#c98f4e", wear.MAXI, tartan(BROWN, WHITE), folds=0),
            wear.top(LILAC, neck="high", hem=84, ease=3),
            wear.sleeves(LILAC, ease=3),
            wear.flats(WINE),
            extra.glasses(RED),
            extra.tote(MINT),
        ),
    ),
    201: (
        Looks(Hair("#ffd76a", "ponytail", "choppy", "wisps"), "#2f9fd0", SKIN_TAN),
        Face("open wink", "laugh"),
        Outfit(
            wear.trousers(DENIM, end=0.8, ease=2, flare=2, cuff=ICE),
            wear.top(WHITE, stripes(ORANGE), neck="crew"),
            wear.sleeves(ORANGE, end=0.55),
            wear.sandals(GOLD, RED),
            extra.swim_ring(TEAL),
        ),
    ),
    202: (
        Looks(Hair("#2f3550", "straight", "blunt"), NAVY),
        Face("soft"),
        Outfit(
            wear.skirt(ICE, wear.MAXI, scallops=6, trim=WHITE),
            wear.top(ICE),
            wear.belt(BLUE, buckle=None),
            wear.puff_sleeves(WHITE, 0.85),
            wear.sandals(STRAW, BLUE),
            extra.sun_hat(WHITE, BLUE),
        ),
    ),
    203: (
        Looks(Hair("#4a3038", "curls", "parted", "wisps"), BROWN, DEEP_SKIN),
        Face(mouth="smile"),
        Outfit(
            wear.skirt(GOLD, wear.A_LINE, dots(RED, 26), scallops=6),
            wear.top(RED, neck="boat"),
            wear.sleeves(RED, end=0.5, flare=5),
            wear.sandals(BROWN, GOLD),
            extra.hair_flowers(WHITE),
        ),
    ),
    301: (
        Looks(Hair("#33406a", "short", "swept", "wisps"), NAVY),
        Face("soft", brows="set"),
        Outfit(
            wear.trousers("#aab2cc", flare=3),
            wear.top(WHITE, neck="v"),
            wear.jacket("#aab2cc", hem=94, gap=0, lapel="#cdd3e6"),
            wear.sleeves("#aab2cc"),
            wear.pumps(CHARCOAL),
            extra.glasses(NAVY),
            extra.handbag(CHARCOAL),
        ),
    ),
    302: (
        Looks(Hair("#d9a066", "flip", "parted", "chin"), BROWN),
        Face(mouth="smile"),
        Outfit(
            wear.skirt(NAVY, wear.PENCIL, folds=0),
            wear.top(WHITE, neck="crew"),
            wear.jacket(TEAL, hem=80, gap=0),
            wear.on_top(bow(0, 10, 1, GOLD)),
            wear.sleeves(WHITE),
            wear.pumps(NAVY),
        ),
    ),
    303: (
        Looks(Hair("#a83a4a", "bob", "blunt", "chin"), "#4c9a62", SKIN_TAN),
        Face(),
        Outfit(
            wear.trousers(WHITE, end=1.7, flare=9),
            wear.top("#e8a92e", neck="high"),
            wear.belt(BROWN),
            wear.sleeves("#e8a92e"),
            wear.boots(BROWN, start=1.72),
            extra.beret("#3f8f6a"),
            extra.tote(ICE),
        ),
    ),
    401: (
        Looks(Hair("#ff9ecb", "twin_buns", "blunt", "wisps"), VIOLET),
        Face("starry", "smile"),
        Outfit(
            wear.tights(CHARCOAL),
            wear.skirt(VIOLET, wear.FLARED, folds=7, trim=WHITE),
            wear.top(WHITE, neck="crew"),
            wear.jacket(MINT, hem=70, gap=9),
            wear.sleeves(MINT, ease=3.4, cuff=PINK),
            wear.boots(WHITE, start=1.7),
        ),
    ),
    402: (
        Looks(Hair("#ffe9a0", "flip", "swept", "chin"), BLUE),
        Face("soft", "kiss"),
        Outfit(
            wear.skirt(RED, wear.MERMAID, scallops=5),
            wear.top(RED, neck="boat", hem=74),
            wear.on_top(pearls()),
            wear.gloves(CHARCOAL),
            wear.pumps(CHARCOAL),
            extra.sunglasses_up(),
        ),
    ),
    403: (
        Looks(Hair("#cfc8ee", "straight", "choppy"), WINE, DEEP_SKIN),
        Face(brows="set"),
        Outfit(
            wear.trousers(CHARCOAL, end=1.32, ease=0.6),
            wear.boots(VIOLET, start=1.3),
            wear.top(GOLD, hem=74),
            wear.jacket(VIOLET, hem=60, lapel=LILAC),
            wear.sleeves(VIOLET, end=1.5, ease=2),
            extra.earrings(WHITE),
        ),
    ),
}


def _dressed(outfit: Outfit) -> Outfit:
    return Outfit(extra.earrings(), *outfit.garments, hair=outfit.hair)


def heroine(costume=1, pose=0, face=1):
    """The heroine as her sprites show her: about 410 tall, facing left, her feet at the origin.

    The numbers are those of her pictures. With `face=None` she has no features.
    """
    return place(0, -NECK_HEIGHT, figure(HEROINE, _dressed(COSTUMES[costume]), POSES[pose], FACES.get(face)))


def heroine_face(face):
    """Her features alone, where they belong on `heroine(face=None)` in any costume and pose."""
    return place(0, -NECK_HEIGHT, face_only(HEROINE, FACES[face], poses.STAND))


def portrait(outfit: Outfit, pose: poses.Pose, face: Face, build=PORTRAIT):
    """The heroine in grown-up proportions and fine detail, to be enlarged about three times; neck at the origin."""
    return figure(HEROINE, _dressed(outfit), pose, face, build)


def girl(number=101, pose=0):
    """A crowd girl, standing (0) or walking (1, 2): about 310 tall, facing left, her feet at the origin."""
    looks, face, outfit = GIRLS[number]
    return place(0, -NECK_HEIGHT * GIRL_SIZE, figure(looks, outfit, POSES[pose], face), scale=GIRL_SIZE)
