// The zsh completion function: a shim that hands the words of the line to the
// program (vesk/frontend/completion.h) and its answer to zsh, the candidates
// with their descriptions through `_describe` and file names through
// `_files`. The program's word is found as the shell would find it; zsh
// leaves redirections out of the words itself.

#include <string>

#include "docgen/tree.h"
#include "vesk/docgen/completion_shims.h"

namespace vesk::docgen {

namespace {

// The script text, with @ROOT@, @ID@ and @VAR@ as placeholders that zsh_completion has filled in.
// `_@ID@_program` hands its result back by setting `program`, which `_@ID@` must have declared
// local before the call. The answer is split at line breaks, and a first line that does not start
// with `:` ends the completion with 1. `:files<TAB>--out=` gives the directive `files` and the
// prefix `--out=`, which `compset -P` takes off the word so that `_files` sees only the rest.
// `_describe` splits at the first unescaped colon, so the candidate `a:b` with the description
// `Text` is passed as `a\:b:Text`.
constexpr std::string_view kShim = R"zsh(
# Completes the word at the cursor with what @ROOT@ itself offers there.
_@ID@() {
    # The words as @ROOT@ receives them, quotes removed; the one at the cursor
    # up to the cursor.
    local -a answer described
    local program
    _@ID@_program $words[1]
    answer=("${(@f)$(@VAR@=zsh $program -- "${(@Q)words[2,CURRENT-1]}" "${(Q)PREFIX}" 2>/dev/null)}")
    [[ $answer[1] == :* ]] || return 1

    local directive=${${answer[1]#:}%%$'\t'*} prefix= line
    [[ $answer[1] == *$'\t'* ]] && prefix=${answer[1]#*$'\t'}
    # `name:description`, or the name alone, a colon in it escaped.
    for line in "${(@)answer[2,-1]}"; do
        if [[ $line == *$'\t'* ]]; then
            described+=("${${line%%$'\t'*}//:/\\:}:${line#*$'\t'}")
        else
            described+=("${line//:/\\:}")
        fi
    done
    local ret=1
    (( $#described )) && _describe -t @ID@-candidates @ROOT@ described && ret=0
    if [[ $directive == files ]]; then
        [[ -n $prefix ]] && compset -P "${(b)prefix}"
        _files && ret=0
    fi
    return ret
}

# Sets `program` to word $1 as the shell would find the program: quotes
# removed, escapes resolved, a leading `~` or `~name` and $NAME or ${NAME}
# outside single quotes expanded; nothing run.
_@ID@_program() {
    local word=$1 quote= c name
    integer i
    program=
    if [[ $word == (#b)\~([^/]#)(|/*) ]]; then
        if [[ -z $match[1] ]]; then
            program=$HOME
        elif (( $+userdirs[$match[1]] )); then
            program=$userdirs[$match[1]]
        elif (( $+nameddirs[$match[1]] )); then
            program=$nameddirs[$match[1]]
        fi
        [[ -n $program ]] && word=$match[2]
    fi
    for (( i = 1; i <= $#word; i++ )); do
        c=$word[i]
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote= || program+=$c
        elif [[ $c == '\' && ( -z $quote || $word[i+1] == [\$\`\"\\] ) ]]; then
            (( i++ ))
            program+=$word[i]
        elif [[ -z $quote && ( $c == "'" || $c == '"' ) ]]; then
            quote=$c
        elif [[ $quote == '"' && $c == '"' ]]; then
            quote=
        elif [[ $c == '$' && $word[i,-1] =~ '^\$(\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*))' ]]; then
            name=$match[2]$match[3]
            program+=${(P)name}
            (( i += MEND - 1 ))
        else
            program+=$c
        fi
    done
}

# Run as the completion function that compinit autoloads from this file,
# complete; sourced, register. A function named for the file defines none of
# that name when the program's name holds a `-` (`_my-tool` defines
# `_my_tool`): it stays this whole file and runs it on every completion.
if [[ $zsh_eval_context[-1] == (loadautofunc|shfunc) ]]; then
    _@ID@ "$@"
else
    compdef _@ID@ @ROOT@
fi
)zsh";

}  // namespace

// The `#compdef` line has to stay first: compinit looks for that tag on a file's first line only,
// and a header put above it would keep the function from being registered. For a root named `vesk`
// the text starts `#compdef vesk`, then `# zsh completion for vesk`, then the shared header and
// the filled-in script. The name is made a std::string because a string view cannot be joined to a
// literal with `+`.
std::string zsh_completion(const argparse::Command& root) {
  return "#compdef " + std::string(root.name()) + "\n# zsh completion for " +
         std::string(root.name()) + "\n" + shim_header(root) + fill_template(kShim, root);
}

}  // namespace vesk::docgen
