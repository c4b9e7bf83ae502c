#!/usr/bin/env python3
"""Draws one worksheet of assets/worksheets.json as an A4 page, in outlines that a child can colour in.

Each sum is a whole and the part that is given. Lengths are in millimetres.
"""

import argparse
import json
from pathlib import Path
from xml.sax.saxutils import escape

from art import tool

INK = "#2E1F47"
MARGIN = 18
FIRST_ROW = 56
COLUMN_WIDTH = 92
ROW_HEIGHT = 56


def text(x, y, words, size=8, anchor="middle"):
    return f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}" fill="{INK}" stroke="none">{escape(str(words))}</text>'


def box(x, y, width, height, number=None):
    """Without a number it is dashed, for the child to fill in."""
    shape = f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="2"'
    if number is None:
        return shape + ' stroke-dasharray="2 1.6"/>'
    return shape + "/>" + text(x + width / 2, y + height / 2 + 2.8, number)


def bridge(whole, part):
    unit = 6
    left, right = 41 - whole * unit / 2, 41 + whole * unit / 2
    ticks = "".join(f"M{left + step * unit} 34v2" for step in range(1, whole))
    return (
        f'<path d="M0 22H{left}V36H{right}V22H82{ticks}"/>'
        + box(left, 4, part * unit - 0.5, 13, part)
        + box(left + part * unit + 0.5, 4, (whole - part) * unit - 0.5, 13)
        + text(41, 31, whole)
    )


def beam(whole, part):
    return (
        '<path d="M2 24H80v3H2zM41 27l-8 13h16z"/>'
        + box(10, 6, 20, 18, whole)
        + box(47, 9, 15, 15, part)
        + box(64, 9, 15, 15)
    )


def fire(whole, part):
    flame = "M8 35C0 27 7 19 10 13c1 3 3 4 4 4c-1-6 3-11 7-15c0 9 14 13 12 25c-.5 4-2 6-4 8"
    return (
        f'<path d="{flame}"/><rect x="3" y="35" width="31" height="6" rx="3"/>'
        + text(19, 31, whole)
        + '<circle cx="50" cy="24" r="9"/><path d="M50 15l-2-3h4zM72 15l-2-3h4z"/>'
        + text(50, 26.8, part)
        + '<circle cx="72" cy="24" r="9" stroke-dasharray="2 1.6"/>'
    )


DRAWINGS = {"bridge": bridge, "beam": beam, "fire": fire}


def page(sheet):
    parts = [
        text(MARGIN, 28, sheet["title"], 13, "start"),
        text(120, 28, "Name", 5, "start") + '<path d="M136 28H192" stroke-width="0.3"/>',
        text(MARGIN, 41, sheet["task"], 5, "start"),
        text(105, 284, "Pivot Puzzle", 4),
    ]
    for index, (whole, part) in enumerate(sheet["sums"]):
        x, y = MARGIN + index % 2 * COLUMN_WIDTH, FIRST_ROW + index // 2 * ROW_HEIGHT
        parts.append(f'<g transform="translate({x} {y})">{DRAWINGS[sheet["drawing"]](whole, part)}</g>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 210 297" '
        f'font-family="Andika" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linejoin="round">{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("name")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        drawing = page(json.loads(arguments.source.read_text())[arguments.name])
    except (KeyError, ValueError) as error:
        raise tool.AssetError(arguments.source, f"{arguments.name}: {error!r}") from error
    arguments.output.write_bytes(tool.run(arguments.source, ["rsvg-convert", "--format=pdf"], drawing.encode()))


if __name__ == "__main__":
    tool.main(main)
