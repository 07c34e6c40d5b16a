#!/usr/bin/env python3
"""Counts the instructions of one parse of each notes line, by vesk and by CLI11.

Usage: bench/notes_instructions.py [--driver PATH] [--repeats N] [--lines NAME,...]
                                   [--parsers NAME,...] [--json FILE]

Counts as bench/instructions.py does, with the driver notes_count
(build/release/notes_count by default): under callgrind, once with N parses
and once with 2N, the difference over N. The parsers are vesk, cli11 (a
CLI11 application built for each parse, as a program builds it once) and
cli11_reused (the parse alone, with an application built before). The
driver runs with PATH alone in its environment: both parsers look
NOTES_PRIORITY up, and a lookup reads through the environment, so the
counts would otherwise grow with the caller's. Prints a table, a line a row
and a parser a column, with each parser's median and the ratio of CLI11's
median to vesk's; with --json, writes the counts to FILE as well. Needs
valgrind.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instructions import ROOT, collected  # noqa: E402

PARSERS = ["vesk", "cli11", "cli11_reused"]


def line_names(driver):
    listed = subprocess.run([driver, "--list"], check=True, capture_output=True, text=True)
    names = []
    for entry in listed.stdout.split():
        line = entry.split("/", 1)[1]
        if line not in names:
            names.append(line)
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--driver", default=os.path.join(ROOT, "build", "release", "notes_count"))
    parser.add_argument("--repeats", type=int, default=20)
    parser.add_argument("--lines", help="comma-separated line names (default: all)")
    parser.add_argument("--parsers", default=",".join(PARSERS),
                        help="comma-separated parsers (default: " + ",".join(PARSERS) + ")")
    parser.add_argument("--json", help="also write the counts to this file")
    args = parser.parse_args()

    path = os.environ.get("PATH", "")
    os.environ.clear()
    os.environ["PATH"] = path
    parsers = args.parsers.split(",")
    lines = args.lines.split(",") if args.lines else line_names(args.driver)
    counts = {p: {} for p in parsers}
    print(f"{'line':24}" + "".join(f"{p:>14}" for p in parsers), flush=True)
    for line in lines:
        for p in parsers:
            case = p + "/" + line
            once = collected(args.driver, case, args.repeats)
            twice = collected(args.driver, case, 2 * args.repeats)
            counts[p][line] = round((twice - once) / args.repeats)
        print(f"{line:24}" + "".join(f"{counts[p][line]:>14}" for p in parsers), flush=True)
    medians = {p: statistics.median(counts[p].values()) for p in parsers}
    print(f"{'median':24}" + "".join(f"{medians[p]:>14.0f}" for p in parsers))
    if "vesk" in parsers and medians["vesk"] > 0:
        for p in parsers:
            if p != "vesk":
                print(f"median {p} / median vesk: {medians[p] / medians['vesk']:.1f}")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(counts, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
