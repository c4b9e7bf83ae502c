"""The sound tools: what a change to the voice script redoes, and how a bad source is reported."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"


class SoundToolsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "recordings").mkdir()

    def make(self, tool, source, text, *arguments):
        (self.folder / source).write_text(text)
        command = [sys.executable, "-B", TOOLS / tool, source, *arguments]
        return subprocess.run(command, cwd=self.folder, capture_output=True, text=True)

    def make_voice(self, script):
        """When each line's file was written."""
        done = self.make("make_voice.py", "voice.txt", script, "recordings", "out", "work")
        self.assertEqual(done.returncode, 0, done.stderr)
        return {path.stem: path.stat().st_mtime_ns for path in self.folder.glob("out/*/*.mp3")}

    def test_only_changed_lines_are_made_again_and_dropped_ones_go(self):
        before = self.make_voice('same | Say "yes".\nchanged | No.\ndropped | Bye.')
        after = self.make_voice('same | Say "yes".\nchanged | No, thank you.')
        self.assertEqual(after.keys(), {"same", "changed"})
        self.assertEqual(after["same"], before["same"])
        self.assertNotEqual(after["changed"], before["changed"])

    def test_a_recording_replaces_a_line_and_is_trimmed(self):
        self.make_voice("hello | Hi.")
        record = "sox -n -r 48000 -c 2 recordings/hello.wav synth 2 sine 300 pad 1 1"
        subprocess.run(record.split(), cwd=self.folder, check=True)
        self.make_voice("hello | Hi.")
        durations = json.loads((self.folder / "out/duration.json").read_text())
        self.assertAlmostEqual(durations["./voiceOver/hello.aac"], 2, delta=0.1)

    def test_a_bad_source_is_named(self):
        voice = ["recordings", "out", "work"]
        header = "X:1\nM:2/4\nL:1/4\nQ:1/4=90\nK:C\n"
        cases = [  # tool, text, further arguments, what the message says
            ("make_voice.py", "a | One.\nno words", voice, "source:2: expected"),
            ("make_voice.py", "../a | One.", voice, "source:1: expected"),
            ("make_voice.py", "1..9\n7 | Seven.", voice, "source:2: there is already"),
            ("make_effect.py", "tone(440, 1, GLASS)", ["out.mp3"], "source: NameError"),
            ("make_effect.py", "", ["out.mp3"], "source: makes no sound"),
            ("make_music.py", header + "V:1\nCD|EF|\nV:2\nC2|\n", ["font", "out.mp3"], "source: the voices"),
            ("make_music.py", header + "CD|EFG|AB|\n", ["font", "out.mp3"], "source: Warning"),
        ]
        for tool, text, arguments, message in cases:
            with self.subTest(text):
                done = self.make(tool, "source", text, *arguments)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(message, done.stderr)


if __name__ == "__main__":
    unittest.main()
