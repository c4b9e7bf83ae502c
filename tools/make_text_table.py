#!/usr/bin/env python3
"""Makes a language's full text table from the English one and the texts in which the language differs."""

import argparse
import json
import re
from pathlib import Path

from art import tool

CONVERSION = re.compile(r"%[sdi]")


def read_table(path):
    def checked(pairs):
        table = {}
        for key, text in pairs:
            if key in table:
                raise tool.AssetError(path, f'"{key}" is there twice')
            if not isinstance(text, str) or not text:
                raise tool.AssetError(path, f'"{key}" has no text')
            table[key] = text
        return table

    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=checked)
    except ValueError as error:
        raise tool.AssetError(path, error) from error


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("english", "differences", "output"):
        parser.add_argument(name, type=Path)
    arguments = parser.parse_args()

    english = read_table(arguments.english)
    differences = read_table(arguments.differences)
    for key, text in differences.items():
        if key not in english:
            raise tool.AssetError(arguments.differences, f'"{key}" is not in {arguments.english.name}')
        if CONVERSION.findall(text) != CONVERSION.findall(english[key]):
            raise tool.AssetError(arguments.differences, f'"{key}" takes other values than the English text')
    arguments.output.write_text(json.dumps(english | differences, ensure_ascii=False, indent=0), encoding="utf-8")


if __name__ == "__main__":
    tool.main(main)
