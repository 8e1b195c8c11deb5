"""Shapes, transforms, clipping and shading. The origin is the top left, y runs down, angles are clockwise degrees.

Every shape takes `fill`, `stroke` and `width`, and has a plum outline unless `stroke=None`. Further keywords become
SVG attributes: `opacity=0.5`, `stroke_dasharray="4 8"`. Wherever parts are taken, they may be strings, nested lists or
generators of them, or None and False, which draw nothing.
"""

import hashlib
import math

from kit.palette import PLUM, WHITE, shade

LINE = 4
"""The width of an ordinary outline."""


def join(*parts):
    """The parts as one drawing, the first at the back."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def number(value):
    """A coordinate as short text."""
    return f"{round(value, 3):g}"


def element(tag, *children, **attributes):
    """Any SVG element. Underscores in attribute names become hyphens, and None leaves the attribute out."""
    written = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(children)}</{tag}>"


def _shape(tag, fill, stroke, line_width, **attributes):
    return element(tag, fill=fill or "none", stroke=stroke, stroke_width=stroke and line_width, **attributes)


def _identifier(*content):
    """Named after its content, a definition is stable between bakes and safe to repeat in one document."""
    return "d" + hashlib.sha1(repr(content).encode()).hexdigest()[:12]


# Shapes


def path(data, fill=None, stroke=PLUM, width=LINE, **attributes):
    return _shape("path", fill, stroke, width, d=data, **attributes)


def rect(x, y, w, h, radius=0, fill=None, stroke=PLUM, width=LINE, **attributes):
    radius = min(radius, w / 2, h / 2)
    return _shape("rect", fill, stroke, width, x=x, y=y, width=w, height=h, rx=radius or None, **attributes)


def circle(x, y, radius, fill=None, stroke=PLUM, width=LINE, **attributes):
    return _shape("circle", fill, stroke, width, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, fill=None, stroke=PLUM, width=LINE, **attributes):
    return _shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def polygon(points, fill=None, stroke=PLUM, width=LINE, **attributes):
    return path(through(points) + "Z", fill, stroke, width, **attributes)


def line(points, stroke=PLUM, width=LINE, **attributes):
    return path(through(points), None, stroke, width, **attributes)


def tube(data, colour, thickness, stroke=PLUM, width=LINE):
    """An outlined thick line along path `data`: an arm, a strap, a handle."""
    return path(data, None, stroke, thickness + 2 * width) + path(data, None, colour, thickness)


def heart(x, y, radius, fill=None, stroke=PLUM, width=LINE, **attributes):
    return path(heart_data(x, y, radius), fill, stroke, width, **attributes)


def star(x, y, radius, fill=None, stroke=PLUM, width=LINE, tips=5, inner=0.52, **attributes):
    return path(star_data(x, y, radius, tips, inner), fill, stroke, width, **attributes)


def sparkle(x, y, radius, fill=WHITE, stroke=None, width=2, **attributes):
    """A four-pointed glint."""
    tips = [polar(x, y, radius, angle) for angle in (0, 90, 180, 270)]
    waists = [polar(x, y, radius * 0.2, angle) for angle in (-45, 45, 135, 225)]
    curves = "".join(f"Q{_pair(waist)} {_pair(tip)}" for waist, tip in zip(waists, tips))
    return path(f"M{_pair(tips[-1])}{curves}Z", fill, stroke, width, **attributes)


def rays(x, y, radius, count, fill, **attributes):
    """A sunburst of `count` wedges with gaps as wide as they are."""
    step = 360 / count
    wedges = (
        through([(x, y), polar(x, y, radius, step * i), polar(x, y, radius, step * (i + 0.5))]) + "Z"
        for i in range(count)
    )
    return path("".join(wedges), fill, None, **attributes)


# Paint without an outline


def blot(data, colour, opacity=None):
    """A patch of colour in the shape of path `data`."""
    return path(data, colour, None, opacity=opacity)


def slab(x, y, w, h, colour, radius=0, **attributes):
    return rect(x, y, w, h, radius, colour, None, **attributes)


def dot(x, y, radius, colour, **attributes):
    return circle(x, y, radius, colour, None, **attributes)


def wash(x, y, w, h, *colours, radius=0):
    """A slab whose colour runs from top to bottom, through colours as `gradient` takes them."""
    return gradient(lambda paint: slab(x, y, w, h, paint, radius), *colours)


def halo(x, y, radius, *colours):
    """A dot whose colour runs from the centre outwards."""
    return gradient(lambda paint: dot(x, y, radius, paint), *colours, radial=True)


def glow(x, y, radius, colour, opacity=0.7):
    """A light that fades to nothing."""
    return halo(x, y, radius, (colour, opacity), (colour, 0))


# Path data


def _pair(point):
    return f"{number(point[0])} {number(point[1])}"


def polar(x, y, radius, angle):
    """The point at `radius` from (x, y); angle 0 is to the right and -90 straight up."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def through(points):
    """Path data of straight lines through the points."""
    return "M" + "L".join(map(_pair, points))


def smooth(points, closed=True):
    """Path data of a soft curve through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = "M" + _pair(points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arriving = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        data += f"C{_pair(leaving)} {_pair(arriving)} {_pair(end)}"
    return data + ("Z" if closed else "")


def oval_data(x, y, rx, ry=None):
    """Path data of an ellipse, or of a circle without `ry`."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def spokes_data(x, y, inner, outer, angles):
    """Path data of lines that run outwards from (x, y), between two radii."""
    return "".join(through([polar(x, y, inner, angle), polar(x, y, outer, angle)]) for angle in angles)


def heart_data(x, y, radius):
    """Path data of a heart about 2 radii wide, centred on (x, y)."""

    def at(*offsets):
        return " ".join(_pair((x + dx * radius, y + dy * radius)) for dx, dy in offsets)

    return (
        f"M{at((0, 0.92))}C{at((-0.5, 0.55), (-1, 0.15), (-1, -0.35))}C{at((-1, -0.95), (-0.25, -1.08), (0, -0.5))}"
        f"C{at((0.25, -1.08), (1, -0.95), (1, -0.35))}C{at((1, 0.15), (0.5, 0.55), (0, 0.92))}Z"
    )


def star_data(x, y, radius, tips=5, inner=0.52):
    """Path data of a star with one tip straight up."""
    corners = (polar(x, y, radius * (inner if i % 2 else 1), -90 + 180 * i / tips) for i in range(2 * tips))
    return through(corners) + "Z"


# Transforms


def group(*parts, **attributes):
    return element("g", parts, **attributes)


def place(x, y, *parts, scale=1, angle=0, flip=False):
    """Parts drawn about the origin, scaled, turned and moved to (x, y). `scale` may be a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    size = _pair((-sx if flip else sx, sy))
    return group(parts, transform=f"translate({_pair((x, y))}) rotate({number(angle)}) scale({size})")


def rotate(angle, x, y, *parts):
    """The parts turned about (x, y)."""
    return group(parts, transform=f"rotate({number(angle)} {_pair((x, y))})")


def mirror(x, *parts):
    """The parts reflected in the vertical line at x."""
    return place(2 * x, 0, parts, flip=True)


def both_sides(x, *parts):
    """The parts and their reflection in the vertical line at x."""
    drawing = join(parts)
    return drawing + mirror(x, drawing)


def fade(opacity, *parts):
    return group(parts, opacity=opacity)


# Clipping and shading


def clip(shapes, *parts):
    """The parts, only where they lie inside `shapes` (plain shapes: SVG allows no group in a clip)."""
    shapes = join(shapes)
    name = _identifier("clip", shapes)
    return element("clipPath", shapes, id=name) + group(parts, clip_path=f"url(#{name})")


def filled(data, fill, *inside, stroke=PLUM, width=LINE):
    """A shape with patterns, shadows or highlights clipped inside it and its outline on top."""
    return path(data, fill, None) + clip(path(data, fill, None), inside) + path(data, None, stroke, width)


def shaded(data, fill, *inside, depth=(8, 4), dark=None, stroke=PLUM, width=LINE):
    """Like `filled`, with a crescent of shadow `depth` deep along the right and bottom edges."""
    lit = place(-depth[0], -depth[1], path(data, fill, None))
    return filled(data, dark or shade(fill), lit, inside, stroke=stroke, width=width)


def gradient(shape, *colours, across=False, radial=False):
    """Calls `shape(fill)` with a gradient from top to bottom, left to right or the centre outwards.

    The colours are evenly spaced; each is "#rrggbb" or ("#rrggbb", opacity).
    """
    name = _identifier("gradient", colours, across, radial)
    stops = []
    for index, stop in enumerate(colours):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, None)
        stops.append(element("stop", offset=index / (len(colours) - 1), stop_color=colour, stop_opacity=opacity))
    if radial:
        definition = element("radialGradient", stops, id=name)
    else:
        definition = element("linearGradient", stops, id=name, x2=int(across), y2=int(not across))
    return definition + shape(f"url(#{name})")


def _filtered(primitives, parts):
    name = _identifier("filter", primitives)
    region = {"x": "-30%", "y": "-30%", "width": "160%", "height": "160%"}
    definition = element("filter", primitives, id=name, color_interpolation_filters="sRGB", **region)
    return definition + group(parts, filter=f"url(#{name})")


def _flood(colour, source):
    return f'<feFlood flood-color="{colour}"/><feComposite in2="{source}" operator="in"/>'


def silhouette(colour, *parts):
    """The parts in one flat colour."""
    return _filtered(_flood(colour, "SourceAlpha"), parts)


def sticker(colour, width, *parts):
    """The parts with one rounded border about all of them together."""
    spread = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{number(width * 0.6)}"/>'
        '<feComponentTransfer result="spread"><feFuncA type="linear" slope="16" intercept="-0.4"/>'
        "</feComponentTransfer>"
    )
    merge = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
    return _filtered(spread + _flood(colour, "spread") + merge, parts)
