#!/usr/bin/env bash
# Drives a completion shim in a real shell and checks what the shell offers:
#
#   completion_test.sh bash|bash-completion|zsh|fish SHARE_DIR VESK
#
# SHARE_DIR holds the generated shims in their installed layout; VESK is the
# built program, which the shims run. `bash` sources the bash shim;
# `bash-completion` is bash with bash-completion loaded, whose loader finds
# the shim as it finds an installed one. The rows of cases.txt marked for the
# shell must offer what the engine offers (with the file names when the
# engine asks for them); the lines below check what the shim alone does:
# redirections left out, the program found from `~` and variables, file
# names quoted and unquoted, descriptions, and what bash and zsh insert.
# Exits with 0 when every line offers what it should, 1 when one does not,
# and 77 when the shell (or bash-completion) is not installed.

set -euo pipefail
shell=$1
bash_mode=plain
if [[ $shell == bash-completion ]]; then
    shell=bash
    bash_mode=bash-completion
    [[ -r /usr/share/bash-completion/bash_completion ]] ||
        { echo "bash-completion is not installed: skipped"; exit 77; }
fi
share=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C
vesk_dir=$(cd "$(dirname "$3")" && pwd)
PATH=$vesk_dir:$PATH
unset VESK_COMPLETE

command -v "$shell" >/dev/null || { echo "$shell is not installed: skipped"; exit 77; }

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/notes.txt" "$files/notes.md"
# File names that a shell must neither split nor mangle; the lines below
# that complete them run in this directory.
mkdir "$files/sub dir" "$files/x:dir"
touch "$files/my file.txt" "$files/it's.txt" "$files/-dash.txt" "$files/a:b.txt" "$files/a=c.txt"
# The program under a home of the test's own, reached as ~/bin/vesk or
# through a variable.
mkdir -p "$files/home/bin"
ln -s "$vesk_dir/$(basename "$3")" "$files/home/bin/vesk"
export HOME=$files/home VESK_TEST_BIN=$files/home/bin

# The line typed, then each candidate offered for its last word (sorted), all
# separated by `|`.
cases=()
# The rows of cases.txt for this shell: the candidates, and the names in the
# test directory that start with the value where the engine asks for files.
while IFS= read -r row; do
    [[ -z $row || $row == '#'* ]] && continue
    IFS='|' read -r typed directive candidates shells <<<"${row// | /|}"
    [[ " $shells " == *" all "* || " $shells " == *" $shell "* ]] || continue
    cursor=${typed##*[}
    cursor=${cursor%]}
    line="${typed%[*}$cursor"
    read -r -a want <<<"$candidates"
    if [[ ${want[0]} != = ]]; then
        echo "cases.txt: only exact rows can be driven through a shell: $row" >&2
        exit 2
    fi
    want=("${want[@]:1}")
    if [[ $directive == files* ]]; then
        prefix=${directive#files}
        prefix=${prefix# }
        for name in "$files/${cursor#"$prefix"}"*; do
            [[ -e $name ]] && want+=("${name#"$files/"}")
        done
    fi
    sorted=$(printf '%s\n' "${want[@]}" | sort | tr '\n' '|')
    cases+=("$line|${sorted%|}")
done <"$here/cases.txt"

cases+=(
    "vesk new-alarm s t --message-file $files/no|$files/notes.md|$files/notes.txt"
    "vesk new-alarm s t --message-file my|my file.txt"
    "vesk new-alarm s t --message-file=my|my file.txt"
    "vesk new-alarm s t --message-file sub\\ |sub dir"
    "vesk new-alarm s t --message-file \"it|it's.txt"
    "vesk new-alarm s t --message-file 'my|my file.txt"
    # Redirections and their targets are no words of the command; a quoted
    # or escaped `>` is one.
    "vesk send bob 2>/dev/null --d|--deferred"
    "vesk send bob >out.txt --d|--deferred"
    "vesk send bob > out.txt --d|--deferred"
    "vesk >o.txt new-alarm s t --message-file my|my file.txt"
    "vesk send bob 2>>log <in --d|--deferred"
    "vesk send \\> --d|--deferred"
    "vesk send '>' --d|--deferred"
    # The program as the shell finds it; nothing on the line is run.
    "~/bin/vesk do|doctor"
    "\$HOME/bin/vesk do|doctor"
    "\$VESK_TEST_BIN/vesk do|doctor"
    "\"\$VESK_TEST_BIN\"/vesk do|doctor"
)
if [[ $shell == fish ]]; then
    cases+=("(touch ran)/vesk do|")
else
    cases+=(
        "\${VESK_TEST_BIN}/vesk do|doctor"
        "\$(touch ran)/vesk do|"
        "\`touch ran\`/vesk do|"
    )
fi

# The line typed, then a description that it must show. zsh and fish show
# one next to each candidate; bash shows none.
descriptions=(
    "vesk new-al|Schedule a one-shot timed reminder"
    "vesk poll x --t|TCP accept timeout in milliseconds (default: 500)"
)

# bash and zsh: the line typed, then the line after one Tab in an
# interactive shell, where the shell inserts a unique candidate and quotes
# the file name it inserts.
inserted=(
    "vesk send bob --def|vesk send bob --deferred "
    "vesk poll x --onc|vesk poll x --once "
    "vesk new-alarm s t --message-file my|vesk new-alarm s t --message-file my\\ file.txt "
    "vesk new-alarm s t --message-file \"it|vesk new-alarm s t --message-file \"it's.txt\" "
    "vesk new-alarm s t --message-file -|vesk new-alarm s t --message-file -dash.txt "
)
inserted+=(
    "vesk send bob 2>/dev/null --d|vesk send bob 2>/dev/null --deferred "
    # bash splits a word at `:` and `=` and replaces only what follows.
    "vesk new-alarm s t --message-file a:|vesk new-alarm s t --message-file a:b.txt "
    "vesk new-alarm s t --message-file a=|vesk new-alarm s t --message-file a=c.txt "
    "vesk new-alarm s t --message-file x:|vesk new-alarm s t --message-file x:dir/"
    "vesk new-alarm s t --message-file=x:|vesk new-alarm s t --message-file=x:dir/"
    "vesk new-alarm s t --message-file=su|vesk new-alarm s t --message-file=sub\\ dir/"
)
[[ $shell == bash ]] && inserted+=(
    "vesk new-alarm s t --message-file sub\\ |vesk new-alarm s t --message-file sub\\ dir/"
)

# The shim loads without a word on either stream.
case $shell in
    bash) loaded=$(bash --norc -c 'source "$1"' _ "$share/bash-completion/completions/vesk" 2>&1) ;;
    zsh) loaded=$(zsh -n "$share/zsh/site-functions/_vesk" 2>&1) ;;
    fish) loaded=$(fish --no-config -c 'source $argv[1]' "$share/fish/vendor_completions.d/vesk.fish" 2>&1) ;;
esac
if [[ -n $loaded ]]; then
    echo "FAIL ($shell): loading the shim printed: $loaded"
    exit 1
fi

lines=()
for c in "${cases[@]}" "${descriptions[@]}"; do lines+=("${c%%|*}"); done

cd "$files"
case $shell in
    bash) got=$(bash "$here/bash_candidates.bash" "$share" "$bash_mode" "${lines[@]}") ;;
    zsh) got=$(zsh "$here/zsh_candidates.zsh" "$share/zsh/site-functions" "${lines[@]}") ;;
    fish) got=$(fish --no-config "$here/fish_candidates.fish" \
        "$share/fish/vendor_completions.d/vesk.fish" "${lines[@]}") ;;
    *) echo "unknown shell: $shell" >&2; exit 2 ;;
esac

# The harness prints `@@ LINE`, then `- CANDIDATE` and `= DESCRIPTION` lines,
# and (zsh) `! ROW` for a row of the listing that ends in a bare `--`.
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
if [[ $shell != bash ]]; then
    for c in "${descriptions[@]}"; do
        line=${c%%|*}
        if grep -qxF -- "${c#*|}" <<<"${said[$line]-}"; then
            passed=$((passed + 1))
        else
            fail "[$line] shows '${c#*|}'" "$(tr '\n' '|' <<<"${said[$line]%$'\n'}")"
        fi
    done
fi
if [[ $shell != fish ]]; then
    lines=()
    for c in "${inserted[@]}"; do lines+=("${c%%|*}"); done
    if [[ $shell == bash ]]; then
        edited=$(bash "$here/bash_inserted.bash" "$share" "$bash_mode" "${lines[@]}")
    else
        edited=$(zsh "$here/zsh_inserted.zsh" "$share" "${lines[@]}")
    fi
    for c in "${inserted[@]}"; do
        want="[${c%%|*}] -> [${c#*|}]"
        if grep -qxF -- "$want" <<<"$edited"; then
            passed=$((passed + 1))
        else
            fail "$want" "$(grep -F -- "[${c%%|*}]" <<<"$edited")"
        fi
    done
fi
# Resolving the program's word ran none of it.
if [[ -e ran ]]; then
    fail "nothing on the line is run" "a command substitution in the program's word ran"
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
