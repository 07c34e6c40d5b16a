// The words in which a command of the `vesk` grammar is declared, once: the
// binding of a record to its command (vesk/argparse/binding.h), and the one
// thing this grammar adds to every command whose record has members, an
// argument group named after the record that holds all its arguments (and
// none, for a record that holds a subcommand). Internal to the grammar
// library.
//
// Each command family (messaging.h, session.h, hooks.h, live_agents.h)
// declares its records with `declaration(argparse::Of<R>)` in the records'
// own namespace, where the binding finds it:
//
//   constexpr auto declaration(argparse::Of<Setup>) {
//     using namespace grammar::words;
//     return record<Setup>("Setup", Command("setup").about("..."),
//                          positional("id", &Setup::id), ...);
//   }

#ifndef VESK_CLI_DECLARATION_H_
#define VESK_CLI_DECLARATION_H_

#include <string_view>

#include "vesk/argparse/binding.h"
#include "vesk/argparse/command.h"

namespace vesk::cli::grammar::words {

using argparse::ArgGroup;
using argparse::Command;
using argparse::bind::flag;
using argparse::bind::option;
using argparse::bind::positional;
using argparse::bind::subcommand;

// The declaration of record R, named `name` where a record is shown, with
// the group named after it.
template <class R, class... Fields>
constexpr auto record(std::string_view name, Command command, Fields... fields) {
  if constexpr (sizeof...(Fields) > 0) {
    constexpr bool kHasArgs = (argparse::detail::kIsArgField<Fields> || ...);
    const ArgGroup group = kHasArgs ? ArgGroup(name).all_args() : ArgGroup(name);
    command = command.group(group);
  }
  return argparse::declare<R>(name, command, fields...);
}

}  // namespace vesk::cli::grammar::words

#endif  // VESK_CLI_DECLARATION_H_
