#!/usr/bin/env python3
"""Lets the bot play the whole pivot game on each balance set and seed, and prints how long each stage took.

    scripts/stage_times.py [--seeds 10] [--sets 0 1] [--jobs 4] [--logs DIR]

Build first (./check, or the release preset). Ads never load, so no time is owed to them. A game is the
full-game playtest script, from the first launch to the progress reset; the balance set is chosen as a player's
would be, by the remote value "BalanceType". Per stage it prints the lowest and highest, over all seeds, of the
seconds it took, the deaths in it and the upgrade levels gained in it (bought, or given by what was eaten).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPT = ROOT / "tests" / "playtest" / "scripts" / "pivot" / "full_game.txt"
STAGES = 12

COMPLETED = re.compile(r"event level_complete level_number=(\d+) total_level_time=([\d.e+-]+)")
FAILED = re.compile(r"\[sdk\] publisher level-failed (\d+)")
UPGRADE = re.compile(r"Player:Upgrades:level_(\d+):\w+ value=(\d+)")
BALANCE = re.compile(r"Remote Config 'BalanceType' = (\d+)")


def play(playtest, balance, seed, logs):
    """Plays one game; returns its log."""
    with tempfile.TemporaryDirectory() as data:
        Path(data, "remote-config.json").write_text(f'{{"BalanceType": {balance}}}\n')
        steps = "ads fail-load\n" + SCRIPT.read_text()
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        run = subprocess.run(
            ["nice", str(playtest), "--edition", "pivot", "--data-dir", data, "--seed", str(seed), "-"],
            input=steps, capture_output=True, text=True, env=env)
    log = run.stdout + run.stderr
    if logs:
        Path(logs, f"set{balance}-seed{seed}.log").write_text(log)
    return run.returncode, log


def read_game(log):
    """Per stage: seconds, deaths and upgrade levels gained."""
    times = {int(n): float(t) for n, t in COMPLETED.findall(log)}
    deaths = {}
    for n in FAILED.findall(log):
        deaths[int(n)] = deaths.get(int(n), 0) + 1
    # Each stage's end reports the level of every upgrade, which starts at 1; the rises are what was gained.
    levels, rows = {}, {}
    for n, value in UPGRADE.findall(log):
        levels[int(n)] = levels.get(int(n), 0) + int(value)
        rows[int(n)] = rows.get(int(n), 0) + 1
    gained = {n: levels[n] - levels.get(n - 1, rows[n]) for n in levels}
    return {n: (times[n], deaths.get(n, 0), gained.get(n, 0)) for n in range(1, STAGES + 1) if n in times}


def spread(values):
    low, high = min(values), max(values)
    return f"{low:g}" if low == high else f"{low:g}-{high:g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", type=int, default=10, help="plays seeds 1 to N")
    parser.add_argument("--sets", type=int, nargs="+", default=[0, 1], help="the values of BalanceType")
    parser.add_argument("--jobs", type=int, default=4, help="games at once")
    parser.add_argument("--logs", help="keeps each game's log in this folder")
    parser.add_argument("--playtest", default=ROOT / "build" / "release" / "vossel-playtest")
    args = parser.parse_args()
    if args.logs:
        Path(args.logs).mkdir(parents=True, exist_ok=True)

    games = [(balance, seed) for balance in args.sets for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        logs = list(pool.map(lambda game: play(args.playtest, *game, args.logs), games))

    unfinished = []
    results = {balance: [] for balance in args.sets}
    for (balance, seed), (status, log) in zip(games, logs):
        chosen = BALANCE.findall(log)
        stages = read_game(log)
        if status != 0 or len(stages) < STAGES or not chosen or int(chosen[-1]) != balance:
            unfinished.append(f"set {balance} seed {seed}: exit {status}, {len(stages)} stages")
        results[balance].append(stages)

    for balance, games_of_set in results.items():
        print(f"Set {balance}, {len(games_of_set)} games")
        print(f"{'stage':>5} {'seconds':>9} {'deaths':>7} {'upgrades':>8}")
        for n in range(1, STAGES + 1):
            rows = [game[n] for game in games_of_set if n in game]
            if not rows:
                continue
            times, deaths, gained = zip(*rows)
            print(f"{n:>5} {spread([round(t) for t in times]):>9} {spread(deaths):>7} {spread(gained):>8}")
        totals = [sum(d for _, d, _ in game.values()) for game in games_of_set]
        print(f"deaths a game: {spread(totals)}\n")
    for line in unfinished:
        print("unfinished:", line)
    return 1 if unfinished else 0


if __name__ == "__main__":
    sys.exit(main())
