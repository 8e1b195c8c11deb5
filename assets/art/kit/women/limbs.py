"""Arms and legs as two-bone limbs, and the tubes (skin, sleeves, trousers, boots) that are drawn along them."""

import math
from dataclasses import dataclass

from kit.palette import PLUM
from kit.svg import blot, join, place, through
from kit.women.pen import Point, between, disc, shadow

# Radius by position along the limb: 0 is the shoulder or hip, 1 the elbow or knee, 2 the wrist or ankle.
ARM_GIRTH = ((0, 7.8), (0.4, 7.5), (1, 6), (1.3, 6.4), (2, 4.3))
LEG_GIRTH = ((0, 16), (0.35, 15), (1, 9.6), (1.35, 10.6), (2, 5.6))
SAMPLES = 9
SEAM = 0.04

# An arm is drawn three times: whole behind the body; over the body from just past the shoulder, so that it grows out of
# it without a line; and from just past the elbow, so that a folded forearm lies over the upper arm and its sleeve.
WHOLE, PAST_SHOULDER, PAST_ELBOW = 0, 0.3, 1.3


@dataclass(frozen=True)
class Limb:
    """A posed arm or leg. `side` is -1 for the one on the picture's left and 1 for the other."""

    joints: tuple[Point, Point, Point]
    girth: tuple
    side: int
    line: float
    shown_from: float = WHOLE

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
        if self.shown_from == PAST_ELBOW and t < PAST_ELBOW - 2 * SEAM:
            return ""
        return place(*self.at(t), drawing, angle=self.heading(t))

    def tube(self, colour: str, start=0.0, end=2.0, ease=0.0, flare=0.0) -> str:
        """Covers the limb from `start` to `end`, `ease` wider than the skin and `flare` wider still at the end."""
        if end <= self.shown_from:
            return ""

        def stretch(first, last, paint, grow, lit=0.0):
            def radius(t):
                return (self.radius(t) + ease + flare * ((t - start) / (end - start)) ** 2 + grow) * (1 - lit)

            upper = self._bone(first, min(last, 1), radius, paint, lit)
            return upper + self._bone(max(first, 1), last, radius, paint, lit)

        edge = self.line / 2
        hem = self.line / math.dist(*self.joints[1:])
        bottom = end - hem if ease else end
        if start > self.shown_from:
            inked_from, shaded_from, lit_from = start, start + hem, start + hem
        else:  # Each coat of paint begins a little before the one under it, so that no seam shows.
            overlap = SEAM * 2 if ease else SEAM
            inked_from, shaded_from, lit_from = (max(0, self.shown_from - overlap * coat) for coat in range(3))
        return join(
            stretch(inked_from, end, PLUM, edge),
            self.shown_from == PAST_SHOULDER and not start and stretch(0, min(PAST_SHOULDER, bottom), colour, -edge),
            stretch(shaded_from, bottom, shadow(colour), -edge),
            stretch(lit_from, bottom, colour, -edge, lit=0.24),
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
            x, y = x - lit * r * 1.15, y - lit * r * 0.55
            left.append((x - across[0] * r, y - across[1] * r))
            right.append((x + across[0] * r, y + across[1] * r))
            if t in (0, 1):
                joints += disc(x, y, r, colour, outlined=False)
        return blot(through(left + right[::-1]), colour) + joints
