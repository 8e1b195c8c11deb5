"""The guide, who rises from the bottom of the screen under some popups."""

from kit.flourishes import glints
from kit.lettering import text
from kit.palette import GOLD, PLUM, WHITE
from kit.picture import Picture
from kit.svg import join, place, sticker
from kit.widgets import bubble
from kit.women.matchmaker import ADVISING, PRAISING, matchmaker


def guide(manner, words):
    """Her face and words stay in the upper 330, as she sometimes stops 120 short of her full height."""
    return join(
        sticker(WHITE, 6, place(440, 270, matchmaker(manner), scale=2.4)),
        bubble(20, 50, 250, 124, ((230, 110), (304, 164), (220, 160)), radius=40),
        text(words, 145, 111, 30, fit=206),
        glints(((606, 70, 20), (60, 220, 16)), GOLD, PLUM),
    )


def pictures():
    yield Picture("photo_tobirak01.png", "tex_photo_tobirak01", (640, 450), guide(ADVISING, "恋は\nタイミングよ♪"))
    yield Picture("photo_tobirak02.png", "tex_photo_tobirak01", (640, 350), guide(PRAISING, "とっても\nお似合いよ♪"))
