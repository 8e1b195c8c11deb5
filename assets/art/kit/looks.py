"""The colour, emblem and word by which the player knows each type of costume and of skill."""

from dataclasses import dataclass

from kit import icons
from kit.palette import DEEP_BLUE, DEEP_GREEN, DEEP_PINK, DEEP_VIOLET, ORANGE, PINK, WHITE


@dataclass(frozen=True)
class Look:
    words: str
    colour: str
    emblem: str


COSTUME_TYPES = {
    1: Look("キュート", DEEP_PINK, icons.bow()),
    2: Look("カジュアル", "#f58a1f", icons.sun()),
    3: Look("クール", DEEP_BLUE, icons.diamond()),
    4: Look("エレガント", DEEP_VIOLET, icons.rose()),
}

SKILL_TYPES = {
    1: Look("当たり拡大", ORANGE, icons.love(PINK)),
    2: Look("スロー", DEEP_BLUE, icons.clock(WHITE)),
    3: Look("ポイントUP", "#f7b928", icons.coin()),
    4: Look("不快ダウン", DEEP_GREEN, icons.clover()),
}
