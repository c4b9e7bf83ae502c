#!/usr/bin/env python3
"""Turns a rig folder (rig.py and one drawing for each part) into a skeleton, an atlas and its texture."""

import argparse
import json
from pathlib import Path

from art import packer, rig, svg, tool

CLEAR = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"></svg>'


def atlas_text(page, texture, frames):
    lines = [page, "size: {},{}".format(*texture.size)]
    for name, frame in sorted(frames.items()):
        lines += [name, f"  xy: {frame.x}, {frame.y}", f"  size: {frame.width}, {frame.height}"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("output", type=Path, help="the JSON file to write; the atlas and the texture go beside it")
    parser.add_argument("--depfile", help="where to list the files that were read, for the build")
    arguments = parser.parse_args()

    folder, output = arguments.folder, arguments.output
    character = rig.load(folder)
    skeleton = character.skeleton(folder)
    pictures = {part: svg.render(folder / f"{part}.svg", character.pixels_per_unit) for part in character.parts()}
    pictures[rig.BOUNDS] = svg.render_text(CLEAR, folder / "rig.py")
    texture, frames = packer.pack(pictures, folder)

    page = output.with_suffix(".png")
    texture.save(page, folder)
    output.with_suffix(".atlas").write_text(atlas_text(page.name, texture, frames))
    output.write_text(json.dumps(skeleton, separators=(",", ":")))
    if arguments.depfile:
        tool.write_depfile(arguments.depfile, output, texture.sources)


if __name__ == "__main__":
    tool.main(main)
