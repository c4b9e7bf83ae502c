#!/usr/bin/env python3
"""Copies a Tiled map or tileset for the game, which keeps maps, tilesets and their pictures in one folder."""

import argparse
from pathlib import Path
from xml.etree import ElementTree

from art import tool


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    try:
        document = ElementTree.parse(arguments.source)
    except ElementTree.ParseError as error:
        raise tool.AssetError(arguments.source, error) from error
    for element in document.iterfind(".//*[@source]"):
        element.set("source", Path(element.get("source")).name)
    document.write(arguments.output, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    tool.main(main)
