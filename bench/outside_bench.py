# SPDX-License-Identifier: MIT
"""Runs toughluck and the bare Qt window in turn on the benchmark's desktop
and prints one table: each figure for both, with its spread, and their
ratio. The machines are shared, so only a ratio within one run says much.

Usage: outside_bench.py BARE_WINDOW_EXE (toughluck is TOUGHLUCK_EXE). With
TOUGHLUCK_BENCH_QUICK=1 it makes fewer, shorter runs."""

import math
import os
import statistics
import sys

from desktop import EXE
import one_run

QUICK = os.environ.get("TOUGHLUCK_BENCH_QUICK") == "1"
RUNS = 3 if QUICK else 10
# Start-ups vary by several ms from one to the next on a shared machine, so
# each round also starts each program this many times more, for start-up only.
EXTRA_STARTS = 1 if QUICK else 3
IDLE_SECONDS = 2 if QUICK else 5
MOVING_SECONDS = 2 if QUICK else 10
MOVES = 60 if QUICK else 200


def percentile(values, share):
    """The nearest-rank percentile: the smallest value with at least `share`
    percent of the values at or below it."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share / 100 * len(ordered)) - 1)]


def median_and_range(values):
    return statistics.median(values), min(values), max(values)


def median_and_quartiles(values):
    return percentile(values, 50), percentile(values, 25), percentile(values, 75)


def cell(figure):
    value, low, high = figure
    return "%7.1f [%6.1f-%6.1f]" % (value, low, high)


def ratio(ours, theirs):
    return "%6.2fx" % (ours[0] / theirs[0]) if theirs[0] else "    n/a"


def rows(runs, starts):
    """(name, figure) for each row, a figure being (value, spread low, high)."""
    moves = [move for run in runs for move in run["reactions"]]
    first = [m[0] for m in moves]
    step = [m[1] for m in moves]
    return [
        ("start-up: exec to window mapped, ms",
         median_and_quartiles([s["mapped"] for s in starts])),
        ("start-up: exec to first frame, ms", median_and_quartiles([s["frame"] for s in starts])),
        ("idle: wake-ups per second", median_and_range([r["wakeups"] for r in runs])),
        ("idle: CPU ticks (10 ms) per 10 s", median_and_range([r["ticks"] for r in runs])),
        ("reaction: first move on screen, p50 ms",
         (percentile(first, 50), percentile(first, 25), percentile(first, 75))),
        ("reaction: first move on screen, p95 ms",
         (percentile(first, 95), percentile(first, 90), percentile(first, 99))),
        ("reaction: first 5 px step on screen, p50 ms",
         (percentile(step, 50), percentile(step, 25), percentile(step, 75))),
        ("reaction: first 5 px step on screen, p95 ms",
         (percentile(step, 95), percentile(step, 90), percentile(step, 99))),
        *[row for rate in one_run.RATES for row in (
            ("moving elsewhere at %d Hz: wake-ups per second" % rate,
             median_and_range([r["moving", rate][0] for r in runs])),
            ("moving elsewhere at %d Hz: CPU ticks per 10 s" % rate,
             median_and_range([r["moving", rate][1] for r in runs])))],
        ("resident memory after start-up, MiB", median_and_range([r["memory"] for r in runs])),
    ]


def main(bare_exe):
    programs = {"toughluck": EXE, "bare": bare_exe}
    runs = {name: [] for name in programs}
    starts = {name: [] for name in programs}
    moves = math.ceil(MOVES / RUNS)
    for round_ in range(RUNS):
        # Each goes first in every other round, so neither always meets the
        # machine in the state the other leaves it in.
        order = ["toughluck", "bare"] if round_ % 2 == 0 else ["bare", "toughluck"]
        for name in order:
            runs[name].append(one_run.run(programs[name], IDLE_SECONDS, moves, MOVING_SECONDS))
            starts[name].append(runs[name][-1])
        for _ in range(EXTRA_STARTS):
            order.reverse()
            for name in order:
                starts[name].append(one_run.start_up(programs[name]))
        print("round %d of %d done" % (round_ + 1, RUNS), file=sys.stderr)

    ours = rows(runs["toughluck"], starts["toughluck"])
    theirs = rows(runs["bare"], starts["bare"])
    print("| %-48s | %-23s | %-23s | %-7s |" % ("figure", "toughluck", "bare Qt window",
                                                  "ratio"))
    print("|%s|%s|%s|%s|" % ("-" * 50, "-" * 25, "-" * 25, "-" * 9))
    for (name, figure), (_, baseline) in zip(ours, theirs):
        print("| %-48s | %s | %s | %s |" % (name, cell(figure), cell(baseline),
                                            ratio(figure, baseline)))
    print()
    print("%d alternating runs of each on Xvfb + openbox; the pointer rests outside the"
          % RUNS)
    print("window for the %d s idle span of each run, and %d moves onto the Exit button's"
          % (IDLE_SECONDS, moves * RUNS))
    print("margin (10 px beside it, middle row) measure the reaction. Moving elsewhere:")
    print("for %d s at each rate the pointer goes round a 100 x 60 area at the screen's"
          % MOVING_SECONDS)
    print("corner, away from the window, one XTest move a report. Start-up: median")
    print("[p25-p75] over %d starts of each (the runs and %d start-only runs per round)."
          % (RUNS * (1 + EXTRA_STARTS), EXTRA_STARTS))
    print("Idle and memory: median [min-max] over the runs. Reaction, from the XTest move")
    print("to the moved button drawn (X Damage): p50 [p25-p75] and p95 [p90-p99] over all")
    print("moves.")
    print("Wake-ups: context switches of all the program's threads. Ratio: toughluck over")
    print("the bare window, of the value before the brackets.")


if __name__ == "__main__":
    main(sys.argv[1])
