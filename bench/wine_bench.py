# SPDX-License-Identifier: MIT
"""Runs toughluck.exe and the bare Win32 window in turn under Wine on the
benchmark's desktop and prints the Windows table: how often each wakes and
how much processor time it and the Wine server take while the pointer rests
away from the window and while it moves elsewhere, at a mouse's report rates.
Wine shows a program in one of two ways, and both are measured: each window
an X window of its own (Wine tells a program of the pointer only over those),
or all inside one Wine desktop window (over which Wine tells of every
motion).

Usage: wine_bench.py TOUGHLUCK_EXE BARE_WINDOW_EXE PREFIX, PREFIX being a
Wine prefix made for it. With TOUGHLUCK_BENCH_QUICK=1 it makes fewer, shorter
runs."""

import os
import subprocess
import sys
import time

from desktop import Desktop, move_elsewhere
import one_run
import outside_bench
from wine import WINE, WineProgram, wine_environment

QUICK = os.environ.get("TOUGHLUCK_BENCH_QUICK") == "1"
RUNS = 1 if QUICK else 3
IDLE_SECONDS = 2 if QUICK else 5
MOVING_SECONDS = 2 if QUICK else 5
# Before the idle span, the pointer moves elsewhere for this long: enough for
# a program that learns from the first motions how the pointer is reported.
WARM_UP_SECONDS = 1
MODES = {"own windows": None, "Wine desktop": "1024x768"}


def run(desktop, prefix, exe, screen):
    program = WineProgram(desktop, prefix, exe, screen)
    # Where the pointer goes elsewhere: the screen's corner, or the Wine
    # desktop's, which the program's window leaves free.
    origin = (0, 0) if screen is None else program.geometry[:2]
    try:
        figures = {}
        move_elsewhere(desktop, 125, WARM_UP_SECONDS, origin)
        time.sleep(one_run.START_SETTLE)
        figures["idle"] = one_run.cost(program.pid, lambda: time.sleep(IDLE_SECONDS),
                                       [program.server])
        for rate in one_run.RATES:
            figures[rate] = one_run.cost(
                program.pid, lambda: move_elsewhere(desktop, rate, MOVING_SECONDS, origin),
                [program.server])
        return figures
    finally:
        program.stop()


def rows(runs):
    found = []
    for span in ["idle", *one_run.RATES]:
        what = "at rest" if span == "idle" else "moving at %d Hz" % span
        for index, figure in enumerate(("wake-ups / s", "CPU ticks / 10 s",
                                        "Wine server CPU ticks / 10 s")):
            found.append(("%s: %s" % (what, figure),
                          outside_bench.median_and_range([r[span][index] for r in runs])))
    return found


def main(toughluck_exe, bare_exe, prefix):
    programs = {"toughluck": toughluck_exe, "bare": bare_exe}
    desktop = Desktop()
    print("| %-60s | %-23s | %-23s | %-7s |" % ("figure", "toughluck.exe", "bare Win32 window",
                                                  "ratio"))
    print("|%s|%s|%s|%s|" % ("-" * 62, "-" * 25, "-" * 25, "-" * 9))
    for mode, screen in MODES.items():
        runs = {name: [] for name in programs}
        for round_ in range(RUNS):
            order = ["toughluck", "bare"] if round_ % 2 == 0 else ["bare", "toughluck"]
            for name in order:
                runs[name].append(run(desktop, prefix, programs[name], screen))
            print("%s: round %d of %d done" % (mode, round_ + 1, RUNS), file=sys.stderr)
        for (name, figure), (_, baseline) in zip(rows(runs["toughluck"]), rows(runs["bare"])):
            print("| %-60s | %s | %s | %s |" % ("%s, %s" % (mode, name), outside_bench.cell(figure),
                                                outside_bench.cell(baseline),
                                                outside_bench.ratio(figure, baseline)))
    desktop.close()
    print()
    print("%d alternating runs of each under Wine %s, in each way Wine shows a program: its"
          % (RUNS, subprocess.run([WINE, "--version"], capture_output=True, text=True,
                                  env=wine_environment()).stdout.strip()))
    print("own windows on Xvfb + openbox, or a %s Wine desktop. After %d s of moves"
          % (MODES["Wine desktop"], WARM_UP_SECONDS))
    print("elsewhere the pointer rests for %d s, then goes round a 100 x 60 area at the"
          % IDLE_SECONDS)
    print("corner of the screen or of the Wine desktop for %d s at each rate. Median"
          % MOVING_SECONDS)
    print("[min-max] over the runs. Wake-ups: context switches of all the program's")
    print("threads; the Wine server's time is what the program costs beyond its own.")


if __name__ == "__main__":
    main(*sys.argv[1:4])
