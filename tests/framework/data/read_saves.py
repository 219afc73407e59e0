#!/usr/bin/env python3
"""Plays a level, then reads what the game saved with nothing of the game's own: zlib's raw DEFLATE, Base64 and JSON.

Usage: read_saves.py PLAYTEST
"""

import base64
import hashlib
import json
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

SCRIPT = """\
wait UiMenuHome
click Play
wait UiMenuPlay
fight attacks
wait UiMenuLevelCompleted
click Continue
wait UiMenuWinSkill
click Home
wait UiMenuHome
report
"""


def sealed(data):
    """The record in the raw DEFLATE bytes, whose last member is the digest of its text without that member."""
    text = zlib.decompress(data, -zlib.MAX_WBITS).decode("utf-8")
    rest, last = text.removesuffix("\n}").rsplit("\n", 1)
    digest = json.loads("{" + last + "}")["SaveDigest"]
    assert hashlib.sha256((rest.removesuffix(",") + "\n}").encode("utf-8")).hexdigest() == digest, text
    return json.loads(text)


def records(folder):
    """Each record as its file holds it, and as its backup in the preference store holds it."""
    preferences = json.loads((folder / "preferences.json").read_text(encoding="utf-8"))
    for name in ("SettingData", "GameCoreData"):
        from_file = sealed((folder / f"{name}.data").read_bytes())
        from_backup = sealed(base64.b64decode(preferences[f"{name}.backup"]))
        yield name, from_file, from_backup


def main():
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        played = subprocess.run([sys.argv[1], "--data-dir", str(folder), "-"], input=SCRIPT, text=True,
                                capture_output=True)
        if played.returncode != 0:
            sys.exit(f"playtest failed:\n{played.stderr[-4000:]}")
        report = json.loads(played.stdout.splitlines()[-1])

        saved = {}
        for name, from_file, from_backup in records(folder):
            assert from_file == from_backup, f"{name}: the backup differs from the file"
            assert list(from_file)[:2] == ["IsInitialized", "Version"], f"{name} starts with {list(from_file)[:2]}"
            assert list(from_file)[-2:] == ["SaveNumber", "SaveDigest"], f"{name} ends with {list(from_file)[-2:]}"
            saved[name] = from_file

        settings = saved["SettingData"]
        assert settings["Game_ActiveCount"] == 1, settings["Game_ActiveCount"]
        # Ticks are 64-bit integers that a double would round: the text must hold every digit.
        assert isinstance(settings["Game_FirstOpenTime_Ticks"], int) and settings["Game_FirstOpenTime_Ticks"] > 2**53

        core = saved["GameCoreData"]["CoreDatas"]
        assert list(core) == ["GamePlays", "GameFoundation", "WinChest", "Skills"], list(core)
        balances = core["GameFoundation"]["WalletData"]["walletBalanceDatas"]
        cash = next(balance for balance in balances.values() if balance["CurrencyName"] == "Cash")
        assert cash["Balance"]["Value"] == report["cash"], (cash["Balance"], report["cash"])
        level = core["GamePlays"]["GamePlayDatas"]["Test"]["CurrentLevelIndex"]["Value"]
        assert level == report["level"] == 1, (level, report["level"])


if __name__ == "__main__":
    main()
