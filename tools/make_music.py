#!/usr/bin/env python3
"""Turns an ABC score into an MP3 file that loops without a seam."""

import argparse
import re
import tempfile
from collections import Counter
from fractions import Fraction
from pathlib import Path

from art import tool
from sound import audio

LOUDNESS = audio.LOUDNESS - 6
CHANNELS = 2
TAIL_SECONDS = 4
ROOM = ["highpass", 45, "treble", -3, 5000, "pad", 0, TAIL_SECONDS, "reverb", 55, 60, 85, 90, 15, -3]


def seconds_of(score):
    """The length of the score, from its metre, its tempo and the bar lines of its voices."""
    text = score.read_text()
    metre = re.search(r"^M: *(\d+/\d+)", text, re.MULTILINE)
    tempo = re.search(r"^Q: *(\d+/\d+)=(\d+)", text, re.MULTILINE)
    if not metre or not tempo:
        raise tool.AssetError(score, "needs a metre and a tempo, such as M:3/4 and Q:1/4=100")

    bars, voice = Counter(), None
    for line in text.splitlines():
        line = line.partition("%")[0]
        if line.startswith("V:"):
            voice = line[2:].strip()
        elif ":|" in line:
            raise tool.AssetError(score, "repeats must be written out")
        elif "|" in line:
            bars[voice] += len(re.findall(r"\|+", line))
    if len(set(bars.values())) != 1:
        raise tool.AssetError(score, f"the voices must have the same number of bars, not {dict(bars)}")
    return bars[voice] * Fraction(metre[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])


def perform(score, sound_font):
    with tempfile.TemporaryDirectory() as folder:
        midi, dry = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        report = tool.run(score, ["abc2midi", score, "-o", midi]).decode(errors="replace")
        if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
            raise tool.AssetError(score, complaint[0])
        options = ["-niq", "--reverb=0", "--chorus=0", "-r", audio.RATE, "-O", "float", "-F", dry]
        tool.run(score, ["fluidsynth", *options, sound_font, midi])
        return audio.read(score, dry, *ROOM, channels=CHANNELS)


def wrap_round(samples, seconds):
    """Lays what rings on after the last bar under the first."""
    length = round(seconds * audio.RATE) * CHANNELS
    loop = samples[:length]
    for index, sample in enumerate(samples[length:]):
        loop[index % length] += sample
    return loop


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path)
    parser.add_argument("sound_font", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args()

    seconds = seconds_of(args.score)
    loop = wrap_round(perform(args.score, args.sound_font), seconds)
    audio.write(args.score, loop, args.output, audio.gain_for(args.score, loop, LOUDNESS), CHANNELS)


if __name__ == "__main__":
    tool.main(main)
