"""Buildings and skies. Fronts stand behind the fishing grounds; the isometric blocks stand on the maps."""

from kit.flourishes import scatter
from kit.lettering import text
from kit.palette import (
    BLUE,
    BROWN,
    BUTTER,
    CHARCOAL,
    CREAM,
    GOLD,
    ICE,
    NAVY,
    PINK,
    RED,
    ROSE,
    SKY,
    VIOLET,
    WHITE,
    shade,
    tint,
)
from kit.picture import WIDTH
from kit.places.forms import (
    MARBLE,
    STEEL,
    arch_data,
    awning,
    block,
    circle,
    cuboid,
    cycle,
    cylinder,
    ellipse,
    heart,
    panes,
    path,
    pole,
    polygon,
    puff,
    rect,
    ring,
    rod,
    solid,
    spread,
    star,
    stroke,
)
from kit.places.showbiz import marquee_board, neon
from kit.svg import both_sides, dot, glow, gradient, join, place, slab, sparkle, spokes_data, through

# Skies


def cloud(colour=WHITE):
    return puff(colour, (-38, 4, 16), (-14, -8, 24), (16, -2, 21), (40, 6, 14), (0, 8, 14), outline=None)


def clouds(colour, *spots):
    """Clouds at spots given as (x, y, scale)."""
    return [place(x, y, cloud(colour), scale=size) for x, y, size in spots]


def stars(count, bottom):
    points = scatter("stars", count, 0, 60, WIDTH, bottom)
    return join(dot(x, y, 1.6, WHITE) if i % 3 else sparkle(x, y, 7, BUTTER) for i, (x, y) in enumerate(points))


def moon(x, y, radius):
    craters = ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.35, -0.45, 0.11))
    marks = (dot(x + dx * radius, y + dy * radius, size * radius, "#f7e29a") for dx, dy, size in craters)
    return join(glow(x, y, radius * 2.2, BUTTER, 0.6), dot(x, y, radius, "#fff6c8"), marks)


def skyline(y, colour, lights, tallest=110):
    """A distant city along the whole canvas."""
    heights = [tallest * share for share in (0.55, 0.9, 0.4, 0.7, 1, 0.5, 0.8)]
    return join(
        slab(x, y - cycle(heights, i), 44, cycle(heights, i), colour)
        + panes(x + 7, y - cycle(heights, i) + 8, 3, int(cycle(heights, i) / 14) - 1, (6, 8), 6, lights, colour, lights)
        for i, x in enumerate(range(-10, WIDTH, 43))
    )


def searchlight(x, y, angle):
    beam = gradient(lambda paint: path("M-5 0L-44-300H44L5 0Z", paint, None), (BUTTER, 0), (BUTTER, 0.55))
    return place(x, y, beam, angle=angle)


def firework(x, y, radius, colour):
    sparks = spokes_data(x, y, radius * 0.45, radius, range(0, 360, 30))
    return stroke(sparks, colour, 2.5) + join(dot(*at, 2, WHITE) for at in ring(x, y, radius * 1.15, 12, 1, 15))


# Fronts


def shop(name, wall, trim, wares, height=150, gable=False):
    goods = (circle(x, -24, 7, cycle(wares, i), width=2) for i, x in enumerate(spread(-46, 6, 4)))
    roof = (
        solid(f"M-76 {6 - height}L-58 {-height - 22}H58L76 {6 - height}Z", trim)
        if gable
        else block(-74, -height - 6, 148, 13, trim)
    )
    upstairs = height > 140 and (rect(x, 16 - height, 24, 20, 3, ICE, width=2) for x in (-50, -12, 26))
    return join(
        block(-70, -height, 140, height, wall, radius=0),
        upstairs,
        roof,
        rect(-52, -110, 104, 24, 6, CREAM, width=2.5),
        text(name, 0, -98, 16, fit=92),
        rect(-58, -64, 76, 48, 4, ICE),
        goods,
        rect(28, -64, 30, 64, 2, shade(trim, 0.1)),
        slab(34, -52, 18, 22, ICE, 2),
        awning(-70, -80, 140, 16, trim),
    )


def office(width, height, colour, name):
    columns = int((width - 16) / 22)
    glass = panes(-columns * 11 + 2, 12 - height, columns, int((height - 76) / 24), (18, 20), 4, ICE, SKY, WHITE, SKY)
    gleam = path(f"M{-width / 2} -90l{width} -90v-34l{-width} 90Z", WHITE, None, opacity=0.25)
    lobby = rect(14 - width / 2, -44, width - 28, 44, 0, BUTTER), stroke("M0-44V0M-20-44V0M20-44V0", width=2)
    canopy = rect(6 - width / 2, -64, width - 12, 21, 3, NAVY), text(name, 0, -54, 13, WHITE)
    return join(block(-width / 2, -height, width, height, colour, glass, gleam, radius=2), lobby, canopy)


def theatre(name, wall, light, width=170, height=160):
    half = width / 2
    posters = both_sides(0, rect(half - 38, -56, 26, 38, 2, light, width=2), star(half - 25, -37, 9, WHITE, None))
    crest = solid(f"M-44 {-height}v-12h16v-12h56v12h16v12Z", wall), star(0, -height - 22, 17, GOLD)
    ribs = stroke("".join(f"M{x} {10 - height}V-70" for x in spread(14 - half, half - 14, 7)), tint(wall, 0.25), 4)
    return join(
        block(-half, -height, width, height, wall, ribs, radius=0),
        crest,
        glow(0, -96, half, light, 0.5),
        posters,
        path(arch_data(0, 0, 62, 62), BUTTER),
        both_sides(0, path("M0-62Q-4-26-31-14V-31A31 31 0 0 1 0-62Z", RED, width=2)),
        marquee_board(8 - half, -124, width - 16, 54, light),
        neon(name, 0, -97, 23, light, width - 44),
    )


def villa(dome=BLUE, floors=2):
    top = -floors * 46
    windows = (path(arch_data(x, -6 - 46 * j, 19, 31), SKY, width=2) for x in spread(-51, 51, 4) for j in range(floors))
    cornices = (rect(-76, -46 * j - 4, 152, 7, 2, GOLD, width=2) for j in range(1, floors + 1))
    cupola = pole(0, top - 56, GOLD, 1, top - 40), solid(f"M-34 {top - 10}a34 34 0 0 1 68 0Z", dome)
    return join(
        cupola, block(-38, top - 14, 76, 14, WHITE), block(-72, top, 144, -top, MARBLE, radius=0), windows, cornices
    )


def _turret(x, width, height, roof):
    half, tip = width / 2, -height - width * 1.25
    eave, waist = half + 6, -height - half
    windows = (path(arch_data(x, y, 11, 20), GOLD, width=2) for y in range(30 - height, -20, 44))
    return join(
        block(x - half, -height, width, height, MARBLE, radius=0),
        windows,
        stroke(f"M{x} {tip}v-16", width=2),
        path(f"M{x} {tip - 17}l16 5-16 6Z", PINK, width=1.5),
        solid(f"M{x - eave} {-height}Q{x - 6} {waist} {x} {tip}Q{x + 6} {waist} {x + eave} {-height}Z", roof),
    )


def keep(roof=VIOLET):
    """The palace at its simplest, for an icon."""
    return both_sides(0, _turret(-32, 24, 38, roof)) + _turret(0, 36, 50, roof)


def palace(roof=VIOLET):
    wing = (
        solid("M-190-66L-176-90H-40V-66Z", roof),
        block(-190, -66, 150, 66, MARBLE, radius=0),
        [path(arch_data(x, -14, 15, 36), GOLD, width=2) for x in (-162, -138, -96)],
        _turret(-196, 36, 84, roof),
        _turret(-62, 34, 108, roof),
    )
    hall = block(-46, -92, 92, 92, MARBLE, radius=0), solid("M-54-88L0-120 54-88Z", MARBLE), heart(0, -100, 8, PINK)
    gate = glow(0, -30, 70, BUTTER), path(arch_data(0, 0, 52, 70), GOLD), path(arch_data(0, 0, 36, 60), BUTTER, width=2)
    return join(_turret(0, 44, 142, roof), both_sides(0, wing), hall, gate)


def station():
    arches = (path(arch_data(x, 0, 34, 48), ICE) for x in (-72, 72))
    tower = block(-36, -124, 72, 124, CREAM, radius=0), solid("M-48-120L0-156 48-120Z", RED)
    face = circle(0, -100, 15, WHITE), stroke("M0-109v9h7", width=2.5)
    name = rect(-42, -78, 84, 22, 4, WHITE), text("さくら駅", 0, -67, 15)
    wings = block(-106, -70, 212, 70, "#ffd9c2", radius=0), solid("M-116-66L-98-96H98L116-66Z", RED)
    return join(wings, arches, tower, face, name, path(arch_data(0, 0, 44, 48), BROWN))


def shrine():
    hall = block(-50, -56, 100, 56, CREAM, [slab(x, -56, 8, 56, RED) for x in (-50, -22, 14, 42)], radius=0)
    roof = solid("M-78-56Q-44-66-36-100H36Q44-66 78-56Q0-42-78-56Z", "#4f9d94"), rod("M-42-102H42", GOLD, 4)
    return join(hall, roof, circle(0, -38, 7, GOLD), block(-60, -6, 120, 10, MARBLE))


def ferris_wheel(colour=WHITE):
    seats = ring(0, -104, 78, 10, 1)
    spokes = stroke("".join(through([(0, -104), seat]) for seat in seats), colour, 3)
    cabins = (
        block(x - 10, y - 4, 20, 20, cycle((PINK, GOLD, BLUE), i), slab(x - 6, y, 11, 7, WHITE), radius=7)
        for i, (x, y) in enumerate(seats)
    )
    rim = circle(0, -104, 78, None, colour, width=5), circle(0, -104, 46, None, colour)
    return join(spokes, rim, rod("M-38 0L0-104 38 0", colour, 5), cabins, star(0, -104, 15, GOLD))


def radio_tower():
    lattice = stroke("M-26-24L18-58-12-92M26-24L-18-58 12-92M-9-124L5-160M9-124L-5-160", WHITE, 2.5)
    legs = solid("M-46 0Q-12-70-4-190H4Q12-70 46 0H28Q0-44-28 0Z", PINK, lattice)
    return join(
        pole(0, -222, WHITE, 1, -186), legs, block(-24, -112, 48, 17, WHITE, panes(-19, -107, 5, 1, (5, 7), 3, BLUE))
    )


# Isometric blocks


def house(wall, roof):
    door = rect(8, -20, 12, 20, 1, BROWN, width=2), rect(28, -23, 16, 12, 1, ICE, width=2)
    walls = cuboid(52, 40, 32, wall, left=door, right=rect(12, -23, 16, 12, 1, ICE, width=2))
    return join(
        walls,
        polygon([(6, -9), (26, -46), (46, -29)], shade(wall, 0.16)),
        polygon([(-52, -33), (-28, -72), (28, -44), (6, -4)], roof),
        rod("M28-44L49-28", roof, 2),
    )


def tower(colour, height, lights=(ICE, WHITE, SKY), side=42):
    def windows():
        return panes(6, 8 - height, int(side / 11), int((height - 10) / 15), (7, 11), 4, *lights)

    plant = place(0, -height, cuboid(side / 2.6, side / 2.6, 9, tint(colour)))
    return cuboid(side, side, height, colour, left=windows(), right=windows()) + plant


def stadium():
    arches = (path(arch_data(x, 36 - x * x / 330, 14, 24), BUTTER, width=2) for x in range(-72, 73, 24))
    crowd = (dot(x, y, 2.6, cycle((WHITE, GOLD, BLUE), i)) for i, (x, y) in enumerate(ring(0, -38, 73, 34, 0.39)))
    pitch = ellipse(0, -35, 58, 20, "#5ecb7c", width=2), ellipse(0, -35, 14, 6, None, WHITE, width=2)
    return join(
        cylinder(0, 4, 92, 42, STEEL, arches),
        ellipse(0, -38, 83, 33, ROSE, width=2),
        crowd,
        pitch,
        stroke("M0-54v38", WHITE, 2),
    )


def train():
    def carriage(x):
        livery = slab(x, -16, 84, 7, PINK), panes(x + 7, -33, 4, 1, (13, 13), 5, BLUE)
        return (
            circle(x + 18, -3, 6, CHARCOAL),
            circle(x + 66, -3, 6, CHARCOAL),
            block(x, -40, 84, 36, CREAM, livery, radius=9),
        )

    return join(carriage(x) for x in (-130, -42, 46))
