"""The candy palette, and the one shade and one highlight that every colour may have."""

PLUM = "#4a2145"  # Every outline, and dark lettering.
GRAPE = "#6b2f66"
WHITE = "#ffffff"
CREAM = "#fff6ee"
SAND = "#f8e2c8"

PINK = "#ff52a7"
ROSE = "#ff8fc4"
CANDY = "#ffa9d2"
PETAL = "#ffd3e8"
BLUSH = "#ffe0ef"
MAUVE = "#ecc8dc"
WINE = "#b02a58"
RED = "#f0384f"

ORANGE = "#ff9040"
FLAME = "#ff7a3d"
GOLD = "#ffcf40"
BUTTER = "#fff0b3"

GRASS = "#a5df8c"
GREEN = "#6fcf7a"
TEAL = "#2fbfa4"
MINT = "#b8ecd8"

SKY = "#bfe8ff"
ICE = "#d4f1ff"
BLUE = "#58b7f5"
NAVY = "#4466a8"
VIOLET = "#8f6bff"
LILAC = "#d6c8ff"

SLATE = "#555070"
CHARCOAL = "#3b3350"
GREY = "#bca6bc"
CHESTNUT = "#8a4a3a"
BROWN = "#7a4a2c"
COCOA = "#5b3a34"

# Button colours that are deep enough to carry plain white text.
DEEP_PINK = "#f63d98"
DEEP_TEAL = "#17a892"
DEEP_BLUE = "#3698e8"
DEEP_VIOLET = "#8460f5"
DEEP_GREEN = "#35b25c"
DULL = "#b7a6ba"

SKIN_FAIR = "#ffe3d0"
SKIN = "#ffdcc0"
SKIN_TAN = "#e8b088"


def mix(colour, other, share):
    """The colour that lies `share` of the way from `colour` to `other`, both "#rrggbb"."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * share) for start, end in pairs).hex()


def shade(colour, share=0.2):
    """The colour in shadow. Shadows lean to plum, never to grey."""
    return mix(colour, PLUM, share)


def tint(colour, share=0.4):
    """The colour in the light."""
    return mix(colour, WHITE, share)
