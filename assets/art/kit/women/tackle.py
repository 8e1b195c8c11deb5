"""The heroine's fishing tackle."""

from kit.flourishes import candy_heart
from kit.palette import GOLD, PINK, RED, VIOLET, WHITE
from kit.svg import circle, heart_data, join, path, place, tube
from kit.women.pen import disc, shape, stroke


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
        tube(grip, VIOLET, 5, width=width),
        disc(butt[0] - 8, butt[1] - 2, 7.5, GOLD),
        shape(heart_data(butt[0] - 8, butt[1] - 2, 4), PINK, ink=None),
        stroke(f"M{butt[0] - 8:.1f},{butt[1] + 5.5:.1f} v3"),
    )


def baited_rod(tip, bend):
    """The rod as her sprites hold it, with a heart dangling from its tip."""
    x, y = tip
    bait = stroke(f"M{x},{y} v26", width=2) + shape(heart_data(x, y + 34, 11), RED, width=3)
    return bait + rod(tip, bend, 3)
