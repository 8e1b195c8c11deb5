"""Small emblems. Each is drawn about the origin, within 50 of it, to be sized with `place`."""

from kit.lettering import text
from kit.palette import (
    BLUE,
    BUTTER,
    CANDY,
    CREAM,
    GOLD,
    GRASS,
    GREEN,
    GREY,
    ICE,
    LILAC,
    ORANGE,
    PINK,
    PLUM,
    RED,
    ROSE,
    SKIN,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.svg import (
    both_sides,
    circle,
    ellipse,
    filled,
    heart,
    heart_data,
    join,
    line,
    path,
    place,
    polar,
    polygon,
    rect,
    rotate,
    shaded,
    sparkle,
    star_data,
    tube,
)

BOLD = 6
"""Emblems are mostly shown at half size or less, so their outline is heavier than a figure's."""

AMBER = "#f5a623"


def _shine(data):
    return path(data, None, WHITE, 5, opacity=0.8)


def coin():
    return join(
        circle(0, 0, 44, AMBER, None),
        circle(-2, -3, 40, GOLD, None),
        circle(0, 0, 31, None, AMBER, 4),
        circle(0, 0, 44, None, width=BOLD),
        text("P", 1, -1, 50),
        _shine("M-33 -16A36 36 0 0 1 -16 -33"),
    )


def coin_pile():
    def flat(x, y):
        side = path(f"M{x - 25} {y}v10a25 10 0 0 0 50 0v-10Z", AMBER, width=4)
        return side + ellipse(x, y, 25, 10, GOLD, width=4)

    return join(
        (flat(20, y) for y in (26, 14, 2, -10, -22)),
        place(-18, 16, coin(), scale=0.68),
        sparkle(-24, -30, 13, GOLD),
    )


def love(colour=PINK):
    return shaded(heart_data(0, 2, 45), colour, _shine("M-33 -12Q-32 -26 -19 -27"), depth=(6, 6), width=BOLD)


def shiny_star(colour=GOLD):
    dark = AMBER if colour == GOLD else None
    glint = circle(-9, -8, 5, WHITE, None, opacity=0.85)
    return shaded(star_data(0, 4, 48, inner=0.56), colour, glint, depth=(6, 6), dark=dark, width=BOLD + 1)


def dress(colour=PINK):
    cut = "M-18 -44L-9 -44Q0 -30 9 -44L18 -44L34 -30L24 -18L18 -23L15 -6Q36 14 42 36Q0 52 -42 36Q-36 14 -15 -6"
    trim = WHITE if colour != WHITE else CANDY
    return join(
        shaded(cut + "L-18 -23L-24 -18L-34 -30Z", colour, path("M-44 30Q0 47 44 30", None, trim, 8), width=BOLD),
        rect(-17, -11, 34, 10, 4, GOLD, width=4),
    )


def folded_map():
    sheet = "M-46 -22L-16 -30L16 -22L46 -30V36L16 44L-16 36L-46 44Z"
    sea = path("M20 50Q16 16 50 10V50Z", SKY, None)
    crease = polygon([(-16, -30), (16, -22), (16, 44), (-16, 36)], PLUM, None, opacity=0.12)
    route = path("M-36 30Q-22 4 -8 20T8 16", None, WHITE, 5, stroke_dasharray="1 9")
    pin = "M6 14C-6 -2 -15 -12 -15 -25a21 21 0 0 1 42 0C27 -12 18 -2 6 14Z"
    return join(
        filled(sheet, GRASS, sea, crease, route, width=BOLD),
        shaded(pin, PINK, depth=(5, 2), width=5),
        heart(6, -24, 10, WHITE, None),
    )


def shopping_bag(colour=TEAL):
    return join(
        shaded("M-34 -18H34L40 38Q40 45 33 45H-33Q-40 45 -40 38Z", colour, width=BOLD),
        tube("M-16 -8V-25a16 17 0 0 1 32 0V-8", GOLD, 5, width=3.5),
        heart(0, 20, 16, WHITE, None),
    )


def gentleman(colour=BLUE, hair=PLUM):
    return join(
        path("M-36 46Q-36 18 0 18T36 46Z", colour, width=BOLD),
        polygon([(-11, 19), (0, 40), (11, 19)], WHITE, None),
        circle(0, -10, 30, SKIN, width=BOLD),
        path("M-31 -10C-40 -56 42 -56 31 -10Q24 -18 18 -27Q-2 -12 -31 -10Z", hair, width=5),
        both_sides(0, circle(11, -3, 3.8, PLUM, None)),
        path("M-7 7Q0 13 7 7", width=3.5),
    )


def album():
    return join(
        rect(-34, -38, 74, 84, 9, CREAM, width=BOLD),
        path("M-31 -45H34V35H-31Q-40 35 -40 42V-36Q-40 -45 -31 -45Z", VIOLET, width=BOLD),
        line([(-27, -43), (-27, 33)], width=4),
        circle(4, -6, 23, CREAM, None),
        place(4, -7, gentleman(), scale=0.42),
        path("M12 37V50L19 45L26 50V37Z", PINK, width=3.5),
    )


def gear():
    corners = [
        polar(0, 0, radius, 45 * tooth + offset)
        for tooth in range(8)
        for radius, offset in ((33, -15), (45, -9), (45, 9), (33, 15))
    ]
    return polygon(corners, WHITE, width=BOLD) + circle(0, 0, 13, LILAC, width=BOLD)


def tick(colour=TEAL):
    return tube("M-30 2L-9 24L32 -24", colour, 16, width=BOLD)


def cross(colour=WHITE):
    return tube("M-27 -27L27 27M27 -27L-27 27", colour, 19, width=BOLD + 1)


def checklist():
    rows = (
        line([(-23, y), (-17, y + 6), (-7, y - 6)], PINK, 7) + line([(4, y), (22, y)], width=BOLD) for y in (-8, 20)
    )
    return join(rect(-36, -38, 72, 84, 10, WHITE, width=BOLD), rect(-17, -46, 34, 17, 6, GOLD, width=BOLD), rows)


def television():
    return join(
        line([(-16, -44), (0, -28), (16, -44)], width=BOLD),
        rect(-44, -27, 88, 66, 14, WHITE, width=BOLD),
        polygon([(-10, -10), (18, 6), (-10, 22)], PINK, PINK, 5),
    )


def padlock(colour=GOLD):
    return join(
        tube("M-19 -4V-20a19 20 0 0 1 38 0V-4", WHITE, 8, width=5),
        shaded("M-25 -8H25Q35 -8 35 2V34Q35 44 25 44H-25Q-35 44 -35 34V2Q-35 -8 -25 -8Z", colour, width=BOLD),
        heart(0, 13, 10, PLUM, None),
        line([(0, 16), (0, 30)], width=7),
    )


def crown(colour=GOLD, jewel=RED):
    points = "M-36 34L-43 -18L-20 2L0 -32L20 2L43 -18L36 34Z"
    return join(
        shaded(points, colour, line([(-40, 22), (40, 22)], width=3.5), depth=(7, 0), width=BOLD),
        (circle(x, y, 6.5, tint(colour), width=4.5) for x, y in ((-42, -22), (0, -36), (42, -22))),
        jewel and heart(0, 6, 10, jewel, width=3),
    )


def clock(rim=BLUE):
    marks = (circle(*polar(0, 0, 26, angle), 2.6, GREY, None) for angle in range(0, 360, 45))
    return join(
        circle(0, 0, 44, rim, width=BOLD),
        circle(0, 0, 34, WHITE, width=3.5),
        marks,
        line([(0, -21), (0, 0), (15, 9)], width=BOLD),
        circle(0, 0, 5, PINK, None),
    )


def clover():
    leaf = shaded(heart_data(0, -22, 23), GRASS, depth=(0, 6), dark=GREEN, width=5)
    return join(tube("M0 0Q4 30 20 44", GREEN, 5), (rotate(angle, 0, 0, leaf) for angle in (45, 135, 225, 315)))


def bow(colour=PINK):
    tail = path("M-4 2L-30 38L-17 36L-11 46L4 6Z", shade(colour, 0.12), width=5)
    loop = path("M0 -6C-22 -38 -46 -38 -46 -8S-22 20 0 -2Z", colour, width=BOLD) + path("M-10 -6L-26 -11", width=4)
    return join(both_sides(0, tail, loop), rect(-10, -17, 20, 24, 8, tint(colour, 0.3), width=5))


def sun():
    return join(
        path(star_data(0, 0, 47, 10, 0.7), ORANGE, width=5),
        circle(0, 0, 26, GOLD, width=5),
        _shine("M-15 -5Q-13 -14 -5 -16"),
    )


def diamond():
    facets = [
        polygon([(-16, -10), (16, -10), (0, 42)], ICE, None),
        polygon([(16, -10), (46, -10), (0, 42)], BLUE, None),
        polygon([(-16, -10), (0, -34), (16, -10)], WHITE, None),
        path("M-46 -10H46M0 42L-16 -10L0 -34L16 -10Z", width=3),
    ]
    return filled("M-26 -34H26L46 -10L0 42L-46 -10Z", SKY, facets, width=BOLD)


def rose():
    leaf = path("M-8 30Q-34 50 -48 28Q-30 10 -8 30Z", GREEN, width=5)
    petals = [polar(0, -6, 19, -90 + 72 * index) for index in range(5)]
    return join(
        both_sides(0, leaf),
        (circle(x, y, 19, PLUM, width=11) for x, y in petals),
        (circle(x, y, 19, ROSE, None) for x, y in petals),
        circle(0, -6, 21, PINK, width=4),
        path("M0 -6a5 5 0 0 1 9 2a10 10 0 0 1 -19 1a15 15 0 0 1 16 -16", width=4),
    )


def smiley():
    return join(
        circle(0, 0, 43, GOLD, width=BOLD),
        both_sides(0, ellipse(15, -9, 4.5, 7, PLUM, None), ellipse(27, 7, 7, 5, ROSE, None)),
        path("M-17 12Q0 31 17 12", width=BOLD),
    )


def gift(colour=PINK, band=GOLD):
    return join(
        shaded("M-35 -4H35V44H-35Z", colour, rect(-8, -4, 16, 50, 0, band, width=3.5), depth=(8, 0), width=BOLD),
        both_sides(0, path("M0 -22C-12 -52 -40 -46 -28 -28Q-20 -20 0 -22Z", band, width=5)),
        rect(-42, -22, 84, 22, 5, tint(colour, 0.25), width=BOLD),
        rect(-9, -22, 18, 22, 0, band, width=4),
    )


def chat():
    outline = "M-24 -36H24Q44 -36 44 -16V4Q44 24 24 24H-2L-24 42L-21 24Q-44 24 -44 4V-16Q-44 -36 -24 -36Z"
    return join(path(outline, WHITE, width=BOLD), (circle(x, -6, 5.5, PLUM, None) for x in (-20, 0, 20)))


def paper_plane():
    return join(
        polygon([(44, -38), (-14, 10), (-10, 40), (6, 20)], SKY, width=BOLD),
        polygon([(44, -38), (-46, -2), (-17, 11)], WHITE, width=BOLD),
        polygon([(44, -38), (-5, 16), (28, 34)], WHITE, width=BOLD),
    )


def house():
    return join(
        rect(-31, -8, 62, 50, 4, WHITE, width=BOLD),
        polygon([(-45, -2), (0, -42), (45, -2)], PINK, width=BOLD),
        path("M-10 42V22a10 10 0 0 1 20 0V42Z", GOLD, width=5),
    )


def suds():
    def one(x, y, radius):
        glint = circle(x - radius * 0.35, y - radius * 0.35, radius * 0.22, WHITE, None)
        return circle(x, y, radius, ICE, width=5) + glint

    return one(24, -22, 20) + one(-14, 12, 30) + one(30, 28, 13)


def wand():
    return join(
        tube("M-38 40L4 -2", WHITE, 8, width=5),
        place(12, -12, shiny_star(), scale=0.74, angle=14),
        sparkle(-32, -24, 13, BUTTER, PLUM, 3),
    )


def turn_back(colour=WHITE):
    """An arrow that swings round to the left."""
    arrow = "M-44 -14L-12 -42V-25H8C56 -25 56 42 8 42H-22V21H6C26 21 26 -3 6 -3H-12V14Z"
    return path(arrow, colour, width=BOLD)


def pointing_hand():
    """The fingertip is at (-10, -50)."""
    hand = (
        "M-19 8V-41a9 9 0 0 1 18 0V-14a8 8 0 0 1 15 3a7.5 7.5 0 0 1 14 4a7 7 0 0 1 13 4V16Q41 30 32 40H-12"
        "Q-24 28 -38 8C-44 -3 -30 -10 -19 8Z"
    )
    return join(
        shaded(hand, WHITE, depth=(6, 0), dark=LILAC, width=4),
        path("M-1 -14V0M14 -11V2M28 -7V4", width=3),
        rect(-16, 38, 52, 13, 6, PINK, width=4),
    )
