/*
 * Holds what was matched for one command: an entry per declared argument, found by index, and at
 * most one nested result for its subcommand. Callers ask by id, and an undeclared id or a wrong
 * type ends the program, since that is a mistake in the calling code and not in a person's input.
 * The take_ functions hand values out and leave them absent behind.
 */
#include "vesk/argparse/matches.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "argparse/wtf8.h"

namespace vesk::argparse {

// The precision arguments are needed because a string_view need not end in a null byte. The flush
// comes first because abort need not flush streams.
void program_defect(std::string_view what, std::string_view id) {
  std::fprintf(stderr, "program defect: %.*s '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(id.size()), id.data());
  std::fflush(stderr);
  std::abort();
}

// One entry per argument, so an index from the command's args() is valid in entries_ too.
ArgMatches::ArgMatches(Key /*key*/, const Command& command, std::pmr::memory_resource* resource)
    : command_(&command), entries_(command.args().size(), resource), sub_(resource) {}

ArgMatches::Entry& ArgMatches::entry_for(std::string_view id, ValueType expected) {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  if (command_->args()[i].type() != expected) {
    program_defect("value asked for in a type other than the declared one for the argument", id);
  }
  return entries_[i];
}

// Clearing first keeps sub_ at one element at most. The returned reference holds until sub_ is
// next changed.
ArgMatches& ArgMatches::emplace_subcommand(const Command& command) {
  sub_.clear();
  sub_.reserve(1);
  return sub_.emplace_back(Key(), command, sub_.get_allocator().resource());
}

ValueSource ArgMatches::source(std::string_view id) const {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  return entries_[i].source;
}

// Defaults do not count as given, but a matched subcommand does.
bool ArgMatches::nothing_given() const {
  if (!sub_.empty()) return false;
  for (const Entry& e : entries_) {
    if (e.source == ValueSource::kCommandLine) return false;
  }
  return true;
}

std::optional<std::string_view> ArgMatches::subcommand_name() const {
  if (sub_.empty()) return std::nullopt;
  return sub_.front().name();
}

std::optional<ArgMatches> ArgMatches::take_subcommand() {
  if (sub_.empty()) return std::nullopt;
  std::optional<ArgMatches> sub(std::move(sub_.front()));
  // Removes the moved-from element, so subcommand_name and a second take find nothing.
  sub_.clear();
  return sub;
}

std::filesystem::path ArgMatches::path_of(std::string_view word) { return path_from_bytes(word); }

// Marks the entry absent, so a second call returns nullopt. A value stored as a single word, such
// as a default, comes back as a vector of one.
std::optional<std::vector<std::string>> ArgMatches::take_many(std::string_view id) {
  Entry& e = entry_for(id, ValueType::kText);
  if (e.source == ValueSource::kAbsent) return std::nullopt;
  e.source = ValueSource::kAbsent;
  std::vector<std::string> values;
  if (!e.is_list) {
    values.reserve(1);
    values.emplace_back(e.word);
    return values;
  }
  values.reserve(e.list.size());
  for (std::size_t i = 0; i < e.list.size(); ++i) values.emplace_back(e.list[i]);
  return values;
}

}  // namespace vesk::argparse
