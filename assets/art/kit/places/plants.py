"""Trees, hedges, flowers and water."""

from kit.palette import BROWN, CANDY, GOLD, GRASS, GREEN, ICE, PINK, RED, WHITE, shade, tint
from kit.places.forms import (
    LEAF,
    MARBLE,
    STONE,
    TIMBER,
    WATER,
    WOOD,
    ball,
    circle,
    cuboid,
    cycle,
    cylinder,
    ellipse,
    flower,
    path,
    pole,
    puff,
    ring,
    rod,
    solid,
    standing,
    stroke,
)
from kit.svg import both_sides, dot, join, place, sparkle


def _trunk():
    return solid("M-11 2Q-6-30-8-56L-24-84h12L0-66 12-86h12L8-54Q6-28 11 2Q0 7-11 2Z", TIMBER)


@standing(44)
def tree(colour=GREEN, blossom=None):
    crown = puff(colour, (-36, -100, 28), (36, -100, 28), (0, -94, 28), (-20, -134, 29), (19, -136, 30))
    marks = [(-40, -104), (-20, -142), (14, -150), (38, -110), (-6, -112), (18, -124), (10, -92)]
    if blossom:
        return _trunk(), crown, (flower(x, y, 6, blossom, PINK) for x, y in marks)
    return _trunk(), crown, (stroke(f"M{x - 6} {y}q6 7 12 0", tint(colour, 0.5)) for x, y in marks)


def cherry():
    return tree("#ffbfdf", WHITE)


@standing(38)
def ginkgo():
    fallen = (ellipse(x, y, 5, 2.5, GOLD, None) for x, y in ring(0, 4, 30, 7, start=20))
    crown = puff(GOLD, (-22, -76, 23), (22, -76, 23), (-13, -108, 24), (13, -108, 24), (0, -138, 22), (0, -160, 13))
    marks = [(-24, -76), (6, -84), (-12, -114), (16, -108), (-2, -142)]
    return fallen, _trunk(), crown, (path(f"M{x} {y + 5}l-7-8q7-6 14 0Z", "#fff0a0", None) for x, y in marks)


def _fronds():
    frond = "M0 0Q26-28 64 2L50-1 47 6 37-2 32 5 23-2Z"
    half = [
        place(0, 0, path(frond, colour), angle=a, scale=size)
        for a, colour, size in ((34, LEAF, 0.85), (-46, LEAF, 0.8), (-6, GREEN, 1))
    ]
    return join(both_sides(0, half), circle(-6, 6, 7, BROWN), circle(6, 8, 7, BROWN))


@standing(32)
def palm():
    bark = stroke("M-8-20l14 3M-7-46l13 3M-3-72l12 3M1-98l11 4", TIMBER, 2.5)
    return solid("M-11 2Q-12-70 6-136l11 3Q4-70 10 2Q0 7-11 2Z", WOOD, bark), place(11, -138, _fronds())


def urn(colour=MARBLE):
    bowl = solid("M-22-38Q-22-16-6-12L-14 2Q0 8 14 2L6-12Q22-16 22-38Z", colour, stroke("M-22-28q22 10 44 0", GOLD, 4))
    return bowl + ellipse(0, -38, 23, 7, colour)


@standing(26)
def potted_palm():
    return urn(), pole(0, -96, WOOD, 6, -40), place(0, -100, _fronds(), scale=0.78)


@standing(26)
def rose_urn():
    return urn(), puff(LEAF, (-15, -50, 14), (15, -50, 14), (0, -62, 16)), _roses((-16, -52), (0, -66), (14, -50))


def _roses(*points, colours=(RED, CANDY)):
    return join(
        circle(x, y, 7, cycle(colours, i), width=2) + stroke(f"M{x - 3} {y}a3 3 0 1 1 3 3", width=1.5)
        for i, (x, y) in enumerate(points)
    )


@standing(38)
def bush(blossom=None, colour=GREEN):
    leaves = puff(colour, (-20, -10, 16), (20, -10, 16), (0, -20, 21), (0, -6, 15))
    return leaves, blossom and (flower(x, y, 6, blossom) for x, y in ((-21, -13), (-3, -28), (4, -9), (20, -16)))


def rose_bush():
    return bush(colour=LEAF) + _roses((-20, -14), (-2, -28), (19, -14), (0, -7))


@standing(70)
def rose_arch():
    curve = "M-52 0V-104a52 52 0 0 1 104 0V0"
    climb = [(-52, -12), (-54, -44), (-51, -76), (-50, -110), (-34, -142), (0, -157)]
    climb += [(-x, y) for x, y in reversed(climb[:-1])]
    return rod(curve, WHITE, 7), puff(LEAF, *((x, y, 14) for x, y in climb)), _roses(*climb)


@standing(24)
def topiary():
    return cuboid(18, 18, 24, MARBLE), pole(0, -60, TIMBER, 3, -26), ball(0, -58, 21, LEAF), ball(0, -88, 14, GREEN)


@standing(54)
def hedge():
    def sprigs(*xs):
        return [stroke(f"M{x} {-17 + x % 3 * 4}q4 5 8 0", GRASS, 2.5) for x in xs]

    return cuboid(72, 24, 26, LEAF, GREEN, sprigs(6, 23, 39, 56), sprigs(8))


@standing(50)
def planter():
    blooms = [(-26, -38), (-8, -33), (10, -24), (27, -15)]
    leaves = puff(GREEN, *((x, y, 14) for x, y in blooms))
    flowers = (flower(x, y - 3, 8, cycle((WHITE, PINK), i)) for i, (x, y) in enumerate(blooms))
    return cuboid(66, 24, 20, WOOD, BROWN, stroke("M0-10h66", TIMBER, 2)), leaves, flowers


@standing(78)
def flower_bed(colours=(PINK, GOLD, WHITE), wall="#e8957a"):
    spots = sorted([(0, -12), *ring(0, -12, 26, 6), *ring(0, -12, 53, 12, 0.42, 15)], key=lambda spot: spot[1])
    tulips = (
        stroke(f"M{x} {y + 4}v-10", LEAF)
        + path(f"M{x - 6} {y - 17}l3 3 3-4 3 4 3-3q1 12-6 12t-6-12Z", cycle(colours, i), width=1.8)
        for i, (x, y) in enumerate(spots)
    )
    return cylinder(0, 2, 72, 12, wall), ellipse(0, -10, 63, 25, GREEN, width=2), tulips


@standing(40)
def rocks(colour="#b9aec9"):
    return (
        solid("M-34 4L-28-30-8-46 14-38 24-6 10 10Z", colour, stroke("M-8-46l2 20-12 12", tint(colour))),
        solid("M6 12L10-10 28-16 40 4 28 14Z", tint(colour, 0.2)),
    )


def ripple(x, y, colour=WHITE):
    return stroke(f"M{x - 14} {y}q7 6 14 0q7 6 14 0", colour, 2.5, opacity=0.75)


def pond():
    shore = "M-96 0Q-98-38-40-40Q0-52 50-40Q100-30 94 6Q84 44 20 42Q-20 52-60 36Q-94 26-96 0Z"
    stones = (ellipse(x, y, 13, 8, STONE, width=2.5) for x, y in ring(0, 0, 92, 17, 0.47, 8))
    duck = join(
        solid("M-14-8Q-14 6 2 6Q18 6 20-10Q8-4-2-8Z", WHITE),
        path("M-16-18l-9 3 9 4Z", GOLD, width=2),
        circle(-9, -15, 8, WHITE),
        dot(-11, -16, 1.6, shade(BROWN, 1)),
    )
    lilies = (ellipse(x, y, 12, 6, GREEN, width=2) + flower(x, y - 4, 6, CANDY) for x, y in ((-52, 6), (-24, 22)))
    return join(path(shore, WATER), ripple(-20, -18), ripple(44, 16), stones, lilies, place(24, -4, duck))


@standing(80)
def fountain(colour=MARBLE):
    jets = both_sides(0, stroke("M0-82Q18-116 30-62M24-56Q50-56 52-14", ICE, 5), dot(38, -84, 3, ICE))
    return (
        cylinder(0, 4, 74, 16, colour),
        ellipse(0, -12, 63, 24, WATER, width=2),
        ripple(-34, -8),
        ripple(32, -4),
        cylinder(0, -12, 9, 32, colour),
        solid("M-32-56Q-26-34 0-34T32-56Z", colour),
        ellipse(0, -56, 32, 10, WATER),
        pole(0, -78, colour, 6, -57),
        jets,
        ball(0, -84, 8, colour),
        sparkle(-44, -74, 8),
    )
