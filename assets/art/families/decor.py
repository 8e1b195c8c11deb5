"""The decor that the table db_map_object puts on the fishing grounds; see ../../grounds/README.md."""

from kit.palette import BLUE, CHESTNUT, GOLD, GREEN, NAVY, ORANGE, PINK, RED, ROSE, TEAL, VIOLET, WHITE
from kit.picture import Picture
from kit.places import floors, luxury, plants, seaside, showbiz, street
from kit.places.forms import WOOD
from kit.svg import mirror, place

SHEET = "tex_map_object001"

THING_CANVAS = (400, 400)
THING_ORIGIN = (200, 284)
"""With the anchor (0.5, 0.25), on the bottom corner of its tile, a thing stands in the middle of that tile."""

FLOOR_CANVAS = (640, 608)
FLOOR_TILE = (10, 10)
"""A floor hangs by the anchor (0.5, 1) from this tile, which is behind all walkable ones: it lies under everyone."""


def things():
    return {
        # Sakura shopping street
        "cherry": plants.cherry(),
        "tree": plants.tree(),
        "bush": plants.bush(ROSE),
        "planter": plants.planter(),
        "flower_bed": plants.flower_bed(),
        "pond": plants.pond(),
        "clock": street.clock(),
        "bus_stop": street.bus_stop(),
        "post_box": street.post_box(),
        "vending_machine": street.vending_machine(),
        "bench": street.bench(),
        "bicycle": street.bicycle(),
        "stall_takoyaki": street.stall("たこ焼", RED, WOOD),
        "stall_dango": street.stall("だんご", TEAL, ROSE),
        "stall_candy": street.stall("りんご飴", VIOLET, RED),
        "banner_ramen": street.banner("らーめん", ORANGE),
        "banner_festival": street.banner("春祭り", BLUE),
        "lanterns": street.lantern_post(),
        "apples": street.crates(street.fruit(RED)),
        "oranges": street.crates(street.fruit(ORANGE)),
        "slide": street.slide(),
        "panda": street.spring_panda(),
        "torii": street.torii(),
        "stone_lantern": street.stone_lantern(),
        "drum": street.festival_drum(),
        "goldfish": street.goldfish_tub(),
        # Shiosai beach
        "palm": plants.palm(),
        "rocks": plants.rocks(),
        "parasol_red": seaside.parasol(),
        "parasol_blue": seaside.parasol(BLUE, GOLD),
        "surfboards": seaside.surfboards(),
        "lifeguard_chair": seaside.lifeguard_chair(),
        "sandcastle": seaside.sandcastle(),
        "beach_ball": seaside.beach_ball(),
        "stall_fish": street.stall("鮮魚", NAVY, BLUE),
        "fish_crates": street.crates(seaside.fish(WHITE), BLUE),
        "barrels": seaside.barrels(),
        "anchor": seaside.anchor(),
        "catch_flag": seaside.catch_flag(),
        "tuna": seaside.tuna_table(),
        "dolphin_pool": seaside.dolphin_pool(),
        "fish_tank": seaside.fish_tank(),
        "penguin": seaside.penguin(),
        "ice_cream": seaside.ice_cream_cart(),
        "lighthouse": seaside.lighthouse(),
        "lovers_bell": seaside.lovers_bell(),
        "white_bench": street.bench(WHITE),
        # Kirameki office district
        "ginkgo": plants.ginkgo(),
        "hedge": plants.hedge(),
        "hedge_back": mirror(0, plants.hedge()),
        "topiary": plants.topiary(),
        "fountain": plants.fountain(),
        "table": street.cafe_table(),
        "shaded_table": street.cafe_table(TEAL),
        "coffee_van": street.coffee_van(),
        "menu_board": street.menu_board(),
        "lamp": street.lamp(),
        "glass_lamp": street.glass_lamp(),
        "robot": street.robot(),
        "solar_panel": street.solar_panel(),
        "atom": street.atom_sculpture(),
        "telescope": street.telescope(),
        # Starlight street
        "speakers": showbiz.speakers(),
        "drum_kit": showbiz.drum_kit(),
        "guitar": showbiz.guitar_stand(),
        "neon_live": showbiz.neon_sign("LIVE", PINK),
        "neon_rock": showbiz.neon_sign("ROCK", TEAL),
        "film_camera": showbiz.film_camera(),
        "spotlight": showbiz.spotlight(),
        "directors_chair": showbiz.directors_chair(),
        "clapperboard": showbiz.clapperboard(),
        "monster": showbiz.monster(),
        "goal": showbiz.goal(),
        "football": showbiz.football(),
        "trophy": showbiz.trophy(),
        "pennant_red": showbiz.pennant(RED),
        "pennant_blue": showbiz.pennant(BLUE),
        "floodlight": showbiz.floodlight(),
        "rope": showbiz.rope_posts(),
        "rope_back": mirror(0, showbiz.rope_posts()),
        "flower_stand": showbiz.flower_stand(),
        "star_statue": showbiz.star_statue(),
        # Celebrity harbour
        "potted_palm": plants.potted_palm(),
        "gold_fountain": plants.fountain(GOLD),
        "bollard": seaside.bollard(),
        "lifebuoy": seaside.buoy_post(),
        "dinghy": seaside.dinghy(),
        "deck_chair": seaside.deck_chair(),
        "fence": luxury.fence(),
        "fence_back": mirror(0, luxury.fence()),
        "white_horse": luxury.horse(),
        "bay_horse": mirror(0, luxury.horse("#c98552", CHESTNUT, NAVY)),
        "horse_topiary": luxury.horse_topiary(),
        "pavilion": luxury.pavilion(),
        "hurdle": luxury.hurdle(),
        "easel": luxury.easel(),
        "ruby": luxury.gem_case(PINK),
        "emerald": luxury.gem_case(GREEN),
        "vase": luxury.vase(),
        "treasure": luxury.treasure_chest(),
        "champagne": luxury.champagne_tower(),
        "piano": luxury.grand_piano(),
        "luggage": luxury.luggage_cart(),
        # The moonlit palace
        "rose_arch": plants.rose_arch(),
        "rose_urn": plants.rose_urn(),
        "candelabrum": luxury.candelabrum(),
        "column": luxury.column(),
        "coach": luxury.pumpkin_coach(),
        "slipper": luxury.glass_slipper(),
    }


FLOORS = (
    floors.cobbled_lane,
    floors.park_lawn,
    floors.shrine_yard,
    floors.boardwalk,
    floors.wave_mosaic,
    floors.lawn,
    floors.stepping_stones,
    floors.latte_art,
    floors.avenue,
    floors.circuit,
    floors.roof_garden,
    floors.dance_floor,
    floors.film_set,
    floors.pitch_lines,
    floors.premiere,
    floors.compass,
    floors.horseshoe,
    floors.auction_rug,
    floors.hotel_court,
)


def pictures():
    for name, drawing in things().items():
        yield Picture(f"decor_{name}.png", SHEET, THING_CANVAS, place(*THING_ORIGIN, drawing))
    x, y = floors.tile_centre(*FLOOR_TILE)
    left, top = x - FLOOR_CANVAS[0] / 2, y + 16
    for floor in FLOORS:
        yield Picture(f"floor_{floor.__name__}.png", SHEET, FLOOR_CANVAS, place(-left, -top, floor()))
