"""What stands in a town: street furniture, stalls, a playground, a shrine, a café and a laboratory's showpieces."""

from kit.lettering import text
from kit.palette import (
    BLUE,
    BROWN,
    BUTTER,
    CHARCOAL,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    MINT,
    NAVY,
    ORANGE,
    PINK,
    RED,
    SAND,
    SLATE,
    TEAL,
    VIOLET,
    WHITE,
)
from kit.places.forms import (
    STEEL,
    STONE,
    TIMBER,
    WOOD,
    awning,
    ball,
    block,
    circle,
    cuboid,
    cylinder,
    ellipse,
    heart,
    panes,
    path,
    plinth,
    pole,
    polygon,
    rect,
    rod,
    solid,
    spoked_wheel,
    spread,
    standing,
    stroke,
    wheel,
)
from kit.svg import both_sides, dot, glow, join, oval_data, place, rotate, slab


@standing(52)
def bench(colour=WOOD):
    legs = both_sides(0, pole(-36, -52, SLATE, 3, -6), pole(-40, -16, SLATE, 3, 7))
    slats = [block(-46, y, 92, 11, colour) for y in (-56, -42)]
    return legs, slats, polygon([(-44, -27), (44, -27), (50, -14), (-50, -14)], colour), block(-50, -14, 100, 7, colour)


@standing(18)
def lamp(colour=TEAL):
    lantern = polygon([(-13, -142), (13, -142), (9, -116), (-9, -116)], BUTTER)
    cap = circle(0, -157, 3, GOLD) + path("M-17-142Q0-166 17-142Z", colour)
    return glow(0, -130, 36, BUTTER), cylinder(0, 0, 9, 16, colour), pole(0, -114, colour, 4, -16), lantern, cap


@standing(22)
def clock():
    face = circle(0, -132, 27, TEAL), circle(0, -132, 20, WHITE, width=2), stroke("M-8-140l8 8 11-10")
    return cylinder(0, 0, 13, 16, TEAL), pole(0, -110, TEAL, 6, -17), face, heart(0, -166, 8, PINK)


@standing(20)
def bus_stop():
    timetable = block(-15, -78, 30, 38, WHITE, stroke("M-8-68h14M-8-59h14M-8-50h14", BLUE, 2))
    sign = circle(0, -108, 22, ORANGE), slab(-20, -116, 40, 16, WHITE), text("バス", 0, -108, 14)
    return cylinder(0, 0, 15, 9, STONE), pole(0, -90, WHITE, 3, -10), timetable, sign


@standing(22)
def post_box():
    body = cylinder(0, -8, 17, 52, RED, rect(-10, -46, 20, 6, 2, CHARCOAL, width=2), text("〒", -1, -23, 17, WHITE))
    return cylinder(0, 0, 14, 8, STONE), body, solid("M-21-60Q-20-76 0-76T21-60Q0-50-21-60Z", RED)


@standing(34)
def vending_machine():
    front = rect(5, -74, 32, 38, 2, ICE, width=2), panes(8, -70, 3, 2, (6, 13), 4, RED, GREEN, ORANGE, BLUE)
    return cuboid(42, 22, 82, BLUE, left=[front, rect(8, -20, 26, 9, 2, CHARCOAL, width=2)])


def paper_lantern(colour=RED):
    ribs = stroke("M-12 10h24M-12 17h24M-12 24h24", BUTTER, 1.2, opacity=0.7)
    return rect(-5, 0, 10, 34, 1, CHARCOAL, width=2) + solid(oval_data(0, 17, 12, 14), colour, ribs, depth=(3, 1))


@standing(22)
def lantern_post():
    return pole(0, -124, TIMBER), rod("M-24-114h48", TIMBER, 3), both_sides(0, place(20, -110, paper_lantern()))


@standing(74)
def stall(words, colour, wares):
    food = (ellipse(x, -44, 13, 5, WHITE, width=2) + circle(x, -50, 7, wares, width=2) for x in spread(-40, 40, 4))
    return (
        block(-56, -100, 112, 64, SAND),
        both_sides(0, pole(58, -104, TIMBER, 4, 10)),
        block(-60, -36, 120, 50, colour, text(words, -2, -10, 23, WHITE, fit=100)),
        block(-66, -44, 132, 11, WOOD),
        food,
        polygon([(-54, -134), (54, -134), (70, -112), (-70, -112)], colour),
        awning(-70, -112, 140, 14, colour),
        place(-64, -92, paper_lantern(), scale=0.8),
    )


@standing(16)
def banner(words, colour):
    cloth = block(-12, -134, 32, 98, colour, text("\n".join(words), 3, -85, 21, WHITE, leading=1.05), radius=1)
    return cylinder(-12, 0, 9, 7, STONE), cloth, pole(-12, -140, WHITE, 2, -8)


def _crate(colour, top=None):
    return cuboid(28, 28, 22, colour, top, stroke("M0-11h28", width=1.5), stroke("M0-11h28", width=1.5))


@standing(48)
def crates(produce, colour=WOOD):
    """Three crates, with `produce` drawn in the open ones."""
    full = join(_crate(colour, BROWN), (place(x, y, produce) for x, y in ((0, -32), (-11, -26), (11, -26), (0, -20))))
    return place(-16, -6, _crate(colour)), place(-16, -28, full), place(18, 8, full)


def fruit(colour):
    return circle(0, 0, 7, colour, width=2) + dot(-2, -2, 1.8, WHITE)


@standing(76)
def slide():
    ladder = pole(-62, -76, BLUE, 3, 2), stroke("M-62-14h26M-62-32h26M-62-50h26", width=4), pole(-36, -76, BLUE, 3, 6)
    chute = solid("M-30-68C10-66 14-8 70-6L62 12C2 10 0-50-36-54Z", GOLD)
    roof = both_sides(-49, pole(-63, -104, WHITE, 2, -66)), solid("M-74-100L-49-126-24-100Z", RED)
    return ladder, pole(10, -26, BLUE, 3, 8), roof, chute, block(-68, -70, 40, 14, PINK)


@standing(26)
def spring_panda():
    coil = stroke("M-8 0l16-5-16-5 16-5-16-5 16-5", RED, 5)
    head = both_sides(-16, circle(-27, -68, 6, CHARCOAL)), circle(-16, -55, 15, WHITE)
    eyes = both_sides(-16, ellipse(-22, -56, 3.5, 4.5, CHARCOAL, None)), dot(-16, -49, 2, CHARCOAL)
    return coil, solid(oval_data(4, -36, 24, 14), WHITE, slab(-6, -52, 12, 34, CHARCOAL)), head, eyes


@standing(76)
def torii():
    posts = both_sides(0, block(-58, -140, 16, 142, RED), block(-61, -14, 22, 20, CHARCOAL))
    lintel = solid("M-80-156Q0-142 80-156L74-138Q0-130-74-138Z", RED) + rod("M-84-159Q0-144 84-159", CHARCOAL, 5)
    papers = (path(f"M{x} -100l6 5-5 4 6 6-9 4 1-8-4-3Z", WHITE, width=1.5) for x in (-22, 0, 22))
    rope = rod("M-42-108Q0-94 42-108", BUTTER, 4)
    return posts, block(-70, -122, 140, 12, RED), lintel, block(-9, -142, 18, 26, GOLD), rope, papers


@standing(26)
def stone_lantern():
    return (
        cuboid(20, 20, 8, STONE),
        block(-8, -44, 16, 38, STONE),
        block(-14, -70, 28, 24, STONE, slab(-7, -64, 11, 12, GOLD, 2)),
        block(-20, -48, 40, 8, STONE),
        circle(0, -92, 6, STONE),
        solid("M-28-72Q-12-74 0-90Q12-74 28-72Q0-62-28-72Z", STONE),
    )


@standing(46)
def festival_drum():
    trestle = rod("M-30 6L20-40M30 6L-20-40", TIMBER, 6)
    studs = (dot(x, y, 1.8, GOLD) for x, y in ((6, -82), (13, -70), (15, -56), (13, -42), (6, -31)))
    body = solid("M-14-88H18Q40-84 40-57T18-26H-14Z", RED, studs)
    return trestle, body, ellipse(-14, -57, 22, 31, CREAM), heart(-14, -56, 11, RED, None)


@standing(56)
def goldfish_tub():
    fish = ((-24, -16, RED), (4, -22, ORANGE), (24, -12, RED), (-2, -7, CHARCOAL))
    swimming = (path(f"M{x - 7} {y}q6-6 11-1l5-3v8l-5-3q-5 5-11-1Z", colour, None) for x, y, colour in fish)
    return cylinder(0, 2, 52, 16, BLUE), ellipse(0, -14, 45, 17, ICE, width=2), swimming


def canopy(colour):
    """The top of a parasol, with its rim at the origin."""
    gores = path("M0-36Q-22-28-22 4H22Q22-28 0-36Z", WHITE, width=2), path("M0-36Q-7-20-7 8H7Q7-20 0-36Z", colour, None)
    return circle(0, -38, 3, WHITE) + solid(
        "M-58 0Q-46-34 0-36Q46-34 58 0Q40-6 22 4Q0-2-22 4Q-40-6-58 0Z", colour, gores
    )


@standing(56)
def cafe_table(colour=None):
    """A table for two, under a parasol if it has a colour."""
    chair = pole(-52, -46, TIMBER, 3, 4), pole(-34, -18, TIMBER, 2, 6), block(-55, -23, 26, 7, RED)
    top = cylinder(0, 2, 11, 3, SLATE), pole(0, -34, SLATE, 3), cylinder(0, -34, 29, 4, WHITE)
    cups = both_sides(0, cylinder(14, -39, 5, 7, MINT, top=BROWN))
    return both_sides(0, chair), top, cups, colour and (pole(0, -104, WHITE, 2, -40), place(0, -104, canopy(colour)))


@standing(84)
def coffee_van():
    hatch = rect(-14, -78, 76, 38, 4, BROWN), [cylinder(x, -44, 6, 11, WHITE) for x in (2, 24, 46)]
    paint = slab(-80, -100, 160, 58, CREAM), path("M-72-48L-60-80H-30V-48Z", ICE), text("COFFEE", 4, -26, 14, WHITE)
    cup = rod("M30-122q14 0 12 8t-14 6", WHITE, 2) + solid("M-6-128H32Q32-96 13-96T-6-128Z", WHITE)
    return (
        cup,
        ellipse(13, -128, 19, 5, BROWN),
        solid("M-78-4V-46L-64-86Q-60-96-46-96H64Q78-96 78-82V-4Z", TEAL, paint, hatch),
        awning(-20, -88, 88, 9, ORANGE),
        both_sides(0, wheel(46, -2, 14, CHARCOAL)),
        circle(-74, -28, 5, GOLD),
    )


@standing(22)
def menu_board():
    board = polygon([(-15, -56), (15, -56), (20, -6), (-20, -6)], CHARCOAL)
    return board, rod("M-21 3L-15-56H15L21 3", WOOD, 2), text("MENU", 0, -42, 9, WHITE), heart(0, -24, 8, PINK, None)


@standing(44)
def bicycle(colour=RED):
    frame = rod("M26-16L10-44H-18L2-16ZM-26-16L-16-54h9M2-16L12-50", colour, 2, width=2)
    basket = block(-38, -54, 18, 14, WOOD)
    return both_sides(0, spoked_wheel(26, -16, 17, WHITE)), frame, ellipse(13, -52, 9, 4, BROWN), basket


@standing(46)
def robot():
    arms = rod("M-24-92Q-44-84-40-62M24-92Q46-96 46-122", STEEL, 7), ball(-40, -58, 8, RED), ball(46, -126, 8, RED)
    eyes = slab(-17, -133, 32, 17, NAVY, 8), dot(-8, -125, 4, MINT), dot(7, -125, 4, MINT)
    return (
        plinth(64, 12, STONE),
        both_sides(0, block(4, -56, 16, 40, STEEL), block(2, -26, 23, 12, RED)),
        arms,
        block(-27, -104, 54, 52, WHITE, heart(-2, -79, 12, PINK), radius=12),
        pole(0, -156, STEEL, 1, -140),
        circle(0, -158, 5, GOLD),
        block(-24, -142, 48, 36, WHITE, eyes, radius=13),
    )


@standing(44)
def solar_panel():
    cells = stroke("M-37-38H39M-14-58L-20-16M14-58L16-16", ICE, 1.5), path(
        "M-8-58h14l-22 42h-14Z", WHITE, None, opacity=0.3
    )
    return both_sides(0, pole(24, -20, STEEL, 3, 4)), solid("M-34-58H36L44-16H-44Z", NAVY, cells)


@standing(40)
def atom_sculpture():
    orbits = (
        rotate(a, 0, -74, rod(oval_data(0, -74, 40, 14), colour, 3, width=2))
        for a, colour in ((90, VIOLET), (30, TEAL), (-30, ORANGE))
    )
    return plinth(48, 22, STONE), orbits, ball(0, -74, 10, PINK)


@standing(28)
def telescope():
    barrel = block(-32, -6, 16, 12, SLATE), block(-20, -10, 44, 20, GOLD), block(20, -13, 11, 26, WHITE)
    return rod("M-20 4L0-54 20 4M0-54V8", SLATE, 2), place(0, -64, barrel, angle=-24)


@standing(16)
def glass_lamp():
    column = block(-9, -84, 18, 72, ICE, slab(-4, -78, 4, 58, WHITE, 2))
    return glow(0, -60, 36, WHITE), cylinder(0, 0, 12, 12, SLATE), column, block(-12, -90, 24, 8, SLATE)


@standing(74)
def car(colour, length=64):
    """A car, `length` from its middle to its nose."""
    cabin = length - 24
    glass = path(f"M{-cabin + 6}-34l12-17H{cabin - 12}l10 17Z", ICE, width=2), stroke("M4-51V-12", width=2)
    body = f"M{-length}-6V-22q0-10 22-12l16-23H{cabin - 8}l14 23q18 2 18 12V-6Z"
    lights = dot(5 - length, -22, 5, BUTTER), dot(length - 2, -22, 5, RED)
    return solid(body, colour, glass, lights), both_sides(0, wheel(length - 26, -5, 12, CHARCOAL))
