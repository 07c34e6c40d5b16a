#!/usr/bin/env bash
# Runs the example program (examples/vesk/vesk_example.cpp) on a few command lines and
# checks, for each, the exit status, the stream written to, a line that it
# holds, and that the other stream stays empty.
# Usage: example_test.sh EXAMPLE_BINARY VERSION
set -uo pipefail

example=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# status | stream | a line of it | arguments (split on spaces)
while IFS='|' read -r status stream line args; do
  [ -z "$status" ] && continue
  line=${line//VERSION/$version}
  read -r -a words <<<"$args"
  "$example" "${words[@]}" >"$work/out" 2>"$work/err"
  actual_status=$?
  if [ "$stream" = out ]; then shown=$work/out quiet=$work/err; else shown=$work/err quiet=$work/out; fi
  if [ "$actual_status" != "$status" ] || ! grep -qxF -- "$line" "$shown" || [ -s "$quiet" ]; then
    echo "FAIL: example ${args}" >&2
    echo "  expected status ${status}, on std${stream} the line: ${line}" >&2
    echo "  got status ${actual_status}; stdout:" >&2
    sed 's/^/    /' "$work/out" >&2
    echo "  stderr:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
0|out|would send standard input to bob from alice, deferred|send bob alice --deferred
0|out|would poll for me1 in mode listen, timeout 600 ms|poll me1 --timeout 600
0|out|would start live agent a1, period 30|live start a1 --period 30
0|out|would stop every live agent|live stop --all
0|out|would amend the signoff of me1: done for today|live amend-signoff me1 done for today
0|out|vesk VERSION|--version
0|out|Usage: vesk setup <ID> [MODE]|setup --help
2|err|error: unrecognized subcommand 'sned'|sned
2|err|error: invalid value '-1' for '--timeout <TIMEOUT>': expected an unsigned 64-bit|poll me1 --timeout -1
2|err|Usage: vesk <COMMAND>|
CASES

# A failed write to standard output is status 1.
"$example" send bob >/dev/full 2>/dev/null
status=$?
if [ "$status" != 1 ]; then
  echo "FAIL: example send bob >/dev/full: status ${status}, expected 1" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "example: all cases passed"
