"""Packs pictures into one texture, for sprite sheets and rig atlases."""

import tempfile
from pathlib import Path
from typing import NamedTuple

from .svg import Picture
from .tool import AssetError, run

MAX_SIDE = 4096
# Each frame's outermost pixels are repeated this far, so that filtering never reaches a neighbour.
MARGIN = 2


class Frame(NamedTuple):
    """Pixels from the texture's top left corner."""

    x: int
    y: int
    width: int
    height: int


def _shelve(sizes, texture_width):
    frames, shelves, bottom = {}, [], 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        needed = width + 2 * MARGIN
        shelf = next((shelf for shelf in shelves if shelf["used"] + needed <= texture_width), None)
        if shelf is None:
            shelf = {"top": bottom, "used": 0}
            shelves.append(shelf)
            bottom += height + 2 * MARGIN
        frames[name] = Frame(shelf["used"] + MARGIN, shelf["top"] + MARGIN, width, height)
        shelf["used"] += needed
    return frames, (max(shelf["used"] for shelf in shelves), bottom)


def _arrange(sizes, source):
    widest = max(width for width, _ in sizes.values()) + 2 * MARGIN
    layouts = [_shelve(sizes, width) for width in range(widest, MAX_SIDE + 1, 32)]
    layouts = [layout for layout in layouts if layout[1][1] <= MAX_SIDE]
    if not layouts:
        raise AssetError(source, f"the pictures do not fit into {MAX_SIDE} x {MAX_SIDE} pixels")
    # The least area, leaning towards a square.
    return min(layouts, key=lambda layout: layout[1][0] * layout[1][1] + max(layout[1]) ** 2 // 8)


def _slices(start, length):
    """Along one axis: (place in the texture, place in the picture, length) of the picture and its margins."""
    yield start, 0, length
    for step in range(MARGIN):
        yield start - 1 - step, 0, 1
        yield start + length + step, length - 1, 1


def _draw(file_name, frame):
    image = f'<image href="{file_name}" width="{frame.width}" height="{frame.height}"/>'
    return "".join(
        f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{left} {top} {width} {height}">{image}</svg>'
        for x, left, width in _slices(frame.x, frame.width)
        for y, top, height in _slices(frame.y, frame.height)
    )


def pack(pictures, source):
    """Packs {name: Picture}, unrotated and untrimmed. Returns the texture's Picture and {name: Frame}."""
    if not pictures:
        raise AssetError(source, "there are no pictures to pack")
    frames, (width, height) = _arrange({name: picture.size for name, picture in pictures.items()}, source)
    with tempfile.TemporaryDirectory() as folder:
        body = ""
        for index, (name, picture) in enumerate(pictures.items()):
            Path(folder, f"{index}.png").write_bytes(picture.png)
            body += _draw(f"{index}.png", frames[name])
        page = Path(folder, "texture.svg")
        page.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>')
        png = run(source, ["rsvg-convert", page])
    return Picture(png, set().union(*(picture.sources for picture in pictures.values()))), frames
