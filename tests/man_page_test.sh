#!/usr/bin/env bash
# Checks the generated manual page: it renders through `groff -man` with all
# warnings on and none given, and shows what help shows.
#
#   man_page_test.sh PAGE

set -uo pipefail
page=$1
export LC_ALL=C.UTF-8

passed=0
failed=0
check() {  # description, then a command that succeeds when the check holds
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
    fi
}

warnings=$(groff -man -ww -z "$page" 2>&1)
check "groff -man -ww gives no warning" test -z "$warnings"
[[ -n $warnings ]] && echo "$warnings"

text=$(groff -man -Tutf8 -ww "$page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g')
has() { grep -qF -- "$1" <<<"$text"; }
lacks() { ! grep -qE -- "$1" <<<"$text"; }

check "title" has "VESK(1)"
check "name line" has "vesk - Carrier vesk messaging for Claude Code"
check "root options" has "-V, --version"
check "a command's usage" has "vesk poll [OPTIONS] <ID> [MODE]"
check "a default" has "[default: 500]"
check "a live subcommand" has "vesk live signoff [OPTIONS] <ID> [HAS_PSYCHE]"
check "a short option" has "-m, --message MESSAGE"
check "a non-ASCII help text" has "Source agent ID — must have"
check "exit statuses" has "EXIT STATUS"
check "NO_COLOR" has "NO_COLOR"
check "no hidden command or alias" lacks "vesk (reply|stash|signoff|hook-|_psyche|_spine|_touch|_echo|deliver|ask)( |$)"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
