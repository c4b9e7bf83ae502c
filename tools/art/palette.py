"""The colours of assets/palette.css, with the tones and gradients derived from them."""

import functools
import re

from .tool import ASSETS

PATH = ASSETS / "palette.css"

# tone: (the colour it is mixed towards, how far)
TONES = {"pale": ("cream", 0.7), "light": ("cream", 0.35), "dark": ("plum", 0.25), "deep": ("plum", 0.5)}

GRADIENTS = {
    "fall": '<linearGradient id="{0}-fall" x2="0" y2="1"><stop stop-color="var(--{0}-light)"/>'
    '<stop offset=".5" stop-color="var(--{0})"/><stop offset="1" stop-color="var(--{0}-dark)"/></linearGradient>',
    "ball": '<radialGradient id="{0}-ball" cx=".36" cy=".3" r=".8"><stop stop-color="var(--{0}-light)"/>'
    '<stop offset=".55" stop-color="var(--{0})"/><stop offset="1" stop-color="var(--{0}-dark)"/></radialGradient>',
    "glow": '<radialGradient id="{0}-glow"><stop stop-color="var(--{0})"/>'
    '<stop offset=".4" stop-color="var(--{0})" stop-opacity=".4"/>'
    '<stop offset=".7" stop-color="var(--{0})" stop-opacity=".1"/>'
    '<stop offset="1" stop-color="var(--{0})" stop-opacity="0"/></radialGradient>',
}


def mix(first, second, share):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


@functools.cache
def colours():
    named = dict(re.findall(r"--([\w-]+):\s*(#[0-9A-Fa-f]{6});", PATH.read_text()))
    tones = {
        f"{name}-{tone}": mix(value, named[towards], share)
        for name, value in named.items()
        if "-" not in name
        for tone, (towards, share) in TONES.items()
    }
    return tones | named


def gradient(identifier):
    """The definition of a gradient such as "teal-ball", or None if there is no such gradient."""
    name, _, kind = identifier.partition("-")
    return GRADIENTS[kind].format(name) if name in colours() and kind in GRADIENTS else None
