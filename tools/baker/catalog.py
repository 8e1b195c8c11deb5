"""Finds the families and turns their pictures into whole SVG documents."""

import importlib
import pkgutil
import re

import families
from kit.picture import LOOSE, SHEETS, Picture

_EMBED = re.compile(r'<embed name="([^"]+)" anchor="(\S+) (\S+)"/>')


class BakeError(Exception):
    """A fault in the art, worded for the artist."""


def family_items():
    """Everything that the families yield."""
    for module in pkgutil.iter_modules(families.__path__):
        family = importlib.import_module(f"families.{module.name}")
        if hasattr(family, "pictures"):
            yield from family.pictures()


class Catalog:
    """The pictures and text files, by name."""

    def __init__(self, items):
        self.pictures = {}
        self.text_files = {}
        for item in items:
            if item.name in self.pictures or item.name in self.text_files:
                raise BakeError(f"{item.name} is drawn twice")
            if not isinstance(item, Picture):
                self.text_files[item.name] = item
            elif item.sheet is LOOSE or item.sheet in SHEETS:
                self.pictures[item.name] = item
            else:
                raise BakeError(f"{item.name} is on {item.sheet}, which the game does not load")

    def document(self, picture):
        """The picture as an SVG file's text."""
        width, height = picture.canvas
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" xml:space="preserve" '
            f'stroke-linejoin="round" stroke-linecap="round">{self._elements(picture)}</svg>'
        )

    def _elements(self, picture):
        def embedded(match):
            other = self.pictures.get(match[1])
            if other is None:
                raise BakeError(f"{picture.name} embeds {match[1]}, which no family draws")
            width, height = other.canvas
            x, y = -width * float(match[2]), -height * float(match[3])
            return f'<svg x="{x:g}" y="{y:g}" width="{width}" height="{height}">{self._elements(other)}</svg>'

        return _EMBED.sub(embedded, picture.svg)
