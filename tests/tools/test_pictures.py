"""The picture tools: what ends up in a sheet, and how a bad drawing is reported."""

import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "make_picture.py"


def drawing(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def pixels(texture, *box):
    """The picture data of a part of a PNG file, laid on grey so that a gap shows."""
    page = texture.with_name("view.svg")
    x, y, width, height = box
    page.write_text(drawing(width, height, f'<image href="{texture.name}" x="{-x}" y="{-y}"/>'))
    png = subprocess.run(["rsvg-convert", "--background-color", "grey", page], capture_output=True, check=True).stdout
    return zlib.decompressobj().decompress(png[png.index(b"IDAT") + 4 :])


def idat_chunks(png):
    position = 8
    while position < len(png):
        (length,) = struct.unpack(">I", png[position : position + 4])
        if png[position + 4 : position + 8] == b"IDAT":
            yield png[position + 8 : position + 8 + length]
        position += 12 + length


class PictureTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def make(self, source, output):
        command = [sys.executable, "-B", TOOL, self.folder / source, self.folder / output]
        return subprocess.run(command, capture_output=True, text=True)

    def test_each_frame_lies_where_the_sheet_says_inside_a_margin_of_its_own_colour(self):
        cases = [  # file, frame, width, height, colour as drawn, colour expected
            ("wide.svg", "wide.png", 30, 7, "var(--teal)", "#22B8A6"),
            ("tall.svg", "tall.png", 5, 21, "var(--berry)", "#EF476F"),
            ("busy.gif.svg", "busy.gif", 9, 9, "blue", "blue"),
        ]
        (self.folder / "sheet").mkdir()
        for file, _, width, height, fill, _ in cases:
            body = f'<rect width="100%" height="100%" fill="{fill}"/>'
            (self.folder / "sheet" / file).write_text(drawing(width, height, body))
        self.assertEqual(self.make("sheet", "sheet.png").returncode, 0)
        frames = plistlib.loads((self.folder / "sheet.plist").read_bytes())["frames"]

        for _, name, width, height, _, colour in cases:
            with self.subTest(name):
                x, y, *size = map(int, re.findall(r"\d+", frames[name]["frame"]))
                self.assertEqual(size, [width, height])
                (self.folder / "flat.svg").write_text(drawing(40, 40, f'<rect width="40" height="40" fill="{colour}"/>'))
                self.make("flat.svg", "flat.png")
                self.assertEqual(
                    pixels(self.folder / "sheet.png", x - 1, y - 1, width + 2, height + 2),
                    pixels(self.folder / "flat.png", 0, 0, width + 2, height + 2),
                )

    def test_the_game_gets_the_drawn_pixels_in_rows_that_it_need_not_unfilter(self):
        # Circles give rows that differ from those above, which a filter would store as differences.
        body = '<rect width="30" height="20" fill="teal"/><circle cx="12" cy="10" r="7" fill="red" opacity="0.5"/>'
        (self.folder / "sheet").mkdir()
        for source in ("flat.svg", "sheet/frame.svg"):
            (self.folder / source).write_text(drawing(30, 20, body))
        for source, output in [("flat.svg", "flat.png"), ("sheet", "sheet.png")]:
            with self.subTest(output):
                self.assertEqual(self.make(source, output).returncode, 0)
                png = (self.folder / output).read_bytes()
                (height,) = struct.unpack(">I", png[20:24])
                rows = zlib.decompress(b"".join(idat_chunks(png)))
                row_length = len(rows) // height
                self.assertEqual([rows[row * row_length] for row in range(height)], [0] * height)
        drawn = subprocess.run(["rsvg-convert", self.folder / "flat.svg"], capture_output=True, check=True).stdout
        (self.folder / "drawn.png").write_bytes(drawn)
        box = (0, 0, 30, 20)
        self.assertEqual(pixels(self.folder / "flat.png", *box), pixels(self.folder / "drawn.png", *box))

    def test_a_bad_drawing_fails_with_its_name_and_writes_nothing(self):
        for body, hint in [('<g fill="var(--mauve)"/>', "mauve"), ('<use href="#nowhere"/>', "nowhere"), ("<g>", "")]:
            with self.subTest(body):
                (self.folder / "bad.svg").write_text(drawing(8, 8, body))
                result = self.make("bad.svg", "bad.png")
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"^error: .*bad\.svg: .*{hint}")
                self.assertFalse((self.folder / "bad.png").exists())


if __name__ == "__main__":
    unittest.main()
