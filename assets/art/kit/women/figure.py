"""Puts a woman together from her looks, an outfit, a pose and a face."""

from dataclasses import dataclass
from enum import Enum, auto

from kit.palette import SKIN_FAIR, mix
from kit.svg import blot, join, place, rotate
from kit.women.faces import Face, features
from kit.women.hair import Hair
from kit.women.hands import hand
from kit.women.limbs import ARM_GIRTH, LEG_GIRTH, PAST_ELBOW, PAST_SHOULDER, WHOLE, Limb
from kit.women.pen import Point, cel, inked, rotated, shape, stroke
from kit.women.poses import Arm, Leg, Pose

WAIST = (0, 68)
CHIN_PIVOT = (0, -14)
HAND_SIZE = 1.08
TORSO = (
    "M-8,-26 L-8,-3 C-10,5 -18,7 -25,10.5 L-27,30 C-30,42 -20,54 -18,68 L-20,78 L20,78 L18,68"
    " C20,54 29,42 27,30 L25,10.5 C18,7 10,5 8,-3 L8,-26Z"
)
FOOT = "M-4.6,-3 C-6,6 -12,13 -19,18 L-8,21 L6,11 C8,6 5,2 4.6,-3"


class Slot(Enum):
    """Where a garment draws, from back to front, and in whose coordinates."""

    BACK = auto()  # Torso's: capes, wings, hoods.
    LEG = auto()  # A function of each Limb.
    FOOT = auto()  # The ankle's, toes to the left.
    SHIN = auto()  # A function of each Limb, over the shoe: trousers, boots.
    SKIRT = auto()  # A function of the Body.
    TOP = auto()  # Torso's.
    SLEEVE = auto()  # A function of each Limb.
    LAPEL = auto()  # Torso's, over the shoulder of the sleeve.
    VEIL = auto()  # Head's, behind the hair.
    HAT = auto()  # Head's.
    CARRIED = auto()  # The left hand's, upright.
    GLOVE = auto()  # The colour of the hands.


class Outfit:
    """Garments in the order they are put on. A garment is a dict from Slot to what it draws there."""

    def __init__(self, *garments: dict, hair: Hair | None = None):
        self.garments = garments
        self.hair = hair

    def draw(self, slot: Slot, *arguments) -> str:
        pieces = (garment[slot] for garment in self.garments if slot in garment)
        return join(piece(*arguments) if callable(piece) else piece for piece in pieces)


@dataclass(frozen=True)
class Looks:
    hair: Hair
    iris: str = "#b0507a"
    skin: str = SKIN_FAIR


@dataclass(frozen=True)
class Build:
    """Proportions and finish. A fine build shows lashes, fingers and strands of hair."""

    head: float
    line: float
    hair_length: float = 1
    fine: bool = False


SPRITE = Build(head=1, line=3.8)
PORTRAIT = Build(head=0.68, line=1.35, hair_length=1.25, fine=True)


@dataclass(frozen=True)
class Body:
    """A pose worked out into joints, for garments to hang from."""

    pose: Pose
    build: Build

    def on_torso(self, drawing: str) -> str:
        return rotate(self.pose.lean, 0, 0, drawing)

    def on_hips(self, drawing: str) -> str:
        return self.on_torso(rotate(self.pose.hips, *WAIST, drawing))

    def on_head(self, drawing: str) -> str:
        size = self.build.head
        head = place(0, 6 - 60 * size, inked(self.build.line / size, drawing), scale=size)
        return place(*CHIN_PIVOT, head, angle=self.pose.tilt)

    def hip_point(self, x: float, y: float) -> Point:
        return rotated(rotated((x, y), self.pose.hips, WAIST), self.pose.lean)

    def arm(self, side: int, shown_from: float) -> Limb:
        arm = self.pose.arms[side > 0]
        shoulder = rotated((23 * side, 17), self.pose.lean)
        return Limb((shoulder, arm.elbow, arm.wrist), ARM_GIRTH, side, self.build.line, shown_from)

    def leg(self, side: int) -> Limb:
        leg = self.pose.legs[side > 0]
        return Limb((self.hip_point(13 * side, 100), leg.knee, leg.ankle), LEG_GIRTH, side, self.build.line)


def _leg(limb: Limb, leg: Leg, skin: str, outfit: Outfit) -> str:
    foot = place(*leg.ankle, shape(FOOT, skin), outfit.draw(Slot.FOOT), angle=leg.turn)
    return limb.tube(skin) + outfit.draw(Slot.LEG, limb) + foot + outfit.draw(Slot.SHIN, limb)


def _arm(body: Body, side: int, skin: str, outfit: Outfit, shown_from: float) -> str:
    limb, arm = body.arm(side, shown_from), body.pose.arms[side > 0]
    if shown_from != PAST_ELBOW:
        return limb.tube(skin) + outfit.draw(Slot.SLEEVE, limb)
    held = arm.holds or (outfit.draw(Slot.CARRIED) if side < 0 and body.pose.carries else "")
    fingers = hand(arm.gesture, outfit.draw(Slot.GLOVE) or skin, body.build.line / arm.size, body.build.fine)
    fingers = place(0, 0, fingers, scale=HAND_SIZE * arm.size, angle=arm.turn, flip=arm.thumb < 0)
    return join(
        limb.tube(skin),
        place(*_grip(limb, arm), held),
        limb.worn_at(2, fingers),
        outfit.draw(Slot.SLEEVE, limb),
    )


def _grip(limb: Limb, arm: Arm) -> Point:
    x, y = rotated((0, 13), limb.heading(2) + arm.turn)
    return arm.wrist[0] + x, arm.wrist[1] + y


def _torso(skin: str, fine: bool) -> str:
    shadow = mix(skin, "#e8807c", 0.28)
    details = blot("M-9,-26 L9,-26 L9,-5 Q0,1 -9,-2Z", shadow)
    if fine:
        details += stroke("M-16,10 Q-9,10 -4,12.5 M16,10 Q9,10 4,12.5", mix(skin, "#c9605c", 0.45), 0.8)
    return cel(TORSO, skin, details, depth=0)


def face_only(looks: Looks, face: Face, pose: Pose, build: Build = SPRITE) -> str:
    """The features alone, to lay over a figure that was drawn without any."""
    return Body(pose, build).on_head(features(face, looks.iris, build.fine))


def dressed_body(skin: str, outfit: Outfit, body: Body, behind_neck: str, on_neck: str) -> str:
    """A dressed body about whatever head it is given, in two layers that are drawn in the head's coordinates."""
    sides = (-1, 1)
    return inked(
        body.build.line,
        body.on_head(outfit.draw(Slot.VEIL) + behind_neck),
        body.on_torso(outfit.draw(Slot.BACK)),
        [_arm(body, side, skin, outfit, WHOLE) for side in sides],
        [_leg(body.leg(side), body.pose.legs[side > 0], skin, outfit) for side in sides],
        body.on_torso(_torso(skin, body.build.fine)),
        outfit.draw(Slot.SKIRT, body),
        body.on_torso(outfit.draw(Slot.TOP)),
        body.on_head(on_neck + outfit.draw(Slot.HAT)),
        [_arm(body, side, skin, outfit, PAST_SHOULDER) for side in sides],
        body.on_torso(outfit.draw(Slot.LAPEL)),
        [_arm(body, side, skin, outfit, PAST_ELBOW) for side in sides],
    )


def figure(looks: Looks, outfit: Outfit, pose: Pose, face: Face | None, build: Build = SPRITE) -> str:
    """A whole woman, facing left, with the base of her neck at the origin."""
    hair, skin = outfit.hair or looks.hair, looks.skin
    wind = (pose.wind + pose.tilt * 1.6) / build.head
    head = hair.face_under(skin) + hair.in_front(build.fine)
    if face:
        head += features(face, looks.iris, build.fine)
    return dressed_body(skin, outfit, Body(pose, build), hair.behind(wind, build.hair_length, build.fine), head)


def dress_form(outfit: Outfit, pose: Pose, cloth: str, build: Build) -> str:
    """An outfit on a headless, handless form covered in `cloth`, with the base of its neck at the origin."""
    body = Body(pose, build)
    needs_limbs = {Slot.LEG, Slot.FOOT, Slot.GLOVE}
    outfit = Outfit(*(garment for garment in outfit.garments if needs_limbs.isdisjoint(garment)))

    def arms(shown_from):
        return [outfit.draw(Slot.SLEEVE, body.arm(side, shown_from)) for side in (-1, 1)]

    return inked(
        build.line,
        outfit.draw(Slot.BACK),
        arms(WHOLE),
        [outfit.draw(Slot.SHIN, body.leg(side)) for side in (-1, 1)],
        cel(TORSO, cloth, depth=4),
        outfit.draw(Slot.SKIRT, body),
        outfit.draw(Slot.TOP),
        arms(PAST_SHOULDER),
        outfit.draw(Slot.LAPEL),
    )
