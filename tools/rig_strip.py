#!/usr/bin/env python3
"""Draws a rig's animations as strips of frames, one row each, so that the motion can be judged on paper."""

import argparse
import tempfile
from pathlib import Path

from art import rig, svg, tool

MARGIN = 1.7  # a frame's side, in the longer sides of the rig's bounds
CAPTION_HEIGHT = 20


def interpolate(timeline, time, value, default):
    if not timeline:
        return default
    for before, after in zip(timeline, timeline[1:]):
        if time <= after["time"]:
            share = (time - before["time"]) / (after["time"] - before["time"])
            return value(before) + (value(after) - value(before)) * share
    return value(timeline[-1])


def bone_transforms(character, timelines, time):
    transforms = {"root": ""}
    for name, bone in list(character.bones.items())[1:]:

        def keyed(timeline, field, default=0):
            return interpolate(timelines.get(name, {}).get(timeline), time, lambda key: key[field], default)

        transforms[name] = (
            f"{transforms[bone['parent']]}"
            f" translate({bone['x'] + keyed('translate', 'x')} {bone['y'] + keyed('translate', 'y')})"
            f" rotate({bone['rotation'] + keyed('rotate', 'angle')})"
            f" scale({bone['scaleX'] * keyed('scale', 'x', 1)} {bone['scaleY'] * keyed('scale', 'y', 1)})"
        )
    return transforms


def draw_pose(character, skeleton, animations, time):
    """Later animations override earlier ones, as higher tracks do."""
    bones = {name: keyed for animation in animations for name, keyed in animation.bones.items()}
    slots = {name: keyed for animation in animations for name, keyed in animation.slots.items()}
    transforms = bone_transforms(character, bones, time)
    pose = '<rect x="{}" y="{}" width="{}" height="{}" fill="white" opacity=".1"/>'.format(*character.bounds)
    for slot in skeleton["slots"][1:]:
        keyed = slots.get(slot["name"], {})
        swaps = [key["name"] for key in keyed.get("attachment", []) if key["time"] <= time]
        if part := swaps[-1] if swaps else slot.get("attachment"):
            place = skeleton["skins"]["default"][slot["name"]][part]
            opacity = interpolate(keyed.get("color"), time, lambda key: int(key["color"][6:], 16) / 255, 1)
            pose += (
                f'<image href="{part}.png" width="{place["width"]}" height="{place["height"]}" opacity="{opacity}" '
                f'transform="{transforms[slot["bone"]]} translate({place["x"] - place["width"] / 2} '
                f'{place["y"] + place["height"] / 2}) scale(1 -1)"/>'
            )
    return pose


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("folder", type=Path)
    parser.add_argument("animations", nargs="*", help="all by default; 'a+b' plays two at once")
    parser.add_argument("--frames", type=int, default=9)
    parser.add_argument("--cell", type=int, default=200, help="a frame's side in pixels")
    parser.add_argument("--margin", type=float, default=MARGIN)
    arguments = parser.parse_args()

    character, cell = rig.load(arguments.folder), arguments.cell
    skeleton = character.skeleton(arguments.folder)
    rows = arguments.animations or list(character.animations)
    left, bottom, width, height = character.bounds
    zoom = cell / max(width, height) / arguments.margin
    body = '<rect width="100%" height="100%" fill="#6F68A8"/>'
    for row, names in enumerate(rows):
        animations = [character.animations[name] for name in names.split("+")]
        top = row * (cell + CAPTION_HEIGHT) + CAPTION_HEIGHT
        body += f'<text x="4" y="{top}" font-family="Andika" font-size="14" fill="white">{names}</text>'
        for frame in range(arguments.frames):
            pose = draw_pose(character, skeleton, animations, animations[-1].seconds * frame / arguments.frames)
            body += (
                f'<g transform="translate({(frame + 0.5) * cell} {top + cell / 2}) scale({zoom} {-zoom}) '
                f'translate({-left - width / 2} {-bottom - height / 2})">{pose}</g>'
            )
    with tempfile.TemporaryDirectory() as folder:
        for part in character.parts():
            Path(folder, f"{part}.png").write_bytes(svg.render(arguments.folder / f"{part}.svg", 2 * zoom).png)
        page = Path(folder, "page.svg")
        page.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{arguments.frames * cell}" '
            f'height="{len(rows) * (cell + CAPTION_HEIGHT)}">{body}</svg>'
        )
        tool.run(arguments.output, ["rsvg-convert", page, "--output", arguments.output])


if __name__ == "__main__":
    tool.main(main)
