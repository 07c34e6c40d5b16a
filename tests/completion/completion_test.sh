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
share=$2
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C

command -v "$shell" >/dev/null || { echo "$shell is not installed: skipped"; exit 77; }

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/notes.txt" "$files/notes.md"

# The line typed, and the candidates offered for its last word (sorted).
# Hidden commands and aliases are never candidates; an alias leads to its
# command's options; an option on the line is not offered again; an option's
# value completes to files for a path option and to nothing otherwise.
cases=(
    "vesk li|list list-working live"
    "vesk live st|start stop"
    "vesk poll x --|--help --live --once --psyche --pulse-interval --session-id --setup --timeout"
    "vesk |cleanup-session doctor gsd-setup help list list-working live new-alarm plugin-session-start poll reboot ring send session-resume setup stop whoami"
    "vesk live |amend-signoff boot-spine clear-psyche commune context-save fork help list list-psyches pick-spec psyche-download pulse-wait revive signoff start stop"
    "vesk help live p|pick-spec psyche-download pulse-wait"
    "vesk deliver t --|--deferred --help --reply-to"
    "vesk poll x --timeout 5 --|--help --live --once --psyche --pulse-interval --session-id --setup"
    "vesk live signoff x -|--help --message -h -m"
    "vesk -|--help --version -V -h"
    "vesk reply |"
    "vesk hook-c|"
    "vesk poll x --timeout |"
    "vesk new-alarm s t --message-file $files/no|$files/notes.md $files/notes.txt"
)

lines=()
for c in "${cases[@]}"; do lines+=("${c%%|*}"); done

case $shell in
    bash) got=$(bash "$here/bash_candidates.bash" "$share/bash-completion/completions/vesk" "${lines[@]}") ;;
    zsh) got=$(zsh "$here/zsh_candidates.zsh" "$share/zsh/site-functions" "${lines[@]}") ;;
    fish) got=$(fish --no-config "$here/fish_candidates.fish" \
        "$share/fish/vendor_completions.d/vesk.fish" "${lines[@]}") ;;
    *) echo "unknown shell: $shell" >&2; exit 2 ;;
esac

passed=0
failed=0
i=0
while IFS= read -r line; do
    c=${cases[i]}
    want="[${c%%|*}] -> ${c#*|}"
    # zsh lists files by their names within the directory typed.
    if [[ $shell == zsh ]]; then want=${want//"$files/notes"/notes}; fi
    if [[ $line == "$want" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL ($shell): $want"
        echo "           got: $line"
    fi
    i=$((i + 1))
done <<<"$got"
if [[ $i -ne ${#cases[@]} ]]; then
    echo "FAIL ($shell): $i results for ${#cases[@]} lines"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
