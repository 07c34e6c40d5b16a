#include "vesk/argparse/matches.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vesk::argparse {

void program_defect(std::string_view what, std::string_view id) {
  std::fprintf(stderr, "program defect: %.*s '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(id.size()), id.data());
  std::fflush(stderr);
  std::abort();
}

ArgMatches::ArgMatches(const Command& command, std::pmr::memory_resource* resource)
    : command_(&command), entries_(command.args().size(), resource), sub_(resource) {}

ArgMatches::Entry& ArgMatches::entry_for(std::string_view id) {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  return entries_[i];
}

ArgMatches::Entry& ArgMatches::entry_for(std::string_view id, ValueType expected) {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  if (command_->args()[i].type() != expected) {
    program_defect("value asked for in a type other than the declared one for the argument", id);
  }
  return entries_[i];
}

void ArgMatches::insert(std::string_view id, std::string_view word, ValueSource source) {
  Entry& e = entry_for(id);
  const Arg& arg = command_->args()[static_cast<std::size_t>(&e - entries_.data())];
  e = Entry{};
  e.source = source;
  e.word = word;
  switch (arg.type()) {
    case ValueType::kText:
    case ValueType::kPath:
      break;
    case ValueType::kBool: {
      const auto b = parse_bool(word);
      if (!b) program_defect("not a true/false value for the argument", id);
      e.number = *b ? 1 : 0;
      break;
    }
    case ValueType::kU64:
    case ValueType::kU32: {
      const std::uint64_t max = arg.type() == ValueType::kU32
                                    ? std::numeric_limits<std::uint32_t>::max()
                                    : std::numeric_limits<std::uint64_t>::max();
      const auto n = parse_unsigned(word, max);
      if (!n) program_defect("not an unsigned integer in range for the argument", id);
      e.number = *n;
      break;
    }
  }
}

void ArgMatches::insert_list(std::string_view id, ArgvView words, ValueSource source) {
  Entry& e = entry_for(id, ValueType::kText);
  e = Entry{};
  e.source = source;
  e.is_list = true;
  e.list = words;
}

void ArgMatches::set_subcommand(ArgMatches sub) {
  sub_.clear();
  sub_.push_back(std::move(sub));
}

ArgMatches& ArgMatches::emplace_subcommand(const Command& command) {
  sub_.clear();
  sub_.reserve(1);
  return sub_.emplace_back(command, sub_.get_allocator().resource());
}

ValueSource ArgMatches::source(std::string_view id) const {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  return entries_[i].source;
}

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
  sub_.clear();
  return sub;
}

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
