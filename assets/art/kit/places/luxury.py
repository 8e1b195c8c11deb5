"""What stands among the very rich: a polo club, an auction, a hotel and a palace ball."""

from kit.palette import BLUE, BUTTER, CHARCOAL, GOLD, GRASS, GREEN, ICE, NAVY, ORANGE, PLUM, RED, ROSE, SKY, WHITE, WINE
from kit.places.forms import (
    LEAF,
    MARBLE,
    TIMBER,
    WOOD,
    arch_data,
    awning,
    ball,
    block,
    circle,
    cuboid,
    cylinder,
    ellipse,
    flower,
    heart,
    path,
    plinth,
    pole,
    rect,
    rod,
    solid,
    spoked_wheel,
    standing,
    stroke,
)
from kit.svg import both_sides, dot, glow, join, oval_data, place, slab, sparkle


@standing(34)
def fence():
    posts = (block(x - 5, x / 2 - 46, 10, 48, WHITE) for x in (-40, 0, 40))
    return rod("M-44-56L44-12M-44-38L44 6", WHITE, 4), posts


@standing(52)
def horse(colour=WHITE, mane=GOLD, saddle=RED):
    body = "M-58-88L-40-116-38-128-29-118Q-12-110-6-76H30Q46-74 44-50L42 2H31L28-34H-10L-14 2H-25Q-26-50-34-86L-50-78Z"
    hair = rod("M42-68Q60-62 56-26", mane, 7), rod("M-28-118Q-6-112-2-78", mane, 7)
    tack = saddle and path("M2-78H26V-56Q14-46 2-56Z", saddle)
    return rod("M-4-40V-6M22-40L20-6", colour, 7), hair, solid(body, colour, dot(-39, -104, 2.6, PLUM)), tack


def horse_topiary():
    return cuboid(50, 44, 12, MARBLE, GRASS) + place(0, -12, horse(GREEN, LEAF, None), scale=0.9)


@standing(74)
def pavilion(colour=NAVY):
    walls = block(-60, -76, 120, 84, WHITE, path("M0-76Q-8-24-34 8H34Q8-24 0-76Z", colour))
    flag = stroke("M0-136V-160") + path("M0-160l22 7-22 7Z", RED, width=2)
    roof = solid("M-70-82Q-20-98 0-138Q20-98 70-82Z", WHITE, path("M0-138Q-8-100-22-82H22Q8-100 0-138Z", colour, None))
    return walls, flag, roof, awning(-70, -82, 140, 8, colour)


@standing(56)
def hurdle():
    def rail(y):
        return rod(f"M-42 {y}H42", WHITE, 6) + stroke(
            f"M-34 {y}H42", RED, 6, stroke_dasharray="13", stroke_linecap="butt"
        )

    return (
        rail(-18),
        rail(-38),
        both_sides(0, block(40, -56, 11, 60, WHITE), ball(46, -2, 12, GREEN), flower(46, -4, 6, ROSE)),
    )


@standing(34)
def easel(sky=SKY):
    scene = slab(-26, -102, 52, 48, sky), dot(12, -89, 6, RED), path("M-26-54L-8-88H-2L18-54Z", NAVY, None)
    picture = rect(-34, -110, 68, 64, 3, GOLD), scene, path("M-14-77l6-11h6l7 11-9-3Z", WHITE, None)
    return rod("M-24 4L0-120 24 4M0-60V-4", TIMBER, 3), picture, rect(-26, -102, 52, 48, width=2)


@standing(32)
def gem_case(colour):
    facets = stroke("M-16-64H16M-6-64L0-44 6-64", WHITE, 1.5)
    gem = solid("M-16-64L-9-74H9L16-64 0-44Z", colour, facets, depth=(4, 0))
    dome = path(arch_data(0, -38, 46, 56), ICE, fill_opacity=0.45)
    return cylinder(0, 0, 26, 36, WINE, stroke("M-26-8q26 18 52 0", GOLD, 4), top=GOLD), dome, gem, sparkle(-12, -80, 8)


@standing(30)
def vase():
    pattern = stroke("M-24-88h48M-24-42h48", NAVY, 4), flower(-2, -64, 12, BLUE, NAVY)
    return plinth(40, 22), solid("M-13-106H13Q4-94 14-86Q34-66 11-28H-11Q-34-66-14-86Q-4-94-13-106Z", WHITE, pattern)


@standing(44)
def treasure_chest():
    coins = (circle(x, y, 7, GOLD, width=2) for x, y in ((-8, -46), (8, -47), (-22, -38), (0, -37), (21, -38), (42, 6)))
    straps = both_sides(0, slab(20, -34, 7, 44, GOLD)), rect(-6, -28, 12, 14, 3, GOLD, width=2)
    return (
        block(-34, -72, 68, 42, WINE, radius=14),
        coins,
        block(-36, -32, 72, 40, TIMBER, straps),
        sparkle(20, -56, 10),
    )


@standing(52)
def champagne_tower():
    glass = stroke("M0 0V-8M-4 0h8", width=2) + path("M-8-17H8Q7-8 0-8T-8-17Z", BUTTER, width=2)
    tiers = (
        place((i - (count - 1) / 2) * 17, -30 - (5 - count) * 17, glass)
        for count in range(5, 0, -1)
        for i in range(count)
    )
    cloth = cylinder(0, 2, 48, 32, WHITE, stroke("M-48-24q12 26 30 12q18 20 36 0q18 14 30-12", ROSE, 4))
    return cloth, tiers, sparkle(-24, -98, 8, GOLD), sparkle(28, -84, 6, GOLD)


@standing(66)
def grand_piano(colour=CHARCOAL):
    keys = rect(-54, -40, 72, 11, 1, WHITE, width=2), stroke("".join(f"M{x}-39v5" for x in range(-47, 16, 8)), width=3)
    return (
        (pole(x, -30, colour, 5, y) for x, y in ((-50, 8), (14, 10), (48, -2))),
        solid("M-50-62L22-122Q56-116 54-92Z", colour, stroke("M-10-86L24-112", WHITE, 3, opacity=0.5)),
        stroke("M44-60L40-94", GOLD, 4),
        solid(
            "M-58-26V-52L-48-64H40Q62-62 60-44Q58-32 30-34L22-26Z",
            colour,
            path("M-44-60H38Q54-58 50-52H-50Z", GOLD, None),
        ),
        keys,
    )


@standing(40)
def luggage_cart():
    cases = (
        block(-26, -40, 52, 28, WINE, slab(-4, -40, 7, 28, GOLD)),
        block(-20, -60, 38, 20, WOOD),
        cylinder(0, -62, 13, 12, ROSE),
    )
    wheels = both_sides(0, circle(24, 0, 6, CHARCOAL))
    return wheels, rod(arch_data(0, -10, 64, 96), GOLD, 3), cases, block(-37, -14, 74, 9, RED), ball(0, -111, 5, GOLD)


@standing(22)
def candelabrum():
    def candle(x, y):
        flame = path(f"M{x} {y - 34}q9 13 0 15q-9-2 0-15Z", ORANGE, width=1.5)
        return glow(x, y - 26, 26, BUTTER), rect(x - 4, y - 18, 8, 18, 2, WHITE, width=2), flame

    stem = cylinder(0, 0, 14, 5, GOLD), rod("M0-6V-100M-24-90Q-24-68 0-68T24-90", GOLD, 3), ball(0, -44, 7, GOLD)
    return stem, candle(-24, -90), candle(24, -90), candle(0, -102)


@standing(30)
def column():
    shaft = block(-15, -124, 30, 118, MARBLE, stroke("M-7-120V-10M3-120V-10", "#dccbe6", 2.5), radius=1)
    vine = stroke("M-15-30Q0-34 15-52M-15-74Q0-78 15-96", LEAF, 5), flower(-4, -36, 8, ROSE), flower(6, -86, 8, RED)
    capital = block(-22, -134, 44, 12, MARBLE), both_sides(0, circle(19, -123, 7, GOLD))
    return cuboid(24, 24, 10, MARBLE), shaft, vine, capital, glow(0, -148, 36, BUTTER), ball(0, -147, 13, BUTTER)


@standing(84)
def pumpkin_coach():
    ribs = stroke(oval_data(0, -76, 38, 48), "#e0702c", 3)
    door = (
        path(arch_data(0, -40, 40, 68), BUTTER),
        heart(0, -80, 12, ROSE),
        both_sides(0, ellipse(46, -80, 6, 13, BUTTER)),
    )
    crown = path("M-13-122L-17-144-7-135 0-149 7-135 17-144 13-122Z", GOLD)
    springs = both_sides(0, rod("M0-24H62Q86-26 82-48Q76-58 69-48", GOLD, 3))
    wheels = both_sides(0, spoked_wheel(48, -12, 23, GOLD), circle(48, -12, 5, GOLD))
    return springs, crown, solid(oval_data(0, -76, 60, 49), ORANGE, ribs, door), wheels, sparkle(-62, -122, 10)


@standing(32)
def glass_slipper():
    shoe = solid("M-26-46Q-22-56-10-56Q4-58 14-80Q26-78 24-64L21-46H17L16-62Q6-46-4-46Z", ICE, depth=(2, 2))
    cushion = block(-27, -48, 54, 14, WINE, radius=7)
    return plinth(40, 28), glow(0, -62, 44, WHITE), cushion, shoe, sparkle(-16, -72, 9), sparkle(32, -84, 6)


def balustrade(left, right, y):
    balusters = (
        path(f"M{x - 3} {y - 26}q-7 16 0 26h6q7-10 0-26Z", MARBLE, width=2) for x in range(left + 9, right, 18)
    )
    return join(
        balusters, rect(left, y - 32, right - left, 8, 3, MARBLE), rect(left, y - 3, right - left, 7, 2, MARBLE)
    )
