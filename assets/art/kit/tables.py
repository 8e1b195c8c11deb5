"""What the art takes from the game's tables, so that lettering and play never disagree."""

from dataclasses import dataclass
from pathlib import Path

_TABLES = Path(__file__).resolve().parents[2] / "tables"


@dataclass(frozen=True)
class Skill:
    id: int
    name: str
    type: int
    level: int
    price: int


@dataclass(frozen=True)
class Costume:
    name: str
    capacity: int
    charm: int
    type: int
    price: int


def rows(table):
    """The records of a table such as "db_skill", each a list of its columns."""
    return [line.split("\t") for line in (_TABLES / table).read_text(encoding="utf-8").splitlines() if line]


def skills():
    return [Skill(int(row[0]), row[1], int(row[2]), int(row[3]), int(row[5])) for row in rows("db_skill")]


def costumes():
    return [Costume(row[1], *map(int, row[2:6])) for row in rows("db_costume")]
