#!/usr/bin/env bash
# Compares the start-up of `vesk setup x`, as a whole process, with that of an
# empty C++ program built and linked the same way (bench/empty_main.cc).
#
# Usage: bench/startup.sh [VESK_BINARY] [RUNS]
# VESK_BINARY defaults to build/release/vesk when the front end is built, and
# to the stand-in front end build/release/startup_standin otherwise. Needs
# hyperfine and jq. Prints hyperfine's report, then the ratio of the medians.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
vesk=${1:-}
if [ -z "$vesk" ]; then
  if [ -x "$build/vesk" ]; then vesk=$build/vesk; else vesk=$build/startup_standin; fi
fi
runs=${2:-2000}
json=$(mktemp)
trap 'rm -f "$json"' EXIT

hyperfine -N --warmup 50 --runs "$runs" --export-json "$json" \
  "$build/empty_main" "$vesk setup x"
jq -r '.results | "median: empty \(.[0].median * 1e6 | floor) us, vesk \(.[1].median * 1e6 | floor) us, ratio \(.[1].median / .[0].median * 1000 | round / 1000)"' "$json"
