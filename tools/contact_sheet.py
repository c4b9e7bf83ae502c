#!/usr/bin/env python3
"""Lays pictures out side by side, with their names and sizes, so that they can be judged together."""

import argparse
import math
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

from art import svg, tool

GAP = 12
CAPTION_HEIGHT = 30


def find_pictures(paths):
    for path in paths:
        yield from sorted(p for p in path.rglob("*") if p.suffix in (".svg", ".png")) if path.is_dir() else [path]


def load(path):
    return svg.render(path) if path.suffix == ".svg" else svg.Picture(path.read_bytes())


def draw_cell(file_name, caption, size, cell):
    scale = min(1, cell / max(size))
    width, height = size[0] * scale, size[1] * scale
    return (
        f'<image href="{file_name}" x="{(cell - width) / 2}" y="{(cell - height) / 2}" '
        f'width="{width}" height="{height}"/>'
        f'<text x="{cell / 2}" y="{cell + 13}">{escape(caption)}</text>'
        f'<text x="{cell / 2}" y="{cell + 26}" opacity=".6">{size[0]} x {size[1]}</text>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("pictures", type=Path, nargs="+", help="SVG or PNG files, or folders of them")
    parser.add_argument("--cell", type=int, default=180, help="larger pictures are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default="#6F68A8")
    arguments = parser.parse_args()

    paths = list(find_pictures(arguments.pictures))
    with ThreadPoolExecutor(3) as pool:
        pictures = list(pool.map(load, paths))
    step_x, step_y = arguments.cell + GAP, arguments.cell + GAP + CAPTION_HEIGHT
    columns = max(1, min(len(paths), arguments.width // step_x))
    with tempfile.TemporaryDirectory() as folder:
        body = f'<rect width="100%" height="100%" fill="{arguments.background}"/>'
        for index, (path, picture) in enumerate(zip(paths, pictures)):
            Path(folder, f"{index}.png").write_bytes(picture.png)
            row, column = divmod(index, columns)
            cell = draw_cell(f"{index}.png", path.stem, picture.size, arguments.cell)
            body += f'<g transform="translate({GAP + column * step_x} {GAP + row * step_y})">{cell}</g>'
        page = Path(folder, "page.svg")
        page.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + columns * step_x}" '
            f'height="{GAP + math.ceil(len(paths) / columns) * step_y}" '
            f'font-family="Andika" font-size="13" text-anchor="middle" fill="white">{body}</svg>'
        )
        tool.run(arguments.output, ["rsvg-convert", page, "--output", arguments.output])


if __name__ == "__main__":
    tool.main(main)
