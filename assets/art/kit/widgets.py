"""What the interface is built from: candy buttons, windows, cards, ribbons, bubbles and trimmings.

A box is given as x, y, w, h of its outer edge, outline included.
"""

from kit.flourishes import glints
from kit.lettering import label, text
from kit.palette import BLUSH, CREAM, GOLD, GRAPE, MAUVE, PETAL, PINK, PLUM, WHITE, mix, shade, tint
from kit.svg import (
    LINE,
    both_sides,
    circle,
    clip,
    ellipse,
    heart,
    join,
    line,
    path,
    place,
    polar,
    polygon,
    rect,
    slab,
    wash,
)

WINDOW_FRAME = 13
"""From a window's outer edge to its paper. Some texts start 20 from the edge, so it cannot grow."""


def box(x, y, w, h, radius, fill, *inside, stroke=PLUM, width=LINE):
    """A rounded box with parts clipped inside it and its outline on top."""
    edge = width / 2 if stroke else 0

    def shape(paint, outline):
        return rect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, radius, paint, outline, width)

    return join(shape(fill, None), inside and clip(shape(fill, None), inside), stroke and shape(None, stroke))


def button(x, y, w, h, colour, *inside, radius=None, width=LINE, pressed=False):
    """A glossy sweet that stands on a darker lip, or lies sunk in its socket when `pressed`."""
    radius = h / 2 if radius is None else radius
    lip = min(8, h * 0.09) + width
    if pressed:
        face = rect(x, y + lip, w, h, radius, colour, None)
        return box(x, y, w, h, radius, shade(colour, 0.25), face, inside, width=width)
    face = wash(x, y, w, h - lip, tint(colour, 0.22), colour, colour, radius=radius)
    margin = width + max(3, min(radius, h / 2) * 0.45)
    gloss_height = min(16, h * 0.2)
    gloss = wash(x + margin, y + width + 2.5, w - 2 * margin, gloss_height, (WHITE, 0.6), (WHITE, 0.08), radius=9)
    return box(x, y, w, h, radius, shade(colour, 0.3), face, inside, gloss, width=width)


def round_button(x, y, radius, colour, width=3.5):
    """A round sweet centred on (x, y)."""
    return button(x - radius, y - radius, 2 * radius, 2 * radius, colour, width=width)


def captioned_button(size, colour, words, letters, icon=None, radius=None):
    """A button that fills its canvas, with its caption and perhaps an icon at the left of that."""
    w, h = size
    middle = h / 2 - min(3, h * 0.04)
    indent = h * 0.62 if icon else 0
    return join(
        button(1, 1, w - 2, h - 2, colour, radius=radius, width=min(LINE, h / 14)),
        icon and place(h * 0.52, middle, icon, scale=h / 190),
        label(words, (w + indent) / 2, middle, letters, fit=w - indent - h * 0.42),
    )


def tab(size, words, icon, selected, colour=PINK):
    """One of a pair of tabs. The selected one is lit, and its point shows what it governs."""
    w, h = size
    body = h - 12
    if selected:
        point = [(w / 2 - 14, body - 3), (w / 2, h - 3), (w / 2 + 14, body - 3)]
        return join(
            button(1, 1, w - 2, body, colour, radius=22),
            polygon([(w / 2 - 14, body - 6), *point, (w / 2 + 14, body - 6)], shade(colour, 0.3), None),
            line([(w / 2 - 12, body - 1), point[1], (w / 2 + 12, body - 1)]),
            place(40, body / 2 - 1, icon, scale=0.42),
            label(words, w / 2 + 22, body / 2 - 1, 27, fit=w - 88),
        )
    return join(
        button(1, 1, w - 2, body, CREAM, radius=22),
        place(40, body / 2 - 1, icon, scale=0.36),
        text(words, w / 2 + 20, body / 2 - 1, 24, GRAPE, fit=w - 92),
    )


def switch(x, y, w, h, on):
    """A sliding switch that says which way it stands."""
    knob_x, word_x = (x + w - h / 2, x + (w - h) / 2 + 5) if on else (x + h / 2, x + (w + h) / 2 - 5)
    track = GOLD if on else GRAPE
    return join(
        button(x, y, w, h, track, pressed=True, width=3.5),
        text("ON" if on else "OFF", word_x, y + h / 2 + 2, h * 0.44, PLUM if on else WHITE),
        round_button(knob_x, y + h / 2, h / 2, WHITE),
        heart(knob_x, y + h / 2 - 1, h * 0.2, PINK if on else shade(WHITE, 0.3), None),
    )


def dots(x, y, w, h, step, radius, fill, **attributes):
    """Polka dots in staggered rows."""
    rows = (f"M{x + step / 2 * (row % 2):g} {y + step / 2 * row:g}h{w:g}" for row in range(int(2 * h / step) + 1))
    return path("".join(rows), None, fill, 2 * radius, stroke_dasharray=f"0.01 {step - 0.01:g}", **attributes)


def stripes(x, y, w, h, step, fill, lean=1, **attributes):
    """Stripes as wide as their gaps, leaning right by `lean` times their height."""
    shift = h * lean
    starts = (x - shift + step * index for index in range(int((w + shift) / step) + 1))
    bars = (f"M{start:g} {y + h:g}l{shift:g} {-h:g}h{step / 2:g}l{-shift:g} {h:g}Z" for start in starts)
    return path("".join(bars), fill, None, **attributes)


def valance(x, y, w, h, step, fill, stroke=None, width=3):
    """A band whose lower edge hangs in scallops about `step` wide, a third of a step below y + h."""
    count = round(w / step)
    scallop = f"a{w / count / 2:g} {step / 3:g} 0 0 1 {-w / count:g} 0"
    return path(f"M{x:g} {y:g}h{w:g}v{h:g}{scallop * count}Z", fill, stroke, width)


def stitches(x, y, w, h, radius, colour, width=2.5):
    """A dashed seam about a rounded box."""
    return rect(x, y, w, h, radius, None, colour, width, stroke_dasharray="7 8")


def window(w, h, *inside, colour=PINK, paper=CREAM):
    """A popup's window that fills a canvas. The parts are clipped to its paper."""
    edge = WINDOW_FRAME
    beads = rect(8, 8, w - 16, h - 16, 30, None, WHITE, 3.2, stroke_dasharray="0.01 13", opacity=0.85)
    pattern = dots(0, 0, w, h, 36, 3.2, mix(paper, colour, 0.06))
    return join(
        box(0, 0, w, h, 36, colour, wash(0, 0, w, h, tint(colour, 0.2), colour)),
        beads,
        box(edge, edge, w - 2 * edge, h - 2 * edge, 25, paper, pattern, inside, stroke=None),
    )


def window_header(w, depth, colour=PETAL):
    """A lace-edged band across the top of a window's paper."""
    return join(
        valance(0, 0, w, depth + 5, 26, WHITE),
        valance(0, 0, w, depth, 26, colour),
        stripes(0, 0, w, depth, 36, WHITE, opacity=0.25),
    )


def panel(x, y, w, h, radius=18, fill=WHITE, edge=MAUVE):
    """A quiet field on a window's paper, for dark text."""
    return box(x, y, w, h, radius, fill, stroke=edge, width=3)


def price_panel(x, y, w, h):
    """A field of two rows: what it costs, and what the player has."""
    rule = line([(x + 18, y + h / 2), (x + w - 18, y + h / 2)], MAUVE, 2.5, stroke_dasharray="2 8")
    return panel(x, y, w, h) + rule


def value_row(x, y, w, h, words, caption_width, colour):
    """A pill with a coloured caption at its left end and room for a value in the rest."""
    caption = slab(x, y, caption_width, h, colour)
    return join(
        box(x, y, w, h, h / 2, WHITE, caption, stroke=colour, width=min(3, h / 12)),
        text(words, x + caption_width / 2 + h * 0.06, y + h / 2, h * 0.54, WHITE, fit=caption_width - h * 0.26),
    )


def card(w, h, colour, *inside, paper=WHITE, radius=24):
    """A cell of a list that fills a canvas: a coloured rim on a lip, about paper that clips the parts."""
    rim = rect(0, 0, w, h - 7, radius, colour, None)
    return join(
        box(0, 0, w, h, radius, shade(colour, 0.28), rim, width=3.5),
        box(8, 8, w - 16, h - 19, radius - 6, paper, inside, stroke=None),
    )


def ribbon(x, y, w, h, colour=PINK, width=3.5):
    """A banner `w` wide and `h` high centred on (x, y), with forked tails beyond that."""
    left, top, drop = x - w / 2, y - h / 2, h * 0.18
    tip, fold, bottom = left - h * 0.62, left + h * 0.36, top + h + drop
    tail = [(fold, top + drop), (tip, top + drop), (tip + h * 0.3, y + drop), (tip, bottom), (fold, bottom)]
    crease = [(left + 2, top + h - 2), (fold, bottom), (fold, top + h - 2)]
    seams = [
        line([(left + 10, at), (left + w - 10, at)], WHITE, 1.6, stroke_dasharray="5 6", opacity=0.7)
        for at in (top + width + 3.5, top + h - width - 3.5)
    ]
    return join(
        both_sides(x, polygon(tail, shade(colour, 0.14), width=width), polygon(crease, PLUM, width=width)),
        box(left, top, w, h, 8, colour, wash(left, top, w, h, tint(colour, 0.25), colour), seams, width=width),
    )


def bubble(x, y, w, h, tail, fill=WHITE, radius=24, stroke=PLUM, width=LINE):
    """A speech bubble. `tail` is three points: inside the bubble, the tip, and inside again."""

    def shapes(paint, outline):
        body = rect(x + width, y + width, w - 2 * width, h - 2 * width, radius, paint, outline, 2 * width)
        return body + polygon(tail, paint, outline, 2 * width)

    return shapes(stroke, stroke) + shapes(fill, None)


def burst(x, y, rx, ry, tips, fill, inner=0.78, stroke=PLUM, width=LINE):
    """A comic-strip bang, with long and short tips in turn."""
    reach = (1, inner, 0.92, inner)
    corners = (polar(0, 0, reach[index % 4], 180 * index / tips) for index in range(2 * tips))
    return polygon([(x + dx * rx, y + dy * ry) for dx, dy in corners], fill, stroke, width)


def spotlight(x, y, radius, floor, colour=BLUSH):
    """A halo for someone to stand in, and the shadow under feet that are at y = `floor`."""
    twinkles = [(-0.8, -0.95, 0.12), (0.78, -1.05, 0.085), (-0.85, 0.8, 0.07)]
    return join(
        circle(x, y, radius, colour, None),
        circle(x, y, radius - 7, None, WHITE, 3.5, stroke_dasharray="0.01 11"),
        ellipse(x, floor, radius * 0.68, radius * 0.12, shade(colour, 0.14), None),
        glints([(x + dx * radius, y + dy * radius, size * radius) for dx, dy, size in twinkles], GOLD),
    )


def new_badge(w, h, colour):
    """A speech bubble that says NEW and fills a canvas."""
    tail = [(w / 2 - 6, h - 14), (w / 2, h - 4), (w / 2 + 6, h - 14)]
    return join(
        bubble(0, 0, w, h - 6, tail, PLUM, radius=h, width=1),
        bubble(2, 2, w - 4, h - 10, [(x, y - 2) for x, y in tail], colour, radius=h, stroke=WHITE, width=2),
        text("NEW", w / 2, h / 2 - 3.5, h * 0.52, WHITE, WHITE, 0.5),
    )


def tabs(name, words, icon, colour):
    """The two looks of a screen's tab. The selected tab is the disabled one, hence "_off"."""
    size = (228, 72)
    yield name, size, tab(size, words, icon, selected=False)
    yield f"{name}_off", size, tab(size, words, icon, selected=True, colour=colour)


def hint_bubble(size, words, letters, fill):
    """A few words that fill a canvas and point at what is below it."""
    w, h = size
    body, width = h * 0.76, min(LINE, h / 17)
    tail = [(w / 2 - h * 0.2, body - 10), (w / 2, h - width - 1), (w / 2 + h * 0.2, body - 10)]
    return bubble(1, 1, w - 2, body, tail, fill, radius=h, width=width) + text(words, w / 2, body / 2 + 1, letters)
