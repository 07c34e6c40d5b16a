// The fish completion file: a shim that hands the tokens of the line to the
// program (vesk/frontend/completion.h) and its answer to fish, the candidates
// with their descriptions as the arguments of one `complete` rule and file
// names from fish's own file completion. Redirections are left out, and the
// program's word is found as the shell would find it.

#include <string>

#include "docgen/tree.h"
#include "vesk/docgen/completion_shims.h"

namespace vesk::docgen {

namespace {

constexpr std::string_view kShim = R"fish(
# Prints what @ROOT@ itself offers at the cursor, `candidate<TAB>description`
# a line.
function __@ID@_complete
    set -l words (__@ID@_words)
    set -l cursor (commandline -ct)
    set -l program (__@ID@_program $words[1])
    # The word at the cursor as typed, and as @ROOT@ receives it: quotes
    # removed, escapes resolved (`x\&` and `'x&` are `x&`).
    set -l word (string unescape -- $cursor)
    set -l answer (env @VAR@=fish $program -- $words[2..-1] "$word" 2>/dev/null)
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

# The tokens before the cursor, quotes removed, without redirections and
# their targets. `commandline -o` leaves out a redirection's operator but not
# its target; `read -t` keeps both, so where the two part, the token is an
# operator and the next one its target.
function __@ID@_words
    set -l kept (commandline -opc)
    commandline -pc | string collect | read -z -lat all
    set -l i 1
    set -l target 0
    for token in $all
        if test $target = 1
            set target 0
            set i (math $i + 1)
        else if test $i -le (count $kept); and test "$token" = "$kept[$i]"
            printf '%s\n' $token
            set i (math $i + 1)
        else if string match -qr -- '^(\d*|&)[<>]' $token
            set target 1
        end
    end
end

# The program as the shell would find it: a leading `~` (alone or before a
# slash) and $NAME expanded, nothing run.
function __@ID@_program
    set -l rest $argv[1]
    set -l out
    if string match -qr -- '^~(/|$)' $rest
        set out $HOME
        set rest (string sub -s 2 -- $rest)
    end
    while set -l part (string match -r -- '^(.*?)\$([A-Za-z_][A-Za-z0-9_]*)(.*)$' $rest)
        set out "$out$part[2]$$part[3]"
        set rest $part[4]
    end
    printf '%s\n' "$out$rest"
end

complete -c @ROOT@ -f -a '(__@ID@_complete)'
)fish";

}  // namespace

std::string fish_completion(const argparse::Command& root) {
  return "# fish completion for " + std::string(root.name()) + "\n" + shim_header(root) +
         fill_template(kShim, root);
}

}  // namespace vesk::docgen
