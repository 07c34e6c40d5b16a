#!/usr/bin/env bash
# Drives a generated completion script in a real shell and checks what it
# offers:
#
#   completion_test.sh bash|zsh|fish SHARE_DIR
#
# SHARE_DIR holds the generated files in their installed layout. Exits with 0
# when every line offers what it should, 1 when one does not, and 77 when the
# shell is not installed.

set -euo pipefail
shell=$1
share=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C

command -v "$shell" >/dev/null || { echo "$shell is not installed: skipped"; exit 77; }

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/notes.txt" "$files/notes.md"
# File names that a shell must neither split nor mangle; the lines below
# that complete them run in this directory.
mkdir "$files/sub dir"
touch "$files/my file.txt" "$files/it's.txt" "$files/-dash.txt"

# The line typed, then each candidate offered for its last word (sorted), all
# separated by `|`. Hidden commands and aliases are never candidates; an
# alias leads to its command's options; an option on the line, the last word
# included, is not offered again; an option's value completes to files for a
# path option and to nothing otherwise; `help` names commands, `help` itself
# among them, and then nothing.
cases=(
    "vesk li|list|list-working|live"
    "vesk live st|start|stop"
    "vesk poll x --|--help|--live|--once|--psyche|--pulse-interval|--session-id|--setup|--timeout"
    "vesk |cleanup-session|doctor|gsd-setup|help|list|list-working|live|new-alarm|plugin-session-start|poll|reboot|ring|send|session-resume|setup|stop|whoami"
    "vesk live |amend-signoff|boot-spine|clear-psyche|commune|context-save|fork|help|list|list-psyches|pick-spec|psyche-download|pulse-wait|revive|signoff|start|stop"
    "vesk help live p|pick-spec|psyche-download|pulse-wait"
    "vesk deliver t --|--deferred|--help|--reply-to"
    "vesk poll x --timeout 5 --|--help|--live|--once|--psyche|--pulse-interval|--session-id|--setup"
    "vesk poll x --once --|--help|--live|--psyche|--pulse-interval|--session-id|--setup|--timeout"
    "vesk live stop --all --|--help"
    "vesk live signoff x -|--help|--message|-h|-m"
    "vesk -|--help|--version|-V|-h"
    "vesk help he|help"
    "vesk live help he|help"
    "vesk help live he|help"
    "vesk help help |"
    "vesk live help help |"
    "vesk reply |"
    "vesk hook-c|"
    "vesk poll x --timeout |"
    "vesk new-alarm s t --message-file $files/no|$files/notes.md|$files/notes.txt"
    "vesk new-alarm s t --message-file my|my file.txt"
    "vesk new-alarm s t --message-file=my|my file.txt"
    "vesk new-alarm s t --message-file sub\\ |sub dir"
    "vesk new-alarm s t --message-file \"it|it's.txt"
    "vesk new-alarm s t --message-file 'my|my file.txt"
    "vesk new-alarm s t --message-file |-dash.txt|it's.txt|my file.txt|notes.md|notes.txt|sub dir"
)

# The line typed, then a description that it must show. zsh and fish show
# one next to each candidate; bash shows none.
descriptions=(
    "vesk new-al|Schedule a one-shot timed reminder"
    "vesk poll x --t|TCP accept timeout in milliseconds (default: 500)"
)

# bash alone: the line typed, then the line after one Tab in an interactive
# bash, where bash quotes the name it inserts.
inserted=(
    "vesk new-alarm s t --message-file my|vesk new-alarm s t --message-file my\\ file.txt "
    "vesk new-alarm s t --message-file sub\\ |vesk new-alarm s t --message-file sub\\ dir/"
    "vesk new-alarm s t --message-file \"it|vesk new-alarm s t --message-file \"it's.txt\" "
    "vesk new-alarm s t --message-file -|vesk new-alarm s t --message-file -dash.txt "
)

lines=()
for c in "${cases[@]}" "${descriptions[@]}"; do lines+=("${c%%|*}"); done

cd "$files"
case $shell in
    bash) got=$(bash "$here/bash_candidates.bash" "$share/bash-completion/completions/vesk" "${lines[@]}") ;;
    zsh) got=$(zsh "$here/zsh_candidates.zsh" "$share/zsh/site-functions" "${lines[@]}") ;;
    fish) got=$(fish --no-config "$here/fish_candidates.fish" \
        "$share/fish/vendor_completions.d/vesk.fish" "${lines[@]}") ;;
    *) echo "unknown shell: $shell" >&2; exit 2 ;;
esac

# The harness prints `@@ LINE`, then `- CANDIDATE` and `= DESCRIPTION` lines.
declare -A offered said
order=()
while IFS= read -r out; do
    case $out in
        "@@ "*) line=${out#@@ }; order+=("$line"); offered[$line]=; said[$line]= ;;
        "- "*)
            candidate=${out#- }
            # zsh shows a name quoted as it would insert it and by its name
            # within the directory typed; fish shows a directory with a slash
            # and a value typed after `=` with its option.
            case $shell in
                zsh) candidate=${candidate//\\/}; candidate=${candidate#"$files/"} ;;
                fish) candidate=${candidate%/}; candidate=${candidate#--*=} ;;
            esac
            offered[$line]+="|$candidate"
            ;;
        "= "*) said[$line]+="${out#= }"$'\n' ;;
        *) offered[$line]+="|?$out" ;;
    esac
done <<<"$got"

passed=0
failed=0
fail() {
    failed=$((failed + 1))
    echo "FAIL ($shell): $1"
    echo "           got: $2"
}
if [[ ${#order[@]} -ne ${#lines[@]} ]]; then
    fail "${#lines[@]} results" "${#order[@]}"
fi
for c in "${cases[@]}"; do
    line=${c%%|*}
    want=${c#*|}
    [[ $shell == zsh ]] && want=${want//"$files/"/}
    got_here=${offered[$line]-}
    got_here=${got_here#|}
    if [[ $got_here == "$want" ]]; then
        passed=$((passed + 1))
    else
        fail "[$line] -> $want" "$got_here"
    fi
done
if [[ $shell == bash ]]; then
    lines=()
    for c in "${inserted[@]}"; do lines+=("${c%%|*}"); done
    edited=$(bash "$here/bash_inserted.bash" "$share/bash-completion/completions/vesk" "${lines[@]}")
    for c in "${inserted[@]}"; do
        want="[${c%%|*}] -> [${c#*|}]"
        if grep -qxF -- "$want" <<<"$edited"; then
            passed=$((passed + 1))
        else
            fail "$want" "$(grep -F -- "[${c%%|*}]" <<<"$edited")"
        fi
    done
else
    for c in "${descriptions[@]}"; do
        line=${c%%|*}
        if grep -qxF -- "${c#*|}" <<<"${said[$line]-}"; then
            passed=$((passed + 1))
        else
            fail "[$line] shows '${c#*|}'" "$(tr '\n' '|' <<<"${said[$line]%$'\n'}")"
        fi
    done
    # No description is cut inside a parenthetical remark.
    for line in "${order[@]}"; do
        while IFS= read -r text; do
            opened=${text//[^(]/}
            closed=${text//[^)]/}
            if [[ ${#opened} -ne ${#closed} ]]; then
                fail "[$line] shows a description with unbalanced parentheses" "$text"
            fi
        done <<<"${said[$line]%$'\n'}"
    done
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
