"""Number glyphs, and the plain buttons of the developer screens."""

from kit.lettering import label, text_width
from kit.palette import BLUE, GOLD, GREY, PINK, WHITE
from kit.picture import LOOSE, Picture, TextFile
from kit.svg import join, place
from kit.widgets import box

GLYPH_WIDTH, GLYPH_HEIGHT = 23, 51
GLYPH_SIZE = 40
DIGITS = "0123456789"
STRIPS = {"slot_number": WHITE, "slot_number_B": GOLD, "win_number": PINK, "lose_number": BLUE}

FONT = "number01"
FONT_CHARACTERS = DIGITS + ",.:/+-x "


def strip(name, characters, colour):
    """One row of equal cells, each glyph narrowed to keep its outline inside its own."""

    def centred(glyph):
        # librsvg misplaces text that it centres itself under an uneven scale.
        return label(glyph, -text_width(glyph, GLYPH_SIZE) / 2, 0, GLYPH_SIZE, colour, width=3, anchor="start")

    glyphs = (
        place(GLYPH_WIDTH * (index + 0.5), GLYPH_HEIGHT / 2 - 2, centred(glyph), scale=(0.76, 1))
        for index, glyph in enumerate(characters)
    )
    return Picture(f"{name}.png", LOOSE, (GLYPH_WIDTH * len(characters), GLYPH_HEIGHT), join(glyphs))


def font_description(page):
    """The BMFont text file for a strip of FONT_CHARACTERS."""
    width, height = page.canvas
    lines = [
        f'info face="{FONT}" size={GLYPH_SIZE} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=0,0",
        f"common lineHeight={height} base=39 scaleW={width} scaleH={height} pages=1 packed=0",
        f'page id=0 file="{page.name}"',
        f"chars count={len(FONT_CHARACTERS)}",
    ]
    lines += (
        f"char id={ord(glyph)} x={GLYPH_WIDTH * index} y=0 width={GLYPH_WIDTH} height={height} "
        f"xoffset=0 yoffset=0 xadvance={GLYPH_WIDTH} page=0 chnl=15"
        for index, glyph in enumerate(FONT_CHARACTERS)
    )
    return TextFile(f"{FONT}.fnt", "\n".join(lines) + "\n")


def pictures():
    for name, colour in STRIPS.items():
        yield strip(name, DIGITS, colour)
    page = strip(FONT, FONT_CHARACTERS, WHITE)
    yield page
    yield font_description(page)

    for name, size in (("btn_debug001", (120, 50)), ("btn_debug_long", (460, 60))):
        yield Picture(f"{name}.png", LOOSE, size, box(0, 0, *size, 10, WHITE, stroke=GREY, width=3))
