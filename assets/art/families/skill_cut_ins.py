"""The skill cut-ins: the heroine in each skill's pose, and a background for each type of skill."""

from dataclasses import dataclass

from kit import icons
from kit.flourishes import candy_heart, cloudlet, feather, glints, icon_at, puffs, strew
from kit.lettering import headline, text
from kit.looks import SKILL_TYPES
from kit.palette import (
    BLUE,
    BUTTER,
    CANDY,
    CREAM,
    FLAME,
    GOLD,
    GREEN,
    ICE,
    LILAC,
    MINT,
    ORANGE,
    PETAL,
    PINK,
    PLUM,
    RED,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    WINE,
    tint,
)
from kit.picture import LOOSE, MIDDLE, SCREEN, Picture
from kit.svg import (
    both_sides,
    circle,
    clip,
    ellipse,
    fade,
    halo,
    heart,
    join,
    path,
    place,
    polar,
    rays,
    rect,
    shaded,
    sparkle,
    star,
    sticker,
    tube,
)
from kit.widgets import box, burst, dots, valance
from kit.women.cast import portrait
from kit.women.faces import Face
from kit.women.pen import inked
from kit.women.poses import LEFT_ON_HIP, ON_HIP, Arm, Pose
from kit.women.trimmings import flower
from kit.women.wardrobe import COSTUMES

CANVAS = (640, 800)
# The canvas ends in mid-screen, so she rises out of a cloud. Her speech bubble lands on it.
CLOUD = (
    (62, 712, 44),
    (578, 712, 44),
    (128, 706, 52),
    (512, 706, 52),
    (206, 716, 54),
    (434, 716, 54),
    (282, 720, 50),
    (358, 720, 50),
    (110, 750, 36),
    (530, 750, 36),
    (180, 752, 40),
    (460, 752, 40),
    (250, 754, 38),
    (390, 754, 38),
    (320, 754, 40),
)
ABOVE_CLOUD = path("M0,0 H640 V660 L570,730 H70 L0,660Z", WHITE, None)


@dataclass(frozen=True)
class CutIn:
    """`behind` and `in_front` are drawn in the canvas's coordinates, where `neck` places the heroine."""

    costume: int
    face: Face
    pose: Pose
    behind: str = ""
    in_front: str = ""
    neck: tuple[float, float] = (320, 385)
    scale: float = 3.3

    def draw(self):
        heroine = place(*self.neck, portrait(COSTUMES[self.costume], self.pose, self.face), scale=self.scale)
        trim = [heart(x, y, 13, CANDY, None) for x, y in ((84, 716), (136, 742), (556, 716), (504, 742))]
        return join(self.behind, clip(ABOVE_CLOUD, sticker(WHITE, 7, heroine)), puffs(CLOUD), trim, self.in_front)


def twinkles(*places):
    return glints(places, BUTTER, PLUM)


def blossoms(*spots):
    return inked(3, [place(x, y, flower(0, 0, 4, colour), scale=size) for x, y, size, colour in spots])


def soap_bubble(x, y, radius):
    glint = path(f"M{x - radius * 0.62},{y - radius * 0.1} q0,{-radius / 2} {radius / 2},{-radius / 2}", None, WHITE, 5)
    return circle(x, y, radius, LILAC, WHITE, 3, fill_opacity=0.5) + glint


def bento():
    rolls = [rect(x, -50, 30, 42, 10, GOLD, width=3) + path(f"M{x + 15},-38 v18", None, ORANGE, 4) for x in (16, 50)]
    greens = puffs([(26, 16, 15), (46, 34, 15), (24, 40, 13)], GREEN, TEAL)
    tomatoes = [circle(x, y, 14, RED, width=3) + circle(x - 4, y - 4, 3, WHITE, None) for x, y in ((68, 12), (72, 40))]
    return join(
        rect(-102, -62, 204, 142, 30, WINE),
        rect(-102, -72, 204, 140, 30, RED),
        rect(-90, -60, 180, 116, 20, "#b9eb8f", width=3),
        rect(-90, -60, 96, 116, 20, WHITE, width=3),
        candy_heart(-42, -2, 33, "#ff8fb8"),
        rolls,
        greens,
        tomatoes,
    )


def wings():
    def plume(angle, length):
        data = f"M0,0 C{length * 0.3},-44 {length * 0.8},-40 {length},-8 C{length * 0.8},30 {length * 0.3},30 0,0Z"
        return place(370, 450, shaded(data, WHITE, depth=(0, 10), dark=BUTTER, stroke="#e0a83a"), angle=angle)

    rows = [(angle, (265 - (angle + 52) * 0.7) * share) for share in (1, 0.68) for angle in range(38, -60, -15)]
    return both_sides(320, [plume(*row) for row in rows])


def red_thread():
    loop = "M498,392 C600,400 640,270 600,170 C560,50 390,20 320,110 C250,20 80,50 40,170 C0,320 150,470 320,620"
    return path(loop, PETAL, None, opacity=0.6) + tube(loop, RED, 8, WHITE, 4)


HAND_CLOCK = icon_at(icons.clock(GOLD), (0, -20, 0.42, 6))

CUT_INS = {
    1: CutIn(
        1,
        Face("open wink", "laugh", "raised", blush=0.6),
        Pose((LEFT_ON_HIP, Arm((70, 12), (62, -30), "peace", turn=-52, thumb=-1)), lean=5, tilt=-9, wind=8),
        in_front=join(
            place(556, 130, icons.shiny_star(), scale=1.25, angle=16),
            star(474, 70, 22, WHITE),
            twinkles((90, 180, 30), (56, 260, 18), (600, 240, 20)),
        ),
        neck=(300, 385),
    ),
    2: CutIn(
        9,
        Face("teary", "kiss", "worried", gaze=(0, -2.6), blush=0.9),
        Pose((Arm((-30, 64), (-14, 17), "fist", thumb=-1), Arm((30, 64), (13, 17), "fist")), tilt=7),
        in_front=twinkles((70, 200, 38), (566, 250, 34), (590, 150, 20), (50, 330, 20), (590, 400, 22)),
        neck=(310, 440),
        scale=3.6,
    ),
    3: CutIn(
        6,
        Face("happy", "laugh", "raised", blush=0.8),
        Pose(
            (Arm((-54, 52), (-48, 6), "point", turn=14, thumb=-1), Arm((50, 54), (42, 4), "point", turn=-16)), tilt=-5
        ),
        in_front=blossoms((70, 400, 1.1, CANDY), (574, 420, 1, WHITE), (56, 560, 0.8, WHITE), (586, 570, 1.1, CANDY)),
        neck=(322, 400),
    ),
    4: CutIn(
        8,
        Face("starry", "laugh", "raised", blush=0.7),
        Pose((Arm((-54, 54), (-52, 18), "flat", turn=-6), Arm((10, 62), (-30, 30), "open", turn=22)), lean=-4, tilt=8),
        behind=burst(170, 390, 130, 120, 10, BUTTER, stroke=None),
        in_front=join(
            headline("さすが！", 140, 110, 62, PINK, angle=-14),
            icon_at(icons.coin(), (60, 250, 0.7, -15), (574, 380, 0.85, 12), (556, 520, 0.6, -20)),
            twinkles((596, 270, 22), (70, 540, 26)),
        ),
        neck=(350, 395),
    ),
    5: CutIn(
        2,
        Face("wink open", "tongue", "worried", gaze=(-3, -1), blush=0.7),
        Pose((LEFT_ON_HIP, Arm((68, -16), (48, -56), "fist", turn=-34)), lean=6, tilt=-11),
        in_front=join(
            headline("てへっ", 110, 100, 56, MINT, angle=-16),
            star(548, 92, 30, GOLD),
            star(596, 160, 18, WHITE),
        ),
        neck=(316, 400),
    ),
    6: CutIn(
        11,
        Face("soft", "lips", gaze=(1.5, 0)),
        Pose((LEFT_ON_HIP, Arm((70, 6), (50, -32), "open", turn=14)), lean=7, tilt=-8, wind=50),
        behind=path("M30,150 Q120,110 170,60 M20,300 Q70,290 110,250 M470,110 Q560,130 620,80", None, WHITE, 7),
        in_front=twinkles((570, 220, 34), (604, 320, 18), (60, 420, 26), (520, 60, 20)),
        neck=(270, 385),
    ),
    7: CutIn(
        7,
        Face("soft", "smile", "raised", gaze=(-3, -1.4), blush=0.7),
        Pose((Arm((-38, 60), (8, 70), "relaxed"), Arm((38, 62), (18, 20), "point", turn=6)), tilt=10, wind=10),
        behind=cloudlet(100, 130, 50, PETAL) + cloudlet(550, 440, 46, LILAC) + cloudlet(84, 470, 38),
        in_front=[soap_bubble(*spot) for spot in ((570, 110, 44), (596, 230, 24), (54, 290, 30), (560, 580, 28))],
    ),
    8: CutIn(
        5,
        Face("happy", "smile", "raised", blush=0.9),
        Pose(
            (Arm((-42, 66), (-62, 50), "flat", turn=-26, thumb=-1), Arm((50, 58), (48, 14), "peace", turn=12)), tilt=7
        ),
        in_front=join(
            place(142, 452, bento(), scale=1.12, angle=-8),
            candy_heart(70, 290, 30, angle=-15),
            candy_heart(130, 200, 20, CANDY, 10),
            twinkles((590, 200, 24)),
        ),
        neck=(372, 400),
    ),
    9: CutIn(
        12,
        Face("starry", "smile", "worried", gaze=(0, -1.5), blush=0.9),
        Pose(
            (Arm((0, 56), (34, 14), "flat", turn=-8, thumb=-1), Arm((54, 56), (41, 14), "flat", turn=44)),
            tilt=13,
            lean=3,
        ),
        in_front=join(
            icon_at(icons.gift(), (76, 590, 1.2, -12)),
            icon_at(icons.gift(VIOLET), (80, 170, 0.95, -18)),
            icon_at(icons.gift(TEAL), (570, 560, 1, 14)),
            twinkles((60, 360, 26), (596, 400, 22)),
        ),
        neck=(292, 410),
    ),
    10: CutIn(
        4,
        Face("soft wink", "kiss", "raised", gaze=(2, 0), blush=0.7),
        Pose(
            (Arm((-54, 48), (-50, 2), "flat", turn=2, thumb=-1), Arm((38, 54), (9, 7), "point", turn=20)),
            tilt=-4,
            lean=-5,
        ),
        in_front=headline("しーっ", 112, 110, 56, SKY, angle=-14) + twinkles((580, 330, 28), (60, 230, 18)),
        neck=(346, 410),
    ),
    11: CutIn(
        13,
        Face("wink soft", "kiss", blush=0.8),
        Pose((Arm((-44, 56), (-30, 12), "flat", turn=-100, thumb=-1), ON_HIP), lean=-6, tilt=5),
        in_front=[
            candy_heart(*spot)
            for spot in ((190, 356, 17, RED, -30), (132, 326, 26, CANDY, -24), (78, 246, 42, RED, -18), (104, 112, 74))
        ],
        neck=(366, 400),
    ),
    12: CutIn(
        18,
        Face("closed", "lips", "raised"),
        Pose(
            (Arm((-44, 58), (-73, 40), "open", turn=-8, thumb=1), Arm((44, 58), (73, 40), "open", turn=8, thumb=-1)),
            tilt=5,
        ),
        behind=wings() + ellipse(334, 62, 104, 24, None, WHITE, 24) + ellipse(334, 62, 104, 24, None, GOLD, 12),
        in_front=feather(80, 120, 1.2, -30) + feather(570, 130, 1, 40) + feather(590, 610, 0.9, 70),
        neck=(320, 420),
        scale=2.9,
    ),
    13: CutIn(
        16,
        Face("open", "gasp", "set", blush=0.3),
        Pose(
            (
                Arm((-44, 60), (-58, 36), "open", turn=18, thumb=-1, size=1.7),
                Arm((46, 56), (62, 20), "fist", holds=HAND_CLOCK),
            ),
            lean=4,
            tilt=-4,
            wind=-24,
        ),
        behind=fade(0.75, icon_at(icons.clock(ICE), (90, 140, 1.5, -20), (566, 130, 0.9, 25), (54, 290, 0.7, 10))),
        neck=(316, 385),
    ),
    14: CutIn(
        17,
        Face("starry", "laugh", "set", blush=0.6),
        Pose((Arm((-56, -18), (-66, -64), "point", turn=6, thumb=-1), ON_HIP), lean=-5, tilt=6),
        in_front=join(
            icon_at(icons.crown(), (364, 86, 1.3, 6)),
            icon_at(icons.coin(), (570, 90, 0.7, 15), (586, 290, 0.85, -12), (54, 560, 0.75, 20), (50, 250, 0.55, -20)),
            twinkles((130, 100, 44), (60, 60, 18), (596, 470, 20)),
        ),
        neck=(346, 440),
        scale=3.05,
    ),
    15: CutIn(
        1,
        Face("hearts", "smile", "raised", blush=0.9),
        Pose((Arm((-40, 60), (-12, 44), "relaxed", turn=-20), Arm((44, 60), (48, 18), "promise")), tilt=-7, wind=-12),
        behind=red_thread(),
        in_front=place(498, 394, icons.bow(RED), scale=0.36, angle=14) + twinkles((70, 500, 28), (584, 520, 24)),
        neck=(312, 410),
        scale=3.15,
    ),
}

# By type of skill: the middle and the edge of the glow, the colour of the bands, and the emblem that floats about.
EFFECTS = {1: "ハートが大きくなる！", 2: "矢印がゆっくりになる！", 3: "もらえるポイントUP！", 4: "不快ゲージが減る！"}
BACKGROUNDS = {
    1: (BUTTER, FLAME, PINK, icons.love(CANDY)),
    2: (ICE, "#3d8cf0", VIOLET, icons.clock(ICE)),
    3: (CREAM, "#ffb21f", ORANGE, icons.coin()),
    4: ("#f0ffe0", TEAL, BLUE, icons.clover()),
}


def effect_plate(kind):
    """Says, under her, what the skill is about to do."""
    look = SKILL_TYPES[kind]
    return join(
        box(MIDDLE - 262, 996, 524, 76, 38, PLUM, stroke=WHITE),
        circle(MIDDLE - 226, 1034, 46, tint(look.colour, 0.6), WHITE, 5),
        place(MIDDLE - 226, 1034, look.emblem, scale=0.66),
        text(EFFECTS[kind], MIDDLE + 36, 1033, 34, BUTTER, fit=400),
    )


def background(glow, edge, band, emblem):
    width, height = SCREEN
    centre = (MIDDLE, 500)

    def glint(x, y, chance):
        return sparkle(x, y, chance.uniform(8, 22))

    ring = (polar(*centre, 372 + 40 * (i % 2), 22.5 * i) for i in range(16))
    lace = valance(0, 0, width, 34, 48, WHITE) + valance(0, 0, width, 26, 48, band)
    return join(
        halo(*centre, 800, glow, tint(edge, 0.3), edge),
        rays(*centre, 900, 20, WHITE, opacity=0.22),
        dots(0, 900, width, height - 900, 30, 4, WHITE, opacity=0.25),
        circle(*centre, 318, None, WHITE, 8, stroke_dasharray="0.01 24", opacity=0.8),
        fade(
            0.5, [place(x, y, emblem, scale=0.9 - i % 2 * 0.3, angle=i * 50 % 60 - 30) for i, (x, y) in enumerate(ring)]
        ),
        strew(glint, 30, (0, 0, width, height), seed=4),
        lace,
        place(0, height, lace, scale=(1, -1)),
    )


def pictures():
    for skill, cut_in in CUT_INS.items():
        yield Picture(f"bg_battleSkillEffectChara{skill:02}.png", LOOSE, CANVAS, cut_in.draw())
    for kind, colours in BACKGROUNDS.items():
        yield Picture(f"bg_battleSkillEffect{kind:02}.png", LOOSE, SCREEN, background(*colours) + effect_plate(kind))
