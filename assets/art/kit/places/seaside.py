"""What stands by the sea, from the beach and the fish market to the marina."""

import math

from kit.lettering import text
from kit.palette import BLUE, BUTTER, CREAM, GOLD, ICE, MINT, NAVY, ORANGE, PINK, PLUM, RED, ROSE, SLATE, TEAL, WHITE
from kit.places.forms import (
    LEAF,
    MARBLE,
    STONE,
    TIMBER,
    WATER,
    WOOD,
    arch_data,
    awning,
    ball,
    block,
    circle,
    cylinder,
    ellipse,
    panes,
    path,
    pole,
    polygon,
    rect,
    ring,
    rod,
    solid,
    spoked_wheel,
    standing,
    star,
    stroke,
)
from kit.places.plants import ripple
from kit.places.street import canopy
from kit.svg import both_sides, dot, glow, join, oval_data, place, rays, rotate, slab

WET_SAND = "#f0c987"


@standing(56)
def parasol(colour=RED, towel=BLUE):
    mat = solid("M-58 4L-8-20 56 2 6 28Z", towel, stroke("M-44-3L20 21M-22-13L42 9", WHITE, 5), depth=(0, 0))
    return mat, rotate(-8, 0, 0, pole(0, -96, WHITE, 3), place(0, -92, canopy(colour)))


@standing(40)
def surfboards():
    def board(colour, stripe):
        return solid("M-11 0Q-24-70 0-112Q24-70 11 0Z", colour, stroke("M0-112V0", stripe, 7))

    behind = place(-20, -2, board(GOLD, RED), angle=-9), place(20, 0, board(TEAL, WHITE), angle=9)
    return behind, place(0, 8, board(ROSE, WHITE), scale=0.9)


def lifebuoy(x, y, radius=16):
    hoop = oval_data(x, y, radius, radius)
    eighth = radius * math.tau / 8
    bands = stroke(hoop, RED, radius * 0.55, stroke_dasharray=eighth, stroke_dashoffset=eighth, stroke_linecap="butt")
    return rod(hoop, WHITE, radius * 0.55) + bands


@standing(40)
def lifeguard_chair():
    frame = rod("M-28 4L-17-84M28 4L17-84M-25-16H25M-22-40H22M-19-62H19", WHITE, 4)
    flag = pole(22, -158, WHITE, 2, -84) + solid("M24-158h30v22H24Z", RED, slab(24, -147, 30, 11, GOLD))
    return frame, flag, block(-20, -120, 40, 36, RED), block(-26, -88, 52, 10, WHITE), lifebuoy(-22, -40, 13)


@standing(48)
def sandcastle():
    def tower(x, y, h):
        return solid(f"M{x - 14} {y}l2 {-h}h6v6h4v-6h4v6h4v-6h6l2 {h}Z", WET_SAND)

    flag = stroke("M0-58V-80") + path("M0-80l16 6-16 6Z", RED, width=2)
    gate = path(arch_data(0, 8, 13, 18), TIMBER, width=2)
    keep = tower(0, 0, 60), block(-24, -22, 48, 30, WET_SAND), gate
    return ellipse(0, 4, 46, 15, WET_SAND), flag, keep, tower(-27, 8, 40), tower(27, 8, 40), star(38, 14, 8, ORANGE)


@standing(20)
def beach_ball():
    return ball(
        0, -15, 18, WHITE, path("M0-33Q-22-16-6 3H-20V-33Z", RED, None), path("M0-33Q14-14 4 3H20V-33Z", BLUE, None)
    )


def fish(colour=BLUE):
    return path("M-13 0Q-4-10 7-2L14-6V6L7 2Q-4 10-13 0Z", colour, width=2) + dot(-7, -1, 1.4, PLUM)


@standing(42)
def barrels():
    def barrel(x, y):
        return cylinder(x, y, 19, 40, WOOD, stroke(f"M{x - 20} {y - 28}q20 14 40 0m-40 20q20 14 40 0", SLATE, 4))

    return barrel(16, -6), barrel(-15, 6)


@standing(38)
def anchor():
    iron = rod("M0-84V-16M-18-72H18M-32-42Q-26-14 0-14T32-42", NAVY, 7)
    flukes = both_sides(0, path("M-35-56L-42-34-22-39Z", NAVY))
    return cylinder(0, 2, 32, 10, STONE), rod(oval_data(0, -95, 9, 9), NAVY, 4), iron, flukes


@standing(16)
def catch_flag(colour=GOLD):
    art = rays(6, -104, 60, 9, RED), slab(-30, -94, 72, 14, BLUE), text("大漁", 6, -114, 24, WHITE, PLUM)
    return pole(0, -142, WOOD, 3), place(30, 0, solid("M-28-138Q6-146 40-136V-84Q6-94-28-86Z", colour, art))


@standing(66)
def tuna_table():
    belly = path("M-60-38Q0-52 44-44V-20H-60Z", ICE, None), stroke("M-30-60q7 14 0 26", width=2), dot(-42, -49, 3, PLUM)
    tuna = path("M-8-64l14-14 6 16Z", GOLD) + solid(
        "M-56-44Q-20-80 38-50L58-68 52-46 58-26 38-40Q-20-14-56-44Z", NAVY, belly
    )
    top = polygon([(-54, -40), (54, -40), (62, -18), (-62, -18)], WHITE), block(-62, -18, 124, 9, WOOD)
    return both_sides(0, pole(46, -20, TIMBER, 6, 8)), top, tuna


def dolphin():
    back = "M-50-16Q-42-18-38-22Q-26-46 4-40L18-52 20-34Q42-18 40 10"
    body = back + "L52 24 36 21 24 30 28 10Q16-10-12-10L-10 2-24-9Q-48-8-50-16Z"
    return solid(body, BLUE, stroke("M-48-10Q14-22 28 10", ICE, 8), dot(-28, -24, 2.6, PLUM))


@standing(80)
def dolphin_pool():
    splash = (ellipse(x, y - 6, 3, 6, WHITE, None) for x, y in ring(34, -14, 20, 6))
    pool = cylinder(0, 4, 76, 16, WHITE), ellipse(0, -12, 66, 25, WATER, width=2), ripple(-30, -10)
    return pool, splash, place(0, -48, dolphin(), scale=1.1), ball(-58, -84, 11, ROSE)


@standing(38)
def fish_tank():
    weed = stroke("M-18-8q-8-12 0-22t0-18M18-6q6-10 0-20", LEAF, 4)
    life = weed, place(2, -62, fish(ORANGE)), place(4, -34, fish(GOLD), flip=True), dot(18, -72, 3, WHITE)
    return cylinder(0, 0, 34, 16, NAVY), cylinder(0, -16, 31, 72, WATER, life), cylinder(0, -88, 34, 7, NAVY)


@standing(20)
def penguin():
    body = solid("M-17-4Q-22-52 0-54Q22-52 17-4Q0 4-17-4Z", NAVY, ellipse(-1, -16, 11, 18, WHITE, None))
    face = both_sides(0, dot(6, -41, 2.2, WHITE)), path("M-5-37H5L0-30Z", GOLD, width=1.5)
    return both_sides(0, ellipse(9, 1, 8, 4, GOLD), path("M16-34L28-14 17-16Z", NAVY)), body, face


@standing(52)
def ice_cream_cart():
    cone = path("M-34-62L-24-38-14-62Z", WOOD), circle(-24, -66, 10, MINT), circle(-24, -78, 8, ROSE)
    roof = (
        both_sides(0, pole(38, -104, WHITE, 2, -44)),
        path("M-46-106Q0-134 46-106Z", ROSE),
        awning(-46, -106, 92, 8, ROSE),
    )
    body = block(-44, -48, 88, 40, CREAM, text("ICE", -2, -31, 18, PINK))
    return roof, cone, body, both_sides(0, spoked_wheel(28, -6, 12, TEAL))


@standing(40)
def lighthouse():
    bands = slab(-40, -44, 80, 22, RED), slab(-40, -92, 80, 22, RED), path(arch_data(0, 8, 16, 28), NAVY)
    lantern = glow(0, -140, 46, BUTTER), block(-14, -150, 28, 28, GOLD), solid("M-20-148Q0-182 20-148Z", RED)
    return solid("M-30 0L-18-118H18L30 0Q0 14-30 0Z", WHITE, bands), lantern, block(-26, -126, 52, 11, WHITE)


@standing(56)
def lovers_bell():
    frame = rod("M-14-8C-30-44-58-66-56-100C-54-138-8-140 0-110C8-140 54-138 56-100C58-66 30-44 14-8", ROSE, 7)
    bell = (
        stroke("M0-110V-44", width=2),
        circle(0, -64, 4, GOLD),
        solid("M-18-66Q-12-72-12-84Q0-104 12-84Q12-72 18-66Z", GOLD),
    )
    return cylinder(0, 2, 48, 9, MARBLE), frame, bell


@standing(20)
def bollard():
    rope = rod("M-12-10q12 8 24 0q16 16-10 18t-22-8", BUTTER, 2, width=2)
    return cylinder(0, 0, 11, 24, NAVY), cylinder(0, -24, 15, 5, NAVY, top=GOLD), rope


@standing(22)
def buoy_post():
    return block(-6, -78, 12, 80, WHITE), solid("M-18-76L0-92 18-76Z", NAVY), lifebuoy(0, -48)


def sailing_boat(colour=RED):
    sails = solid("M6-138Q50-90 54-36H6Z", WHITE, stroke("M0-62H60", colour, 11)), solid(
        "M-4-124Q-40-80-52-36H-4Z", colour
    )
    hull = solid("M-66-26H62Q56 2 36 2H-34Q-54 0-66-26Z", WHITE, stroke("M-66-16H62", NAVY, 6))
    return join(pole(1, -144, WOOD, 2, -26), sails, hull)


@standing(64)
def dinghy():
    return both_sides(0, block(18, -10, 16, 20, TIMBER)), place(0, -6, sailing_boat(BLUE))


def yacht():
    return join(
        pole(14, -106, WHITE, 2, -76),
        path("M16-106l20 6-20 7Z", RED, width=2),
        solid("M-26-56L-8-80H48L56-56Z", WHITE, path("M-12-62l9-12H40l3 12Z", NAVY, None)),
        solid("M-66-30L-42-58H76L84-30Z", WHITE, panes(-40, -51, 6, 1, (15, 12), 4, NAVY)),
        solid("M-112-36L98-30 92 2H-72Z", WHITE, stroke("M-112-26L98-21", GOLD, 4), slab(-112, -7, 210, 10, NAVY)),
        (dot(x, -15, 3, NAVY) for x in range(-56, 80, 22)),
    )


@standing(46)
def deck_chair(colour=NAVY):
    cloth = solid("M18-58H44L18-12H-44L-34-26H0Z", colour, stroke("M31-58L9-19H-40", WHITE, 6))
    return rod("M-36-12v16M12-12v18M30-34L40 2", WOOD, 3), cloth


@standing(52)
def beach_hut(colour):
    boards = (slab(x, -80, 9, 84, WHITE) for x in range(-32, 40, 18))
    walls = solid("M-40 2V-58L0-84 40-58V2Z", colour, boards, rect(-13, -44, 26, 46, 2, colour))
    return walls, rod("M-46-55L0-86 46-55", colour, 6), circle(0, -60, 6, ICE, width=2)


def gull():
    return rod("M-14-2Q-6-10 0 0Q6-10 14-2", WHITE, 2.5, width=1.5)
