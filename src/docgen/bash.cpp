// The bash completion script. The words before the cursor are walked the way
// the parser reads them (options and their values skipped, `--` ending
// options, subcommand names descending a level, `help` switching to command
// names) to find the command at the cursor; the script then offers that
// command's subcommands or options, or files for a path option's value.

#include <string>

#include "argparse/listing.h"
#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

std::string join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

constexpr std::string_view kWalker = R"bash(
# Completes the word at the cursor from the command that the words before it
# name. Options and their values are skipped (`--name=value` reaches us as
# `--name`, `=` and `value`), `--` ends the options, a subcommand's name
# descends a level and `help` switches to naming commands.
_@ID@() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local path=@ROOT@ help= escaped= value_of= positionals=0 used=' ' word i
    local REPLY commands opts value_opts path_opts
    _@ID@_command "$path"
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $value_of ]]; then
            [[ $word == = ]] || value_of=
            continue
        fi
        if [[ -z $escaped && -z $help && $word == -?* ]]; then
            if [[ $word == -- ]]; then
                escaped=1
            else
                used+="$word "
                [[ " $value_opts " == *" $word "* ]] && value_of=$word
            fi
            continue
        fi
        if [[ -n $commands && $positionals == 0 ]]; then
            if [[ -z $help && $word == help ]]; then
                help=1
                continue
            fi
            _@ID@_subcommand "$path" "$word"
            if [[ -n $REPLY ]]; then
                path+=" $REPLY"
                _@ID@_command "$path"
                continue
            fi
        fi
        positionals=$((positionals + 1))
    done

    COMPREPLY=()
    if [[ -n $value_of ]]; then
        [[ $cur == = ]] && cur=
        if [[ " $path_opts " == *" $value_of "* ]]; then
            # One file name a line, matched as the shell reads the word;
            # `filenames` has bash quote each name as it inserts it.
            _@ID@_dequote "$cur"
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$REPLY")
        fi
        return 0
    fi
    local candidates= c
    if [[ -n $help ]]; then
        # `help` names commands level by level, `help` itself among them.
        [[ -n $commands && $positionals == 0 ]] && candidates="$commands help"
    elif [[ -z $escaped && $cur == -* ]]; then
        for c in $opts; do
            [[ $used == *" $c "* ]] || candidates+="$c "
        done
    elif [[ -n $commands && $positionals == 0 ]]; then
        candidates="$commands help"
    fi
    mapfile -t COMPREPLY < <(compgen -W "$candidates" -- "$cur")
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
  const std::string id = identifier(root.name());
  const auto commands = listed_commands(root);
  std::string out = "# bash completion for " + std::string(root.name()) +
                    "\n# Generated from the command tree at build time; do not edit.\n";

  out +=
      "\n# Sets REPLY to the name of subcommand $2 of command $1 (names from the root\n"
      "# joined by spaces), an alias giving its command's name; empty if none.\n";
  out += "_" + id + "_subcommand() {\n    case \"$1:$2\" in\n";
  for (const SubcommandLookup& lookup : subcommand_lookups(commands)) {
    std::string pattern;
    for (const std::string& key : lookup.keys) pattern += (pattern.empty() ? "" : " | ") + key;
    out += "        " + pattern + ") REPLY=" + lookup.name + " ;;\n";
  }
  out += "        *) REPLY= ;;\n    esac\n}\n";

  out +=
      "\n# Sets what command $1 offers: its subcommands, its options, and those of\n"
      "# its options that take a value or a path.\n";
  out += "_" + id + "_command() {\n    commands= opts= value_opts= path_opts=\n";
  out += "    case \"$1\" in\n";
  for (const ListedCommand& c : commands) {
    std::vector<std::string> subs;
    for (const argparse::Command* sub : child_commands(*c.path.back())) {
      subs.emplace_back(sub->name());
    }
    std::vector<std::string> opts;
    std::vector<std::string> value_opts;
    std::vector<std::string> path_opts;
    for (const argparse::Arg* arg : argparse::listed_options(*c.path.back())) {
      for (const std::string& spelling : option_spellings(*arg)) {
        opts.push_back(spelling);
        if (arg->is_option()) value_opts.push_back(spelling);
        if (arg->is_option() && arg->type() == argparse::ValueType::kPath) {
          path_opts.push_back(spelling);
        }
      }
    }
    out += "        " + single_quoted(c.key) + ")\n";
    if (!subs.empty()) out += "            commands=" + single_quoted(join(subs)) + "\n";
    out += "            opts=" + single_quoted(join(opts)) + "\n";
    if (!value_opts.empty())
      out += "            value_opts=" + single_quoted(join(value_opts)) + "\n";
    if (!path_opts.empty()) out += "            path_opts=" + single_quoted(join(path_opts)) + "\n";
    out += "            ;;\n";
  }
  out += "    esac\n}\n";

  out += fill_template(kWalker, id, root.name());
  return out;
}

}  // namespace vesk::docgen
