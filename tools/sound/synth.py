"""The instruments that an effect's recipe plays. Times are in seconds."""

import math
import random
from array import array

from sound.audio import RATE, peak, soften_ends

# A timbre is a list of partials: multiple of the pitch, level, and how many times faster than the tone it dies away.
PURE = [(1, 1, 1)]
ROUND = [(1, 1, 1), (2, 0.25, 1.5), (3, 0.08, 2)]
REED = [(1, 1, 1), (2, 0.3, 1), (3, 0.35, 1.2), (4, 0.1, 1.4), (5, 0.08, 1.6)]
WOOD = [(1, 1, 1), (2.57, 0.45, 1.8), (4.2, 0.2, 3), (6.3, 0.08, 4)]
MARIMBA = [(1, 1, 1), (4, 0.22, 3), (9.9, 0.04, 6)]
TIN = [(1, 1, 1.3), (1.59, 0.7, 1), (2.14, 0.55, 1.2), (2.65, 0.4, 1.5), (3.5, 0.25, 2), (5.1, 0.12, 3)]
CHIME = [(1, 1, 1), (2, 0.2, 1.4), (2.76, 0.14, 2.2), (5.4, 0.04, 4)]
TIMBRES = {"PURE": PURE, "ROUND": ROUND, "REED": REED, "WOOD": WOOD, "MARIMBA": MARIMBA, "TIN": TIN, "CHIME": CHIME}

DECAY = 5  # a sound ends at e to the minus this
RELEASE = 0.015
WOBBLES_A_SECOND = 16


def hertz(pitch):
    """A pitch is a frequency, or a note such as "A4" or "F#5"."""
    if not isinstance(pitch, str):
        return pitch
    semitones = "C.D.EF.G.A.B".index(pitch[0]) + pitch.count("#") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def _glide(pitch, to, seconds):
    """For each sample, the share of the time that has passed and the frequency."""
    count = round(seconds * RATE)
    first, last = hertz(pitch), hertz(to or pitch)
    return [(index / count, first * (last / first) ** (index / count)) for index in range(count)]


class Effect:
    def __init__(self):
        self.samples = array("f")
        self.quieter_by = 0
        self._random = random.Random(1)

    def quieter(self, decibels):
        """Sets the whole effect below the others."""
        self.quieter_by = decibels

    def tone(self, pitch, seconds, timbre=PURE, at=0, level=1, to=None, wobble=0, attack=0.004):
        """A struck tone. It may glide `to` another pitch, and `wobble` by a share of its frequency."""
        samples, phase = [], 0
        for share, frequency in _glide(pitch, to, seconds):
            swing = wobble * math.sin(math.tau * WOBBLES_A_SECOND * share * seconds)
            phase += math.tau * frequency * (1 + swing) / RATE
            samples.append(
                sum(size * math.exp(-DECAY * haste * share) * math.sin(ratio * phase) for ratio, size, haste in timbre)
            )
        self._mix(samples, at, level, attack)

    def noise(self, pitch, seconds, at=0, level=1, to=None, width=0.6, attack=0.004):
        """A band of noise that swells for `attack` and then dies away. A small `width` makes it whistle."""
        samples, stages = [], [[0, 0], [0, 0]]
        for share, frequency in _glide(pitch, to, seconds):
            tuning = 2 * math.sin(math.pi * frequency / RATE)
            value = self._random.uniform(-1, 1)
            for stage in stages:  # state-variable filters; one alone leaves a hiss
                stage[0] += tuning * stage[1]
                stage[1] += tuning * (value - stage[0] - width * stage[1])
                value = stage[1]
            faded = max(0, share * seconds - attack) / (seconds - attack)
            samples.append(value * math.exp(-DECAY * faded))
        self._mix(samples, at, level, attack)

    def _mix(self, samples, at, level, attack):
        soften_ends(samples, attack, RELEASE)
        start, gain = round(at * RATE), level / peak(samples)
        self.samples.extend([0] * (start + len(samples) - len(self.samples)))
        for index, sample in enumerate(samples, start):
            self.samples[index] += sample * gain
