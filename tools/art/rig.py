"""Describes a character as bones, slots and animations, and turns that into the engine's skeleton format."""

import cmath
import math
import runpy
from pathlib import Path
from xml.etree import ElementTree

from .motion import add, as_curve, times
from .tool import AssetError

SAMPLES_PER_SECOND = 60
BOUNDS = "bounds"


def _bake(curves, seconds, tolerance):
    """Samples curves into (time, values), leaving out what a straight line between its neighbours gives anyway."""
    count = max(1, math.ceil(seconds * SAMPLES_PER_SECOND))
    samples = [[as_curve(curve)(step / count) for curve in curves] for step in range(count + 1)]

    def straight(first, last):
        return all(
            abs(start + (end - start) * (step - first) / (last - first) - value) <= tolerance
            for step in range(first + 1, last)
            for start, end, value in zip(samples[first], samples[last], samples[step])
        )

    kept = [0]
    for step in range(1, count):
        if not straight(kept[-1], step + 1):
            kept.append(step)
    return [(round(seconds * step / count, 4), samples[step]) for step in kept + [count]]


def _either(value, default):
    return default if value is None else value


class Animation:
    """Every value is a number or a curve of art.motion, relative to the set-up pose."""

    def __init__(self, rig, seconds):
        self.rig = rig
        self.seconds = seconds
        self.bones = {}
        self.slots = {}

    def bone(self, name, x=None, y=None, angle=None, scale=None, scale_x=None, scale_y=None, stretch=None):
        """Moves a bone. A `stretch` of 0.1 makes it a tenth taller and as much thinner; a negative one squashes."""
        if name not in self.rig.bones:
            raise ValueError(f"there is no bone {name}")
        if x is not None or y is not None:
            self._key(name, "translate", 0.25, x=_either(x, 0), y=_either(y, 0))
        if angle is not None:
            self._key(name, "rotate", 0.25, angle=angle)
        if any(value is not None for value in (scale, scale_x, scale_y, stretch)):
            scale, stretch = _either(scale, 1), _either(stretch, 0)
            wide = times(scale, _either(scale_x, 1), add(1, times(stretch, -1)))
            tall = times(scale, _either(scale_y, 1), add(1, stretch))
            self._key(name, "scale", 0.002, x=wide, y=tall)

    def show(self, slot, parts):
        """Swaps what a slot shows: {progress: part, or None for nothing}."""
        if unknown := set(parts.values()) - {None, *self.rig.slots[slot]["parts"]}:
            raise ValueError(f"the slot {slot} has no part {min(unknown)}")
        self.slots.setdefault(slot, {})["attachment"] = [
            {"time": round(progress * self.seconds, 4), "name": part} for progress, part in sorted(parts.items())
        ]

    def fade(self, slot, opacity):
        """Shows a slot's first part with an opacity from 0 to 1."""
        self.show(slot, {0: self.rig.slots[slot]["parts"][0]})
        self.slots[slot]["color"] = [
            {"time": time, "color": f"ffffff{round(255 * min(1, max(0, value))):02x}"}
            for time, (value,) in _bake([opacity], self.seconds, 0.02)
        ]

    def _key(self, bone, timeline, tolerance, **curves):
        self.bones.setdefault(bone, {})[timeline] = [
            {"time": time} | {field: round(value, 3) for field, value in zip(curves, values)}
            for time, values in _bake(curves.values(), self.seconds, tolerance)
        ]


class Rig:
    """Space is y up and angles are anticlockwise degrees.

    `bounds` (left, bottom, width, height) is the box from which the game sizes and places the character;
    the set-up pose must lie inside it, while animations may leave it.
    """

    def __init__(self, bounds, pixels_per_unit):
        self.bounds = bounds
        self.pixels_per_unit = pixels_per_unit
        self.bones = {"root": {"name": "root"}}
        self.slots = {}
        self.animations = {}

    def bone(self, name, parent, x=0, y=0, angle=0, scale=1, mirrored=False):
        if parent not in self.bones:
            raise ValueError(f"there is no bone {parent}")
        self.bones[name] = {"name": name, "parent": parent, "x": x, "y": y, "rotation": angle}
        self.bones[name] |= {"scaleX": -scale if mirrored else scale, "scaleY": scale}

    def slot(self, name, bone, *parts, hidden=False):
        """Adds a slot in front of the earlier ones. It shows its first part, by default the one of its own name."""
        if bone not in self.bones:
            raise ValueError(f"there is no bone {bone}")
        self.slots[name] = {"bone": bone, "parts": parts or (name,), "hidden": hidden}

    def animation(self, name, seconds):
        self.animations[name] = Animation(self, seconds)
        return self.animations[name]

    def parts(self):
        return sorted({part for slot in self.slots.values() for part in slot["parts"]})

    def skeleton(self, folder):
        """The skeleton file's content; the parts' drawings lie in `folder`."""
        slots = [{"name": BOUNDS, "bone": "root", "attachment": BOUNDS}]
        skin = {BOUNDS: {BOUNDS: _attachment(*self.bounds)}}
        for name, slot in self.slots.items():
            shown = {} if slot["hidden"] else {"attachment": slot["parts"][0]}
            slots.append({"name": name, "bone": slot["bone"]} | shown)
            skin[name] = {part: _place(folder / f"{part}.svg") for part in slot["parts"]}
            if shown and not self._in_bounds(slot["bone"], skin[name][slot["parts"][0]]):
                raise AssetError(folder / "rig.py", f"in the set-up pose the slot {name} reaches outside the bounds")
        animations = {name: {"bones": each.bones, "slots": each.slots} for name, each in self.animations.items()}
        bones = list(self.bones.values())
        return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": animations}

    def _in_bounds(self, bone, place):
        left, bottom, width, height = self.bounds
        corners = (
            self._from_bone(bone, place["x"] + across * place["width"], place["y"] + up * place["height"])
            for across in (-0.5, 0.5)
            for up in (-0.5, 0.5)
        )
        return all(left <= x <= left + width and bottom <= y <= bottom + height for x, y in corners)

    def _from_bone(self, name, x, y):
        if name == "root":
            return x, y
        bone = self.bones[name]
        point = complex(x * bone["scaleX"], y * bone["scaleY"]) * cmath.rect(1, math.radians(bone["rotation"]))
        return self._from_bone(bone["parent"], bone["x"] + point.real, bone["y"] + point.imag)


def _attachment(left, bottom, width, height):
    return {"x": left + width / 2, "y": bottom + height / 2, "width": width, "height": height}


def _place(drawing):
    """A part is drawn about its bone's pivot, so its viewBox says where it hangs."""
    try:
        left, top, width, height = map(float, ElementTree.parse(drawing).getroot().get("viewBox", "").split())
    except (ElementTree.ParseError, ValueError) as error:
        raise AssetError(drawing, f"not a drawing with a viewBox of four numbers ({error})") from error
    return _attachment(left, -top - height, width, height)


def load(folder):
    """Runs a rig folder's rig.py and returns the `rig` that it describes."""
    description = Path(folder, "rig.py")
    try:
        return runpy.run_path(str(description))["rig"]
    except (KeyError, NameError, SyntaxError, TypeError, ValueError) as error:
        raise AssetError(description, repr(error)) from error
