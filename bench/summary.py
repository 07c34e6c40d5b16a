#!/usr/bin/env python3
"""Summarises parse_bench or notes_bench JSON output against the performance targets.

Usage: parse_bench --benchmark_repetitions=5 --benchmark_format=json > run.json
       bench/summary.py run.json

With repetitions it reads each benchmark's median aggregate; without, its
single run. Prints every benchmark's time and allocations, the median over
the parse/ benchmarks and the cost ratio of grow/100000 to grow/1000 (from
parse_bench), and the median over each parser's notes/PARSER/ benchmarks
(from notes_bench).
"""

import json
import statistics
import sys


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    chosen = medians or [r for r in runs if r.get("run_type") == "iteration"]
    by_name = dict(sorted((r.get("run_name", r["name"]), r) for r in chosen))

    def ns(run):
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
        return run["real_time"] * scale

    width = max(len(n) for n in by_name)
    for name, run in by_name.items():
        print(f"{name:<{width}}  {ns(run):>14.1f} ns  allocs={run.get('allocs', 0):g}")

    parse = [ns(r) for n, r in by_name.items() if n.startswith("parse/")]
    print()
    if parse:
        print(f"parse/: {len(parse)} vectors, median {statistics.median(parse):.1f} ns")
    notes = {}
    for n, r in by_name.items():
        if n.startswith("notes/"):
            notes.setdefault(n.split("/")[1], []).append(r)
    for parser, runs in notes.items():
        time = statistics.median(ns(r) for r in runs)
        allocs = statistics.median(r.get("allocs", 0) for r in runs)
        print(f"notes/{parser}/: {len(runs)} lines, median {time:.1f} ns, median allocs={allocs:g}")
    if "grow/1000" in by_name and "grow/100000" in by_name:
        ratio = ns(by_name["grow/100000"]) / ns(by_name["grow/1000"])
        print(f"grow/100000 / grow/1000: {ratio:.1f}")


if __name__ == "__main__":
    main(sys.argv[1])
