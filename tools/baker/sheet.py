"""Trims pictures and packs them into a sheet and its property list."""

import io
import math
import plistlib

from PIL import Image

from catalog import BakeError

MAX_SIDE = 4096
PADDING = 8
"""Clear pixels about every picture, so that smaller mipmap levels do not bleed into their neighbours."""


def _skyline(sizes, width):
    """Drops each box, tallest first, into the highest gap. Returns the corners by name and the height used."""
    levels = [(0, 0)]  # Each level is (x, y) and reaches to the x of the next.
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        y, x = min(
            (max(top for start, top in levels[index:] if start < left + w), left)
            for index, (left, _) in enumerate(levels)
            if left + w <= width
        )
        corners[name] = (x, y)
        resumed = [top for start, top in levels if start <= x + w][-1]
        before = [level for level in levels if level[0] < x]
        after = [level for level in levels if level[0] > x + w]
        levels = [*before, (x, y + h), (x + w, resumed), *after]
    return corners, max((corners[name][1] + h for name, (_, h) in sizes.items()), default=0)


def arrange(sizes):
    """The smallest layout found for boxes of these sizes, as (size, corners by name), or None if none fits."""
    padded = {name: (w + PADDING, h + PADDING) for name, (w, h) in sizes.items()}
    room = MAX_SIDE - PADDING
    widest = max((w for w, _ in padded.values()), default=0)
    if widest > room:
        return None
    side = math.sqrt(sum(w * h for w, h in padded.values()))
    layouts = []
    for width in sorted({min(room, max(widest, int(side * tenths / 10))) for tenths in range(7, 18)}):
        corners, height = _skyline(padded, width)
        used = max((corners[name][0] + w for name, (w, _) in padded.items()), default=0)
        if height <= room:
            inset = {name: (x + PADDING, y + PADDING) for name, (x, y) in corners.items()}
            layouts.append(((used + PADDING, height + PADDING), inset))
    return min(layouts, key=lambda layout: math.prod(layout[0]), default=None)


def pack(name, files):
    """Packs rendered pictures, given as files by picture name. Returns the bytes of the PNG and of the list."""
    trimmed = {}
    frames = {}
    for picture, file in files.items():
        image = Image.open(file).convert("RGBA")
        box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        trimmed[picture] = image.crop(box)
        frames[picture] = {"left": box[0], "top": box[1], "canvasWidth": image.width, "canvasHeight": image.height}

    layout = arrange({picture: image.size for picture, image in trimmed.items()})
    if layout is None:
        raise BakeError(f"{name} does not fit in {MAX_SIDE} pixels square")
    size, corners = layout

    sheet = Image.new("RGBA", size)
    for picture, image in trimmed.items():
        x, y = corners[picture]
        sheet.paste(image, (x, y))
        frames[picture].update(x=x, y=y, width=image.width, height=image.height)

    png = io.BytesIO()
    sheet.save(png, "PNG", compress_level=3)
    return png.getvalue(), plistlib.dumps({"frames": frames, "metadata": {"textureFileName": f"{name}.png"}})
