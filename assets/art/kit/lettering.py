"""Lettering, all of it in Noto Sans CJK JP Bold. A line's y is its vertical middle."""

import functools
import subprocess
from xml.sax.saxutils import escape

from PIL import ImageFont

from kit.palette import GOLD, PLUM, WHITE, tint
from kit.svg import element, gradient, group, join, place

FAMILY = "Noto Sans CJK JP"
_MIDDLE_TO_BASELINE = 0.375
_MEASURING_SIZE = 200


@functools.cache
def _font():
    query = ["fc-match", "--format=%{family}\n%{file}\n%{index}", f"{FAMILY}:bold"]
    family, file, index = subprocess.run(query, capture_output=True, text=True, check=True).stdout.split("\n")
    if FAMILY not in family:
        raise RuntimeError(f"the font {FAMILY} is missing: install fonts-noto-cjk")
    return ImageFont.truetype(file, _MEASURING_SIZE, index=int(index))


def text_width(words, size):
    """How wide one line is, without its outline."""
    return _font().getlength(words) * size / _MEASURING_SIZE


def text(words, x, y, size, fill=PLUM, outline=None, width=None, anchor="middle", fit=None, leading=1.35, **attributes):
    """Lines of text, centred on y as a block. `anchor` is "start", "middle" or "end".

    `outline` is the colour of a border `width` wide. Text wider than `fit` is made smaller until it fits.
    """
    lines = words.split("\n")
    if fit:
        size = min(size, fit / max(text_width(line, 1) for line in lines))
    first = y + size * (_MIDDLE_TO_BASELINE - leading * (len(lines) - 1) / 2)
    glyphs = join(element("text", escape(line), x=x, y=first + size * leading * i) for i, line in enumerate(lines))
    border = outline and group(glyphs, fill=outline, stroke=outline, stroke_width=2 * (width or size * 0.13))
    font = {"font_family": FAMILY, "font_weight": "bold", "font_size": size, "text_anchor": anchor}
    return group(border, group(glyphs, fill=fill), **font, **attributes)


def label(words, x, y, size, fill=WHITE, **options):
    """Light lettering with a plum outline, readable on anything."""
    return text(words, x, y, size, fill, PLUM, **options)


def headline(words, x, y, size, fill=GOLD, rim=WHITE, angle=0, fit=None):
    """Logo lettering: fattened and glossy, with a deep plum outline and a rim about that."""
    if fit:
        size = min(size, fit / (max(text_width(line, 1) for line in words.split("\n")) + 0.42))

    def layer(colour, spread, drop=0):
        return text(words, 0, size * drop, size, colour, colour, size * spread, leading=1.15)

    # Kanji are fattened less, or their strokes would run together.
    face = gradient(lambda paint: layer(paint, 0.018 if words.isascii() else 0.009), tint(fill, 0.65), fill, fill)
    rims = rim and [layer(rim, 0.2), layer(rim, 0.2, drop=0.06)]
    return place(x, y, rims, layer(PLUM, 0.115, drop=0.06), layer(PLUM, 0.115), face, angle=angle)
