"""What stands in the theatre quarter: a band's gear, a film set, a stadium and a premiere."""

from kit.lettering import text
from kit.palette import BLUE, BUTTER, CHARCOAL, CREAM, GOLD, GREEN, PINK, PLUM, RED, ROSE, SLATE, VIOLET, WHITE, tint
from kit.places.forms import (
    LEAF,
    NIGHT,
    STEEL,
    WOOD,
    ball,
    block,
    circle,
    cuboid,
    cycle,
    cylinder,
    ellipse,
    flower,
    path,
    plinth,
    pole,
    rect,
    rod,
    solid,
    spread,
    standing,
    star,
    stroke,
)
from kit.svg import both_sides, dot, glow, gradient, join, place, polar, slab, sparkle


def _tripod(height, colour=STEEL):
    return rod(f"M-22 3L0 {-height * 0.6} 22 3M0 8V{-height}", colour, 2)


def neon(words, x, y, size, colour, fit=None):
    halo = text(words, x, y, size, colour, colour, size * 0.22, fit=fit, opacity=0.35)
    return halo + text(words, x, y, size, WHITE, colour, size * 0.07, fit=fit)


def marquee_board(x, y, w, h, colour):
    """A sign board with light bulbs around it."""
    across = [(bx, by) for bx in spread(x + 6, x + w - 6, int(w / 12)) for by in (y + 5.5, y + h - 5.5)]
    return join(
        rect(x, y, w, h, 7, colour),
        slab(x + 6, y + 11, w - 12, h - 22, NIGHT, 3),
        (dot(*at, 2.6, BUTTER) for at in across),
    )


@standing(38)
def speakers():
    def cabinet(colour):
        return cuboid(40, 24, 42, SLATE, left=[circle(20, -21, 15, colour, width=2), dot(20, -21, 6, CHARCOAL)])

    return cabinet(PINK), place(0, -42, cabinet(BLUE))


@standing(80)
def drum_kit():
    cymbals = both_sides(0, pole(52, -80, STEEL, 1, -12), place(52, -82, ellipse(0, 0, 20, 5, GOLD), angle=-12))
    toms = both_sides(0, cylinder(17, -62, 14, 14, RED, top=WHITE), cylinder(42, -14, 15, 26, RED, top=WHITE))
    bass = circle(0, -30, 28, RED), circle(0, -30, 21, CREAM, width=2), star(0, -30, 14, GOLD, width=2)
    return cylinder(0, 4, 76, 12, VIOLET), cymbals, toms, bass


@standing(22)
def guitar_stand():
    body = solid(
        "M-8-52Q-20-58-16-40Q-12-34-19-24Q-22-6 0-6T19-24Q12-34 16-46Q14-54 6-48Z",
        BLUE,
        slab(-6, -30, 12, 12, WHITE, 3),
    )
    return rod("M-14 4L0-16 14 4", SLATE, 2), body, pole(0, -88, WOOD, 3, -38), block(-6, -102, 12, 16, CREAM)


@standing(26)
def neon_sign(words, colour):
    board = marquee_board(-44, -132, 88, 56, colour), neon(words, 0, -104, 22, colour, 66)
    return glow(0, -104, 70, colour, 0.5), cylinder(0, 0, 14, 7, SLATE), pole(0, -78, STEEL, 5, -8), board


@standing(34)
def film_camera():
    reels = (
        circle(x, -108, 16, STEEL) + join(dot(*polar(x, -108, 9, a), 3.4, PLUM) for a in range(0, 360, 72))
        for x in (-12, 19)
    )
    body = block(-24, -94, 54, 34, SLATE, dot(16, -84, 3.5, RED))
    return _tripod(62, WOOD), reels, path("M-22-84L-44-94V-60L-22-70Z", CHARCOAL), body


@standing(28)
def spotlight():
    beam = gradient(lambda paint: path("M-14 0L-40-84H40L14 0Z", paint, None), (BUTTER, 0), (BUTTER, 0.75))
    can = block(-15, 0, 30, 32, SLATE, radius=9), ellipse(0, 0, 17, 7, BUTTER)
    return _tripod(56), place(0, -84, beam, can, angle=14)


@standing(30)
def directors_chair():
    frame = rod("M-20 4L20-30M20 4L-20-30M-21-30V-70M21-30V-70", WOOD, 3)
    return frame, block(-24, -72, 48, 21, RED, text("監督", -1, -62, 14, WHITE)), block(-25, -35, 50, 9, RED)


@standing(38)
def clapperboard():
    bars = [path(f"M{x} 0h9l-6 13h-9Z", WHITE, None) for x in range(8, 70, 17)]
    stick = block(0, 0, 68, 13, CHARCOAL, bars, radius=2)
    slate = block(-34, -42, 68, 46, CHARCOAL, text("TAKE 1", -2, -14, 15, WHITE))
    return slate, place(-34, -44, stick), place(-37, -56, stick, angle=-18)


@standing(54)
def monster():
    """The studio's rubber-suited star."""
    spikes = path("M8-128l18-4-2 16 18 4-10 14 18 10-14 10 16 14-16 8Z", GOLD)
    back = "M-48-104Q-46-130-14-134Q20-134 22-96Q44-60 36-34Q52-30 66-46"
    body = back + "Q66-8 30-8V4H6V-8H-8V4H-32Q-34-50-18-84Q-46-84-48-104Z"
    marks = ellipse(-18, -42, 16, 30, BUTTER, None), path("M-46-100l5 7 5-6 5 7 5-6 5 5 4-7Z", WHITE, width=1.5)
    eye = circle(-16, -116, 6, WHITE, width=2), dot(-18, -116, 2.6, PLUM)
    return spikes, solid(body, GREEN, marks), eye, rod("M2-70Q-8-58-20-66", GREEN, 7)


@standing(70)
def goal():
    mesh = "".join(f"M{x} -76V-8" for x in range(-60, 61, 12)) + "".join(f"M-68 {y}H68" for y in range(-68, -7, 12))
    return slab(-68, -78, 136, 70, WHITE, opacity=0.25), stroke(mesh, WHITE, 1.5), rod("M-70 4V-78H70V4", WHITE, 6)


@standing(20)
def football():
    spots = [(0, -15), *(polar(0, -15, 17, a) for a in range(-90, 270, 72))]
    return ball(0, -15, 17, WHITE, (star(x, y, 6, CHARCOAL, None, inner=0.8) for x, y in spots))


@standing(40)
def trophy():
    handles = both_sides(0, rod("M22-102Q46-106 40-86T14-68", GOLD, 3))
    cup = solid("M-27-112H27Q28-68 6-60V-46L18-34H-18L-6-46V-60Q-28-68-27-112Z", GOLD, star(-2, -88, 11, WHITE, None))
    return plinth(52, 26, RED), handles, cup, ellipse(0, -112, 27, 7, BUTTER), sparkle(-34, -118, 10)


@standing(14)
def pennant(colour):
    cloth = solid("M2-118Q24-116 46-98Q24-86 2-82Z", colour, star(17, -100, 8, WHITE, None))
    return cylinder(0, 0, 8, 5, WHITE), cloth, pole(0, -120, WHITE, 2, -6), circle(0, -124, 4, GOLD)


@standing(24)
def floodlight():
    mast = rod("M-12 2L-5-130M12 2L5-130", STEEL, 2), stroke("M-11-6L9-34-8-62 6-90-5-118", STEEL, 3)
    lights = (circle(x, y, 7, BUTTER, width=2) for x in (-19, 0, 19) for y in (-160, -141))
    return glow(0, -150, 66, BUTTER), mast, rect(-32, -173, 64, 45, 6, SLATE), lights


@standing(30)
def rope_posts():
    """Two posts and their rope, along the tiles."""

    def post(x, y):
        return cylinder(x, y, 9, 3, GOLD), pole(x, y - 42, GOLD, 3, y - 4), ball(x, y - 46, 6, GOLD)

    return post(-32, -16), rod("M-32-54Q-6-4 32-22", RED, 4), post(32, 16)


@standing(28)
def flower_stand():
    blooms = (flower(*polar(0, -94, 24, 45 * i), 11, cycle((ROSE, WHITE, GOLD, RED), i), BUTTER) for i in range(8))
    return _tripod(70, WHITE), circle(0, -94, 35, LEAF), blooms, circle(0, -94, 14, WHITE), text("祝", 0, -94, 18, RED)


@standing(38)
def star_statue():
    figure = solid("M-16-36Q-4-62-9-86L-20-116-14-119-4-96H4L14-119 20-116 9-86Q4-62 16-36Z", GOLD)
    top = ball(0, -102, 8, GOLD), star(0, -138, 24, GOLD), star(-1, -139, 11, tint(GOLD, 0.7), None)
    return plinth(48, 28, CHARCOAL), figure, top, sparkle(30, -152, 9)
