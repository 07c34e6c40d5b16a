#!/usr/bin/env python3
"""Counts the instructions of one parse of each named case's vector.

Usage: bench/instructions.py [--driver PATH] [--repeats N] [--cases NAME,...]
                             [--json FILE]

Runs the driver (build/release/parse_count by default) under callgrind
twice per case, collecting only the parse loop: once with N parses and once
with 2N. The difference over N is the cost of one parse, exactly, with the
process start and the first parse's cold caches left out; instruction
counts are the same on every machine for the same binary, unlike times.
Prints each case's count and the median, maximum and minimum; with --json,
writes them to FILE as well. Needs valgrind.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def case_names(driver):
    listed = subprocess.run([driver, "--list"], check=True, capture_output=True, text=True)
    return listed.stdout.split()


def collected(driver, case, repeats):
    """Instructions callgrind collected in measured_parses for `repeats` parses."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
             "--toggle-collect=*measured_parses*", driver, case, str(repeats)],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out, encoding="utf-8") as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    raise RuntimeError("no total in callgrind's output for " + case)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--driver", default=os.path.join(ROOT, "build", "release", "parse_count"))
    parser.add_argument("--repeats", type=int, default=20)
    parser.add_argument("--cases", help="comma-separated case names (default: all)")
    parser.add_argument("--json", help="also write the counts to this file")
    args = parser.parse_args()

    names = args.cases.split(",") if args.cases else case_names(args.driver)
    counts = {}
    for name in names:
        once = collected(args.driver, name, args.repeats)
        twice = collected(args.driver, name, 2 * args.repeats)
        counts[name] = round((twice - once) / args.repeats)
        print(f"{name:36} {counts[name]:8}", flush=True)
    accepted = [n for n in counts if n != "reject_unknown_subcommand"]
    if counts:
        print(f"{'median':36} {statistics.median(counts.values()):8.0f}")
    if accepted:
        most = max(accepted, key=counts.get)
        least = min(accepted, key=counts.get)
        print(f"{'most for an accepted vector':36} {counts[most]:8}   ({most})")
        print(f"{'least':36} {counts[least]:8}   ({least})")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(counts, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
