"""The textures of the emitters in assets/particles. They are white or nearly so, because the emitters tint them."""

from kit.palette import ICE, LILAC, SKY, WHITE
from kit.picture import LOOSE, Picture
from kit.svg import circle, gradient, halo, heart, join, line, path, polygon, rays, sparkle, star

SIZE = 96
MIDDLE = SIZE / 2
BURST_SIZE = 512
RIM = "#f0a8cc"
"""Tinted, this edge becomes a darker shade of the particle's colour and keeps it visible on a pale ground."""


def glow(radius, opacity):
    stops = (WHITE, opacity), (WHITE, opacity * 0.35), (WHITE, 0)
    return halo(MIDDLE, MIDDLE, radius, *stops)


def orb():
    stops = (WHITE, 0.9), (WHITE, 0.85), (WHITE, 0.8), (WHITE, 0.7), (WHITE, 0)
    return halo(MIDDLE, MIDDLE, 46, *stops)


def bubble():
    stops = (WHITE, 0.25), (ICE, 0.35), (LILAC, 0.5), (SKY, 0.95)
    return join(
        gradient(lambda fill: circle(MIDDLE, MIDDLE, 42, fill, "#6cb8ec", 3), *stops, radial=True),
        path("M20 44A29 29 0 0 1 42 20", None, WHITE, 7),
        circle(68, 68, 4, WHITE, None),
    )


def clock():
    return join(
        circle(MIDDLE, MIDDLE, 40, WHITE, "#6c7ca8", 8),
        line([(MIDDLE, 22), (MIDDLE, MIDDLE), (66, 58)], "#3c4470", 7),
    )


def chevrons():
    """Two arrowheads that point apart."""
    return join(
        polygon([(MIDDLE + side * 8, 22), (MIDDLE + side * 43, MIDDLE), (MIDDLE + side * 8, 74)], WHITE, RIM)
        for side in (-1, 1)
    )


def burst():
    middle = BURST_SIZE / 2
    stops = (WHITE, 1), (WHITE, 1), (WHITE, 0.9), (WHITE, 0.7), (WHITE, 0)
    return gradient(lambda fill: rays(middle, middle, middle - 2, 14, fill), *stops, radial=True)


def pictures():
    drawings = {
        "orb": orb(),
        "heart": heart(MIDDLE, MIDDLE, 42, WHITE, RIM, 5),
        "star": star(MIDDLE, MIDDLE + 3, 43, WHITE, RIM, 5),
        "glint": glow(40, 0.8) + sparkle(MIDDLE, MIDDLE, 46),
        "petal": path("M48 90C14 66 18 24 38 8L48 20L58 8C78 24 82 66 48 90Z", WHITE, RIM, 3),
        "bubble": bubble(),
        "clock": clock(),
        "chevrons": chevrons(),
    }
    for name, drawing in drawings.items():
        yield Picture(f"particle_{name}.png", LOOSE, (SIZE, SIZE), drawing)
    yield Picture("particle_burst.png", LOOSE, (BURST_SIZE, BURST_SIZE), burst())
