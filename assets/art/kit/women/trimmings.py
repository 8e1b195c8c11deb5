"""Small ornaments and cloth patterns. Ornaments are about ten units across the middle before `size` scales them."""

from kit.palette import GOLD, GREEN, WHITE, shade
from kit.svg import blot, fade, join, place, polar, smooth, spokes_data
from kit.women.pen import disc, oval, paired, shape, stroke

THIN = 2
"""The outline of an ornament, which would drown in a sprite's."""
PETAL_RIM = ((-0.34, 7.9), (-0.15, 9.9), (0.15, 9.9), (0.34, 7.9), (0.5, 5.4))


def _thin(size):
    return min(THIN, 0.9 + size * 0.7) / size


def flower(x, y, size, colour, centre=GOLD, petals=5, outlined=True):
    rim = [polar(0, 0, reach, 360 * (i + turn) / petals - 90) for i in range(petals) for turn, reach in PETAL_RIM]
    bloom = shape(smooth(rim), colour, width=_thin(size)) if outlined else blot(smooth(rim), colour)
    return place(x, y, bloom, disc(0, 0, 2.8 if petals < 8 else 4.4, centre, outlined=False), scale=size)


def rose(x, y, size, colour):
    line = _thin(size)
    leaves = paired(lambda data: shape(data, GREEN, width=line), "M3,4 Q14,0 17,10 Q7,14 3,4Z")
    rim = smooth(polar(0, 0, 8.8 if i % 3 == 0 else 10.2, i * 20) for i in range(18))
    folds = "M-1,-1 Q2,-3 3,0 Q1,4 -3,2 Q-6,-3 0,-5.4 Q7,-5 6,2 M-7,-2 Q-7,6 1,6.4 Q5,6 7,3"
    return place(
        x, y, leaves, shape(rim, colour, width=line), stroke(folds, shade(colour, 0.5), line * 0.8), scale=size
    )


def bow(x, y, size, colour, tails=True, angle=0):
    def piece(data):
        return shape(data, colour, width=_thin(size))

    return place(
        x,
        y,
        tails and paired(piece, "M0,0 L9,14 L5,13 L3,16Z"),
        paired(piece, "M0,0 C5,-8 12,-9 12,-4 L12,4 C12,8 5,6 0,0Z"),
        piece("M-2.6,-3 L2.6,-3 L2.6,3 L-2.6,3Z"),
        scale=size,
        angle=angle,
    )


def buttons(colour, *points, radius=2.2):
    return join(disc(x, y, radius, colour, outlined=False) for x, y in points)


def pearls(colour=WHITE):
    """A string of beads round the neck."""
    beads = [polar(0, -2, 12, angle) for angle in range(30, 151, 20)]
    return buttons(shade(colour, 0.5), *beads, radius=2.7) + buttons(colour, *beads, radius=1.9)


def stripes(colour, step=11, width=5):
    return stroke("".join(f"M-120,{y} Q0,{y + 12} 120,{y}" for y in range(10, 270, step)), colour, width)


def tartan(dark, light):
    def grid(offset):
        return "".join(f"M{i + offset - 120},0 v270 M-120,{i + offset} h240" for i in range(0, 270, 20))

    return fade(0.4, stroke(grid(0), dark, 7)) + stroke(grid(10), light, 1.2)


def strewn(motif, step, top=20, bottom=270, reach=100):
    """`motif(x, y, n)` in staggered rows; n counts the motifs, for varying them."""
    rows = enumerate(range(top, bottom, int(step * 0.8)))
    spots = [(x + step / 2 * (row % 2), y) for row, y in rows for x in range(-reach, reach, step)]
    return join(motif(x, y, n) for n, (x, y) in enumerate(spots))


def dots(colour, step=20):
    return strewn(lambda x, y, _: disc(x, y, 3, colour, outlined=False), step, reach=80)


def firework(x, y, radius, colour):
    sparks = spokes_data(x, y, radius * 0.4, radius, range(0, 360, 36))
    return stroke(sparks, colour, 2) + disc(x, y, 1.8, WHITE, outlined=False)


def crane(x, y, size=1):
    wings = blot("M-16,-3 L-7,-1 L-2,-16 L4,-4 L18,-10 L10,3 L16,9 L0,6 L-8,3Z", WHITE)
    return place(x, y, wings, oval(-15, -3, 2, 1.6, GOLD, outlined=False), scale=size)
