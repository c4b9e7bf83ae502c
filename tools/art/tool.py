"""What every asset tool does alike: report a failure and tell the build what it read."""

import subprocess
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class AssetError(Exception):
    """A source that cannot be built. The message starts with the source's path."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


def run(source, command, stdin=None):
    """Runs a program on behalf of `source` and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except OSError as error:
        raise AssetError(source, f"cannot run {command[0]}: {error.strerror}") from error
    if done.returncode != 0:
        raise AssetError(source, f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def write_depfile(path, target, sources):
    def escaped(name):
        return str(name).replace(" ", "\\ ")

    Path(path).write_text(f"{escaped(target)}: {' '.join(map(escaped, sorted(sources)))}\n")


def main(function):
    """Calls a tool's entry point, turning a bad source into one line and a failing status."""
    try:
        function()
    except (AssetError, OSError) as error:
        sys.exit(f"error: {error}")
