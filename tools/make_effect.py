#!/usr/bin/env python3
"""Turns an effect's recipe into a sound file."""

import argparse
import runpy
from pathlib import Path

from art import tool
from sound import audio, synth

LOUDNESS = audio.LOUDNESS - 2


def play(recipe):
    effect = synth.Effect()
    words = {"tone": effect.tone, "noise": effect.noise, "quieter": effect.quieter, **synth.TIMBRES}
    try:
        runpy.run_path(str(recipe), words)
    except Exception as error:
        raise tool.AssetError(recipe, f"{type(error).__name__}: {error}") from error
    return effect


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipe", type=Path)
    parser.add_argument("output", type=Path, help="an .mp3 or .wav file")
    args = parser.parse_args()

    effect = play(args.recipe)
    gain = audio.gain_for(args.recipe, effect.samples, LOUDNESS - effect.quieter_by)
    audio.write(args.recipe, effect.samples, args.output, gain)


if __name__ == "__main__":
    tool.main(main)
