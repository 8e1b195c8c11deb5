"""What is strewn about a picture: clouds, glints, hearts, petals, and the ways of strewing them."""

import random

from kit.palette import PINK, PLUM, WHITE, mix, tint
from kit.svg import circle, ellipse, heart_data, join, path, place, shaded, sparkle


def puffs(circles, colour=WHITE, dark=None, outline=PLUM):
    """One cloud, made of (x, y, radius) puffs."""
    dark = dark or mix(colour, "#c060a0", 0.2)
    return join(
        outline and [circle(x, y, radius + 4, outline, None) for x, y, radius in circles],
        [circle(x, y, radius, dark, None) for x, y, radius in circles],
        [circle(x - radius * 0.05, y - radius * 0.12, radius * 0.87, colour, None) for x, y, radius in circles],
    )


def cloudlet(x, y, size, colour=WHITE, outline=PLUM):
    layout = ((-1.1, 0.2, 0.62), (1.1, 0.2, 0.66), (0, -0.2, 0.95), (-0.45, 0.4, 0.6), (0.45, 0.42, 0.6))
    return puffs([(x + dx * size, y + dy * size, r * size) for dx, dy, r in layout], colour, outline=outline)


def glints(places, fill=WHITE, stroke=None):
    """A sparkle at each (x, y, radius)."""
    return join(sparkle(x, y, radius, fill, stroke) for x, y, radius in places)


def candy_heart(x, y, radius, colour=PINK, angle=0):
    shine = ellipse(-radius * 0.55, -radius * 0.42, radius * 0.17, radius * 0.22, tint(colour, 0.8), None)
    depth = (radius * 0.14, radius * 0.14)
    drawing = shaded(heart_data(0, 0, radius), colour, shine, depth=depth, width=min(4.5, 1.5 + radius / 12))
    return place(x, y, drawing, angle=angle)


def feather(x, y, size=1, angle=0):
    vane = path("M0,-34 C20,-16 16,4 9,12 L13,12 Q8,24 0,26 C-16,14 -18,-14 0,-34Z", WHITE, width=3)
    return place(x, y, vane, path("M0,-16 Q-2,12 2,38", width=2.5), scale=size, angle=angle)


def petal(x, y, size, colour, angle):
    return place(x, y, path("M0,-10 C12,-12 13,6 0,12 C-11,6 -11,-8 0,-10Z", colour, None), scale=size, angle=angle)


def strew(motif, count, area, seed):
    """`motif(x, y, chance)` at evenly spread but irregular spots of (x, y, w, h); `chance` is a random source."""
    chance = random.Random(seed)
    left, top, width, height = area
    golden = 0.618034
    return join(
        motif(left + width * ((i * golden + chance.random() * 0.12) % 1), top + height * (i + 0.5) / count, chance)
        for i in range(count)
    )


def scatter(seed, count, left, top, right, bottom):
    """Points strewn over a box, no two close together and the same at every bake."""
    source = random.Random(seed)
    points = []

    def room(point):
        return min((abs(point[0] - x) + abs(point[1] - y) for x, y in points), default=0)

    for _ in range(count):
        tries = [(round(source.uniform(left, right)), round(source.uniform(top, bottom))) for _ in range(4)]
        points.append(max(tries, key=room))
    return points


def icon_at(icon, *spots):
    """A 100-wide emblem at each (x, y, scale, angle)."""
    return join(place(x, y, icon, scale=scale, angle=angle) for x, y, scale, angle in spots)
