// The zsh completion function: a shim that hands the words of the line to the
// program (src/frontend/complete.h) and its answer to zsh, the candidates
// with their descriptions through `_describe` and file names through
// `_files`.

#include <string>

#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

constexpr std::string_view kShim = R"zsh(
# Completes the word at the cursor with what @ROOT@ itself offers there.
_@ID@() {
    # The words as @ROOT@ receives them, quotes removed; the one at the cursor
    # up to the cursor.
    local -a answer described
    answer=("${(@f)$(@VAR@=zsh ${~words[1]} -- "${(@Q)words[2,CURRENT-1]}" "${(Q)PREFIX}" 2>/dev/null)}")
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

if [[ $zsh_eval_context[-1] == loadautofunc ]]; then
    _@ID@ "$@"
else
    compdef _@ID@ @ROOT@
fi
)zsh";

}  // namespace

std::string zsh_completion(const argparse::Command& root) {
  return "#compdef " + std::string(root.name()) + "\n# zsh completion for " +
         std::string(root.name()) + "\n" + shim_header(root) + fill_template(kShim, root);
}

}  // namespace vesk::docgen
