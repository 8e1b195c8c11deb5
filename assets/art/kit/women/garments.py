"""Clothes that follow a pose. Each function returns a garment for an Outfit; heights count down from the neck."""

from kit.palette import GOLD, PLUM, WHITE, shade
from kit.svg import blot, join, place, smooth
from kit.women.figure import Body, Slot
from kit.women.limbs import PAST_SHOULDER, WHOLE, Limb
from kit.women.pen import between, cel, disc, oval, paired, shadow, shape, stroke, warp

NECKLINES = {
    "crew": "M-26,10 L-10,0 Q0,11 10,0 L26,10",
    "scoop": "M-26,10 L-15,4 C-14,25 14,25 15,4 L26,10",
    "v": "M-26,10 L-11,1 L0,23 L11,1 L26,10",
    "high": "M-26,10 L-11,2 L-10,-9 Q0,-4 10,-9 L11,2 L26,10",
    "boat": "M-26,10 Q-12,17 0,23 Q12,17 26,10",
}
HIP_HEIGHT, BONE_LENGTH = 100, 72

# A skirt's cut is its half-width at a few heights, the hem last.
A_LINE = ((96, 33), (145, 45), (192, 54))
FLARED = ((94, 35), (128, 49), (158, 58))
PENCIL = ((98, 32), (135, 31), (172, 27))
MAXI = ((98, 32), (170, 43), (246, 66))
COLUMN = ((98, 32), (170, 30), (244, 28))
MERMAID = ((98, 32), (140, 30), (180, 24), (222, 42), (256, 74))
BALL_GOWN = ((92, 52), (150, 88), (210, 106), (250, 112))


def _side(hem, ease):
    """The right side of a top, from the shoulder down to its hem, as points."""
    waist = 19 + ease * 2.2
    points = [(26, 10), (28 + ease, 34), (waist + 2, 56)]
    if hem > 76:
        return [*points, (waist + 1, 70), (min(33, waist + (hem - 66) * 0.42) + ease * 0.5, hem)]
    return [*points, (waist, hem)] if hem > 60 else [*points[:2], (waist + 3, hem)]


def _onward(points):
    """A soft curve that carries on from the path before it."""
    return "L" + smooth(points, closed=False)[1:]


def top(colour, *details, neck="scoop", hem=71, ease=0):
    right = _side(hem, ease)
    left = [(-x, y) for x, y in reversed(right)]
    data = f"{NECKLINES[neck]} {_onward(right)} Q0,{hem + 6} {left[0][0]},{hem} {_onward(left)}Z"
    return {Slot.TOP: cel(data, colour, details)}


def jacket(colour, *details, hem=62, gap=11, lapel=None):
    """Two front panels, `gap` from the middle where they come closest."""
    panel = f"M10,-2 {_onward(_side(hem, 1.5))} L{gap + 3},{hem + 4} Q{gap - 2},{hem - 6} {gap},48 Q11,24 10,-2Z"
    lapels = lapel and paired(shape, f"M10,-3 L20,10 L17,15 L22,19 L{gap},48 Q10,24 10,-3Z", lapel)
    return {Slot.TOP: paired(cel, panel, colour, details), Slot.LAPEL: lapels}


def on_top(*parts):
    """Anything drawn on the torso as it stands."""
    return {Slot.TOP: join(parts)}


def over_shoulders(*parts):
    """Like `on_top`, for what is wide enough to lie over the top of the sleeves."""
    return {Slot.LAPEL: join(parts)}


def collar(colour):
    return on_top(paired(shape, "M0,11 L9,-4 L17,4 L11,18Z", colour))


def belt(colour, buckle=GOLD, height=8, half_width=21):
    band = warp("M-1,-1 Q0,-0.4 1,-1 L1,1 Q0,1.6 -1,1Z", lambda x, y: (x * half_width, 69 + y * height / 2))
    return on_top(shape(band, colour), buckle and disc(-2, 70, height / 2 - 0.4, buckle, outlined=False))


def _rings(limb: Limb, colour, positions, ease, width):
    def ring(t):
        reach = limb.radius(t) + ease - limb.line / 2 - width / 2
        return limb.worn_at(t, stroke(f"M{-reach:.1f},0 H{reach:.1f}", colour, width))

    return join(map(ring, positions))


def sleeves(colour, end=1.92, ease=1.4, flare=0, cuff=None, bands=None):
    """`end` is 1 at the elbow and 2 at the wrist."""

    def draw(limb: Limb):
        rings = [t / 100 for t in range(20, int(end * 100) - 8, 24)]
        return join(
            limb.tube(colour, 0, end, ease, flare),
            bands and _rings(limb, bands, rings, ease, 4),
            cuff and limb.tube(cuff, end - 0.22, end, ease + flare + 0.6),
        )

    return {Slot.SLEEVE: draw}


def puff_sleeves(colour, size=1):
    puff = warp("M-10,16 C-19,8 -15,-11 0,-11 C15,-11 19,8 10,16 Q0,19 -10,16Z", lambda x, y: (x * size, y * size))
    gathers = stroke("M-4,16 Q-7,9 -6,3 M4,16 Q7,9 6,3", shadow(colour), 1.4)
    return {Slot.SLEEVE: lambda limb: limb.worn_at(0.08, cel(puff, colour, gathers, depth=4))}


def kimono_sleeves(colour, drop, pattern):
    """Wide sleeves that hang `drop` below the forearm, however it is held."""

    def draw(limb: Limb):
        inner, outer = sorted((limb.at(0.9), limb.at(1.8)))
        middle = (inner[0] + outer[0]) / 2 + limb.side * 3
        left, right = min(inner[0], middle - 15), max(outer[0], middle + 15)
        foot = max(inner[1], outer[1]) + drop
        bag = (
            f"M{inner[0] - 6:.1f},{inner[1]:.1f} L{left - 5:.1f},{foot - 14:.1f} q0,14 14,14 H{right - 9:.1f}"
            f" q14,0 14,-14 L{outer[0] + 6:.1f},{outer[1]:.1f}Z"
        )
        hanging = cel(bag, colour, place(middle, foot - 150, pattern))
        across_body = limb.side * limb.at(2)[0] < 0
        in_view = limb.shown_from == (PAST_SHOULDER if across_body else WHOLE)
        return join(in_view and hanging, limb.tube(colour, 0, 1.82, 2.5, 4))

    return {Slot.SLEEVE: draw}


def gloves(colour):
    return {Slot.SLEEVE: lambda limb: limb.tube(colour, 1.08, 2, 0.3), Slot.GLOVE: colour}


def _skirt_row(body: Body, height, half_width):
    """The left and right edge of a skirt at one height: blown by the wind, and pushed out by the legs."""
    if height <= HIP_HEIGHT:
        return body.hip_point(-half_width, height), body.hip_point(half_width, height)
    t = min(1.75, (height - HIP_HEIGHT) / BONE_LENGTH)
    legs = [body.leg(side) for side in (-1, 1)]
    room = legs[0].radius(t) + 4
    left, right = min(leg.at(t)[0] for leg in legs) - room, max(leg.at(t)[0] for leg in legs) + room
    middle = (left + right) / 2 + body.pose.wind * t * 0.3
    slant = (body.pose.lean + body.pose.hips) * half_width / 150 * max(0, 1.6 - t)
    return (min(left, middle - half_width), height - slant), (max(right, middle + half_width), height + slant)


def skirt(colour, cut, *details, folds=3, scallops=0, trim=None, waist=66):
    """`details` are drawn in the hips' coordinates; `trim` is the colour of a band along the hem."""

    def draw(body: Body):
        rows = [_skirt_row(body, *row) for row in ((waist, 19), *cut)]
        (left, right), sag = rows[-1], cut[-1][1] * 0.13

        def on_hem(share, drop=0):
            x, y = between(left, right, share)
            return f"{x:.1f},{y + sag * 4 * share * (1 - share) + drop:.1f}"

        steps = scallops or 1
        bulge = 9 if scallops else sag
        hem = " ".join(f"Q{on_hem((i + 0.5) / steps, bulge)} {on_hem((i + 1) / steps)}" for i in range(steps))
        data = f"{smooth([row[0] for row in rows], closed=False)} {hem} {_onward([row[1] for row in rows[::-1]])}Z"
        shares = [(i + 1) / (folds + 1) for i in range(folds)]
        creases = join(
            smooth([between(*row, share) for row in rows], closed=False) + f"L{on_hem(share, 6)}" for share in shares
        )
        return cel(
            data,
            colour,
            stroke(creases, shadow(colour), body.build.line * 0.6 + 0.3),
            body.on_hips(join(details)),
            trim and stroke(f"M{on_hem(0)} {hem}", trim, 16),
            depth=cut[-1][1] * 0.2,
        )

    return {Slot.SKIRT: draw}


def shortened(cut, hem, extra=0):
    """The upper part of a cut, for a tier that lies over it."""
    rows = [row for row in cut if row[0] < hem - 12]
    (y0, w0), (y1, w1) = rows[-1], next(row for row in cut if row[0] >= hem)
    return (*rows, (hem, w0 + (w1 - w0) * (hem - y0) / (y1 - y0) + extra))


def trousers(colour, end=1.94, ease=1.5, flare=0, cuff=None, check=None):
    def leg(limb: Limb):
        crease = smooth([limb.at(t) for t in (0, 0.9, 1.1, end - 0.08)], closed=False) if end > 1.3 else ""
        return join(
            limb.tube(colour, 0, end, ease, flare),
            stroke(crease, check or shadow(colour), 3 if check else 1.4),
            check and _rings(limb, check, [t / 10 for t in range(2, int(end * 10), 2)], ease, 3),
            cuff and limb.tube(cuff, end - 0.16, end, ease + flare + 1),
        )

    def seat(body: Body):
        hip = 29 + ease
        sides = f"M{-hip},101 C{-hip},86 -22,78 -19,66 L19,66 C22,78 {hip},86 {hip},101"
        shaded_side = blot(f"M13,66 L19,66 C22,78 {hip},86 {hip},101 L{hip - 8},102 Q20,84 13,66Z", shadow(colour))
        pockets = stroke("M-24,86 Q-14,84 -13,74 M24,86 Q14,84 13,74 M-1,74 V98", shade(colour, 0.45), 1.6)
        return body.on_hips(blot(sides + "L0,110Z", colour) + shaded_side + pockets + stroke(sides))

    return {Slot.SHIN: leg, Slot.SKIRT: seat}


def tights(colour):
    return {Slot.LEG: lambda limb: limb.tube(colour, 0, 2, 0.1)}


def pumps(colour):
    data = "M-12,12 C-18,15 -25,19 -24,23 L-8,23 C-4,21 0,16 3,15 L4,23 L7,23 C7,16 11,10 7,3 C2,9 -3,17 -12,12Z"
    return {Slot.FOOT: shape(data, colour)}


def flats(colour, sole=None):
    """Loafers, or sneakers when they have a sole of another colour."""
    upper = "M-7,5 C-12,11 -25,12 -25,23 L9,23 C11,16 9,9 7,4 Q0,9 -7,5Z"
    return {Slot.FOOT: cel(upper, colour, sole and stroke("M-26,21 H12 M-12,9 l4,4", sole, 5), depth=0)}


def sandals(sole, strap):
    foot = stroke("M-13,13 L-7,19 M-6,3 L6,4", strap, 3.6)
    return {Slot.FOOT: shape("M-23,18 L-7,19 L7,11 L8,23 L-23,23Z", sole) + foot}


def boots(colour, start=1.35, cuff=None):
    foot = "M-6,-2 C-7,10 -24,13 -24,23 L-6,23 L2,18 L2,23 L9,23 C10,14 9,6 6,-2"

    def shaft(limb: Limb):
        return join(limb.tube(colour, start, 2, 1), cuff and limb.tube(cuff, start, start + 0.16, 2.4))

    def unseamed(limb: Limb):
        return shaft(limb) + limb.worn_at(2, oval(0, 0, 6.6 - limb.line / 2, 5, colour, outlined=False))

    return {Slot.FOOT: shape(foot, colour), Slot.SHIN: unseamed}


def kimono(colour, pattern, obi, cord, drop):
    """The whole of it: crossed collar, sash and hanging sleeves."""
    lapels = "M11,-2 L-13,44 M-11,-2 L0,19"
    sash = cel("M-25,44 H25 L24,76 H-24Z", obi, stroke("M-26,61 H26", cord, 4), depth=5)
    return (
        {Slot.BACK: cel("M10,52 L42,34 Q52,58 44,86 L10,72Z", obi)},
        skirt(colour, COLUMN, pattern, stroke("M-14,76 L-18,260", PLUM, 2), folds=0),
        top(colour, pattern, stroke(lapels, PLUM, 9), stroke(lapels, WHITE, 5), neck="v", hem=88, ease=2),
        on_top(sash, disc(-2, 61, 4, WHITE, outlined=False)),
        kimono_sleeves(colour, drop, pattern),
    )


def cape(colour, lining, hem):
    data = f"M-26,6 C-52,24 -62,{hem - 50} -68,{hem} Q0,{hem + 16} 72,{hem} C66,{hem - 50} 52,24 26,6Z"
    return {Slot.BACK: cel(data, lining, stroke(data, colour, 18), depth=0)}
