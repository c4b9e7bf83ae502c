"""Curves for rig animations: functions of the animation's progress, which runs from 0 to 1."""

import math


def smooth(share):
    return share * share * (3 - 2 * share)


def linear(share):
    return share


def snap(share):
    """Starts fast, overshoots a little and settles."""
    return 1 + 2.7 * (share - 1) ** 3 + 1.7 * (share - 1) ** 2


def keys(values, ease=smooth):
    """Passes through {progress: value}, and holds the first and last values outside them."""
    points = sorted(values.items())

    def curve(progress):
        for (start, before), (end, after) in zip(points, points[1:]):
            if progress < end:
                return before + (after - before) * ease(max(0, progress - start) / (end - start))
        return points[-1][1]

    return curve


def wave(amplitude, cycles=1, lag=0, about=0):
    """A sine wave that starts at `about`, rising. `lag` delays it by that share of a cycle."""
    return lambda progress: about + amplitude * math.sin(2 * math.pi * (progress * cycles - lag))


def hop(height, start=0, end=1, count=1):
    """`count` ballistic arcs between two moments; 0 outside them."""

    def curve(progress):
        share = (progress - start) / (end - start) * count % 1
        return 4 * height * share * (1 - share) if start < progress < end else 0

    return curve


def as_curve(value):
    return value if callable(value) else lambda _: value


def add(*curves):
    return lambda progress: sum(as_curve(curve)(progress) for curve in curves)


def times(*curves):
    return lambda progress: math.prod(as_curve(curve)(progress) for curve in curves)
