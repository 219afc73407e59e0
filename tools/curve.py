#!/usr/bin/env python3
"""Plays the ten levels with each style of the playtest bot and prints the table of docs/levels.md.

Usage: tools/curve.py [--playtest PATH] [--content DIR] [--seeds 1,2,3,4,5] [--fps 30,60,144] [--styles fight,casual,attacks]
                      [--jobs 4]

`fight` and `casual` are each one `campaign 10`. `attacks` plays each level from the save that the expert's campaign
reaches before it, so that it meets every level with the skills that a good player owns by then.
Each cell is: mean seconds / mean hit points left / lowest of the runs' lowest (mean of them) / losses in all runs.
"""
import argparse
import itertools
import os
import re
import statistics
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

WON = re.compile(r"won level (\d+) in (\d+) s with (\d+) hit points \((\d+) at the lowest\), after (\d+) losses")
LOST = re.compile(r"level (\d+) was lost (\d+) times")


def play(args, seed, fps, script):
    """The log of one launch on a new data folder, and the order of its level ends and interstitials."""
    with tempfile.TemporaryDirectory() as data:
        path = os.path.join(data, "script.txt")
        with open(path, "w") as file:
            file.write(script + "\n")
        command = [args.playtest, "--data-dir", data, "--shots", data, "--seed", str(seed), "--fps", str(fps)]
        if args.content:
            command += ["--content", args.content]
        run = subprocess.run(command + [path], capture_output=True, text=True)
        ends = ""
        for name in os.listdir(data):
            if name.endswith(".jsonl"):
                for line in open(os.path.join(data, name)):
                    if '"screen_name":"UiMenuLevelCompleted"' in line:
                        ends += "W"
                    elif '"screen_name":"UiMenuLevelFailed"' in line:
                        ends += "L"
                    elif '"type":"Interstitial","action":"Success"' in line and ends:
                        ends += "*"
        return run.returncode, run.stderr, ends


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--playtest", default="build/release/bin/playtest")
    parser.add_argument("--content")
    parser.add_argument("--seeds", default="1,2,3,4,5")
    parser.add_argument("--fps", default="30,60,144")
    parser.add_argument("--styles", default="fight,casual,attacks")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    styles = args.styles.split(",")

    jobs = []
    for style, seed, fps in itertools.product(styles, args.seeds.split(","), args.fps.split(",")):
        if style == "attacks":
            jobs += [(style, seed, fps, level, (f"campaign {level}\n" if level else "") + "campaign 1 attacks")
                     for level in range(10)]
        else:
            jobs.append((style, seed, fps, None, "campaign 10" + ("" if style == "fight" else " " + style)))
    with ThreadPoolExecutor(args.jobs) as pool:
        outcomes = list(pool.map(lambda job: (job, *play(args, *job[1:3], job[4])), jobs))

    # By style and level: (seconds, hit points, lowest) of each win, and the losses.
    wins, losses, unwon, ads = {}, {}, {}, {}
    for (style, seed, fps, only, _), code, log, ends in outcomes:
        for match in WON.finditer(log):
            level, seconds, hp, lowest, lost = map(int, match.groups())
            if only is None or level == only:
                wins.setdefault((style, level), []).append((seconds, hp, lowest))
                losses[style, level] = losses.get((style, level), 0) + lost
        for match in LOST.finditer(log):
            level = int(match.group(1))
            if only is None or level == only:
                losses[style, level] = losses.get((style, level), 0) + int(match.group(2))
                unwon[style, level] = unwon.get((style, level), 0) + 1
        if only is None:
            ads.setdefault(style, []).append(f"{seed}/{fps}: {ends}" + ("" if code == 0 else f" (exit {code})"))

    print("| level | " + " | ".join(styles) + " |")
    print("|---" * (len(styles) + 1) + "|")
    for level in range(10):
        cells = []
        for style in styles:
            rows = wins.get((style, level), [])
            lost = losses.get((style, level), 0)
            if rows:
                seconds, hp, lowest = zip(*rows)
                cell = (f"{statistics.mean(seconds):.0f}/{statistics.mean(hp):.0f}/"
                        f"{min(lowest)}({statistics.mean(lowest):.0f})/{lost}")
            else:
                cell = f"none won/{lost}"
            if unwon.get((style, level)):
                cell += f", {unwon[style, level]} not won"
            cells.append(cell)
        print(f"| {level + 1} | " + " | ".join(cells) + " |")
    # W and L are the level ends in order, each * an interstitial after the one before it.
    for style in styles:
        for line in ads.get(style, []):
            print(f"{style} {line}")


if __name__ == "__main__":
    main()
