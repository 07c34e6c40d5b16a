#!/usr/bin/env bash
# Compares the start-up of `vesk setup x`, as a whole process, with that of an
# empty C++ program built and linked the same way (bench/empty_main.cc).
#
# Usage: bench/startup.sh [VESK_BINARY] [RUNS] [ROUNDS]
# VESK_BINARY defaults to build/release/vesk when the front end is built, and
# to the stand-in front end build/release/startup_standin otherwise. RUNS
# (default 2000) are split over ROUNDS (default 5) rounds of hyperfine, each
# timing both programs, so that a slow spell of a shared machine weighs on
# both alike. Needs hyperfine and jq. Prints each round's medians and ratio,
# then the median ratio.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
vesk=${1:-}
if [ -z "$vesk" ]; then
  if [ -x "$build/vesk" ]; then vesk=$build/vesk; else vesk=$build/startup_standin; fi
fi
runs=${2:-2000}
rounds=${3:-5}
json=$(mktemp)
trap 'rm -f "$json"' EXIT

echo "empty: $build/empty_main; vesk: $vesk setup x; $rounds rounds of $((runs / rounds)) runs"
ratios=()
for ((round = 1; round <= rounds; round++)); do
  hyperfine -N --style none --warmup 50 --runs $((runs / rounds)) --export-json "$json" \
    "$build/empty_main" "$vesk setup x" >/dev/null 2> >(grep -v -e 'Statistical outliers' -e '^ *$' >&2)
  line=$(jq -r '.results | "\(.[0].median * 1e6 | round) \(.[1].median * 1e6 | round) \(.[1].median / .[0].median)"' "$json")
  read -r empty_us vesk_us ratio <<<"$line"
  printf 'round %d: median empty %d us, vesk %d us, ratio %.3f\n' "$round" "$empty_us" "$vesk_us" "$ratio"
  ratios+=("$ratio")
done
printf '%s\n' "${ratios[@]}" | sort -g | awk '{r[NR] = $1} END {printf "median ratio %.3f\n", r[int((NR + 1) / 2)]}'
