#!/usr/bin/env bash
# A reader that has gone before vesk writes: help to a pipe whose reader
# already exited gives status 141 and nothing on standard error, as a shell
# pipeline makes it (in a cross build, vesk runs under the emulator, whose
# pipes are the host's).
#
#   closed_pipe_test.sh VESK_PROGRAM
set -uo pipefail
vesk=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

{ sleep 1; "$vesk" --help 2>"$err"; } | true
status=${PIPESTATUS[0]}
if [ "$status" != 141 ] || [ -s "$err" ]; then
  echo "FAIL: help to a closed pipe: status ${status}, expected 141; standard error:" >&2
  cat "$err" >&2
  exit 1
fi
echo "closed pipe: status 141, nothing on standard error"
