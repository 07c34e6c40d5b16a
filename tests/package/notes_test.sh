#!/usr/bin/env bash
# Runs examples/notes on command lines covering its grammar and checks, for
# each, the exit status and all it prints on standard output, or the first
# line of its refusal on standard error.
# Usage: notes_test.sh NOTES_BINARY
set -uo pipefail

notes=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# accepted STATUS_OUT ARGS... : the output must be exactly STATUS_OUT.
accepted() {
  local expected=$1
  shift
  "$notes" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" != 0 ] || [ "$(cat "$work/out")" != "$expected" ] || [ -s "$work/err" ]; then
    echo "FAIL: notes $*" >&2
    echo "  expected status 0 and:" >&2
    printf '%s\n' "$expected" | sed 's/^/    /' >&2
    echo "  got status $status; stdout:" >&2
    sed 's/^/    /' "$work/out" >&2
    sed 's/^/    err: /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

# refused LINE ARGS... : status 2, nothing on standard output, and LINE the
# first line on standard error.
refused() {
  local line=$1
  shift
  "$notes" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" != 2 ] || [ -s "$work/out" ] || [ "$(head -n 1 "$work/err")" != "$line" ]; then
    echo "FAIL: notes $*" >&2
    echo "  expected status 2 and: $line" >&2
    echo "  got status $status; stderr:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

accepted $'add\nverbose=0\ncolor=none\ntext=[Buy, milk]\ntag=[]\npriority=3\npin=false' \
  add Buy milk
accepted $'add\nverbose=2\ncolor=always\ntext=[x]\ntag=[home, urgent]\npriority=1\npin=true' \
  -vv --color add --tag home -t urgent --priority 1 --pin x
accepted $'list\nverbose=0\ncolor=never\ntag=[]\nlimit=5\nsort=due\njson=true\ncsv=false' \
  --color=never ls --limit 5 --sort due --json
accepted $'list\nverbose=1\ncolor=none\ntag=[a]\nlimit=none\nsort=none\njson=false\ncsv=true' \
  -v list --tag a --csv
accepted $'rm\nverbose=0\ncolor=none\nid=[1, 22, 333]' rm 1 22 333
accepted $'shift\nverbose=0\ncolor=none\nid=4\ndays=-3' shift 4 -3
accepted $'shift\nverbose=0\ncolor=none\nid=4\ndays=7' shift 4 -- 7
accepted $'export\nverbose=0\ncolor=none\nout=my notes.txt' export --out 'my notes.txt'
accepted $'debug-dump\nverbose=0\ncolor=none' debug-dump
# The priority from the environment, when it is not given.
NOTES_PRIORITY=5 accepted $'add\nverbose=0\ncolor=none\ntext=[x]\ntag=[]\npriority=5\npin=false' \
  add x
NOTES_PRIORITY=5 accepted $'add\nverbose=0\ncolor=none\ntext=[x]\ntag=[]\npriority=2\npin=false' \
  add -p 2 x

refused "error: the argument '--csv' cannot be used with '--json'" list --json --csv
refused "error: invalid value 'dew' for '--sort <KEY>': expected one of 'created'," \
  list --sort dew
refused "error: invalid value 'x' for '<DAYS>': expected a signed 64-bit integer" shift 4 x
refused "error: invalid value '-1' for '<ID>...': expected an unsigned 64-bit integer (0" \
  rm 1 -1
refused "error: the following required argument was not provided: <ID>..." rm
refused "error: the following required argument was not provided: --out <PATH>" export
refused "error: the argument '--pin' cannot be used more than once" add --pin --pin x
NOTES_PRIORITY=many refused "error: invalid value 'many' for '--priority <N>' from NOTES_PRIORITY: expected" \
  add x
refused "error: unrecognized subcommand 'lst'" lst
refused "Keep short notes"

# Help, the version and a help request for a command: status 0 on standard output.
"$notes" --version >"$work/out" 2>&1
[ "$(cat "$work/out")" = "notes 1.0.0" ] || { echo "FAIL: notes --version" >&2; failures=$((failures + 1)); }
"$notes" help list >"$work/out" 2>&1
grep -q '^Usage: notes list \[OPTIONS\]$' "$work/out" &&
  grep -q 'possible values: created, priority, due' "$work/out" ||
  { echo "FAIL: notes help list" >&2; cat "$work/out" >&2; failures=$((failures + 1)); }

if [ "$failures" -gt 0 ]; then
  echo "notes: $failures case(s) failed" >&2
  exit 1
fi
echo "notes: all cases passed"
