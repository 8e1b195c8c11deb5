"""A finer pen for small figures: shorthands over kit.svg that take path data, so that many marks share one element."""

import math

from kit import svg
from kit.palette import GOLD, PLUM, mix
from kit.svg import blot, oval_data

STEEL = "#d3daea"
WOOD = "#c08348"
BLACK = "#39324f"
FINE = 2.6


def shade(colour):
    """Cooler than the palette's shade, which keeps whites and blues clean."""
    return mix(colour, "#4b2a7b", 0.2)


def box_data(x, y, width, height, r=2):
    """Path data of a rounded rectangle."""
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r},{y} h{across} q{r},0 {r},{r} v{down} q0,{r} {-r},{r} h{-across} "
        f"q{-r},0 {-r},{-r} v{-down} q0,{-r} {r},{-r}Z"
    )


def twinkle_data(x, y, radius):
    """Path data of a four-pointed glint."""
    return svg.star_data(x, y, radius, tips=4, inner=0.34)


def cloud_data(x, y, rx, ry, puffs):
    """Path data of an ellipse with a scalloped edge."""
    rim = [svg.polar(0, 0, 1, 360 * i / puffs - 80) for i in range(puffs + 1)]
    rim = [(x + rx * px, y + ry * py) for px, py in rim]
    data = f"M{rim[0][0]:.1f},{rim[0][1]:.1f}"
    for start, end in zip(rim, rim[1:]):
        r = math.dist(start, end) * 0.6
        data += f" A{r:.1f},{r:.1f} 0 0 1 {end[0]:.1f},{end[1]:.1f}"
    return data + "Z"


def stroke(data, colour=PLUM, width=FINE, opacity=None):
    return svg.path(data, None, colour, width, opacity=opacity)


def piece(data, colour, width=FINE):
    """A small outlined detail in one flat colour."""
    return svg.path(data, colour, width=width)


def inside(data, *parts):
    """The parts, cut to the given path."""
    return svg.clip(blot(data, PLUM), parts)


def form(data, colour, *details, depth=5, width=3.6):
    """An outlined shape, shaded along its lower right, with `details` painted inside it."""
    return svg.shaded(data, colour, details, depth=(depth, depth / 2), dark=shade(colour), width=width)


def rod(data, colour, thickness):
    """An outlined stroke, whose outline thins with it: a handle, a strap, a cord."""
    return svg.tube(data, colour, thickness, width=min(3.2, 1.6 + thickness / 6))


def dots(colour, radius, *centres, outlined=False):
    data = " ".join(oval_data(x, y, radius) for x, y in centres)
    return piece(data, colour, 1.6) if outlined else blot(data, colour)


def both(*parts, axis=0):
    """The parts and their mirror image."""
    return svg.both_sides(axis, parts)


def flower(x, y, radius, colour, centre=GOLD):
    return piece(cloud_data(x, y, radius, radius, 5), colour, 1.8) + dots(centre, radius * 0.4, (x, y))
