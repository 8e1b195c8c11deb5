"""What a family hands to the baker."""

from dataclasses import dataclass

SCREEN = WIDTH, HEIGHT = 852, 1136
MIDDLE = WIDTH // 2

LOOSE = None
"""In place of a sheet: the picture is written as a file of its own, untrimmed."""

SHEETS = (
    "tex_battle001",
    "tex_chara_enemy_body",
    "tex_chara_enemy_head01",
    "tex_chara_enemy_head02",
    "tex_chara_enemy_nusi_body",
    "tex_chara_enemy_nusi_head01",
    "tex_chara_main001",
    "tex_chara_main002",
    "tex_chara_main003",
    "tex_chara_main004",
    "tex_chara_main005",
    "tex_chara_mob001",
    "tex_costume",
    "tex_map_object001",
    "tex_photo_tobirak01",
    "tex_skill_effect01",
    "tex_skill_icon",
    "tex_ui_equip",
    "tex_ui_fishing",
    "tex_ui_list",
    "tex_ui_main",
    "tex_ui_map",
    "tex_ui_mission",
    "tex_ui_pop",
    "tex_ui_shop",
    "tex_ui_top",
)
"""The sheets that the game loads."""


@dataclass(frozen=True)
class Picture:
    """A drawing under the name that the game asks for, such as "btn_back01.png"."""

    name: str
    sheet: str | None
    canvas: tuple[int, int]
    svg: str
    """The elements only, without an <svg> around them. The origin is the canvas's top left and y runs down."""


@dataclass(frozen=True)
class TextFile:
    """Text that is baked along with the pictures, such as a bitmap font's description."""

    name: str
    text: str


def on_sheet(sheet, drawings):
    """Pictures for one sheet, from (name without ".png", canvas, drawing) triples."""
    return (Picture(f"{name}.png", sheet, canvas, svg) for name, canvas, svg in drawings)


def embed(name, x=0, y=0, scale=1, anchor=(0, 0)):
    """Draws another picture, from any family, with its `anchor` at (x, y).

    The anchor is a share of that picture's canvas: (0, 0) is its top left and (0.5, 1) a figure's feet.
    """
    transform = f"translate({x:g} {y:g}) scale({scale:g})"
    return f'<g transform="{transform}"><embed name="{name}" anchor="{anchor[0]:g} {anchor[1]:g}"/></g>'
