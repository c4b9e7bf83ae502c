#!/usr/bin/env python3
"""Kills the game at random moments of scripted play, and checks that nothing a child had won is lost."""

import argparse
import contextlib
import json
import math
import random
import re
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WHOLE_GAME = Path(__file__).resolve().parent.parent / "plays" / "whole-game.play"
LEVEL_COUNT = 40
# The driver echoes a line before it plays it, and a level's script reaches this one when its result has appeared.
RESULT_APPEARED = re.compile(r"^expect stars 0*(\d+) is 3$", re.MULTILINE)


class Damage(Exception):
    pass


def play_until_killed(playtest, data, seconds):
    """Answers the levels whose result had appeared."""
    with tempfile.TemporaryFile("w+") as echo:
        game = subprocess.Popen([playtest, "--echo", "--no-shots", "--data-dir", data, WHOLE_GAME], stdout=echo)
        time.sleep(seconds)
        game.kill()
        if game.wait() > 0:
            raise Damage("the script failed before the kill")
        echo.seek(0)
        return [int(level) for level in RESULT_APPEARED.findall(echo.read())]


def check_files(data):
    for store in data.rglob("*.json"):
        try:
            json.loads(store.read_text())
        except ValueError as error:
            raise Damage(f"{store.name} does not parse: {error}") from error


def check_next_launch(playtest, data, won):
    # A kill between making the first player and logging them in leaves a launch that asks who is playing.
    lines = ["wait 1", "try tap name:player_Player", "wait 1", "expect name:Home", "expect players is 1"]
    lines += [f"expect stars {level} is 3" for level in won]
    lines += [f"expect status {level + 1} is-not NOT_STARTED" for level in won if level < LEVEL_COUNT]
    script = data.parent / "after.play"
    script.write_text("\n".join(lines) + "\n")
    if subprocess.run([playtest, "--shots", data.parent, "--data-dir", data, script], check=False).returncode != 0:
        raise Damage("the next launch did not find the progress")


def check_database(data):
    (file,) = data.rglob("vantorel-db.sqlite")
    with contextlib.closing(sqlite3.connect(file)) as database:
        verdict = database.execute("pragma integrity_check").fetchall()
    if verdict != [("ok",)]:
        raise Damage(f"the database is damaged: {verdict}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the play driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--latest", type=float, default=5, help="the latest moment, in seconds after the start")
    options = parser.parse_args()

    wins = 0
    for kill in range(options.kills):
        # Even on a logarithmic scale, so that the short first launch gets its share of the kills.
        seconds = math.exp(random.uniform(math.log(0.01), math.log(options.latest)))
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "data"
            try:
                won = play_until_killed(options.playtest, data, seconds)
                check_files(data)
                check_next_launch(options.playtest, data, won)
                check_database(data)
            except Damage as damage:
                sys.exit(f"kill {kill + 1}, after {seconds:.3f} s: {damage}")
        wins += len(won)
    print(f"{options.kills} kills lost none of the {wins} wins before them")


if __name__ == "__main__":
    main()
