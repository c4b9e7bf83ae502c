#!/usr/bin/env python3
"""Turns the voice script into one MP3 file for each line, and the table of their durations."""

import argparse
import hashlib
import json
import os
import re
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from art import tool
from sound import audio

SPEED = 0.85
VOICE = f"""(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params '(("-r" {SPEED}))))
"""
# Starting the synthesiser costs as much as a dozen lines.
LINES_IN_A_BATCH = 64

TONE = ["gain", -6, "highpass", 80]
SILENCE = 38  # dB below a line's loudest moment
TRIM_BLOCK = audio.RATE // 200
LEAD_SECONDS = 0.015
TRAIL_SECONDS = 0.05


@dataclass
class Line:
    name: str
    words: str
    source: str
    recording: Path | None = None

    @property
    def stem(self):
        return f"numbers/{self.name}-2" if re.fullmatch("[0-9]+", self.name) else f"voiceOver/{self.name}"

    @property
    def silent_seconds(self):
        silence = re.fullmatch(r"\((\d+(?:\.\d+)?) s\)", self.words)
        return float(silence[1]) if silence else None

    def fingerprint(self, tools):
        content = self.recording.read_bytes() if self.recording else self.words.encode()
        return hashlib.sha256(tools + content).hexdigest()


def lines_of_row(row, source):
    if numbers := re.fullmatch(r"(\d+)\.\.(\d+)(?: by ([1-9]\d*))?", row):
        first, last, step = map(int, numbers.groups(1))
        return [Line(str(number), f"{number}.", source) for number in range(first, last + 1, step)]
    name, _, words = (part.strip() for part in row.partition("|"))
    if not re.fullmatch(r"[\w -]+", name, re.ASCII) or not words:
        raise tool.AssetError(source, "expected 'name | words', with a name of letters, digits, spaces, _ and -")
    if not words.isascii():
        raise tool.AssetError(source, "the synthesiser reads ASCII only")
    return [Line(name, words, source)]


def read_script(script, recordings):
    lines = {}
    for number, row in enumerate(map(str.strip, script.read_text().splitlines()), 1):
        if not row or row.startswith("#"):
            continue
        for line in lines_of_row(row, f"{script}:{number}"):
            if lines.setdefault(line.name, line) is not line:
                raise tool.AssetError(line.source, f"there is already a line '{line.name}'")
    for recording in recordings.glob("*.wav"):
        if recording.stem not in lines:
            raise tool.AssetError(recording, f"{script.name} has no line of this name")
        lines[recording.stem].recording = recording
    return list(lines.values())


def synthesise(script, takes):
    """Speaks some words into each of the files, in one run of the synthesiser."""
    if not takes:
        return
    program = VOICE
    for path, words in takes.items():
        program += f"(utt.save.wave (utt.synth (Utterance Text {json.dumps(words)})) {json.dumps(str(path))} 'riff)\n"
    tool.run(script, ["festival", "--batch", "/dev/stdin"], program.encode())


def trimmed(samples):
    powers = audio.block_powers(samples, TRIM_BLOCK)
    floor = max(powers) * audio.from_decibels(-SILENCE) ** 2
    heard = [index for index, power in enumerate(powers) if power >= floor]
    start = max(0, heard[0] * TRIM_BLOCK - round(LEAD_SECONDS * audio.RATE))
    samples = samples[start : (heard[-1] + 1) * TRIM_BLOCK + round(TRAIL_SECONDS * audio.RATE)]
    audio.soften_ends(samples, LEAD_SECONDS, TRAIL_SECONDS)
    return samples


def finish(line, take, output):
    """Writes a line's file and returns its length in seconds."""
    if line.silent_seconds and not line.recording:
        samples, gain = array("f", [0]) * round(line.silent_seconds * audio.RATE), 1
    else:
        source = line.recording or line.source
        samples = audio.read(source, take, *TONE)
        if audio.peak(samples) == 0:
            raise tool.AssetError(source, "makes no sound")
        samples = trimmed(samples)
        gain = audio.gain_for(source, samples, audio.LOUDNESS)
    output.parent.mkdir(parents=True, exist_ok=True)
    audio.write(line.source, samples, output, gain)
    return round(len(samples) / audio.RATE, 3)


class Voice:
    """The built lines, with a record of what each was made from, so that only changed ones are made again."""

    def __init__(self, script, folder, record):
        self.script, self.folder, self.record = script, folder, record
        self.tools = Path(__file__).read_bytes() + Path(audio.__file__).read_bytes()
        self.made = json.loads(record.read_text()) if record.exists() else {}

    def file_of(self, stem):
        return self.folder / f"{stem}.mp3"

    def update(self, lines):
        for stem in self.made.keys() - {line.stem for line in lines}:
            self.file_of(stem).unlink(missing_ok=True)
        stale = [line for line in lines if not self._is_current(line)]
        self.made = {line.stem: self.made[line.stem] for line in lines if line not in stale}
        self._save()  # should the build be interrupted, a half-written file does not pass for made

        batches = [stale[start : start + LINES_IN_A_BATCH] for start in range(0, len(stale), LINES_IN_A_BATCH)]
        try:
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                list(pool.map(self._make, batches))
        finally:
            self._save()

    def durations(self):
        # The game names its sounds ".aac", and plays the ".mp3" of the same name.
        return {f"./{stem}.aac": entry["seconds"] for stem, entry in sorted(self.made.items())}

    def _is_current(self, line):
        made_from = self.made.get(line.stem, {}).get("fingerprint")
        return made_from == line.fingerprint(self.tools) and self.file_of(line.stem).exists()

    def _make(self, lines):
        with tempfile.TemporaryDirectory() as folder:
            takes = [(line, line.recording or Path(folder, f"{index}.wav")) for index, line in enumerate(lines)]
            spoken = {take: line.words for line, take in takes if not line.recording and not line.silent_seconds}
            synthesise(self.script, spoken)
            for line, take in takes:
                seconds = finish(line, take, self.file_of(line.stem))
                self.made[line.stem] = {"fingerprint": line.fingerprint(self.tools), "seconds": seconds}

    def _save(self):
        draft = self.record.with_suffix(".new")
        draft.write_text(json.dumps(self.made))
        draft.replace(self.record)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("script", type=Path)
    parser.add_argument("recordings", type=Path, help="a folder of <line name>.wav files that replace spoken lines")
    parser.add_argument("output", type=Path, help="the game's folder of sounds")
    parser.add_argument("work", type=Path, help="a folder for what is remembered between builds")
    args = parser.parse_args()

    lines = read_script(args.script, args.recordings)
    args.work.mkdir(parents=True, exist_ok=True)
    voice = Voice(args.script, args.output, args.work / "made.json")
    voice.update(lines)

    table = args.output / "duration.json"
    table.write_text(json.dumps(voice.durations(), indent=2) + "\n")
    # The folder changes when a recording comes or goes. The lines are listed so that a deleted one is made again.
    inputs = [args.recordings, *args.recordings.glob("*.wav"), *map(voice.file_of, voice.made)]
    tool.write_depfile(args.work / "lines.d", table, inputs)


if __name__ == "__main__":
    tool.main(main)
