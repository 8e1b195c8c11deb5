"""What surrounds a woman in the large pictures: clouds, confetti, her fishing rod. Sizes are the canvas's."""

import random

from kit.palette import GOLD, PINK, PLUM, WHITE, mix, tint
from kit.svg import circle, ellipse, heart_data, join, path, place, shaded, tube
from kit.women.pen import disc, shape, stroke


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


def icon_at(icon, *spots):
    """A 100-wide emblem at each (x, y, scale, angle)."""
    return join(place(x, y, icon, scale=scale, angle=angle) for x, y, scale, angle in spots)


def lure(x, y, size=1, colour=PINK):
    """A heart on a golden hook, hanging from (x, y)."""
    hook = tube("M0,60 V104 C0,132 -40,132 -40,102 L-30,110", GOLD, 7)
    return place(x, y, hook, circle(0, 8, 7, GOLD), candy_heart(0, 46, 44, colour), scale=size)


def rod(tip, bend, width):
    """A fishing rod for a hand to hold: it runs from the origin to `tip`, bowed towards `bend`."""
    butt = (-bend[0] * 0.16, -bend[1] * 0.16)
    pole = f"M0,0 Q{bend[0]},{bend[1]} {tip[0]},{tip[1]}"
    grip = f"M{butt[0]:.1f},{butt[1]:.1f} L{-butt[0] * 1.2:.1f},{-butt[1] * 1.2:.1f}"
    whipping = path(pole, None, GOLD, 2.6, stroke_dasharray="3 16")
    return join(
        tube(pole, WHITE, 2.6, width=width),
        whipping,
        tube(grip, "#8f6bff", 5, width=width),
        disc(butt[0] - 8, butt[1] - 2, 7.5, GOLD),
        shape(heart_data(butt[0] - 8, butt[1] - 2, 4), PINK, ink=None),
        stroke(f"M{butt[0] - 8:.1f},{butt[1] + 5.5:.1f} v3"),
    )
