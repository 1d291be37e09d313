#!/usr/bin/env python3
"""Runs clang-tidy, in parallel, on the given source files or on all that the build compiles.

A file that has passed is not checked again until it, one of our headers in it or the checks change.
"""

import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sources import ROOT

CONFIG = ROOT / ".clang-tidy"


def flags_for_clang(command):
    """The flags of a g++ command that decide how its file parses.

    The precompiled header is left out: clang cannot read g++'s, and this way every file is shown
    to include what it needs. Warnings are left to g++.
    """
    words = iter(shlex.split(command))
    flags = ["-w"]
    for word in words:
        if word == "-isystem":
            flags += [word, next(words)]
        elif word.startswith(("-I", "-D", "-std=")):
            flags.append(word)
    return flags


def fingerprint(file, command):
    """Changes with the flags, the checks, `file` or any of our headers that it brings in."""
    flags = flags_for_clang(command)
    roots = [Path(flag[2:]) for flag in flags if flag.startswith("-I")]
    texts = {}
    waiting = [CONFIG, file]
    while waiting:
        path = waiting.pop()
        if path not in texts and path.is_file():
            texts[path] = path.read_text(encoding="utf-8")
            for name in re.findall(r'#\s*include\s*"([^"]+)"', texts[path]):
                waiting += [root / name for root in roots]
    return hashlib.sha256(repr((flags, texts)).encode()).hexdigest()


def run_tidy(file, command):
    """Returns clang-tidy's complaints about one file; empty if it has none."""
    result = subprocess.run(
        ["clang-tidy", "--quiet", f"--config-file={CONFIG}", str(file), "--"]
        + flags_for_clang(command),
        capture_output=True,
        text=True,
        check=False,
    )
    return "" if result.returncode == 0 else result.stdout or result.stderr or f"{file}: crashed\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="*", type=Path, help="headers are checked with their users")
    parser.add_argument("--build", type=Path, default=ROOT / "build/release")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()

    entries = json.loads((options.build / "compile_commands.json").read_text(encoding="utf-8"))
    commands = {Path(entry["file"]).resolve(): entry["command"] for entry in entries}
    if options.files:
        files = [file.resolve() for file in options.files if file.suffix == ".cpp"]
    else:
        files = [file for file in commands if options.build.resolve() not in file.parents]

    passes = options.build / "tidy"
    passes.mkdir(exist_ok=True)

    def check(file):
        if file not in commands:
            return f"{file}: not in the build\n"
        stamp = passes / fingerprint(file, commands[file])
        complaints = "" if stamp.exists() else run_tidy(file, commands[file])
        if not complaints:
            stamp.touch()
        return complaints

    failed = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for complaints in filter(None, pool.map(check, files)):
            print(complaints, end="", flush=True)
            failed += 1
    print(f"clang-tidy: {failed} of {len(files)} files have faults")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
