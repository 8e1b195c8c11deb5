"""The ground: the plaza that every fishing ground shares, and the floors that single stages lay on it.

Everything here is in the coordinates of the 852 x 1136 background. A floor that covers the whole plaza takes 1.5 MB of
its sheet, so stages share those and lay something small of their own on top.
"""

import random

from kit.flourishes import scatter
from kit.palette import BLUE, BUTTER, CANDY, GOLD, MINT, PINK, RED, ROSE, VIOLET, WHITE, WINE, shade, tint
from kit.picture import HEIGHT, MIDDLE, WIDTH
from kit.places.forms import (
    FINE,
    LEAF,
    STONE,
    WOOD,
    circle,
    cycle,
    ellipse,
    flower,
    heart,
    path,
    rect,
    ring,
    star,
    stroke,
)
from kit.svg import both_sides, clip, fade, filled, join, place, rays, slab, through

PLAZA_MIDDLE = 584
BACK = 272
"""Where the ground meets the buildings."""

PLAZA = [(330, 280), (522, 280), (730, 384), (730, 802), (566, 884), (286, 884), (122, 802), (122, 384)]
"""The corners of the plaza, which holds every tile that a stage may make walkable."""

PLAZA_DATA = through(PLAZA) + "Z"
APPROACH = (MIDDLE - 96, 880, 192, HEIGHT - 870)
"""The way from the catapult to the plaza, as x, y, width and height."""


def tile_centre(x, y):
    return MIDDLE + 32 * (x - y), 16 * (x + y) - 56


def tiles(colour, other, accents=(), joint=None):
    """A chequer of the game's own tiles over the plaza, with a few in the accent colours."""
    source = random.Random(colour)
    outlines = {}
    for x in range(40):
        for y in range(40):
            if abs(x - y) <= 10 and 20 <= x + y <= 60:
                accent = accents and source.random() < 0.07
                fill = source.choice(accents) if accent else cycle((colour, other), x + y)
                left, top = tile_centre(x, y)
                outlines.setdefault(fill, []).append(f"M{left} {top - 16}l32 16-32 16-32-16Z")
    return join(path("".join(data), fill, joint or shade(other, 0.07), width=1.2) for fill, data in outlines.items())


def plaza(kerb, *surface):
    """The plaza, raised a step and edged with a kerb, so that it is plain where people can walk."""
    step = place(0, 10, stroke(PLAZA_DATA, width=20), stroke(PLAZA_DATA, shade(kerb), 14))
    rim = stroke(PLAZA_DATA, width=20), stroke(PLAZA_DATA, kerb, 14)
    return join(step, rim, filled(PLAZA_DATA, kerb, surface, stroke=shade(kerb, 0.3), width=2))


def planks(x, y, w, h, colour=WOOD, pitch=22):
    boards = (
        slab(x, top, w, pitch, tint(colour, cycle((0, 0.14, 0.06), i))) for i, top in enumerate(range(y, y + h, pitch))
    )
    gaps = "".join(
        f"M{x} {top}h{w}" + "".join(f"M{butt} {top}v{pitch}" for butt in range(x + 40 + i * 67 % 130, x + w, 170))
        for i, top in enumerate(range(y, y + h, pitch))
    )
    return filled(f"M{x} {y}h{w}v{h}h{-w}Z", colour, boards, stroke(gaps, shade(colour, 0.2), 1.5), width=FINE)


def carpet(x, y, w, h, colour=RED):
    return rect(x, y, w, h, 0, colour) + stroke(f"M{x + 11} {y + 2}v{h - 4}M{x + w - 11} {y + 2}v{h - 4}", GOLD, 4)


def meadow(count, box, colours=(WHITE, CANDY), blades=LEAF):
    """Tufts of grass and small flowers over a box of left, top, right and bottom."""
    return join(
        stroke(f"M{x - 5} {y - 5}l3 6 2-8 2 8 3-6", blades, 2, opacity=0.55)
        if i % 2
        else flower(x, y, 6, cycle(colours, i // 2))
        for i, (x, y) in enumerate(scatter("meadow", count, *box))
    )


def litter(count, box, *colours):
    """Fallen petals, leaves or confetti."""
    return join(
        place(x, y, ellipse(0, 0, 5, 2.6, cycle(colours, i), None), angle=i * 47)
        for i, (x, y) in enumerate(scatter(colours[0], count, *box))
    )


def inlay(*parts, y=PLAZA_MIDDLE):
    """Parts drawn about the origin, laid flat in the middle of the plaza."""
    return place(MIDDLE, y, parts, scale=(1, 0.5))


def medallion(colour, trim, emblem):
    return inlay(circle(0, 0, 150, colour, trim, width=8), circle(0, 0, 128, None, trim, width=3), emblem)


_PLAZA_BOX = (122, 280, 730, 884)


def _on_plaza(*parts):
    return clip(path(PLAZA_DATA, WHITE, None), parts)


def _flagstones(x, w, colour):
    joints = "".join(f"M{x} {y}h{w}M{x + w * cycle((0.35, 0.65), i)} {y}v36" for i, y in enumerate(range(280, 890, 36)))
    return rect(x, 270, w, 630, 0, colour, shade(colour)), stroke(joints, shade(colour, 0.14), 2)


def cobbled_lane():
    stones = (
        slab(x + row % 2 * 24, y, 44, 22, cycle(("#f3d3b6", "#efc8a8", "#f7dcc2"), x // 48 * 2 + row * row), 9)
        for row, y in enumerate(range(280, 890, 26))
        for x in range(96, 740, 48)
    )
    return _on_plaza(filled("M266 270h320v630h-320Z", "#e3b899", stones, stroke="#d9a584", width=8))


def park_lawn():
    walk = "M426 890C426 800 300 790 320 690S540 560 520 450 426 350 426 270"
    walk += "M330 660Q220 640 110 680M520 480Q620 520 740 500"
    return _on_plaza(
        slab(0, 0, WIDTH, HEIGHT, "#bfe9a0"),
        meadow(70, _PLAZA_BOX),
        stroke(walk, "#e6cba4", 92),
        stroke(walk, "#fbe9cf", 84),
    )


def shrine_yard():
    raked = stroke("".join(f"M110 {y}" + "q20 8 40 0t40 0" * 8 for y in range(290, 890, 18)), "#e2d9d2", 2)
    return _on_plaza(
        slab(0, 0, WIDTH, HEIGHT, "#f3ede4"), raked, _flagstones(346, 160, "#ddd5e2"), litter(40, _PLAZA_BOX, CANDY)
    )


def boardwalk():
    return _on_plaza(planks(100, 270, 660, 630, "#ecc394", 22))


def wave_mosaic():
    bubbles = (circle(x, y, 16, None, WHITE, width=5) for x, y in ring(0, 0, 92, 10, 1))
    return _on_plaza(
        tiles("#eaf9ff", "#d3f0fb", (MINT, "#b5e4fa")),
        medallion("#a8e2f7", WHITE, [*bubbles, star(0, 0, 56, WHITE, None)]),
    )


def lawn():
    mown = (slab(0, y, WIDTH, 56, tint("#93d98f", cycle((0, 0.16), i))) for i, y in enumerate(range(280, 890, 55)))
    return _on_plaza(mown, meadow(24, _PLAZA_BOX, (WHITE, BUTTER)))


def stepping_stones():
    return join(
        ellipse(MIDDLE + cycle((-14, 16), i), y, 38, 14, "#efe8ee", STONE) for i, y in enumerate(range(356, 880, 44))
    )


def latte_art():
    return medallion("#f9ead6", "#c48d62", heart(0, 0, 74, "#c48d62", None))


def avenue():
    bricks = "".join(
        f"M300 {y}h252" + "".join(f"M{x} {y}v20" for x in range(321 + i % 2 * 21, 552, 42))
        for i, y in enumerate(range(280, 890, 20))
    )
    return _on_plaza(
        rect(300, 270, 252, 630, 0, "#efc3b0", WHITE, width=8),
        stroke(bricks, "#dfab98", 1.5),
        litter(90, (296, 280, 556, 884), GOLD, "#ffb84a"),
    )


def circuit():
    trace = "M0-150V-300l-70-70v-150M106-106l70-70h70M150 0h60l50 50v110M106 106l40 40v200l-60 60v90"
    ends = (circle(x, y, 13, WHITE, "#7fdcd0", width=7) for x, y in ((-70, -520), (246, -176), (260, 160), (86, 496)))
    return inlay(both_sides(0, stroke(trace, "#7fdcd0", 9), ends)) + medallion(
        "#e4fbf7", "#7fdcd0", rays(0, 0, 100, 8, MINT)
    )


def roof_garden():
    lawn = "M110 270H366V480L426 510 110 668ZM110 740L300 645 366 678V900H110Z"
    return _on_plaza(both_sides(MIDDLE, path(lawn, "#bfe6a4", WHITE, width=7)), medallion("#f4f0f8", WHITE, None))


def dance_floor():
    lights = (PINK, BLUE, GOLD, MINT, VIOLET)
    cells = (
        path(
            "M{} {}m0-30l60 30-60 30-60-30Z".format(*tile_centre(16 + 2 * i, 16 + 2 * j)),
            tint(cycle(lights, i + 2 * j), 0.4),
            WHITE,
        )
        for i in range(1, 5)
        for j in range(1, 5)
    )
    return join(cells)


def film_set():
    spots = ring(MIDDLE, PLAZA_MIDDLE, 178, 6, start=20)
    marks = (
        stroke(f"M{x - 12} {y - 6}l24 12m0-12l-24 12", cycle((PINK, BLUE), i), 5) for i, (x, y) in enumerate(spots)
    )
    return join(inlay(circle(0, 0, 226, "#e9e0fa", GOLD, width=12), star(0, 0, 140, BUTTER, None)), marks)


def pitch_lines():
    lines = "M170 410H682V776H170ZM170 593H682M306 410v64h240v-64M306 776v-64h240v64"
    return stroke(lines, WHITE, 4) + ellipse(MIDDLE, 593, 84, 42, None, WHITE, width=4)


def premiere():
    stars = (place(MIDDLE, y, star(0, 0, 44, tint(RED, 0.25), None), scale=(1, 0.5)) for y in range(340, 880, 98))
    return _on_plaza(carpet(316, 270, 220, 630, "#e8506e"), stars, litter(40, (310, 280, 542, 884), GOLD, WHITE, ROSE))


def compass():
    between = place(0, 0, star(0, 0, 80, GOLD, None, tips=4, inner=0.3), angle=45)
    return medallion(WHITE, "#7c9bd6", [between, star(0, 0, 120, "#7c9bd6", None, tips=4, inner=0.25)])


def horseshoe():
    return fade(0.8, medallion(None, WHITE, stroke("M-44 60C-110-80 110-80 44 60", WHITE, 20)))


def auction_rug():
    border = (flower(x, y, 9, BUTTER, WINE) for x in (228, 624) for y in range(430, 790, 42))
    field = rect(206, 400, 440, 400, 6, "#c9557e", GOLD, width=6), rect(250, 424, 352, 352, 0, "#dd7c9c", GOLD)
    return join(field, border, medallion("#c9557e", GOLD, flower(0, 0, 100, "#dd7c9c", GOLD)))


def hotel_court():
    stars = (
        place(x, y, star(0, 0, 34, GOLD, None), scale=(1, 0.5))
        for x, y in ring(MIDDLE, PLAZA_MIDDLE, 206, 7, start=-90)
    )
    return join(medallion(BUTTER, GOLD, rays(0, 0, 124, 16, tint(GOLD))), stars)
