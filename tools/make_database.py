#!/usr/bin/env python3
"""Builds the seed database by running SQL scripts, in order, on an empty one."""

import argparse
import sqlite3
from contextlib import closing
from pathlib import Path

from art import tool


def build(output, scripts):
    with closing(sqlite3.connect(output)) as database:
        database.execute("pragma synchronous = off")
        for script in scripts:
            try:
                database.executescript(script.read_text(encoding="utf-8"))
            except sqlite3.Error as error:
                raise tool.AssetError(script, error) from error
        # The game plays in this mode; setting it here spares the first launch the switch.
        database.execute("pragma journal_mode = wal")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("scripts", type=Path, nargs="+")
    arguments = parser.parse_args()

    unfinished = arguments.output.with_suffix(".part")
    unfinished.unlink(missing_ok=True)
    try:
        build(unfinished, arguments.scripts)
        unfinished.replace(arguments.output)
    finally:
        unfinished.unlink(missing_ok=True)


if __name__ == "__main__":
    tool.main(main)
