#!/usr/bin/env bash
# Prints the candidates that the bash completion script SCRIPT offers for each
# LINE, the cursor at its end:
#
#   bash_candidates.bash SCRIPT LINE...
#
# For each LINE it prints `@@ LINE`, then `- CANDIDATE` for each candidate,
# one a line and sorted, so that a candidate split in two shows as two.
#
# The script is sourced into this bash and its completion function called as
# bash's programmable completion calls it: COMP_WORDS holds the line split at
# blanks and at the word breaks `=` and `:` (each break a word of its own),
# except where a backslash or quotes protect them, each word kept as typed,
# quotes and backslashes included; COMP_CWORD is the index of the word at the
# cursor.

set -u
source "$1"
shift
function_name=$(complete -p vesk | sed -n 's/.*-F \([^ ]*\).*/\1/p')
[[ -n $function_name ]] || { echo "no completion registered for vesk" >&2; exit 1; }

for line in "$@"; do
    COMP_WORDS=()
    word=
    quote=
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ -n $quote ]]; then
            [[ $c == "$quote" ]] && quote=
            word+=$c
        elif [[ $c == '\' ]]; then
            word+=${line:i:2}
            i=$((i + 1))
        elif [[ $c == [\'\"] ]]; then
            quote=$c
            word+=$c
        elif [[ $c == ' ' ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            word=
        elif [[ $c == [=:] ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            COMP_WORDS+=("$c")
            word=
        else
            word+=$c
        fi
    done
    COMP_WORDS+=("$word")
    # A break at the very end is the word at the cursor, not followed by one.
    if [[ -z $word && ${#COMP_WORDS[@]} -gt 1 && ${COMP_WORDS[-2]} == [=:] && $line != *' ' ]]; then
        unset 'COMP_WORDS[-1]'
    fi
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    "$function_name" vesk "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    printf '@@ %s\n' "$line"
    if [[ ${#COMPREPLY[@]} -gt 0 ]]; then
        printf -- '- %s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
    fi
done
