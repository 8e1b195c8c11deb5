"""Builds, poses and limbs. The origin is the base of the neck."""

import math
from typing import NamedTuple

from kit.men.faces import SKINS, skin_shade
from kit.men.pen import WOOD, box_data, form, piece, shade, stroke
from kit.palette import PLUM, WHITE, tint
from kit.svg import blot, join, place, through

STAND, STRIDE, PASS = range(3)


class Build(NamedTuple):
    shoulder: int  # Half widths.
    waist: int
    arm: int  # Thicknesses.
    leg: int
    height: int  # From the neck to the ground.


BUILDS = {
    "slight": Build(33, 26, 18, 23, 165),
    "slim": Build(35, 26, 18, 23, 174),
    "regular": Build(37, 29, 19, 26, 170),
    "tall": Build(39, 28, 19, 25, 182),
    "broad": Build(43, 33, 23, 30, 174),
    "stout": Build(39, 44, 22, 33, 156),
    "mighty": Build(53, 36, 29, 33, 180),
    "vast": Build(51, 62, 28, 38, 166),
}
PATTERN_WAIST = 30  # Clothes are drawn for this half width and stretched to the wearer.
HEMS = {"shirt": 62, "jacket": 76, "tails": 64, "smock": 88, "coat": 118, "robe": 156}
SLEEVES = {"long": 0.92, "rolled": 0.6, "short": 0.42, "wide": 0.86}


class Limb(NamedTuple):
    """A curve from `root` to `tip`, drawn towards `joint`, that tapers from one thickness to the other."""

    root: tuple
    joint: tuple
    tip: tuple
    thick: float
    thin: float

    def _edges(self, t, extra):
        axes = list(zip(self.root, self.joint, self.tip))
        x, y = ((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in axes)
        dx, dy = ((1 - t) * (b - a) + t * (c - b) for a, b, c in axes)
        reach = (self.thick + (self.thin - self.thick) * t + extra) / 2 / math.hypot(dx, dy)
        return (x - dy * reach, y + dx * reach), (x + dy * reach, y - dx * reach)

    def part(self, start, end, extra=0, flare=0):
        """Path data of the stretch between two shares of its length, round at the root."""
        steps = [i / 10 for i in range(11)]
        left, right = zip(*(self._edges(start + (end - start) * step, extra + flare * step) for step in steps))
        radius = (self.thick + extra) / 2
        cap = f"A{radius},{radius} 0 0 0 {left[0][0]:.2f},{left[0][1]:.2f}" if start == 0 else ""
        return through(left + right[::-1]) + cap + "Z"


def _shoe(outfit, skin):
    """Drawn about the ankle, twelve above the sole, pointing left."""
    data = "M-9,-4 H10 Q13,4 12,12 H-19 Q-23,1 -9,-1Z"
    if outfit.footwear == "sandals":
        return (
            piece(box_data(-21, 7, 35, 6), WOOD)
            + piece("M-7,-4 H8 L10,7 H-19 Q-19,0 -7,-1Z", skin, 3)
            + stroke("M-13,6 L-6,0 L2,6", outfit.shoes, 3.4)
        )
    if outfit.footwear == "sneakers":
        return form(
            data,
            outfit.shoes,
            piece(box_data(-26, 7, 42, 8), WHITE, 2),
            stroke("M-9,1 l3,3 M-4,-1 l3,3", PLUM, 1.8),
            depth=0,
        )
    return form(data, outfit.shoes, stroke("M-15,4 l5,-1.5", tint(outfit.shoes, 0.5), 2.6), depth=3)


def _leg(man, limb, tilt, flip=False):
    outfit, skin = man.outfit, SKINS[man.skin]
    bands = [blot(limb.part(start, end, 8), colour) for start, end, colour in outfit.leg_bands]
    parts = [place(*limb.tip, _shoe(outfit, skin), angle=tilt, scale=(limb.thin / 40 + 0.52, 1), flip=flip)]
    if outfit.trousers == "shorts":
        parts += [form(limb.part(0, 0.98, -5), skin, bands, depth=3), form(limb.part(0, 0.54, 2, 3), outfit.legs)]
    else:
        flare = 20 if outfit.trousers == "hakama" else 0
        parts.append(form(limb.part(0, 0.97, flare=flare), outfit.legs, bands, outfit.leg_pattern))
    if outfit.footwear == "boots":
        parts.append(form(limb.part(0.62, 1, 3, -2), outfit.shoes))
    return join(parts)


def _legs(man, build, pose):
    hip, ankle = min(build.waist, 48) / 2, build.height - 13
    knee = (66 + ankle) / 2
    # For the far leg, then the near one: the knee's x, the ankle's x, its lift, and the tilt of the foot.
    stances = {
        STAND: ((-hip - 3, -hip - 5, 0, 0), (hip + 3, hip + 7, 0, 0)),
        STRIDE: ((-hip - 14, -hip - 26, 4, 18), (hip + 4, hip + 30, 9, -32)),
        PASS: ((-hip - 2, hip + 12, 15, -48), (hip - 14, hip - 25, 2, 9)),
    }[pose]
    limbs = (
        Limb((side * hip, 62), (knee_x, knee), (ankle_x, ankle - lift), 2 * hip + 3, build.leg * 0.78)
        for side, (knee_x, ankle_x, lift, _) in zip((-1, 1), stances)
    )
    far, near = limbs
    return _leg(man, far, stances[0][3]) + _leg(man, near, stances[1][3], flip=pose == STAND and man.stance == "hip")


def _torso(man, build):
    outfit, shoulder, waist = man.outfit, build.shoulder, build.waist
    hem = min(HEMS[outfit.cut], build.height - 18)
    skirt = waist + (8 if outfit.cut in ("coat", "smock") else 2)
    data = (
        f"M-12,-2 L{6 - shoulder},4 Q{-shoulder},6 {-shoulder},18 Q{-waist - 3},34 {-waist - 1},52 L{-skirt},{hem} "
        f"Q0,{hem + 7} {skirt},{hem} L{waist + 1},52 Q{waist + 3},34 {shoulder},18 Q{shoulder},6 {shoulder - 6},4 "
        "L12,-2Z"
    )
    return form(data, outfit.colour, outfit.pattern, _fitted(build, outfit.front), depth=8, width=4)


def _fitted(build, *clothes):
    return place(-3, 0, clothes, scale=((build.waist + build.shoulder - 5) / 2 / PATTERN_WAIST, 1))


def _arm(man, limb):
    outfit = man.outfit
    length, colour = SLEEVES[outfit.sleeves], outfit.sleeve_colour or outfit.colour
    bands = [blot(limb.part(start, end, 30), paint) for start, end, paint in outfit.arm_bands]
    bare = form(limb.part(0, 1, -4), SKINS[man.skin], depth=3) if length < 0.9 else ""
    flare = {"wide": 17, "short": 4}.get(outfit.sleeves, 0)
    sleeve = form(
        limb.part(0, length, flare=flare), colour, "" if outfit.sleeve_colour else outfit.pattern, bands, depth=4
    )
    cuff = piece(limb.part(length - 0.12, length, 2), outfit.cuffs) if outfit.cuffs else ""
    return bare + sleeve + cuff


def _hand(man, limb):
    colour = man.outfit.gloves or SKINS[man.skin]
    heading = math.degrees(math.atan2(limb.tip[1] - limb.joint[1], limb.tip[0] - limb.joint[0]))
    fist = piece("M-5,-7 Q0,-9 2,-12 Q8,-12 7,-7 Q13,-5 12,2 Q10,10 1,9 Q-7,8 -5,-7Z", colour, 3.2)
    return place(
        *limb.tip, fist, stroke("M7,-1 h4 M6,4 h4", PLUM, 1.5, 0.55), angle=heading, scale=limb.thick / 50 + 0.6
    )


def _arms(man, build, pose):
    """The far arm, which carries the prop, and the near one."""
    root, side = build.shoulder - 6, max(build.shoulder, build.waist)
    swing = (0, 1, -1)[pose]
    if man.prop.grip == "low":
        far = (-side - 10, 38), (max(-side - 16, -62) + 7 * swing, 72 - 2 * abs(swing))
    else:
        far = (-side - 8, 56), (max(-side - 28, -65) + 3 * swing, 38 + 5 * swing)
    if pose == STRIDE:
        near = (side + 8, 58), (side - 26, 60)
    elif pose == PASS:
        near = (side + 20, 28), (min(side + 27, 80), 64)
    else:
        near = {
            "easy": ((side + 9, 36), (side + 9, 74)),
            "hip": ((side + 36, 40), (build.waist + 5, 57)),
            "heart": ((side + 20, 68), (10, 40)),
            "cheer": ((side + 30, 60), (min(side + 34, 80), 16)),
        }[man.stance]
    return [Limb((x, 15), *curve, build.arm, build.arm * 0.85) for x, curve in ((-root, far), (root, near))]


def _neck(man, build):
    half = build.shoulder / 4 + 3
    return piece(f"M{-2 - half},-14 V1 Q-3,14 {half - 2},1 V-14Z", skin_shade(SKINS[man.skin]), 3)


def draw(man, pose):
    """The man from the neck down."""
    build, outfit = BUILDS[man.build], man.outfit
    far, near = _arms(man, build, pose)
    sway = (0, -5, 4)[pose]
    tails = form("M-30,50 H30 Q50,94 44,128 L4,76 L-38,126 Q-44,88 -30,50Z", shade(outfit.colour))
    behind = _fitted(build, outfit.behind, outfit.cut == "tails" and tails)
    return join(
        place(0, 0, behind, angle=-abs(sway)),
        _arm(man, far),
        _legs(man, build, pose),
        _torso(man, build),
        _neck(man, build),
        _fitted(build, outfit.over),
        place(*far.tip, man.prop.drawing, angle=sway),
        _hand(man, far),
        _arm(man, near),
        place(*near.tip, man.spare),
        _hand(man, near),
        _fitted(build, outfit.shoulders),
    )
