"""Trims pictures and packs them into a sheet and its property list."""

import io
import math
import plistlib

from PIL import Image

from catalog import BakeError

MAX_SIDE = 4096
PADDING = 8
"""Clear pixels about every picture, so that smaller mipmap levels do not bleed into their neighbours."""


def _contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _carve(spaces, taken):
    """The largest free rectangles that remain once `taken` is filled. Each is (left, top, right, bottom)."""
    x0, y0, x1, y1 = taken
    untouched = []
    pieces = set()
    for left, top, right, bottom in spaces:
        if x0 >= right or x1 <= left or y0 >= bottom or y1 <= top:
            untouched.append((left, top, right, bottom))
        else:
            around = (
                (left, top, x0, bottom),
                (x1, top, right, bottom),
                (left, top, right, y0),
                (left, y1, right, bottom),
            )
            pieces.update(piece for piece in around if piece[0] < piece[2] and piece[1] < piece[3])
    rivals = [*untouched, *pieces]
    return untouched + [piece for piece in pieces if not any(it != piece and _contains(it, piece) for it in rivals)]


def _fill(sizes, width, height):
    """Puts each box, tallest first, as high and then as far left as it fits. Returns the corners by name, or None."""
    spaces = [(0, 0, width, height)]
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        fitting = [(top, left) for left, top, right, bottom in spaces if right - left >= w and bottom - top >= h]
        if not fitting:
            return None
        y, x = min(fitting)
        corners[name] = (x, y)
        spaces = _carve(spaces, (x, y, x + w, y + h))
    return corners


def arrange(sizes):
    """The smallest layout found for boxes of these sizes, as (size, corners by name), or None if none fits."""
    padded = {name: (w + PADDING, h + PADDING) for name, (w, h) in sizes.items()}
    room = MAX_SIDE - PADDING
    widest = max((w for w, _ in padded.values()), default=0)
    side = math.sqrt(sum(w * h for w, h in padded.values()))
    layouts = []
    for width in sorted({min(room, max(widest, int(side * tenths / 10))) for tenths in range(4, 25)}):
        corners = _fill(padded, width, room)
        if corners is not None:
            right = max((corners[name][0] + w for name, (w, _) in padded.items()), default=0)
            bottom = max((corners[name][1] + h for name, (_, h) in padded.items()), default=0)
            inset = {name: (x + PADDING, y + PADDING) for name, (x, y) in corners.items()}
            layouts.append(((right + PADDING, bottom + PADDING), inset))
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
