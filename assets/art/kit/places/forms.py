"""The solids and patterns that scenery is made of, with the finer outline that suits the small figures before it."""

import functools

from kit import svg
from kit.palette import GOLD, PLUM, WHITE, shade, tint
from kit.svg import dot, group, join, oval_data, place, polar, slab, spokes_data

FINE = 3

WOOD = "#d9a066"
TIMBER = "#a9693f"
STONE = "#cfc6d8"
STEEL = "#aab6d3"
MARBLE = "#fbf4fb"
LEAF = "#4fb873"
WATER = "#6fd8ec"
NIGHT = "#2b2560"

path = functools.partial(svg.path, width=FINE)
rect = functools.partial(svg.rect, width=FINE)
circle = functools.partial(svg.circle, width=FINE)
ellipse = functools.partial(svg.ellipse, width=FINE)
polygon = functools.partial(svg.polygon, width=FINE)
heart = functools.partial(svg.heart, width=FINE)
star = functools.partial(svg.star, width=FINE)
rod = functools.partial(svg.tube, width=FINE)


def standing(radius):
    """Turns a function that returns parts into a thing with a shadow of `radius` on the ground."""

    def decorate(draw):
        @functools.wraps(draw)
        def thing(*arguments, **options):
            shadow = ellipse(3, 3, radius, radius * 0.42, PLUM, None, opacity=0.16)
            return join(shadow, draw(*arguments, **options))

        return thing

    return decorate


def arrange(*things, scale=1):
    """Things given as (x, y, drawing) or (x, y, drawing, scale), the nearer in front of the farther."""
    ordered = sorted(things, key=lambda thing: thing[1])
    return join(place(x, y, drawing, scale=size[0] if size else scale) for x, y, drawing, *size in ordered)


def spread(start, end, count):
    """`count` evenly spaced numbers from `start` to `end`."""
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def ring(x, y, radius, count, flatten=0.5, start=0):
    """Points around a circle that lies on the ground."""
    return [(px, y + py * flatten) for px, py in (polar(x, 0, radius, start + 360 * i / count) for i in range(count))]


def cycle(colours, index):
    return colours[index % len(colours)]


# Marks


def stroke(data, colour=PLUM, width=FINE, **attributes):
    return path(data, None, colour, width=width, **attributes)


def flower(x, y, radius, colour, middle=GOLD):
    petals = (dot(*polar(x, y, radius * 0.6, 72 * i - 90), radius * 0.48, colour) for i in range(5))
    return join(petals, dot(x, y, radius * 0.36, middle))


# Solids


def solid(data, colour, *inside, depth=(6, 3)):
    return svg.shaded(data, colour, inside, depth=depth, dark=shade(colour, 0.16), width=FINE)


def block(x, y, w, h, colour, *inside, radius=4):
    """A shaded box seen from the front."""
    radius = min(radius, w / 2, h / 2)
    corner = f"a{radius} {radius} 0 0 1"
    across, down = w - 2 * radius, h - 2 * radius
    data = (
        f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z"
    )
    return solid(data, colour, inside, depth=(min(7, w / 5), 0))


def arch_data(x, y, w, h):
    """Path data of a round-headed opening that stands on (x, y)."""
    return f"M{x - w / 2} {y}v{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V{y}Z"


def ball(x, y, radius, colour, *inside):
    return solid(oval_data(x, y, radius, radius), colour, inside, depth=(radius * 0.22, radius * 0.2))


def pole(x, top, colour, thickness=4, bottom=0):
    return rod(f"M{x} {bottom}V{top}", colour, thickness)


def cylinder(x, y, radius, height, colour, *inside, top=None):
    """An upright drum that stands on (x, y)."""
    ry = radius * 0.42
    side = f"M{x - radius} {y - height}V{y}a{radius} {ry} 0 0 0 {2 * radius} 0v{-height}Z"
    lid = ellipse(x, y - height, radius, ry, top or tint(colour, 0.3))
    return solid(side, colour, inside, depth=(radius * 0.3, 0)) + lid


def cuboid(a, b, height, colour, top=None, left=None, right=None):
    """An isometric box whose left face is `a` wide and whose right face is `b` wide.

    `left` and `right` are drawn on those faces, with the origin at the face's bottom left.
    """
    half = (a + b) / 2
    west, south, east = (-half, (b - a) / 4), (a - half, half / 2), (half, (a - b) / 4)
    lid = [(x, y - height) for x, y in (west, south, east, (half - a, -half / 2))]

    def face(corner, slope, width, fill, marks):
        transform = f"matrix(1 {slope} 0 1 {corner[0]} {corner[1]})"
        return group(rect(0, -height, width, height, 0, fill), marks, transform=transform)

    return join(
        face(west, 0.5, a, colour, left),
        face(south, -0.5, b, shade(colour, 0.16), right),
        polygon(lid, top or tint(colour, 0.35)),
    )


def puff(colour, *circles, outline=PLUM):
    """Circles given as (x, y, radius) under one outline: a crown of leaves, a bush, a cloud."""
    shapes = [dot(x, y, radius, shade(colour, 0.14)) for x, y, radius in circles]
    lit = [dot(x - radius * 0.1, y - radius * 0.24, radius, colour) for x, y, radius in circles]
    edge = outline and [dot(x, y, radius + FINE, outline) for x, y, radius in circles]
    return join(edge, shapes, svg.clip(shapes, lit))


def plinth(width, height, colour=MARBLE):
    return cuboid(width / 2 + 5, width / 2 + 5, 6, colour) + place(0, -6, cuboid(width / 2, width / 2, height, colour))


def awning(x, y, w, h, colour, count=7, other=WHITE):
    """A striped, scalloped awning that hangs from (x, y)."""
    step = w / count
    stripe = f"h{step}v{h}a{step / 2} {step / 2.6} 0 0 1 {-step} 0Z"
    return join(path(f"M{x + step * i} {y}{stripe}", cycle((colour, other), i), width=2.5) for i in range(count))


def panes(x, y, columns, rows, size, gap, *colours):
    """A grid of windows, each of `size`, in a fixed jumble of the colours."""
    w, h = size
    return join(
        slab(x + (w + gap) * i, y + (h + gap) * j, w, h, cycle(colours, i * i + j * 3 + i * j), 1.5)
        for i in range(columns)
        for j in range(rows)
    )


def wheel(x, y, radius, tyre, hub=WHITE):
    return circle(x, y, radius, tyre) + dot(x, y, radius * 0.45, hub)


def spoked_wheel(x, y, radius, colour):
    spokes = spokes_data(x, y, -radius, radius, (0, 45, 90, 135))
    return stroke(spokes, width=1.5) + rod(oval_data(x, y, radius, radius), colour, 2, width=2)


def garland(left, right, y, sag, count, ornament):
    """A sagging string with `ornament(index)` hung along it."""
    shares = [(i + 0.5) / count for i in range(count)]
    hung = (place(left + (right - left) * t, y + 4 * sag * t * (1 - t), ornament(i)) for i, t in enumerate(shares))
    return join(stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", width=2), hung)
