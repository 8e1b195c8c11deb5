"""Lays pictures side by side under their names, for looking at."""

from PIL import Image, ImageDraw

_WIDTH = 1800
_GAP = 8
_CAPTION = 12
_PAGE = "#8f8a9c"
_CANVAS = "#b9b4c6"


def contact_sheet(files, scale):
    """One image of all the rendered pictures, given as files by picture name."""
    cells = []
    x = y = _GAP
    right = bottom = 0
    for name, file in files.items():
        image = Image.open(file).convert("RGBA")
        image = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
        if x > _GAP and x + image.width > _WIDTH:
            x, y = _GAP, bottom
        cells.append((name.removesuffix(".png"), image, x, y))
        x += image.width + _GAP
        right = max(right, x)
        bottom = max(bottom, y + image.height + _CAPTION + _GAP)

    page = Image.new("RGB", (right, bottom), _PAGE)
    pen = ImageDraw.Draw(page)
    for name, image, x, y in cells:
        pen.rectangle((x, y, x + image.width - 1, y + image.height - 1), _CANVAS)
        page.paste(image, (x, y), image)
        while pen.textlength(name) > image.width + _GAP:
            name = name[1:]  # Names differ at their ends.
        pen.text((x, y + image.height), name, "white")
    return page
