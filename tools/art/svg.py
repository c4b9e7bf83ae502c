"""Renders a drawing, filling in the palette and what it borrows from assets/library/."""

import functools
import re
import struct
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

from . import palette
from .tool import ASSETS, AssetError, run

LIBRARY = ASSETS / "library"
REFERENCE = re.compile(r'(?:href="|url\()#([\w.-]+)')
IDENTIFIER = re.compile(r'\sid="([^"]+)"')

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


@dataclass
class Picture:
    png: bytes
    sources: set = field(default_factory=set)

    @property
    def size(self):
        return struct.unpack(">II", self.png[16:24])

    def save(self, path, source):
        """Writes the picture for the game, which then decodes it two to three times faster than as rendered.

        Flat shapes compress about as well without PNG's row filters as with them, and unfiltered rows need no work
        beyond inflating. The pixels and their format stay as they are."""
        with tempfile.TemporaryDirectory() as folder:
            rendered = Path(folder, "rendered.png")
            rendered.write_bytes(self.png)
            options = ["-quiet", "-force", "-clobber", "-nx", "-f0", "-zc9", "-zm8", "-zs0"]
            run(source, ["optipng", *options, "-out", path, rendered])


@functools.cache
def _library():
    """Maps each id in the library to the files that define it."""
    files = {}
    for path in sorted(LIBRARY.rglob("*.svg")):
        for identifier in IDENTIFIER.findall(path.read_text()):
            files.setdefault(identifier, []).append(path)
    return files


@functools.cache
def _elements(path):
    try:
        return {element.get("id"): element for element in ElementTree.parse(path).iter()}
    except ElementTree.ParseError as error:
        raise AssetError(path, error) from error


def _definition(identifier, source, sources):
    files = _library().get(identifier, [])
    if len(files) > 1:
        raise AssetError(source, f"#{identifier} is defined in both {files[0]} and {files[1]}")
    if files:
        sources.add(files[0])
        return ElementTree.tostring(_elements(files[0])[identifier], encoding="unicode")
    if gradient := palette.gradient(identifier):
        return gradient
    raise AssetError(source, f"#{identifier} is neither in the drawing nor in {LIBRARY}")


def expand(text, source):
    """Returns the drawing as self-contained SVG, and the files that went into it."""
    sources = {Path(source).resolve(), palette.PATH}
    borrowed = ""
    while missing := set(REFERENCE.findall(text + borrowed)) - set(IDENTIFIER.findall(text + borrowed)):
        borrowed += _definition(min(missing), source, sources)
    body, end, _ = text.rpartition("</svg>")
    if end:
        text = f"{body}<defs>{borrowed}</defs>{end}"

    def colour(match):
        if match[1] not in palette.colours():
            raise AssetError(source, f"the palette has no colour --{match[1]}")
        return palette.colours()[match[1]]

    return re.sub(r"var\(--([\w-]+)\)", colour, text), sources


def render_text(text, source, zoom=1):
    """Renders SVG text to a Picture. `source` is the file to blame for an error."""
    text, sources = expand(text, source)
    return Picture(run(source, ["rsvg-convert", "--zoom", zoom], text.encode()), sources)


def render(source, zoom=1):
    return render_text(Path(source).read_text(), source, zoom)
