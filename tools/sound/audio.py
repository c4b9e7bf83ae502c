"""Reading, measuring and writing sound. Samples are floats from -1 to 1, with the channels interleaved."""

import math
from array import array
from itertools import repeat
from operator import mul

from art import tool

RATE = 44100  # the mixer's own, so that the game resamples nothing
LOUDNESS = -20  # dBFS, of the voice; music and effects are set against it
PEAK = -2  # dBFS; MP3 overshoots, and the files must stay below -1

BLOCK = RATE // 50
GATE = 20  # dB below the loudest block at which a block counts as a rest


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def read(source, path, *effects, channels=1):
    """The samples of a sound file after some of sox's effects."""
    return array("f", tool.run(source, ["sox", "-R", path, *_raw(channels), *effects]))


def block_powers(samples, size=BLOCK):
    blocks = (samples[start : start + size] for start in range(0, len(samples), size))
    return [sum(map(mul, block, block)) / size for block in blocks]


def loudness(samples):
    """The mean level in dBFS, leaving out the rests."""
    powers = block_powers(samples)
    floor = max(powers) * from_decibels(-GATE) ** 2
    heard = [power for power in powers if power >= floor]
    return 10 * math.log10(sum(heard) / len(heard))


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def gain_for(source, samples, target):
    """The factor that brings the samples to a loudness, or as near as their peak allows."""
    if peak(samples) == 0:
        raise tool.AssetError(source, "makes no sound")
    return min(from_decibels(target - loudness(samples)), from_decibels(PEAK) / peak(samples))


def write(source, samples, output, gain=1, channels=1):
    """Writes a WAV or MP3 file, as the output's name says. An MP3 file decodes to exactly as many samples."""
    # Not sox's own gain: it clips what lies beyond 1 as it reads.
    levelled = array("f", map(mul, samples, repeat(gain))).tobytes()
    command = ["sox", "-D", *_raw(channels), "-b", 16]
    if output.suffix == ".wav":
        tool.run(source, [*command, output], levelled)
        return
    pcm = tool.run(source, [*command, "-t", "s16", "-L", "-"], levelled)
    raw = ["-r", "-s", RATE / 1000, "--little-endian", "-m", "m" if channels == 1 else "j"]
    tool.run(source, ["lame", "--quiet", "--noreplaygain", *raw, "--resample", RATE / 1000, "-V4", "-", output], pcm)


def soften_ends(samples, attack, release):
    """Fades in and out, in place, so that neither end clicks. Times are in seconds."""
    for seconds, first, step in (attack, 0, 1), (release, -1, -1):
        count = min(round(seconds * RATE), len(samples))
        for index in range(count):
            samples[first + step * index] *= math.sin(math.pi / 2 * index / count) ** 2
