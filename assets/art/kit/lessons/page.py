"""A tutorial's page: a window with a title, an illustration and three lines, and something to look at under it."""

from dataclasses import dataclass

from kit.flourishes import glints
from kit.lettering import label, text, text_width
from kit.palette import DEEP_PINK, GOLD, MAUVE, PLUM, WHITE, shade, tint
from kit.picture import MIDDLE, SCREEN
from kit.svg import heart, join, place, sticker, wash
from kit.widgets import box, bubble, dots, ribbon, window
from kit.women.matchmaker import ADVISING, matchmaker

WINDOW_WIDTH = 636
WINDOW_TOP = 80
WINDOW_TOP_UNDER_BAR = 110
VIEW_WIDTH = 584
VIEW_TOP = 140
RIBBON_CLEARANCE = 38
LETTERS = 29
LINE_STEP = 43


@dataclass(frozen=True)
class Page:
    title: str
    view: str
    """The illustration, VIEW_WIDTH wide, with its origin at its own top left. It is 450 tall above the usual button."""
    words: str
    """Three lines of at most 19 characters. What stands between asterisks is picked out in colour."""
    below: str
    """What stands under the window, in the canvas's coordinates."""
    button_y: int = 788
    """Where the game puts its button, always right of x 495. The window ends just under it."""
    top: int = WINDOW_TOP
    """Of the window, and the middle of its title. Lower where the status bar is drawn over the page."""


def _line(words, x, y, size):
    runs = words.split("*")
    left = x - text_width("".join(runs), size) / 2
    for index, run in enumerate(runs):
        yield text(run, left, y, size, DEEP_PINK if index % 2 else PLUM, anchor="start")
        left += text_width(run, size)


def _paragraph(words, x, y, size, step):
    lines = words.split("\n")
    return join(_line(line, x, y + step * (i - (len(lines) - 1) / 2), size) for i, line in enumerate(lines))


def speech(words, x, y, w, tip):
    """A bubble `w` wide with its top left at (x, y), whose tail ends at `tip`."""
    h = 44 + 37 * len(words.split("\n"))
    root = x + w - 40 if tip[0] > x + w / 2 else x + 40
    tail = ((root, y + h / 2 - 22), tip, (root, y + h / 2 + 26))
    return bubble(x, y, w, h, tail, radius=36) + _paragraph(words, x + w / 2, y + h / 2, 25, 37)


def advice(words, manner=ADVISING):
    """The guide at the foot of the screen, saying up to three lines of 13 characters."""
    return join(
        sticker(WHITE, 5, place(630, 1052, matchmaker(manner), scale=1.7)),
        speech(words, 116, 900, 380, (526, 984)),
        glints(((178, 1092, 15), (146, 1110, 9)), GOLD),
    )


def _progress(number, count, y, colour):
    hearts = (
        heart(166 + 40 * i, y, 15, colour, width=3) if i < number else heart(166 + 40 * i, y, 13, MAUVE, None)
        for i in range(count)
    )
    return join(hearts, text(f"{number} / {count}", 160 + 40 * count, y, 22, anchor="start"))


def _curtain(colour):
    """Hides the screen, whose buttons would show between the figures. Its dots run on into the next page's."""
    pattern = dots(0, 0, *SCREEN, 71, 5, WHITE, opacity=0.1)
    return wash(0, 0, *SCREEN, shade(colour, 0.65), shade(colour, 0.2)) + pattern


def draw_page(page, number, count, colour):
    """Page `number` of `count`, on a canvas the size of the screen."""
    height = page.button_y + 62 - page.top
    view_top = max(VIEW_TOP, page.top + RIBBON_CLEARANCE)
    view_height = page.button_y - 198 - view_top
    return join(
        _curtain(colour),
        page.below,
        place(MIDDLE - WINDOW_WIDTH / 2, page.top, window(WINDOW_WIDTH, height, colour=colour)),
        place(MIDDLE - VIEW_WIDTH / 2, view_top, box(0, 0, VIEW_WIDTH, view_height, 22, tint(colour, 0.85), page.view)),
        ribbon(MIDDLE, page.top, 470, 68, colour),
        label(page.title, MIDDLE, page.top, 35, fit=436),
        _paragraph(page.words, MIDDLE, page.button_y - 120, LETTERS, LINE_STEP),
        _progress(number, count, page.button_y, colour),
    )
