/*
 * Builds the typed records by handing a const match result to the argparse binding. Each function
 * starts from a default record, lets the binding fill it in place, and replaces it with the error
 * on failure.
 */
#include "cli/extract.h"

#include <utility>

#include "cli/grammar.h"
#include "vesk/argparse/binding.h"

namespace vesk::cli {

namespace {

template <class V>
argparse::Result<V> extract_variant(const argparse::ArgMatches& parent) {
  argparse::Result<V> result{V{}};
  argparse::detail::ErrorOut err;
  // False means failure, and only then is err dereferenced.
  if (!argparse::detail::extract_alternative<V>(parent, result.value(), err)) {
    result = std::move(*err);
  }
  return result;
}

}  // namespace

argparse::Result<Cli> extract_cli(const argparse::ArgMatches& root) {
  argparse::Result<Cli> result{Cli{}};
  if (auto err = argparse::extract_into(root, result.value())) result = std::move(*err);
  return result;
}

argparse::Result<Commands> extract_commands(const argparse::ArgMatches& root) {
  return extract_variant<Commands>(root);
}

argparse::Result<LiveCommands> extract_live_commands(const argparse::ArgMatches& live) {
  return extract_variant<LiveCommands>(live);
}

}  // namespace vesk::cli
