#!/usr/bin/env python3
"""Fails on an include that points the wrong way, or a library used outside its wrapper."""

import re

from sources import line_at, read_sources, report

# A folder may include those listed before it. Folders in one tuple are one tier.
TIERS = [
    ("engine/core",),
    ("engine/resources",),
    ("engine/scene",),
    ("engine/input",),
    ("engine/storage",),
    ("engine/transfer",),
    ("engine/audio",),
    ("engine/animation",),
    ("engine/render",),
    ("engine/physics",),
    ("engine/particles",),
    ("engine/ui",),
    ("engine/platform",),
    ("framework",),
    ("content",),
    ("profile",),
    ("animals",),
    ("hunter",),
    ("missions",),
    ("screens", "tutorial"),
    ("devtools",),
    ("desktop",),
    ("app",),
]

# The folders that wrap each library, by how its headers start. Only glm and fmt are for everyone.
WRAPPERS = {
    r"SDL": ("engine/platform", "engine/render"),
    r"GLES|EGL/": ("engine/render",),
    r"AL/": ("engine/audio",),
    r"bullet/|bt[A-Z]|Bullet[A-Z]|LinearMath/": ("engine/physics",),
    r"tiny_gltf|nlohmann/": ("engine/render",),
    r"stb": ("engine/render",),
    r"ft2build|freetype/": ("engine/ui",),
    r"yaml-cpp/": ("engine/core",),
    r"sqlite3": ("engine/storage",),
    r"imgui": ("engine/platform",),
    r"curl/|lzma|md5": ("engine/transfer",),
    r"CLI/": ("app",),
    r"gtest/|gmock/|benchmark/|httplib|meshoptimizer|librsvg/|cairo": (),
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)', re.MULTILINE)


def is_under(path, folders):
    return any(path.startswith(folder + "/") for folder in folders)


def tier_of(path):
    return next((rank for rank, tier in enumerate(TIERS) if is_under(path, tier)), None)


def wrappers_of(header):
    """The folders that may include a library's header; None if anyone may."""
    return next((where for start, where in WRAPPERS.items() if re.match(start, header)), None)


def private_headers(includes):
    """Our headers that bring in a library's, directly or through each other."""
    private = set()
    while True:
        found = {
            path
            for path, lines in includes.items()
            if any(name in private or wrappers_of(name) is not None for _, _, name in lines)
        }
        if found == private:
            return private
        private = found


def judge(path, bracket, name, private):
    """What is wrong with one include, if anything."""
    wrappers = wrappers_of(name)
    if wrappers is not None and not is_under(path, wrappers):
        return f"{name} is for {' or '.join(wrappers) or 'tools and tests'} only"
    if bracket == "<":
        return None
    if tier_of(name) is None or ".." in name:
        return f"{name} is not a path from the root of src/"
    if tier_of(name) > tier_of(path):
        return f"{name} is in a later tier; state the need in this folder's services.h"
    if name in private and tier_of(name) != tier_of(path):
        return f"{name} exposes a library, so only its own folder may include it"
    return None


def find_faults(sources):
    includes = {
        path.removeprefix("src/"): [
            (line_at(text, match.start()), *match.groups()) for match in INCLUDE.finditer(text)
        ]
        for path, text in sources.items()
    }
    private = private_headers(includes)
    for path, lines in includes.items():
        if tier_of(path) is None:
            yield f"src/{path}", 1, "this folder has no place among the tiers"
            continue
        for line, bracket, name in lines:
            if message := judge(path, bracket, name, private):
                yield f"src/{path}", line, message


if __name__ == "__main__":
    report(find_faults(read_sources("src")))
