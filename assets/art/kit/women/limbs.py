"""Arms and legs as two-bone limbs, and the tubes (skin, sleeves, trousers, boots) that are drawn along them."""

import math
from dataclasses import dataclass

from kit.palette import PLUM
from kit.svg import place, through
from kit.women.pen import Point, between, blot, disc, shadow

# Radius by position along the limb: 0 is the shoulder or hip, 1 the elbow or knee, 2 the wrist or ankle.
ARM_GIRTH = ((0, 8.4), (0.4, 8.0), (1, 6.5), (1.3, 6.9), (2, 4.7))
LEG_GIRTH = ((0, 16), (0.35, 15), (1, 9.6), (1.35, 10.6), (2, 5.6))
SAMPLES = 9
BLEND = 0.3  # How far from a joint the outline begins, so that limbs grow out of the body and bend without a seam.


@dataclass(frozen=True)
class Limb:
    """A posed arm or leg. `side` is -1 for the one on the picture's left and 1 for the other."""

    joints: tuple[Point, Point, Point]
    girth: tuple
    side: int
    line: float

    def at(self, t: float) -> Point:
        bone = 0 if t <= 1 else 1
        return between(self.joints[bone], self.joints[bone + 1], t - bone)

    def heading(self, t: float) -> float:
        """The rotation, in degrees, that turns 'down' to point along the limb."""
        bone = 0 if t <= 1 else 1
        (x0, y0), (x1, y1) = self.joints[bone : bone + 2]
        return math.degrees(math.atan2(x0 - x1, y1 - y0))

    def radius(self, t: float) -> float:
        for (t0, r0), (t1, r1) in zip(self.girth, self.girth[1:]):
            if t <= t1:
                share = (t - t0) / (t1 - t0)
                eased = (share + (1 - math.cos(share * math.pi)) / 2) / 2
                return r0 + (r1 - r0) * eased
        return self.girth[-1][1]

    def worn_at(self, t: float, drawing: str) -> str:
        """Pins a drawing to the limb, with its y axis pointing towards the hand or foot."""
        return place(*self.at(t), drawing, angle=self.heading(t))

    def tube(self, colour: str, start=0.0, end=2.0, ease=0.0, flare=0.0, seamless=False) -> str:
        """Covers the limb from `start` to `end`, `ease` wider than the skin and `flare` wider still at the end.

        A seamless tube has no outline round its root; it is drawn over the body that it grows from.
        """

        def radius(t):
            return self.radius(t) + ease + flare * ((t - start) / (end - start)) ** 2

        def outer(first, last):
            return self._bone(first, last, lambda t: radius(t) + self.line / 2, PLUM)

        def inner(first, last):
            dark = self._bone(first, last, lambda t: radius(t) - self.line / 2, shadow(colour))
            return dark + self._bone(first, last, lambda t: (radius(t) - self.line / 2) * 0.76, colour, lit=0.31)

        hem = self.line / math.dist(*self.joints[1:])
        top = start + hem if start else 0
        bottom = end - hem if ease else end
        inked_from = BLEND if seamless and not start else start
        if end <= 1 or start > 1:
            return outer(inked_from, end) + inner(top, bottom)
        return "".join(
            (
                outer(inked_from, 1),
                outer(1, end),
                inner(top, 1),
                outer(min(1 + BLEND, end), end),
                inner(1, bottom),
            )
        )

    def _bone(self, first: float, last: float, radius, colour: str, lit=0.0) -> str:
        """One bone's share of a tube, rounded at the joints; `lit` slides it towards the light on the left."""
        if last <= first:
            return ""
        angle = math.radians(self.heading((first + last) / 2))
        across = (math.cos(angle), math.sin(angle))
        left, right, joints = [], [], ""
        for step in range(SAMPLES + 1):
            t = last if step == SAMPLES else first + (last - first) * step / SAMPLES
            r = radius(t)
            x, y = self.at(t)
            x, y = x - lit * r * 0.9, y - lit * r * 0.4
            left.append((x - across[0] * r, y - across[1] * r))
            right.append((x + across[0] * r, y + across[1] * r))
            if t in (0, 1):
                joints += disc(x, y, r, colour, outlined=False)
        return blot(through(left + right[::-1]), colour) + joints
