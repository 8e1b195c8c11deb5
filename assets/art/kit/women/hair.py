"""Heads of hair: a fringe that frames the face and a mass that hangs behind the body."""

from dataclasses import dataclass

from kit.palette import mix, shade
from kit.svg import blot, place
from kit.women.pen import cel, mirrored, shadow, stroke, warp

FACE = (
    "M-54,-20 C-56,0 -55,18 -48,32 C-40,47 -20,59 -6,61 C12,60 38,48 49,30 C55,18 57,0 56,-20"
    " C56,-70 -54,-70 -54,-20Z"
)
DOME = "C-70,-50 -42,-76 2,-76 C46,-76 72,-48 71,-6"

# The outer edge of the front hair, from the right temple round the tips and over the crown to the left temple.
LOCKS = {
    "long": ("C-54,24 -58,52 -46,84 C-66,66 -72,30 -70,-6", "C73,28 70,62 50,84 C59,56 56,30 52,6"),
    "chin": ("C-54,20 -53,40 -42,58 C-64,52 -72,26 -70,-6", "C73,26 64,52 44,58 C55,40 55,22 52,6"),
    "wisps": (
        "C-53,20 -54,38 -48,54 C-59,42 -61,26 -61,16 C-67,10 -70,4 -70,-6",
        "C71,4 68,10 62,16 C62,28 59,44 49,55 C55,38 55,22 52,6",
    ),
}
# The hairline, from the right temple to the left one.
FRINGES = {
    "swept": "C40,-6 27,-22 22,-44 C18,-28 8,-16 -7,-9 C-3,-15 -1,-21 -1,-27 C-10,-15 -24,-8 -36,-6"
    " C-32,-10 -29,-14 -28,-18 C-34,-10 -42,-3 -51,2",
    "blunt": "L48,-14 Q38,-13 28,-14 L25,-26 L21,-14 Q0,-12 -18,-14 L-21,-25 L-25,-14 Q-38,-13 -48,-14 L-51,2",
    "parted": "C34,-4 6,-18 -3,-46 C-12,-20 -34,-6 -51,2",
    "choppy": "L44,-18 L36,-8 L26,-28 L14,-10 L4,-30 L-10,-9 L-18,-28 L-32,-8 L-42,-20 L-51,2",
}
UNDERSIDE = "M-56,10 C-60,60 -30,110 -30,170 L32,170 C32,110 62,60 58,10Z"
NAPE = "M-62,0 C-64,30 -44,50 -20,52 L24,52 C48,50 66,30 64,0Z"
BACKS = {
    "waves": (
        "M-66,-14 C-80,24 -70,50 -78,80 C-86,106 -74,124 -82,142 C-68,142 -62,134 -59,126 C-58,142 -48,154 -34,158"
        " Q-22,150 -18,140 Q-10,156 2,160 Q14,154 20,140 Q26,152 36,158"
        " C50,154 60,144 62,128 C66,138 74,144 88,142 C78,124 90,106 82,80 C74,50 82,24 68,-14Z",
    ),
    "straight": ("M-68,-14 C-76,40 -74,100 -70,150 Q0,162 72,150 C76,100 78,40 70,-14Z",),
    "bob": ("M-68,-14 C-84,24 -78,62 -52,70 L54,70 C80,62 86,24 70,-14Z",),
    "flip": ("M-68,-14 C-76,20 -68,52 -88,66 C-76,86 -50,84 -36,78 L38,78 C52,84 78,86 90,66 C70,52 78,20 70,-14Z",),
    "curls": (
        "M-62,-40 C-90,-30 -90,-4 -80,8 C-98,22 -94,46 -80,52 C-92,76 -70,94 -52,86 C-44,100 -24,98 -18,88 L20,88"
        " C26,98 46,100 54,86 C72,94 94,76 82,52 C96,46 100,22 82,8 C92,-4 92,-30 64,-40Z",
    ),
    "short": (NAPE,),
    "bun": ("M22,-62 C18,-98 66,-104 78,-74 C88,-50 66,-30 50,-40Z", NAPE),
    "ponytail": (
        "M40,-58 C56,-92 104,-78 104,-28 C104,10 92,34 108,70 C96,68 90,62 86,54 C86,74 90,88 82,106"
        " C54,76 62,20 56,-20Z",
        NAPE,
    ),
    "plait": (
        "M48,118 C38,132 46,146 56,152 C66,142 68,128 60,118Z",
        "M42,88 C32,104 44,122 55,124 C68,118 74,100 64,88Z",
        "M40,60 C26,78 42,98 54,98 C68,94 78,74 66,58Z",
        "M36,24 C22,50 38,70 52,70 C70,66 78,44 66,20Z",
        NAPE,
    ),
}
BUN_BEHIND_EAR = "M-52,-40 C-84,-36 -92,-74 -68,-86 C-48,-94 -28,-78 -34,-62Z"
BACKS["twin_buns"] = (BUN_BEHIND_EAR, mirrored(BUN_BEHIND_EAR), NAPE)
STRANDS = {
    "waves": "M-64,40 C-60,70 -74,96 -62,124 M66,40 C62,70 78,98 64,126 M-48,90 C-52,110 -44,126 -46,146"
    " M50,90 C54,110 46,126 48,146",
    "ponytail": "M66,-58 C92,-50 86,0 84,46 M70,-20 C74,20 68,50 78,84",
    "bun": "M34,-74 C44,-90 68,-84 68,-60 M46,-70 C52,-76 60,-70 58,-58",
}
CROWN_STRANDS = (
    "M22,-44 Q23,-60 16,-72 M-1,-27 Q6,-42 8,-56 M-28,-18 Q-18,-34 -12,-54 M-58,30 Q-64,-10 -44,-46"
    " M60,34 Q64,-10 40,-48"
)
SHINE = (
    "M-54,-34 C-46,-52 -26,-62 -4,-62 L-8,-51 L-13,-56 L-19,-46 L-23,-53 L-32,-41 L-35,-47 L-45,-33 L-46,-39Z"
    " M34,-58 Q50,-50 57,-33 L49,-39 L47,-34 L41,-47 L37,-44Z"
)


@dataclass(frozen=True)
class Hair:
    """A hairstyle; the three names are keys of BACKS, FRINGES and LOCKS."""

    colour: str
    back: str = "waves"
    fringe: str = "swept"
    locks: str = "long"

    def behind(self, wind: float, length: float, fine: bool) -> str:
        """The mass behind the body. `wind` blows its tips sideways and `length` stretches what hangs."""

        def blown(path):
            def move(x, y):
                drop = max(0, y - 20)
                return x + wind * (drop / 130) ** 1.6, y + drop * (length - 1)

            return warp(path, move)

        nape = blot(blown(UNDERSIDE), shadow(shadow(self.colour)))
        strands = stroke(blown(STRANDS.get(self.back, "")), self._deep, 1.6 if fine else 2.6)
        return "".join(cel(blown(path), self.colour, nape + strands, depth=9) for path in BACKS[self.back])

    def in_front(self, fine: bool) -> str:
        details = blot(SHINE, mix(self.colour, "#ffe2c4", 0.45))
        if fine:
            details += stroke(CROWN_STRANDS, self._deep, 1.4)
        return cel(self._front, self.colour, details, depth=6)

    def face_under(self, skin: str) -> str:
        """The bare face, with the shadow that this fringe casts on it."""
        return cel(FACE, skin, place(-1, 6, blot(self._front, mix(skin, "#e8807c", 0.28))), depth=0)

    @property
    def _front(self) -> str:
        left, right = LOCKS[self.locks]
        return f"M-51,2 {left} {DOME} {right} {FRINGES[self.fringe]}Z"

    @property
    def _deep(self) -> str:
        return shade(self.colour, 0.45)
