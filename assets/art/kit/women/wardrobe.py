"""The heroine's 18 costumes, by the id that the costume table gives them."""

from kit.palette import BLUE, BROWN, CANDY, CHARCOAL, CHESTNUT, GOLD, ICE, MINT, ORANGE, PETAL, PINK, PLUM, RED, WHITE
from kit.svg import fade, heart, sparkle
from kit.women import accessories as extra
from kit.women import garments as wear
from kit.women.figure import Outfit, Slot
from kit.women.hair import Hair
from kit.women.pen import cel, paired, shape, stroke
from kit.women.trimmings import bow, buttons, crane, firework, flower, pearls, rose, strewn, stripes, tartan

DENIM, DEEP_NAVY, INDIGO, MIDNIGHT = "#5b8fdc", "#33468a", "#3d3f9e", "#2e3478"
CAMEL, STRAW, WOOL, SCARLET = "#dba86c", "#f7d98b", "#fff1d6", "#ea3347"
TURQUOISE, WINE_VIOLET, PEARL, SUIT_GREY = "#35d0cf", "#94309a", "#fffaf2", "#5c5873"

PONYTAIL = Hair(CHESTNUT, "ponytail", locks="wisps")
UPDO = Hair(CHESTNUT, "bun", locks="wisps")
PLAIT = Hair(CHESTNUT, "plait", locks="wisps")
SLEEK = Hair(CHESTNUT, "straight")

HEARTS = strewn(lambda x, y, _: heart(x, y, 3.2, CANDY, None), 24, top=92, bottom=180, reach=72)
LACE = buttons(WHITE, (-11, 16), (-6, 19.4), (0, 20.6), (6, 19.4), (11, 16), radius=3.4)
FIREWORKS = strewn(lambda x, y, n: firework(x, y, 11 + n % 3 * 2, (CANDY, GOLD, ICE)[n % 3]), 44, top=28, reach=70)
SUNFLOWERS = strewn(lambda x, y, _: flower(x, y, 1, "#ffc21f", BROWN, 9, outlined=False), 38, top=96, bottom=190)
HIBISCUS = strewn(lambda x, y, n: flower(x, y, 1.2, (WHITE, CANDY)[n % 2], outlined=False), 46, top=140)
CRANES = strewn(
    lambda x, y, n: crane(x, y) if n % 3 == 0 else flower(x, y, 0.85, (PETAL, GOLD)[n % 2], WHITE, outlined=False),
    36,
    top=28,
    reach=70,
)
STARS = strewn(lambda x, y, n: sparkle(x, y, 3 + n % 2 * 1.6, (GOLD, WHITE)[n % 2]), 22, bottom=200, reach=70)
GLITTER = strewn(lambda x, y, n: sparkle(x, y, 4 + n % 2 * 2, GOLD), 40, top=110, reach=120)
CABLES = stroke("".join(f"M{x},14" + " q7,6 0,12 q-7,6 0,12" * 4 for x in (-16, -2, 12)), "#dfc39a", 2.4)
FRILLS = ((92, 40), (126, 58), (160, 68))

HOOD = {Slot.BACK: cel("M-32,14 C-44,-16 44,-16 32,14Z", GOLD)}
HOODIE_FRONT = wear.on_top(
    shape("M-22,0 Q-18,20 0,17 Q18,20 22,0 L10,-4 Q0,12 -10,-4Z", GOLD),
    stroke("M-7,19 V38 M7,19 V36", WHITE, 2.6),
    stroke("M-12,64 H12 L19,84 H-19Z", width=2.2),
)
BIB = wear.on_top(
    paired(shape, "M9,32 L13,3 L20,6 L16,32Z", DENIM),
    cel("M-16,30 H16 L18,58 L23,72 H-23 L-18,58Z", DENIM, stroke("M-8,42 H8 V52 L0,56 L-8,52Z", ICE, 1.6), depth=4),
    buttons(GOLD, (-11, 35), (11, 35)),
)
SHAWL = {
    Slot.BACK: fade(0.85, paired(cel, "M20,8 C50,10 58,70 70,150 L56,142 L48,160 C38,110 26,70 20,8Z", "#eafffb")),
}
STOLE = wear.on_top(
    cel("M-26,9 Q-14,10 0,22 Q14,10 26,9 Q38,20 32,32 Q24,40 14,35 Q0,44 -14,35 Q-24,40 -32,32 Q-38,20 -26,9Z", WHITE)
)
COAT_TAILS = {Slot.BACK: paired(cel, "M0,70 L26,66 C44,100 50,150 44,196 Q14,160 0,70Z", MIDNIGHT, STARS)}
TIED_SWEATER = wear.on_top(paired(shape, "M28,4 L31,16 L4,31 L12,50 L3,52 L-2,24Z", "#ffb52e"))
LANYARD = wear.on_top(stroke("M-8,14 L0,46 L8,14", BLUE, 2), shape("M-6,45 H6 V59 H-6Z", WHITE, width=2))

COSTUMES = {
    1: Outfit(  # A day-out dress.
        wear.skirt(PINK, wear.A_LINE, HEARTS, folds=4, trim=CANDY),
        wear.top(PINK, LACE),
        wear.belt(WHITE, height=6),
        wear.jacket(WHITE, buttons(GOLD, (17, 36), (17, 46), radius=1.6), hem=56, gap=12),
        wear.sleeves(WHITE, end=1.7, cuff=PETAL),
        wear.pumps(PINK),
        extra.necklace(),
        extra.handbag(),
    ),
    2: Outfit(  # Hoodie and jeans.
        HOOD,
        wear.trousers(DENIM, end=1.85, cuff=ICE),
        wear.top(GOLD, stroke("M-40,93 Q0,102 40,93", ORANGE, 6), neck="crew", hem=97, ease=4),
        HOODIE_FRONT,
        wear.sleeves(GOLD, ease=3.4),
        wear.flats(WHITE, sole=CANDY),
        hair=PONYTAIL,
    ),
    3: Outfit(  # Blouse and wide trousers.
        wear.trousers(DEEP_NAVY, ease=2, flare=11),
        wear.top("#b5e0ff", buttons(WHITE, (0, 32), (0, 44), (0, 56)), neck="v", ease=1),
        wear.collar(WHITE),
        wear.belt(BROWN, height=7, half_width=22),
        wear.sleeves("#b5e0ff", end=1.6, flare=3, cuff=WHITE),
        wear.flats(BROWN),
        extra.tote(WHITE, stroke("M-22,-8 H22", DEEP_NAVY, 6)),
        hair=SLEEK,
    ),
    4: Outfit(  # Firework yukata.
        *wear.kimono(INDIGO, FIREWORKS, GOLD, RED, drop=30),
        wear.sandals(CAMEL, RED),
        extra.hair_flowers(ICE),
        extra.round_fan(WHITE),
        hair=UPDO,
    ),
    5: Outfit(  # Sailor stripes and culottes.
        wear.trousers(WHITE, end=1.2, ease=2.5, flare=11),
        wear.top(WHITE, stripes(DEEP_NAVY), neck="v"),
        wear.belt(DEEP_NAVY),
        wear.over_shoulders(paired(shape, "M0,27 L10,-1 L29,9 L24,20Z", DEEP_NAVY), bow(0, 28, 1.1, RED)),
        wear.sleeves(WHITE, end=1.4, bands=DEEP_NAVY),
        wear.flats(RED, sole=WHITE),
        extra.sailor_cap(DEEP_NAVY),
    ),
    6: Outfit(  # Sunflower sundress.
        wear.skirt(WHITE, ((96, 36), (150, 54), (204, 66)), SUNFLOWERS, scallops=7, trim=GOLD),
        wear.skirt(WHITE, ((96, 37), (140, 56)), SUNFLOWERS, scallops=6),
        wear.top(WHITE, flower(0, 42, 1.2, "#ffc21f", BROWN, 9, outlined=False)),
        wear.belt(GOLD, buckle=None),
        wear.puff_sleeves(WHITE),
        wear.sandals(STRAW, ORANGE),
        extra.sun_hat(STRAW, ORANGE, flower(48, -66, 1.9, "#ffc21f", BROWN, 9)),
        hair=PLAIT,
    ),
    7: Outfit(  # Resort maxi dress.
        SHAWL,
        wear.skirt(TURQUOISE, wear.MAXI, HIBISCUS, folds=4, scallops=5),
        wear.top(TURQUOISE, neck="v"),
        wear.belt(GOLD, buckle=WHITE, height=6),
        wear.sleeves("#eafffb", end=0.95, ease=2, flare=8),
        wear.sandals(GOLD, WHITE),
        extra.necklace(),
        extra.hair_flowers(RED, WHITE),
    ),
    8: Outfit(  # Career suit.
        wear.skirt(SUIT_GREY, wear.PENCIL, folds=0),
        wear.top(WHITE, neck="crew"),
        wear.jacket(SUIT_GREY, hem=96, gap=0, lapel="#77739a"),
        LANYARD,
        wear.on_top(bow(6, 6, 1, BLUE, angle=-20)),
        wear.sleeves(SUIT_GREY, cuff=WHITE),
        wear.pumps(CHARCOAL),
        extra.handbag(DEEP_NAVY),
        hair=UPDO,
    ),
    9: Outfit(  # Cable knit and tartan.
        wear.tights("#7a4a62"),
        wear.skirt(RED, wear.FLARED, tartan(PLUM, GOLD), folds=0),
        wear.top(WOOL, CABLES, stroke("M-40,96 Q0,106 40,96", "#dfc39a", 2), neck="high", hem=104, ease=6),
        wear.sleeves(WOOL, end=2, ease=4, flare=2),
        wear.boots(BROWN, start=1.55, cuff=WOOL),
        extra.beret(RED),
    ),
    10: Outfit(  # Dungarees.
        wear.trousers(DENIM, end=1.62, ease=3, flare=3, cuff=ICE),
        wear.top(ORANGE, neck="crew", ease=1),
        BIB,
        wear.sleeves(ORANGE, end=0.62, ease=2.6, flare=1),
        wear.boots(RED, start=1.86),
        wear.flats(RED, sole=WHITE),
        extra.cap(ORANGE, DEEP_NAVY),
        hair=PLAIT,
    ),
    11: Outfit(  # Trench coat.
        wear.boots(CHARCOAL, start=1.1),
        wear.skirt(CAMEL, ((96, 34), (140, 43), (182, 52)), stroke("M-8,70 L-14,200", width=2.4), folds=0),
        wear.top(CHARCOAL, neck="high"),
        wear.jacket(CAMEL, hem=70, gap=-2, lapel="#efc995"),
        wear.on_top(buttons(PLUM, *((x, y) for x in (-11, 11) for y in (54, 86, 102)))),
        wear.belt("#b9824a", height=10, half_width=23),
        wear.sleeves(CAMEL, ease=2.2, cuff="#b9824a"),
        extra.sunglasses_up(),
    ),
    12: Outfit(  # Idol's frills.
        wear.boots(WHITE, start=1.2, cuff=PINK),
        wear.skirt(WHITE, FRILLS, scallops=9, folds=8),
        wear.skirt("#8fe8cb", wear.shortened(FRILLS, 140, 4), scallops=7, folds=6),
        wear.skirt(PINK, wear.shortened(FRILLS, 114, 5), scallops=5, folds=4),
        wear.top(CANDY, stroke("M-7,40 L7,50 L-7,60 M7,40 L-7,50 L7,60", WHITE, 2)),
        wear.belt(MINT, buckle=GOLD),
        wear.puff_sleeves(MINT),
        wear.on_top(bow(0, 24, 1.7, PINK)),
        extra.mini_hat(PINK, MINT),
        extra.microphone(),
    ),
    13: Outfit(  # Biker jacket.
        wear.trousers(RED, end=1.62, ease=0.8, check="#8e1f45"),
        wear.boots(CHARCOAL, start=1.6),
        wear.top(WHITE, shape("M4,24 L-6,42 H0 L-3,58 L8,37 H2Z", PINK, ink=None), neck="crew", hem=74),
        wear.belt(CHARCOAL, buckle=None, height=10, half_width=23),
        wear.on_top(buttons(WHITE, *((x, 71) for x in range(-16, 17, 8)), radius=1.8)),
        wear.jacket(CHARCOAL, stroke("M15,50 l9,-4 M-15,50 l-9,-4", WHITE, 1.6), hem=59, lapel="#6d6690"),
        wear.sleeves(CHARCOAL, ease=2, cuff="#6d6690"),
        hair=PONYTAIL,
    ),
    14: Outfit(  # Country-club whites.
        wear.tights("#4d4670"),
        wear.skirt(WHITE, ((94, 35), (142, 52)), folds=8, trim=GOLD),
        wear.top(WHITE, buttons(GOLD, (14, 44), radius=3), neck="crew"),
        wear.collar(WHITE),
        TIED_SWEATER,
        wear.belt(GOLD, buckle=WHITE),
        wear.sleeves(WHITE, end=0.66, cuff=GOLD),
        wear.flats(WHITE, sole=GOLD),
        extra.visor(WHITE, GOLD),
        hair=PONYTAIL,
    ),
    15: Outfit(  # Long-sleeved kimono.
        *wear.kimono(SCARLET, CRANES, GOLD, "#2fa47c", drop=104),
        wear.flats(WHITE, sole=GOLD),
        extra.hair_flowers(WHITE, SCARLET, GOLD),
        hair=UPDO,
    ),
    16: Outfit(  # Starry tailcoat.
        wear.cape(MIDNIGHT, "#8f8cff", hem=104),
        COAT_TAILS,
        wear.trousers(MIDNIGHT, flare=2),
        wear.top(WHITE, buttons(PLUM, (0, 28), (0, 40), (0, 52), radius=1.6), neck="high"),
        wear.belt(GOLD, buckle=None, height=11),
        wear.jacket(MIDNIGHT, STARS, hem=70, gap=8, lapel="#8f8cff"),
        wear.on_top(bow(0, 8, 0.9, GOLD, tails=False)),
        wear.sleeves(MIDNIGHT, cuff=GOLD),
        {Slot.GLOVE: WHITE},
        wear.pumps(GOLD),
        hair=SLEEK,
    ),
    17: Outfit(  # Mermaid gown.
        wear.skirt(WINE_VIOLET, wear.MERMAID, folds=4, scallops=6, trim="#d066c4"),
        wear.top(WINE_VIOLET, neck="boat", hem=74),
        STOLE,
        wear.on_top(pearls(), rose(-14, 76, 1.15, RED)),
        wear.gloves("#f6e6ff"),
        wear.puff_sleeves(WHITE, 0.85),
        wear.pumps(GOLD),
        extra.on_head(rose(54, -40, 1.8, RED)),
        hair=UPDO,
    ),
    18: Outfit(  # Ball gown.
        wear.pumps(ICE),
        wear.skirt(PEARL, wear.BALL_GOWN, GLITTER, folds=6, scallops=7, trim=GOLD),
        wear.skirt("#ffe9a8", wear.shortened(wear.BALL_GOWN, 140, 6), scallops=4, trim=WHITE),
        wear.top(PEARL, stroke("M-16,20 L0,72 L16,20 M-26,12 Q-12,19 0,25 Q12,19 26,12", GOLD, 3), neck="boat"),
        wear.on_top(pearls(), rose(0, 72, 0.8, CANDY)),
        wear.gloves(WHITE),
        wear.puff_sleeves(PEARL, 1.15),
        extra.tiara(),
    ),
}
