// The fish completion file. A helper walks the tokens before the cursor the
// way the parser reads them and names the command reached ("vesk live"), or
// "help vesk live" after `help`; every candidate is registered with a
// condition on that name.

#include <string>

#include "argparse/listing.h"
#include "docgen/docgen.h"
#include "docgen/tree.h"

namespace vesk::docgen {

namespace {

constexpr std::string_view kWalker = R"fish(
# Names the command that the tokens before the cursor reach: "@ROOT@ live",
# "help @ROOT@ live" after `help`, or nothing once a positional or `--` was
# given where no subcommand can follow.
function __@ID@_state
    set -l path @ROOT@
    set -l help
    set -l skip
    set -l positionals 0
    for word in (commandline -opc)[2..-1]
        if set -q skip[1]
            set -e skip
            continue
        end
        if test -z "$help"; and string match -q -- '-?*' $word
            if test "$word" = --
                echo "$path --"
                return
            end
            contains -- $word (__@ID@_value_options $path); and set skip 1
            continue
        end
        if test $positionals -eq 0
            if test -z "$help"; and test "$word" = help; and __@ID@_has_commands $path
                set help 1
                continue
            end
            set -l sub (__@ID@_subcommand $path $word)
            if test -n "$sub"
                set path "$path $sub"
                continue
            end
        end
        set positionals (math $positionals + 1)
    end
    if set -q help[1]
        test $positionals -eq 0; and echo "help $path"
    else if test $positionals -eq 0; or not __@ID@_has_commands $path
        echo $path
    end
end

# True when the command at the cursor is $argv[1].
function __@ID@_at
    test "$(__@ID@_state)" = "$argv[1]"
end

# True when the names of command $argv[1]'s subcommands are wanted.
function __@ID@_naming
    set -l state (__@ID@_state)
    test "$state" = "$argv[1]"; or test "$state" = "help $argv[1]"
end

# True when no option spelled as one of $argv[2..] was given before the
# cursor (`--name=value` counting as `--name`); $argv[1] is `value` for an
# option that takes a value and `flag` for one that does not. Each spelling
# comes after a `--`. Such an option just before the cursor does not count
# when it takes a value: it is waiting for the value being completed.
function __@ID@_unused
    set -l spellings (string match -v -- -- $argv[2..-1])
    set -l words (commandline -opc)[2..-1]
    if test "$argv[1]" = value; and contains -- "$words[-1]" $spellings
        set -e words[-1]
    end
    for word in $words
        contains -- (string replace -r -- '=.*' '' $word) $spellings; and return 1
    end
    return 0
end

complete -c @ROOT@ -f
)fish";

}  // namespace

std::string fish_completion(const argparse::Command& root) {
  const std::string root_name(root.name());
  const std::string id = identifier(root_name);
  const auto commands = listed_commands(root);
  std::string out = "# fish completion for " + root_name +
                    "\n# Generated from the command tree at build time; do not edit.\n";

  out +=
      "\n# Prints the name of subcommand $argv[2] of command $argv[1], an alias\n"
      "# giving its command's name.\n";
  out += "function __" + id + "_subcommand\n    switch \"$argv[1]:$argv[2]\"\n";
  for (const SubcommandLookup& lookup : subcommand_lookups(commands)) {
    std::string patterns;
    for (const std::string& key : lookup.keys) patterns += " " + key;
    out += "        case" + patterns + "\n            echo " + lookup.name + "\n";
  }
  out += "    end\nend\n";

  out += "\n# Prints the options of command $argv[1] that take a value.\n";
  out += "function __" + id + "_value_options\n    switch $argv[1]\n";
  for (const ListedCommand& c : commands) {
    std::string list;
    for (const argparse::Arg* arg : argparse::listed_options(*c.path.back())) {
      if (!arg->is_option()) continue;
      for (const std::string& spelling : option_spellings(*arg)) list += " " + spelling;
    }
    if (list.empty()) continue;
    out += "        case " + single_quoted(c.key) + "\n            printf '%s\\n'" + list + "\n";
  }
  out += "    end\nend\n";

  out += "\n# True when command $argv[1] has subcommands.\n";
  out += "function __" + id + "_has_commands\n    switch $argv[1]\n        case";
  for (const ListedCommand& c : commands) {
    if (!child_commands(*c.path.back()).empty()) {
      out += ' ';
      out += single_quoted(c.key);
    }
  }
  out += "\n            return 0\n    end\n    return 1\nend\n";

  out += fill_template(kWalker, id, root_name);

  for (const ListedCommand& c : commands) {
    const argparse::Command& cmd = *c.path.back();
    out += "\n# " + c.key + "\n";
    // Command names hold no quotes, so double quotes serve inside.
    const std::string naming = single_quoted("__" + id + "_naming \"" + c.key + "\"");
    for (const argparse::Command* sub : argparse::listed_subcommands(cmd)) {
      out += "complete -c " + root_name + " -n " + naming + " -a " + single_quoted(sub->name()) +
             " -d " + single_quoted(first_sentence(sub->about())) + "\n";
    }
    for (const argparse::Arg* arg : argparse::listed_options(cmd)) {
      // Every option may be given once: one on the line is not offered again.
      std::string unused = "__" + id + "_unused " + (arg->is_option() ? "value" : "flag");
      for (const std::string& spelling : option_spellings(*arg)) unused += " -- " + spelling;
      out += "complete -c " + root_name + " -n " +
             single_quoted("__" + id + "_at \"" + c.key + "\"; and " + unused);
      if (arg->short_name() != '\0') out += " -s " + std::string(1, arg->short_name());
      if (!arg->long_name().empty()) out += " -l " + arg->long_name().str();
      if (arg->is_option()) {
        out += arg->type() == argparse::ValueType::kPath ? " -r -F" : " -x";
      }
      if (!arg->help().empty()) out += " -d " + single_quoted(first_sentence(arg->help()));
      out += "\n";
    }
  }
  return out;
}

}  // namespace vesk::docgen
