"""Everything that the code, the maps and the tips name is among the built assets, whose folder is the argument.

A file or frame that the code spells out with its extension is found wherever it stands. A name that the code completes
at run time is found by the shape of its use; see PICTURE_STEMS, ANIMATIONS and VOICE_LINES.
"""

import json
import plistlib
import re
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(sys.argv.pop(1))
PICTURES = "Game-Assets/image/vantorel"
TIPS = "Game-Assets/json/gameSceneTips"

STRING = r'"((?:[^"\\\n]|\\.)*)"'
EXTENSION = re.compile(r"\w\.(png|jpe?g|gif|plist|aac|mp3|wav|json|atlas|tmx|html|sqlite)$")

NOT_ASSETS = {
    # Files of the data folder
    "settings.json",
    "/local-store.json",
    "/shared-store.json",
    "vantorel-db-migration_fnd.sqlite",
    "vantorel-db-migration_g.sqlite",
    "testFile.tmx",
    # What the address of any folder stands for
    "index.html",
    # Only a downloaded language has these.
    "zh-Hans.lproj/Localizable.json",
    f"{PICTURES}/background/exit_sign.png",
    # The other editions' music
    "01 - Quibbleton Game Pack I - The Mystery.aac",
    "03 - Quibbleton Game Pack II - The Jungle.mp3",
    "04 - Quibbleton Game Pack I - Second level.aac",
    "05 - Quibbleton Game Pack I - The Market.mp3",
}

# In these tables every string in a pattern's group is a name. A pattern that finds nothing fails the test, so that
# renaming a function cannot switch a check off.

# The pattern, and what the code makes of each name.
PICTURE_STEMS = [
    (r'("\w+"),\s*IconWithText::FrameFormat', ["{}.png"]),
    (r'(?:addCornerButton|createIcon)\(("\w+")', ["{}.png"]),
    (r'addButtonWithImageWithSelectorXMargin\("\w+",\s*("\w+")', ["{}.png"]),
    (r"(?s)::get\w+BackgroundImageColor\((.*?)\n}", ["{}.png"]),
    (r'PanelButton (?!Music|Sound)\w+\{\w+, ("\w+")', ["{}.png"]),
    (r'PanelButton (?:Music|Sound)\{\w+, ("\w+")', ["{}_on.png", "{}_off.png"]),
    (r'addStarsSize\w+\(("\w*")', ["result_star{}.png"]),
    (r'Kind\{("\w+"), \w+IconTag', ["Assets/image/vantorel/powerUpPanel/{}.png"]),
    (r'("[\w-]+"),\s*ButtonFormat', ["Assets/image/vantorel/report/{}.png"]),
    (r'\wEffect = ("Assets/[^"]+")', ["{}.plist", "{}.png"]),
]
ANIMATIONS = [
    r'Animation = ("\w+")',
    r'(?:stopOtherAnimationsAndStartLoop|playAnimationLoop|startAnimationOnTrackWithLoop)\(("\w+"),',
    r'("blinking_\w+")',
]
VOICE_LINES = [
    r"(?s)namespace VoiceLine \{(.*?)\}",
    r'PauseLine = ("\w+")',
]
# A line that is spelled out at the call, and not in VoiceLine.h.
SPOKEN_IN_PLACE = r"(?:[gG]etVoiceOver|VoiceOverIfNonePlaying|prepareVoice|speakEquation|\bsay\w*|sometimesSay)\(([^;]*);"


def without_comments(source):
    return re.sub(rf"'\\?.'|{STRING}|//.*", lambda match: match[0] if match[0][0] == '"' else "", source)


def shipped(name):
    return name.replace(".aac", ".mp3")


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sources = [path for path in sorted((ROOT / "src").rglob("*")) if path.suffix in (".h", ".cpp")]
        cls.code = "\n".join(without_comments(path.read_text()) for path in sources)
        cls.strings = set(re.findall(STRING, cls.code))
        cls.files = {path.relative_to(ASSETS).as_posix() for path in ASSETS.rglob("*") if path.is_file()}
        sheets = [plistlib.loads(path.read_bytes()) for path in ASSETS.rglob("*.plist")]
        cls.frames = {frame for sheet in sheets for frame in sheet.get("frames", {})}
        cls.maps = {path: ElementTree.parse(path) for path in (ASSETS / PICTURES / "levels").glob("*.t[ms]x")}

    def names_in(self, pattern):
        return {name for group in re.findall(pattern, self.code) for name in re.findall(STRING, group)}

    def expected_names_in(self, pattern):
        names = self.names_in(pattern)
        self.assertTrue(names, f"the code no longer has anything like {pattern}")
        return names

    def map_properties(self, name):
        return {each.get("value") for tree in self.maps.values() for each in tree.iterfind(f".//property[@name='{name}']")}

    def assert_built(self, names):
        self.assertEqual({name for name in names if name not in self.files and name not in self.frames}, set())

    def assert_spoken(self, lines):
        self.assertTrue(lines)
        self.assert_built(
            f"Assets/audio/sounds/numbers/{line}-2.mp3" if line.isdigit() else f"Assets/audio/sounds/voiceOver/{line}.mp3"
            for line in lines
        )

    def test_files_and_frames_that_the_code_spells_out(self):
        def is_built(name):
            # The code may put a folder in front of a name, and a "%s" stands for any name.
            start = "" if name[0] in "/_-" else "(^|/)"
            pattern = re.compile(start + re.escape(shipped(name)).replace("%s", "[^/]*") + "$")
            return any(map(pattern.search, self.files | self.frames))

        named = {name for name in self.strings if EXTENSION.search(name) and "|" not in name} - NOT_ASSETS
        self.assertEqual({name for name in named if not is_built(name)}, set())
        self.assertEqual(self.expected_names_in(r"createWithFrame(?:s|Name)\((\"[^;]*);") - self.frames, set())

    def test_paths_that_the_code_completes(self):
        starts = {name for name in self.strings if re.match("(Game-)?Assets/", name) and not EXTENSION.search(name)}
        starts = {start.partition("%s")[0] for start in starts}
        self.assertEqual({start for start in starts if not any(file.startswith(start) for file in self.files)}, set())

    def test_pictures_that_the_code_names_by_their_stem(self):
        for pattern, forms in PICTURE_STEMS:
            with self.subTest(pattern):
                self.assert_built(form.format(stem) for stem in self.expected_names_in(pattern) for form in forms)

    def test_numbered_pictures(self):
        self.assert_built(f"{PICTURES}/levelObjects/box{kind}.png" for kind in [*range(1, 11), "metal"])
        self.assert_built(f"{PICTURES}/parental_gate/numbers/{place}.png" for place in [*range(1, 10), 11, 12])
        self.assert_built(f"activity_indicator_{number}.gif" for number in range(1, 13))

    def test_every_world_has_every_themed_picture(self):
        pictures = self.expected_names_in(r'(?:themed\([^;"{]*|loadPicture\(|addPanorama\()("[^"]+")')
        self.assert_built(f"{PICTURES}/background/{world}/{picture}" for world in range(4) for picture in pictures)

    def test_every_language_has_its_flag_and_its_rating_button(self):
        tables = list(ASSETS.glob("*.lproj/Localizable.json"))
        self.assertTrue(tables)
        for table in tables:
            rating = json.loads(table.read_text())["str_rating"]
            self.assert_built([f"{table.parent.stem}.png", f"Assets/image/vantorel/allWorlds/button/{rating}.png"])

    def test_animations_that_the_code_names(self):
        rigs = [json.loads(atlas.with_suffix(".json").read_text()) for atlas in ASSETS.rglob("*.atlas")]
        built = {animation for rig in rigs for animation in rig["animations"]}
        for pattern in ANIMATIONS:
            self.assertEqual(self.expected_names_in(pattern) - built, set())

    def test_lines_that_the_code_speaks(self):
        for pattern in VOICE_LINES:
            self.assert_spoken(self.expected_names_in(pattern))
        self.assertEqual(self.names_in(SPOKEN_IN_PLACE), set(), "name these in VoiceLine.h")

    def test_what_the_maps_name(self):
        self.assertTrue(self.maps)
        for path, tree in self.maps.items():
            sources = [each.get("source") for each in tree.iterfind(".//*[@source]")]
            self.assertEqual([source for source in sources if not (path.parent / source).is_file()], [], path.name)
        self.assert_built(f"{TIPS}/{name}.json" for name in self.map_properties("onboarding"))
        self.assert_spoken({line for prompt in self.map_properties("prompt") for line in prompt.split(",")})

    def test_lines_that_the_tips_speak(self):
        steps = [step for path in (ASSETS / TIPS).glob("*.json") for step in json.loads(path.read_text())["AfterStart"]]
        self.assert_spoken({line for step in steps if "voice" in step for line in step["voice"].split(",")})


if __name__ == "__main__":
    unittest.main()
