// The bash completion script: a shim that hands the words of the line to the
// program (vesk/frontend/completion.h) and its answer to bash, file names
// through `compgen -f` with `compopt -o filenames`, so bash quotes them as it
// inserts them. It reads the line itself, so it needs no completion library
// and works the same with bash-completion loaded or not.

#include <string>

#include "docgen/tree.h"
#include "vesk/docgen/completion_shims.h"

namespace vesk::docgen {

namespace {

// The `bash` delimiter lets quotes and parentheses stand in the script unescaped; only the closing
// mark with that word ends it. The helpers write to their caller's locals through bash's dynamic
// scoping, so `typed`, `target` and `open` must be declared before `_split` runs. The program's
// first answer line must start with `:` and name a directive, or nothing is offered; in later
// lines, text after a tab is dropped. With `prog --mode=a:b`, bash's current word is `b`, `lead`
// is `--mode=a:`, and a candidate `--mode=a:bc` is cut to `bc`.
constexpr std::string_view kShim = R"bash(
# Completes the word at the cursor with what @ROOT@ itself offers there.
_@ID@() {
    # The line up to the cursor as the shell reads it: redirections and their
    # targets left out, `--name=value` and `a:b` one word each, every word as
    # typed; the word at the cursor last, empty after a blank.
    local -a typed=()
    local target= open=
    _@ID@_split "${COMP_LINE:0:COMP_POINT}"
    ((${#typed[@]} >= 2)) || return 0
    # bash replaces only the part of that word after its last `=` or `:`
    # (COMP_WORDBREAKS): `lead` is the part before, which each candidate
    # loses.
    local cur=${COMP_WORDS[COMP_CWORD]}
    [[ -z ${cur//[=:<>&]/} ]] && cur=
    local lead=${typed[-1]%"$cur"}
    [[ ${typed[-1]} == *"$cur" ]] || lead=

    # The words as @ROOT@ receives them: quotes removed, escapes resolved.
    local -a args=()
    local word
    for word in "${typed[@]:1}"; do
        _@ID@_dequote "$word"
        args+=("$REPLY")
    done
    local -a answer=(:files)
    if [[ -z $target ]]; then
        # The program as the shell would find it: `~` and plain variables
        # expanded, nothing run.
        _@ID@_dequote "${typed[0]}" expand
        mapfile -t answer < <(@VAR@=bash "$REPLY" -- "${args[@]}" 2>/dev/null)
    fi
    COMPREPLY=()
    [[ ${answer[0]-} == :* ]] || return 0

    local directive=${answer[0]#:} prefix= line
    if [[ $directive == *$'\t'* ]]; then
        prefix=${directive#*$'\t'}
        directive=${directive%%$'\t'*}
    fi
    for line in "${answer[@]:1}"; do
        line=${line%%$'\t'*}
        line=${line#"$lead"}
        # bash inserts a candidate as it is: outside quotes, what the shell
        # would read apart is escaped (`x&y` as `x\&y`). Beside file names,
        # bash quotes every candidate itself (`filenames`, below).
        [[ -n $line && -z $open && $directive != files ]] && printf -v line %q "$line"
        COMPREPLY+=("$line")
    done
    if [[ $directive == files ]]; then
        # One file name a line, matched as the shell reads the word;
        # `filenames` has bash quote each name as it inserts it. Of PREFIX
        # and the name, the lead is cut. bash marks a directory by what it
        # inserts, which then lacks the lead: such a directory gets its
        # slash here.
        local keep= cut= dirs=
        if [[ $lead == "$prefix"* ]]; then
            cut=${lead#"$prefix"}
        else
            keep=${prefix#"$lead"}
        fi
        compopt -o filenames 2>/dev/null
        while IFS= read -r line; do
            if [[ -n $lead && -d $line ]]; then
                line+=/
                dirs=1
            fi
            COMPREPLY+=("$keep${line#"$cut"}")
        done < <(compgen -f -- "${args[-1]#"$prefix"}")
        [[ -n $dirs && ${#COMPREPLY[@]} -eq 1 ]] && compopt -o nospace 2>/dev/null
    fi
    return 0
}

# Splits $1 into the caller's `typed` as the shell reads it; sets the
# caller's `target` when the last word is the target of a redirection, and
# its `open` to the quote still open at the end of the line.
# A redirection (`>f`, `2>>f`, `&>f`, `<f`, `2>&1`, `{fd}>f`, ...) is left
# out with its target; a `<`, `>` or `&` in quotes or after a backslash is
# text.
_@ID@_split() {
    local line=$1 word= quote= skip= c op i
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $quote == "'" ]]; then
            word+=$c
            [[ $c == "'" ]] && quote=
        elif [[ $quote == '"' ]]; then
            word+=$c
            if [[ $c == '\' ]]; then
                word+=${line:i+1:1}
                i=$((i + 1))
            elif [[ $c == '"' ]]; then
                quote=
            fi
        elif [[ $c == '\' ]]; then
            word+=${line:i:2}
            i=$((i + 1))
        elif [[ $c == [\'\"] ]]; then
            quote=$c
            word+=$c
        elif [[ $c == [[:space:]] ]]; then
            _@ID@_split_end
        elif [[ $c == [\<\>] || ${line:i:2} == '&>' ]]; then
            # A file descriptor's number or {name} just before is part of it.
            [[ $word =~ ^([0-9]+|\{[A-Za-z_][A-Za-z0-9_]*\})$ ]] && word=
            _@ID@_split_end
            for op in '<<<' '<<-' '&>>' '>>' '>|' '>&' '<&' '<>' '<<' '&>' "$c"; do
                [[ ${line:i:${#op}} == "$op" ]] && break
            done
            i=$((i + ${#op} - 1))
            skip=1
        else
            word+=$c
        fi
    done
    target=$skip
    open=$quote
    typed+=("$word")
}

# Ends the word being read by _@ID@_split: kept, or dropped as the target of
# the redirection before it.
_@ID@_split_end() {
    [[ -n $word ]] || return 0
    if [[ -n $skip ]]; then
        skip=
    else
        typed+=("$word")
    fi
    word=
}

# Sets REPLY to word $1 as the shell reads it, quotes removed and escapes
# resolved: `my\ f`, `'my f` and `"my f` all give `my f`. With `expand` as
# $2, also a leading `~` (alone or before a slash) and $NAME or ${NAME}
# outside single quotes become their values.
_@ID@_dequote() {
    local word=$1 quote= c i
    REPLY=
    if [[ -n ${2-} && ($word == '~' || $word == '~/'*) ]]; then
        REPLY=$HOME
        word=${word:1}
    fi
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
        elif [[ -n ${2-} && $c == '$' && ${word:i} =~ ^\$(\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)) ]]; then
            local name=${BASH_REMATCH[2]}${BASH_REMATCH[3]}
            REPLY+=${!name-}
            i=$((i + ${#BASH_REMATCH[0]} - 1))
        else
            REPLY+=$c
        fi
    done
}

complete -F _@ID@ @ROOT@
)bash";

}  // namespace

// The script returned treats redirections apart. For `prog a 2>f`, the `2` is dropped as a
// descriptor number, `>` sets `skip`, and `f` ends the line as its target; the program is then not
// run and file names are offered. After a blank, `f` would be dropped and the next word completed
// as usual. Operators are tried longest first where one begins another, so `<<<` is not read as
// `<<`, and the index advances by the operator's length less one because the loop adds one itself.
std::string bash_completion(const argparse::Command& root) {
  // The name becomes a `std::string` so that the first `+` has a string operand and the chain
  // concatenates. The literal starts with a newline, which parts the header from the functions,
  // and its `complete` line stays last, after the functions it relies on. For file names, the
  // script adjusts the directive's prefix to what bash replaces: with prefix `--out=` and an equal
  // `lead`, the bare name is inserted; with an empty `lead`, `keep` puts `--out=` back in front;
  // with `lead` `--out=a:`, `cut` is `a:` and the file `a:b` is inserted as `b`.
  return "# bash completion for " + std::string(root.name()) + "\n" + shim_header(root) +
         fill_template(kShim, root);
}

}  // namespace vesk::docgen
