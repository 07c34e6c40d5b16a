#!/usr/bin/env bash
# Checks a generated manual page: it renders through `groff -man` with all
# warnings on and none given, shows what help shows, and its examples give
# what it says when run with the program PROGRAM, whose file name is the
# program's name. CHECKS, a bash file sourced here, says what the page of
# that program must hold (tests/docgen/*_page_checks.bash):
#
#   source_shows  texts of the page's source (its markup)
#   shows         texts of the page as man shows it
#   hidden        an extended regular expression for what it must not show
#   environment   the variables that ENVIRONMENT names, each as a tag
#   see_also      the line of SEE ALSO
#   examples      rows `COMMAND LINE|STATUS|TEXT`: the command line, its exit
#                 status, and a text that both its output and what the page
#                 says of it hold (none to check the status alone); EXAMPLES
#                 shows exactly these command lines
#
#   man_page_test.sh PAGE PROGRAM CHECKS

set -uo pipefail
page=$1
program=$2
name=$(basename "$program")
source "$3"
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
# A 40-column terminal, for which `man` sets a line length of 38 and lays
# the page out for the terminal's fixed-width characters: every line can
# still break.
narrow=$(groff -man -ww -z -Tutf8 -rLL=38n "$page" 2>&1)
check "groff -man -ww on a 40-column terminal gives no warning" test -z "$narrow"
[[ -n $narrow ]] && echo "$narrow"

# The source: names to type are bold with minus signs (a hyphen may print as
# a dash that a shell does not take), placeholders are italic.
source_has() { grep -qF -- "$1" "$page"; }
source_lacks() { ! grep -qF -- "$1" "$page"; }
check "no option name with a hyphen" source_lacks '\fB-'
for text in "${source_shows[@]}"; do check "the source holds '$text'" source_has "$text"; done

text=$(groff -man -Tutf8 -ww "$page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g')
has() { grep -qF -- "$1" <<<"$text"; }
lacks() { ! grep -qE -- "$1" <<<"$text"; }

for shown in "${shows[@]}"; do check "the page shows '$shown'" has "$shown"; done
check "exit statuses" has "EXIT STATUS"
for variable in "${environment[@]}"; do
    check "ENVIRONMENT names $variable" grep -qE "^ {7}$variable( |\$)" <<<"$(sed -n '/^ENVIRONMENT$/,/^[A-Z]/p' <<<"$text")"
done
check "SEE ALSO says '$see_also'" grep -qxF "       $see_also" <<<"$text"
check "no hidden command or alias" lacks "$hidden"
check "-h, --help said once, not under every command" test "$(grep -c 'Print help' <<<"$text")" -eq 1
check "every command takes -h, --help" has "Every command takes -h, --help"

# The EXAMPLES section: each command line alone on a line, then what it gives.
section=$(sed -n '/^EXAMPLES$/,/^[A-Z]/p' <<<"$text")
shown=$(sed -n "s/^ \{7\}\($name .*\)/\1/p" <<<"$section")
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
    output=$(eval "\"\$program\" ${line#"$name" }" 2>&1)
    check "'$line' exits with $status" test $? -eq "$status"
    if [[ -n $says ]]; then
        check "'$line' gives $says" grep -qF -- "$says" <<<"$output"
        check "the page says '$line' gives $says" grep -qF -- "$says" <<<"$entry"
    fi
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
