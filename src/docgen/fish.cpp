// The fish completion file: a shim that hands the tokens of the line to the
// program (src/frontend/complete.h) and its answer to fish, the candidates
// with their descriptions as the arguments of one `complete` rule and file
// names from fish's own file completion.

#include <string>

#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

constexpr std::string_view kShim = R"fish(
# Prints what @ROOT@ itself offers at the cursor, `candidate<TAB>description`
# a line.
function __@ID@_complete
    set -l words (commandline -opc)
    set -l cursor (commandline -ct)
    set -l answer (env @VAR@=fish $words[1] -- $words[2..-1] "$cursor" 2>/dev/null)
    string match -q -- ':*' "$answer[1]"; or return
    set -l head (string split -m 1 \t -- (string sub -s 2 -- $answer[1]))
    string join \n -- $answer[2..-1]
    if test "$head[1]" = files
        # fish's own file completion, as for a command with none of its own:
        # it reads quotes and escapes, and takes names that start with `-`
        # (__fish_complete_path hands those to ls(1) as options).
        set -l prefix "$head[2]"
        set -l value (string sub -s (math (string length -- "$prefix") + 1) -- $cursor)
        for name in (complete -C "__@ID@_no_such_command $value")
            printf '%s%s\n' $prefix $name
        end
    end
end

complete -c @ROOT@ -f -a '(__@ID@_complete)'
)fish";

}  // namespace

std::string fish_completion(const argparse::Command& root) {
  return "# fish completion for " + std::string(root.name()) + "\n" + shim_header(root) +
         fill_template(kShim, root);
}

}  // namespace vesk::docgen
