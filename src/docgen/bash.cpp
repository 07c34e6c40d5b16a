// The bash completion script: a shim that hands the words of the line to the
// program (src/frontend/complete.h) and its answer to bash, file names
// through `compgen -f` with `compopt -o filenames`, so bash quotes them as it
// inserts them.

#include <string>

#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

constexpr std::string_view kShim = R"bash(
# Completes the word at the cursor with what @ROOT@ itself offers there.
_@ID@() {
    # bash splits `--name=value` at `=` (COMP_WORDBREAKS), where @ROOT@ reads
    # one word: the pieces are joined again. `lead` is the part of the joined
    # word at the cursor that bash split off and does not replace.
    local -a typed=()
    local joining= word i
    for ((i = 1; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $joining ]]; then
            typed[-1]+=$word
            joining=
        elif [[ $word == = && ${#typed[@]} -gt 0 && ${typed[-1]} == --?* && ${typed[-1]} != *=* ]]; then
            typed[-1]+=$word
            joining=1
        else
            typed+=("$word")
        fi
    done
    local cur=${COMP_WORDS[COMP_CWORD]}
    [[ $cur == = ]] && cur=
    local lead=${typed[-1]%"$cur"}

    # The words as @ROOT@ receives them: quotes removed, escapes resolved.
    local -a args=()
    for word in "${typed[@]}"; do
        _@ID@_dequote "$word"
        args+=("$REPLY")
    done
    local program=${COMP_WORDS[0]}
    [[ $program == '~/'* ]] && program=$HOME/${program#'~/'}
    local -a answer
    mapfile -t answer < <(@VAR@=bash "$program" -- "${args[@]}" 2>/dev/null)
    COMPREPLY=()
    [[ ${answer[0]-} == :* ]] || return 0

    local directive=${answer[0]#:} prefix= line
    if [[ $directive == *$'\t'* ]]; then
        prefix=${directive#*$'\t'}
        directive=${directive%%$'\t'*}
    fi
    for line in "${answer[@]:1}"; do
        line=${line%%$'\t'*}
        COMPREPLY+=("${line#"$lead"}")
    done
    if [[ $directive == files ]]; then
        # One file name a line, matched as the shell reads the word;
        # `filenames` has bash quote each name as it inserts it.
        local keep=${prefix#"$lead"}
        compopt -o filenames 2>/dev/null
        while IFS= read -r line; do
            COMPREPLY+=("$keep$line")
        done < <(compgen -f -- "${args[-1]#"$prefix"}")
    fi
    return 0
}

# Sets REPLY to word $1 as the shell reads it, quotes removed and escapes
# resolved: `my\ f`, `'my f` and `"my f` all give `my f`.
_@ID@_dequote() {
    local word=$1 quote= c i
    REPLY=
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote= || REPLY+=$c
        elif [[ $c == '\' && (-z $quote || ${word:i+1:1} == [\$\`\"\\]) ]]; then
            i=$((i + 1))
            REPLY+=${word:i:1}
        elif [[ -z $quote && ($c == "'" || $c == '"') ]]; then
            quote=$c
        elif [[ $quote == '"' && $c == '"' ]]; then
            quote=
        else
            REPLY+=$c
        fi
    done
}

complete -F _@ID@ @ROOT@
)bash";

}  // namespace

std::string bash_completion(const argparse::Command& root) {
  return "# bash completion for " + std::string(root.name()) + "\n" + shim_header(root) +
         fill_template(kShim, root);
}

}  // namespace vesk::docgen
