#!/usr/bin/env bash
# Compares the start-up of `vesk setup x`, as a whole process, with that of an
# empty C++ program (bench/empty_main.cpp) linked two ways: the ordinary way,
# with the C++ runtime as a shared library (empty_main), and as vesk is, a
# static PIE (empty_main_static).
#
# Usage: bench/startup.sh [VESK_BINARY] [RUNS] [ROUNDS]
# VESK_BINARY defaults to build/release/vesk. RUNS (default 2000) are split
# over ROUNDS (default 5) rounds of hyperfine, each timing all three programs,
# so that a slow spell of a shared machine weighs on all alike. Needs
# hyperfine and jq. Prints each round's medians and ratios, then the median
# ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
vesk=${1:-$build/vesk}
runs=${2:-2000}
rounds=${3:-5}
json=$(mktemp)
trap 'rm -f "$json"' EXIT

echo "vesk: $vesk setup x; $rounds rounds of $((runs / rounds)) runs"
shared=()
static=()
for ((round = 1; round <= rounds; round++)); do
  hyperfine -N --style none --warmup 50 --runs $((runs / rounds)) --export-json "$json" \
    "$build/empty_main" "$build/empty_main_static" "$vesk setup x" \
    >/dev/null 2> >(grep -v -e 'Statistical outliers' -e '^ *$' >&2)
  read -r empty_us static_us vesk_us <<<"$(jq -r '[.results[].median * 1e6 | round] | @tsv' "$json")"
  read -r to_shared to_static <<<"$(jq -r '.results | [.[2].median / .[0].median, .[2].median / .[1].median] | @tsv' "$json")"
  printf 'round %d: median empty %d us, empty static %d us, vesk %d us; ratio %.3f, %.3f to static\n' \
    "$round" "$empty_us" "$static_us" "$vesk_us" "$to_shared" "$to_static"
  shared+=("$to_shared")
  static+=("$to_static")
done
median() { printf '%s\n' "$@" | sort -g | awk '{r[NR] = $1} END {printf "%.3f", r[int((NR + 1) / 2)]}'; }
echo "median ratio to the empty program: $(median "${shared[@]}"); to the static one: $(median "${static[@]}")"
