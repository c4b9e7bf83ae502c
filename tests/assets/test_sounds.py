"""The built sounds, measured as they decode. The argument is the folder of built assets."""

import json
import math
import subprocess
import sys
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from sound import audio

ASSETS = Path(sys.argv.pop(1))
SOUNDS = ASSETS / "Assets/audio/sounds"


def decode(path):
    """The first channel. Unlike sox, lame drops an MP3 file's padding, as the game's mixer does."""
    wav = path.read_bytes()
    if path.suffix == ".mp3":
        wav = subprocess.run(["lame", "--quiet", "--decode", path, "-"], capture_output=True, check=True).stdout
    command = ["sox", "-t", "wav", "--ignore-length", "-", "-t", "f32", "-r", str(audio.RATE), "-", "remix", "1"]
    return array("f", subprocess.run(command, input=wav, capture_output=True, check=True).stdout)


def decode_all(paths):
    return {path: decode(path) for path in sorted(paths)}


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.music = decode_all(ASSETS.glob("Game-Assets/audio/music/background/*.mp3"))
        cls.lines = decode_all([*SOUNDS.glob("voiceOver/*"), *SOUNDS.glob("numbers/*")])
        cls.effects = decode_all({*SOUNDS.rglob("*.mp3"), *SOUNDS.rglob("*.wav")} - cls.lines.keys())
        cls.speech = {path: samples for path, samples in cls.lines.items() if path.stem != "Pause"}

    def test_the_table_lists_every_line_at_its_length(self):
        table = json.loads((SOUNDS / "duration.json").read_text())
        listed = {SOUNDS / key.replace(".aac", ".mp3"): seconds for key, seconds in table.items()}
        self.assertEqual(listed.keys(), self.lines.keys())
        for path, seconds in listed.items():
            self.assertAlmostEqual(len(self.lines[path]) / audio.RATE, seconds, delta=0.002, msg=path)
        for number in [*range(201), *range(300, 1000, 100)]:
            self.assertIn(f"./numbers/{number}-2.aac", table)

    def test_loudness_is_even_and_nothing_clips(self):
        for sounds, least, most in (self.speech, -22, -19), (self.effects, -32, -21), (self.music, -28, -24):
            for path, samples in sounds.items():
                with self.subTest(path.name):
                    self.assertLess(audio.peak(samples), audio.from_decibels(-1))
                    self.assertTrue(least < audio.loudness(samples) < most, audio.loudness(samples))
        self.assertEqual(min(self.effects, key=lambda path: audio.loudness(self.effects[path])).stem, "bleep")

    def test_sounds_start_at_once_and_neither_end_clicks(self):
        for path, samples in (self.speech | self.effects).items():
            with self.subTest(path.name):
                self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.005)
                self.assertGreater(audio.peak(samples[: audio.RATE // 10]), 0.002)

    def test_both_tunes_are_long_and_loop_without_a_gap_or_a_click(self):
        self.assertEqual(len(self.music), 2)
        for path, samples in self.music.items():
            with self.subTest(path.name):
                self.assertGreater(len(samples) / audio.RATE, 45)
                seam = samples[-audio.RATE // 2 :] + samples[: audio.RATE // 2]
                faintest = 10 * math.log10(min(audio.block_powers(seam, audio.RATE // 200)) or 1e-12)
                self.assertGreater(faintest, audio.loudness(samples) - 30)
                ending = samples[-audio.BLOCK :]
                usual_step = max(abs(after - before) for before, after in zip(ending, ending[1:]))
                self.assertLess(abs(samples[0] - samples[-1]), 3 * usual_step)


if __name__ == "__main__":
    unittest.main()
