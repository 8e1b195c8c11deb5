"""Hats, jewellery and things to carry. Those worn on the head are drawn about the middle of the face."""

from kit.palette import BROWN, CHARCOAL, GOLD, PINK, WHITE, tint
from kit.svg import fade, join, place, rect
from kit.women.figure import Slot
from kit.women.pen import cel, disc, inked, oval, paired, shape, stroke
from kit.women.trimmings import bow, buttons, firework, flower


def on_head(*parts):
    return {Slot.HAT: join(parts)}


def carried(*parts):
    return {Slot.CARRIED: join(parts)}


def earrings(colour=GOLD):
    drop = "M0,-7 C-7,3 -6,10 0,10 C6,10 7,3 0,-7Z"
    return on_head([place(x, 42, shape(drop, colour, width=2.2), disc(-1.4, 4, 1.4, WHITE, False)) for x in (-52, 53)])


def necklace(colour=GOLD):
    return {Slot.TOP: stroke("M-9,0 Q0,19 9,0", colour, 1.3) + disc(0, 11, 2.3, colour, outlined=False)}


def glasses(colour):
    lenses = [rect(x, -2, 38, 30, 12, None, colour, 3.2) for x in (-49, 3)]
    return on_head(lenses, stroke("M-11,10 Q-4,6 3,10 M41,8 L53,4", colour, 3.2))


def sunglasses_up():
    lens = "M4,-66 Q26,-72 46,-60 C46,-38 10,-36 4,-66Z"
    glints = stroke("M-34,-57 l7,-5 M16,-58 l7,-5", WHITE, 3)
    return on_head(stroke("M-8,-63 H8"), paired(shape, lens, CHARCOAL), glints)


def sun_hat(straw, band, ornament=""):
    brim = cel("M-104,-30 C-96,-78 92,-88 106,-40 C112,-14 90,2 66,6 L-64,8 C-90,4 -108,-10 -104,-30Z", straw)
    crown = cel("M-56,-52 C-58,-108 54,-112 58,-56Z", straw, stroke("M-60,-60 Q0,-80 60,-64", band, 15))
    front = cel("M-104,-30 C-96,-78 92,-88 106,-40 C60,-58 -50,-56 -104,-30Z", straw, depth=0)
    return {Slot.VEIL: brim, Slot.HAT: crown + front + ornament}


def beret(colour):
    felt = cel("M-52,-54 C-66,-92 30,-104 72,-70 C96,-46 78,-28 62,-36 C30,-60 -20,-62 -52,-54Z", colour)
    return on_head(shape("M14,-86 L16,-98 L23,-97 L22,-84Z", colour), felt)


def _peak(colour):
    return cel("M-66,-38 C-84,-34 -98,-24 -100,-16 C-60,-14 -20,-24 22,-42 Q-24,-52 -66,-38Z", colour, depth=0)


def cap(colour, peak):
    seams = stroke("M0,-84 Q26,-70 26,-40", tint(colour), 2) + disc(-22, -60, 8, WHITE, outlined=False)
    return on_head(cel("M-68,-34 C-70,-100 70,-102 74,-26 Q0,-52 -68,-34Z", colour, seams), _peak(peak))


def visor(colour, peak):
    return on_head(cel("M-66,-36 L-60,-52 Q6,-68 68,-40 L72,-24 Q0,-52 -66,-36Z", colour), _peak(peak))


def sailor_cap(band):
    crown = cel("M-38,-14 C-62,-34 62,-34 38,-14Z", WHITE)
    rim = shape("M-40,0 L-42,-15 Q0,-22 42,-15 L40,0 Q0,-8 -40,0Z", band)
    return on_head(place(14, -64, crown, rim, disc(0, -11, 4, GOLD, outlined=False), angle=12))


def mini_hat(colour, band):
    crown = cel("M-16,0 L-20,-30 Q0,-37 20,-30 L16,0Z", colour, stroke("M-20,-7 H20", band, 9), depth=4)
    return on_head(place(42, -60, oval(0, 0, 29, 8, colour), crown, bow(14, -5, 1.1, band), angle=28))


def tiara():
    points = "M-38,-62 L-42,-84 L-24,-76 L-17,-92 L-8,-82 L2,-98 L12,-82 L21,-92 L28,-76 L46,-84 L42,-62"
    jewels = buttons(WHITE, (-22, -72), (26, -72), radius=3) + buttons(PINK, (2, -79), radius=5)
    return on_head(cel(f"{points} Q2,-74 -38,-62Z", GOLD, jewels))


def veil():
    gauze = "M-50,-60 C-76,-20 -72,90 -80,190 L70,196 Q100,212 128,190 C108,90 104,-20 54,-60Z"
    return {Slot.VEIL: fade(0.8, shape(gauze, WHITE, ink="#d9b8e0"))}


def hair_flowers(*colours):
    """A spray over the right ear, the first flower the largest."""
    spots = ((54, -38, 2.1), (68, -12, 1.3), (34, -62, 1.3))
    return on_head(reversed([flower(*spot, colour) for spot, colour in zip(spots, colours)]))


def handbag(colour=BROWN):
    body = cel("M-15,12 H15 L18,34 Q18,38 14,38 H-14 Q-18,38 -18,34Z", colour, depth=4)
    return carried(stroke("M-9,13 C-9,-6 9,-6 9,13"), body, disc(0, 22, 3, GOLD, outlined=False))


def tote(colour, emblem=""):
    return carried(stroke("M-9,18 C-7,-6 7,-6 9,18"), cel("M-19,16 H19 L21,60 H-21Z", colour, place(0, 38, emblem)))


def round_fan(colour):
    return carried(stroke("M2,-8 L-5,18"), disc(-9, 31, 19, colour), inked(2, firework(-9, 31, 13, PINK)))


def swim_ring(colour):
    return carried(
        oval(-6, 30, 27, 33, colour), oval(-6, 30, 10, 15, WHITE), stroke("M-27,22 l7,3 M9,36 l7,3", WHITE, 8)
    )


def microphone():
    return carried(shape("M5,-4 L9,1 L-10,15 L-14,9Z", WHITE), disc(-16, 16, 8, GOLD))
