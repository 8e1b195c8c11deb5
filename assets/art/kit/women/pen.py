"""Shapes whose outline is as wide as `inked` says, so that one drawing serves a bold sprite and a fine portrait.

Path data that goes through `warp` may use only the commands M, L, Q, C and Z.
"""

import math
import re

from kit.palette import PLUM, mix
from kit.svg import circle, ellipse, filled, group, join, number, path, shaded

Point = tuple[float, float]
_POINT = re.compile(r"(-?[\d.]+)[, ](-?[\d.]+)")


def inked(width, *parts):
    """Sets the width of every outline in the parts that has none of its own."""
    return group(parts, stroke_width=width)


def shadow(colour):
    """The colour in shadow; the paler it is, the rosier, which keeps skin and white cloth from going grey."""
    paleness = min(bytes.fromhex(colour[1:])) / 255
    return mix(colour, mix(PLUM, "#c060a0", paleness), 0.22)


def shape(data, colour, ink=PLUM, width=None):
    return path(data, colour, ink, width)


def stroke(data, colour=PLUM, width=None):
    return path(data, None, colour, width)


def cel(data, colour, *inside, depth=6):
    """An outlined shape with a shadow `depth` deep on its right, and `inside` painted within it."""
    if not depth:
        return filled(data, colour, inside, width=None)
    return shaded(data, colour, inside, depth=(depth, depth / 3), dark=shadow(colour), width=None)


def disc(x, y, radius, colour, outlined=True):
    return circle(x, y, radius, colour, PLUM if outlined else None, None)


def oval(x, y, rx, ry, colour, outlined=True):
    return ellipse(x, y, rx, ry, colour, PLUM if outlined else None, None)


def warp(data, move):
    """Path data with every point sent through `move(x, y)`."""
    return _POINT.sub(lambda match: ",".join(map(number, move(float(match[1]), float(match[2])))), data)


def mirrored(data):
    return warp(data, lambda x, y: (-x, y))


def paired(draw, data, *arguments):
    """Draws path data and its mirror image, both lit from the same side."""
    return join(draw(side, *arguments) for side in (mirrored(data), data))


def between(start: Point, end: Point, share: float) -> Point:
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def rotated(point: Point, angle: float, about: Point = (0, 0)) -> Point:
    sine, cosine = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    x, y = point[0] - about[0], point[1] - about[1]
    return about[0] + x * cosine - y * sine, about[1] + x * sine + y * cosine
