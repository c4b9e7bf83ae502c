#!/usr/bin/env python3
"""Renders a drawing to a PNG file, or a folder of drawings to a sprite sheet (PNG and .plist)."""

import argparse
import plistlib
from pathlib import Path

from art import packer, svg, tool


def frame_name(drawing):
    """play.svg is the frame play.png; a name with its own ending, such as busy.gif.svg, keeps that."""
    return drawing.stem if len(drawing.suffixes) > 1 else f"{drawing.stem}.png"


def make_sheet(folder, output):
    pictures = {frame_name(path): svg.render(path) for path in sorted(folder.glob("*.svg"))}
    texture, frames = packer.pack(pictures, folder)
    sheet = {
        "frames": {name: {"frame": "{{%d,%d},{%d,%d}}" % frame} for name, frame in frames.items()},
        "metadata": {"textureFileName": output.name},
    }
    output.with_suffix(".plist").write_bytes(plistlib.dumps(sheet))
    return texture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("--depfile", help="where to list the files that were read, for the build")
    arguments = parser.parse_args()

    source, output = arguments.source, arguments.output
    picture = make_sheet(source, output) if source.is_dir() else svg.render(source)
    picture.save(output, source)
    if arguments.depfile:
        tool.write_depfile(arguments.depfile, output, picture.sources)


if __name__ == "__main__":
    tool.main(main)
