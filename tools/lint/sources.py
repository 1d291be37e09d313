"""What the lints share: finding the C++ files and reporting faults."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def read_sources(*folders):
    """Maps the path of each C++ file under `folders`, from the project's root, to its text."""
    return {
        path.relative_to(ROOT).as_posix(): path.read_text(encoding="utf-8")
        for folder in folders
        for path in sorted((ROOT / folder).rglob("*"))
        if path.suffix in (".h", ".cpp")
    }


def line_at(text, offset):
    return text.count("\n", 0, offset) + 1


def report(faults):
    """Prints (path, line, message) faults as a compiler would, and exits with 1 if there are any."""
    faults = list(faults)
    for path, line, message in faults:
        print(f"{path}:{line}: error: {message}", file=sys.stderr)
    sys.exit(1 if faults else 0)
