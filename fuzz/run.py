#!/usr/bin/env python3
"""Seeds a fuzz target from the shipped files, then runs it.

    fuzz/run.py TARGET [SECONDS] [-- LIBFUZZER OPTIONS]

TARGET is tables, asset_list, stored_values, lzma or bundle, built by the `fuzz` preset. The corpus
grows in build/fuzz/corpus/TARGET and what crashes lands in build/fuzz/findings/TARGET."""

import lzma
import pathlib
import struct
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "fuzz"
DATA = ROOT / "data" / "content" / "Data"
SMALL = 16_000

# The tables fuzzer's first byte picks its reader: four tiers for each.
READERS = {
    "LevelData": 0, "AnimalData": 1, "WeaponData": 2, "AchievementData": 3, "TipsData": 4,
    "RandomAnimData": 5, "BodyData": 5, "PackageData": 5, "PlayerXpData": 5,
    "WeaponAudioData": 6, "AnimalAudioData": 6, "AnimationEventData": 6, "RegionData": 7,
    "DynamicLoadPath": 8, "datatest": 9,
}

PROFILE = """iconis_one_=2699
iconis_two_=44
iplayer_level_=4
iplayer_level_value_=900
icurrent_player_energy_=7
tcurrent_addenergy_time_=2026-03-02T09:00:00Z
tgame_first_start_time_=2026-01-05T10:00:00Z
tcurrent_region_name_=Advanced
iAdvancedLevelMode=3
ihave_star_count_Advanced=40
tcurrent_use_weapon_=Rifle_1_A
tRifle_1_A=1
iBonusCount=2
tBonusTime=1772445600
flottery_free_times_=0.5
"""


def head(text, limit=SMALL):
    """The header and as many whole rows as fit."""
    return text[: text.rfind(b"\n", 0, limit) + 1] if len(text) > limit else text


def bundle(members):
    out = b"KESTROVA BUNDLE 1\n"
    for name, data in members + [(b"", None)]:
        out += struct.pack("<I", len(name)) + name
        if data is not None:
            out += struct.pack("<I", len(data)) + data
    return out


def seeds(target):
    tables = {path.stem: head(path.read_bytes()) for path in sorted(DATA.glob("*.csv"))}
    if target == "tables":
        for name, text in tables.items():
            for tier in range(4):
                yield f"{name}_{tier}", bytes([READERS.get(name, 9) * 4 + tier]) + text
    elif target == "asset_list":
        yield "MainFile", tables["MainFile"]
    elif target == "stored_values":
        yield "profile", PROFILE.encode()
    elif target == "lzma":
        for name in ("TipsData", "PlayerXpData", "MainFile"):
            yield name, lzma.compress(tables[name], format=lzma.FORMAT_ALONE)
    elif target == "bundle":
        yield "two", bundle([(b"Gear/gun.yaml", b"tag: Gun\n"), (b"note.txt", b"a\0b")])
        yield "tips", bundle([(b"Data/TipsData.csv", tables["TipsData"])])
    else:
        sys.exit(f"no fuzz target {target}")


def main():
    args = sys.argv[1:]
    options = args[args.index("--") + 1 :] if "--" in args else []
    args = args[: args.index("--")] if "--" in args else args
    target, seconds = args[0], int(args[1]) if len(args) > 1 else 60
    corpus, findings = BUILD / "corpus" / target, BUILD / "findings" / target
    corpus.mkdir(parents=True, exist_ok=True)
    findings.mkdir(parents=True, exist_ok=True)
    for name, data in seeds(target):
        (corpus / name).write_bytes(data)
    command = [str(BUILD / "bin" / f"fuzz_{target}"), str(corpus), f"-max_total_time={seconds}",
               f"-artifact_prefix={findings}/", "-print_final_stats=1", *options]
    sys.exit(subprocess.run(command).returncode)


if __name__ == "__main__":
    main()
