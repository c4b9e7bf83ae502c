"""Runs the benchmark programs and prints each figure beside its yardstick. Other work on the machine skews it."""

import argparse
import os
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path
from statistics import median

FRAME_MS = 1000 / 60
START_ROUNDS = 5


class Programs:
    def __init__(self, folder):
        self.folder = folder

    def run(self, name, *arguments):
        """Returns the values that the program printed, in a list for each name, and its time to the "start"."""
        # Sound is decoded and mixed as ever, but nobody has to hear it.
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy"}
        command = [str(part) for part in (self.folder / name, *arguments)]
        began = time.monotonic() * 1000
        ended = subprocess.run(command, env=environment, stdout=subprocess.PIPE, text=True, check=False)
        if ended.returncode != 0:
            sys.exit(f"{' '.join(command)} failed")
        figures = defaultdict(list)
        for line in ended.stdout.splitlines():
            figure, value = line.split()
            figures[figure].append(float(value))
        figures["start"] = [moment - began for moment in figures["first-picture"]]
        return dict(figures)

    def run_once(self, name, *arguments):
        """The same for a program that prints each figure once."""
        return {figure: values[0] for figure, values in self.run(name, *arguments).items() if values}


def row(what, measured, limit, unit, yardstick=""):
    def amount(value):
        return f"{value:.0f} {unit}" if abs(value) >= 100 or value == int(value) else f"{value:.3g} {unit}"

    verdict = "ok" if measured <= limit else "SHORT"
    print(f"{what:<40}{amount(measured):>11}{amount(limit):>11}  {verdict:<7}{yardstick}", flush=True)


def report_start(programs):
    bare, first, later = [], [], []
    for _ in range(START_ROUNDS):
        with tempfile.TemporaryDirectory() as data:
            bare.append(programs.run_once("bare-window")["start"])
            first.append(programs.run_once("home-benchmark", data)["start"])
            later.append(programs.run_once("home-benchmark", data)["start"])
    yardstick = f"2 x the bare window's {median(bare):.0f} ms"
    row("start to Home, first launch", median(first), 2 * median(bare), "ms", yardstick)
    row("start to Home, later launch", median(later), 2 * median(bare), "ms", yardstick)


def level_with_most(values):
    """`values` has one entry for each level, and then one for each again."""
    levels = len(values) // 2
    return 1 + max(range(levels), key=lambda index: min(values[index], values[levels + index]))


def report_frames(programs, tour, number):
    before = programs.run_once("bare-window", "layers")
    level = programs.run_once("play-benchmark", "level", number)
    after = programs.run_once("bare-window", "layers")
    layers = (before["frame"] + after["frame"]) / 2
    row(f"a drawn frame of level {number}", level["frame"], 1.25 * layers, "ms",
        f"1.25 x five bare layers' {layers:.2f} ms")
    row("most draw calls, any level", max(level["draw-calls"], *tour["draw-calls"]), 40, "calls")
    row("own work in that frame, mean", level["own-work"], 10 * level["physics"], "ms",
        f"10 x Box2D's {level['physics']:.4f} ms")
    row("own work, 99th percentile", level["own-work-99"], 1, "ms")
    return level


def report_blocks(programs):
    figures = programs.run("play-benchmark", "blocks")
    few, many = median(figures["blocks-50"]), median(figures["blocks-250"])
    row("own work with 250 blocks", many, 5 * few, "ms", f"5 x {few:.4f} ms with 50")


def report_openings(tour, level):
    openings = {"any level": max(level["opening"], *tour["opening"]), "the picker": level["picker"],
                "the result": level["result"]}
    for what, longest in openings.items():
        row(f"longest frame opening {what}", longest, 6 * FRAME_MS, "ms", "6 frames")


def report_memory(programs, tour, home):
    bare = programs.run_once("bare-window")["peak-memory"]
    row("peak memory on Home", home["peak-memory"], bare + 60, "MiB", f"60 + the bare window's {bare:.0f} MiB")
    row("peak memory in the levels", tour["peak-memory"][0], bare + 100, "MiB", "100 + the same")
    once = tour["memory-once"][0]
    row("memory after all levels twice", tour["memory-twice"][0], once + 5, "MiB", f"5 + {once:.0f} MiB after once")


def main():
    parser = argparse.ArgumentParser(prog="benchmark", description=__doc__)
    parser.add_argument("programs", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("--level", type=int, help="the level whose every frame is drawn; the busiest by default")
    options = parser.parse_args()
    programs = Programs(options.programs)

    print(f"{'':<40}{'measured':>11}{'at most':>11}", flush=True)
    report_start(programs)
    tour = programs.run("play-benchmark", "tour")
    level = report_frames(programs, tour, options.level or level_with_most(tour["frame"]))
    report_blocks(programs)
    report_openings(tour, level)
    with tempfile.TemporaryDirectory() as data:
        home = programs.run_once("home-benchmark", data, "stay")
    report_memory(programs, tour, home)
    row("processor use while paused", level["paused"], 2, "%", "of one core")
    row("processor use while minimised", home["minimised"], 2, "%", "of one core")


if __name__ == "__main__":
    main()
