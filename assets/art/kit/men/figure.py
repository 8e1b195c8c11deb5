"""A man's description, and how it is drawn on his canvas."""

from dataclasses import dataclass

from kit.men import body, faces, hair
from kit.men.clothes import Outfit
from kit.men.hats import Hat
from kit.men.pen import inside
from kit.men.props import Prop
from kit.svg import join, place

CANVAS = (240, 340)
FEET = (120, 340)
GROUND = 337
HEAD_SCALE = 0.87
NECK_TO_HEAD = 51


@dataclass(frozen=True)
class Man:
    """Words are keys of the tables in body.py, faces.py and hair.py."""

    job: str
    build: str
    skin: str
    jaw: str
    hair: str
    hair_colour: str
    outfit: Outfit
    prop: Prop
    eyes: str = "bright"
    iris: str = "#9a5a34"
    brows: str = "plain"
    nose: str = "fine"
    mouth: str = "smile"
    marks: tuple = ()  # Marks, beards and moustaches.
    glasses: tuple = ()  # Their style and colour.
    streak: str = ""
    hat: Hat = Hat("", covers=False)
    stance: str = "easy"  # What the free hand does while he stands: or "hip", "heart" or "cheer".
    spare: str = ""  # What that hand holds.


def _neck_y(man):
    return GROUND - body.BUILDS[man.build].height


def _on_shoulders(man, *parts):
    return place(FEET[0], _neck_y(man) - NECK_TO_HEAD, parts, scale=HEAD_SCALE)


def _head(man, expression):
    skin = faces.SKINS[man.skin]
    behind = hair.back(man.hair, man.hair_colour)
    fringe = hair.front(man.hair, man.hair_colour, skin, man.streak)
    if man.hat.covers:
        behind, fringe = hair.under_hat(behind), hair.under_hat(fringe)
    return join(
        man.hat.back,
        behind,
        faces.blank_face(man.jaw, skin),
        inside(faces.JAWS[man.jaw], hair.fringe_shadow(man.hair, faces.skin_shade(skin))),
        faces.features(man, expression),
        fringe,
        faces.brows(man, expression),
        man.glasses and faces.glasses(*man.glasses),
        man.hat.front,
        faces.AURAS[expression],
    )


def draw_head(man, expression):
    """The head alone, where it sits on the canvas in every pose."""
    return _on_shoulders(man, _head(man, expression))


def draw_body(man, pose):
    """Everything but the head; long hair belongs here because it falls behind the shoulders."""
    return _on_shoulders(man, hair.fall(man.hair, man.hair_colour)) + place(
        FEET[0] + 2, _neck_y(man), body.draw(man, pose)
    )


def draw_portrait(man, expression=faces.NEUTRAL):
    """The head about the origin, with long hair shortened to fit an icon."""
    return place(0, 0, hair.fall(man.hair, man.hair_colour), scale=(1, 0.7)) + _head(man, expression)
