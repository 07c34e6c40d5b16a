#!/usr/bin/env bash
# Drives a program's completion shim in a real shell and checks what the
# shell offers:
#
#   completion_test.sh bash|bash-completion|zsh|fish SHARE_DIR PROGRAM CASES LINES
#
# SHARE_DIR holds the generated shims in their installed layout; PROGRAM is
# the built program, which the shims run, and its file name is the name they
# complete. `bash` sources the bash shim; `bash-completion` is bash with
# bash-completion loaded, whose loader finds the shim as it finds an
# installed one. The rows of the table CASES (cases.txt says what a row
# holds) marked for the shell must offer what the engine offers (with the
# file names when the engine asks for them). LINES, a bash file sourced here,
# adds the lines that check what the shim alone does, in the program's words:
# to `cases` (a line and the candidates offered), `descriptions` (a line and
# a description shown) and `inserted` (a line and the line after one Tab), as
# below. Exits with 0 when every line offers what it should, 1 when one does
# not, and 77 when the shell (or bash-completion) is not installed.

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
name=$(basename "$3")
program_dir=$(cd "$(dirname "$3")" && pwd)
PATH=$program_dir:$PATH
table=$4
lines_file=$5
# The program's completion variable, as its shims set it: unset here.
unset "$(tr 'a-z-' 'A-Z_' <<<"$name")_COMPLETE"

command -v "$shell" >/dev/null || { echo "$shell is not installed: skipped"; exit 77; }

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/notes.txt" "$files/notes.md"
# File names that a shell must neither split nor mangle; the lines that
# complete them run in this directory.
mkdir "$files/sub dir" "$files/x:dir"
touch "$files/my file.txt" "$files/it's.txt" "$files/-dash.txt" "$files/a:b.txt" "$files/a=c.txt"
# The program under a home of the test's own, reached as ~/bin/NAME or
# through a variable.
mkdir -p "$files/home/bin"
ln -s "$program_dir/$name" "$files/home/bin/$name"
export HOME=$files/home SHIM_TEST_BIN=$files/home/bin

# The line typed, then each candidate offered for its last word (sorted), all
# separated by `|`.
cases=()
# The rows of the table for this shell: the candidates, and the names in the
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
        echo "$table: only exact rows can be driven through a shell: $row" >&2
        exit 2
    fi
    want=("${want[@]:1}")
    # What the shell shows of a candidate: bash the part after the last `=`
    # or `:` of the word at the cursor, which is all it replaces; fish a
    # value typed after `=` without its option, as read below.
    case $shell in
        bash) ((${#want[@]})) && want=("${want[@]#"${cursor%"${cursor##*[=:]}"}"}") ;;
        fish) ((${#want[@]})) && want=("${want[@]#--*=}") ;;
    esac
    if [[ $directive == files* ]]; then
        prefix=${directive#files}
        prefix=${prefix# }
        for file in "$files/${cursor#"$prefix"}"*; do
            [[ -e $file ]] && want+=("${file#"$files/"}")
        done
    fi
    sorted=$(printf '%s\n' "${want[@]}" | sort | tr '\n' '|')
    cases+=("$line|${sorted%|}")
done <"$table"

# The line typed, then a description that it must show. zsh and fish show
# one next to each candidate; bash shows none.
descriptions=()
# bash and zsh: the line typed, then the line after one Tab in an
# interactive shell, where the shell inserts a unique candidate and quotes
# the file name it inserts.
inserted=()
source "$lines_file"

# The shim loads without a word on either stream.
case $shell in
    bash) loaded=$(bash --norc -c 'source "$1"' _ "$share/bash-completion/completions/$name" 2>&1) ;;
    zsh) loaded=$(zsh -n "$share/zsh/site-functions/_$name" 2>&1) ;;
    fish) loaded=$(fish --no-config -c 'source $argv[1]' "$share/fish/vendor_completions.d/$name.fish" 2>&1) ;;
esac
if [[ -n $loaded ]]; then
    echo "FAIL ($shell): loading the shim printed: $loaded"
    exit 1
fi

lines=()
for c in "${cases[@]}" "${descriptions[@]}"; do lines+=("${c%%|*}"); done

cd "$files"
case $shell in
    bash) got=$(bash "$here/bash_candidates.bash" "$share" "$name" "$bash_mode" "${lines[@]}") ;;
    zsh) got=$(zsh "$here/zsh_candidates.zsh" "$share/zsh/site-functions" "${lines[@]}") ;;
    fish) got=$(fish --no-config "$here/fish_candidates.fish" \
        "$share/fish/vendor_completions.d/$name.fish" "${lines[@]}") ;;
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
            # bash and zsh show a name quoted as they would insert it; zsh
            # shows it by its name within the directory typed; fish shows a
            # directory with a slash and a value typed after `=` with its
            # option.
            case $shell in
                bash) candidate=${candidate//\\/} ;;
                zsh) candidate=${candidate//\\/}; candidate=${candidate#"$files/"} ;;
                fish) candidate=${candidate%/}; candidate=${candidate#--*=} ;;
            esac
            offered[$line]+="|$candidate"
            ;;
        "= "*) said[$line]+="${out#= }"$'\n' ;;
        *) offered[$line]+="|?$out" ;;
    esac
done <<<"$got"
# Sorted again as read, not as quoted: `x\&y` sorts after `x:dir`, `x&y`
# before it.
for line in "${order[@]}"; do
    [[ -n ${offered[$line]} ]] || continue
    sorted=$(tr '|' '\n' <<<"${offered[$line]#|}" | sort | tr '\n' '|')
    offered[$line]="|${sorted%|}"
done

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
        edited=$(bash "$here/bash_inserted.bash" "$share" "$name" "$bash_mode" "${lines[@]}")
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
