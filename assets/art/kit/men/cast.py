"""The call that draws a man whole, for pictures other than his own sprites."""

from kit.men.body import STAND
from kit.men.bosses import BOSSES
from kit.men.faces import NEUTRAL
from kit.men.figure import FEET, draw_body, draw_head
from kit.men.townsmen import MEN
from kit.svg import place

PRINCE = 41


def man(man_id, boss=False, pose=STAND, expression=NEUTRAL):
    """A whole man, up to 340 tall and facing left, with the origin between his feet."""
    who = (BOSSES if boss else MEN)[man_id]
    return place(-FEET[0], -FEET[1], draw_body(who, pose), draw_head(who, expression))
