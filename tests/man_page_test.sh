#!/usr/bin/env bash
# Checks the generated manual page: it renders through `groff -man` with all
# warnings on and none given, shows what help shows, and its examples give
# what it says when run with the program VESK.
#
#   man_page_test.sh PAGE VESK

set -uo pipefail
page=$1
vesk=$2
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
# A 40-column terminal, for which `man` sets a line length of 38: every
# line can still break.
narrow=$(groff -man -ww -z -rLL=38n "$page" 2>&1)
check "groff -man -ww on a 40-column terminal gives no warning" test -z "$narrow"
[[ -n $narrow ]] && echo "$narrow"

# The source: names to type are bold with minus signs (a hyphen may print as
# a dash that a shell does not take), placeholders are italic.
source_has() { grep -qF -- "$1" "$page"; }
source_lacks() { ! grep -qF -- "$1" "$page"; }
check "option names in bold with minus signs" source_has '\fB\-V\fR, \fB\-\-version\fR'
check "no option name with a hyphen" source_lacks '\fB-'
check "placeholders in italic" source_has '\fBvesk poll\fR [\fIOPTIONS\fR] <\fIID\fR> [\fIMODE\fR]'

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
for variable in VESK_COMPLETE NO_COLOR CLICOLOR_FORCE FORCE_COLOR CLICOLOR TERM; do
    check "ENVIRONMENT names $variable" grep -qE "^ {7}$variable( |\$)" <<<"$(sed -n '/^ENVIRONMENT$/,/^[A-Z]/p' <<<"$text")"
done
check "SEE ALSO names the shells" grep -qxF "       bash(1), zsh(1), fish(1)" <<<"$text"
check "no hidden command or alias" lacks "vesk (reply|stash|signoff|hook-|_psyche|_spine|_touch|_echo|deliver|ask)( |$)"
check "-h, --help said once, not under every command" test "$(grep -c 'Print help' <<<"$text")" -eq 1
check "every command takes -h, --help" has "Every command takes -h, --help"

# Each example: the command line, its exit status, and a text that both its
# output and what the page says of it hold (none to check the status alone).
examples=(
    "vesk poll myid --timeout 600|0|Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, timeout: 600, session_id: None, pulse_interval: None, once: false }"
    "vesk live start x|0|Live { command: Start { id: \"x\", period: None } }"
    "vesk new-alarm me 10m --message-file 'my note.txt'|0|message_file: Some(\"my note.txt\")"
    "vesk help live|0|"
    "vesk sned|2|unrecognized subcommand 'sned'"
)
# The EXAMPLES section: each command line alone on a line, then what it gives.
section=$(sed -n '/^EXAMPLES$/,/^[A-Z]/p' <<<"$text")
shown=$(sed -n 's/^ \{7\}\(vesk .*\)/\1/p' <<<"$section")
check "an EXAMPLES section with examples" test -n "$shown"
while IFS= read -r line; do
    known=
    for e in "${examples[@]}"; do [[ ${e%%|*} == "$line" ]] && known=1; done
    check "the example '$line' is checked here" test -n "$known"
done <<<"$shown"
for e in "${examples[@]}"; do
    line=${e%%|*}
    rest=${e#*|}
    status=${rest%%|*}
    says=${rest#*|}
    check "the page shows '$line'" grep -qxF -- "$line" <<<"$shown"
    # What the page says of the example, on one line.
    entry=$(sed -n "/^ \{7\}${line//\//\\/}\$/,/^\$/p" <<<"$section" | tr -s ' \n' '  ')
    output=$(eval "\"\$vesk\" ${line#vesk }" 2>&1)
    check "'$line' exits with $status" test $? -eq "$status"
    if [[ -n $says ]]; then
        check "'$line' gives $says" grep -qF -- "$says" <<<"$output"
        check "the page says '$line' gives $says" grep -qF -- "$says" <<<"$entry"
    fi
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
