#include <cstdio>
#include <cstdlib>
#include <utility>

#include "argparse/matching/wtf8.h"
#include "vesk/argparse/matches.h"

namespace vesk::argparse {

void program_defect(std::string_view what, std::string_view id) {
  std::fprintf(stderr, "program defect: %.*s '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(id.size()), id.data());
  std::fflush(stderr);
  std::abort();
}

ArgMatches::ArgMatches(Key /*key*/, const Command& command, ArgvView argv,
                       std::pmr::memory_resource* resource)
    : command_(&command), argv_(argv), resource_(resource) {
  // Entries are written before they are read (given_ says which), so their
  // storage is left as it comes.
  if (const std::size_t count = command.args().size(); count > 0) {
    entries_ = static_cast<Entry*>(resource_->allocate(count * sizeof(Entry), alignof(Entry)));
    owns_entries_ = true;
  }
}

ArgMatches::ArgMatches(ArgMatches&& other) noexcept
    : command_(other.command_),
      argv_(other.argv_),
      resource_(other.resource_),
      entries_(std::exchange(other.entries_, nullptr)),
      owns_entries_(std::exchange(other.owns_entries_, false)),
      sub_(std::exchange(other.sub_, nullptr)),
      sub_index_(other.sub_index_),
      given_(other.given_),
      taken_(other.taken_) {}

ArgMatches& ArgMatches::operator=(ArgMatches&& other) noexcept {
  if (this != &other) {
    release();
    command_ = other.command_;
    argv_ = other.argv_;
    resource_ = other.resource_;
    entries_ = std::exchange(other.entries_, nullptr);
    owns_entries_ = std::exchange(other.owns_entries_, false);
    sub_ = std::exchange(other.sub_, nullptr);
    sub_index_ = other.sub_index_;
    given_ = other.given_;
    taken_ = other.taken_;
  }
  return *this;
}

void ArgMatches::release() {
  static_assert(sizeof(ArgMatches) % alignof(Entry) == 0,
                "entries follow a subcommand's match result in its allocation");
  drop_subcommand();
  if (owns_entries_) {
    // Entries are trivially destructible: only their storage goes back.
    resource_->deallocate(entries_, command_->args().size() * sizeof(Entry), alignof(Entry));
  }
  entries_ = nullptr;
  owns_entries_ = false;
}

void ArgMatches::drop_subcommand() {
  if (sub_ == nullptr) return;
  const std::size_t bytes = subcommand_bytes(sub_->command());
  sub_->~ArgMatches();
  resource_->deallocate(sub_, bytes, alignof(ArgMatches));
  sub_ = nullptr;
}

std::size_t ArgMatches::index_of(std::string_view id) const {
  const std::size_t i = command_->index_of(id);
  if (i == Command::npos) program_defect("the command does not declare the argument", id);
  return i;
}

void ArgMatches::wrong_type(std::size_t index) const {
  const auto args = command_->args();
  if (index >= args.size()) {
    program_defect("the command declares no argument at the index", std::to_string(index));
  }
  program_defect("value asked for in a type other than the declared one for the argument",
                 args[index].id());
}

ValueSource ArgMatches::source(std::string_view id) const { return source_at(index_of(id)); }

bool ArgMatches::nothing_given() const { return sub_ == nullptr && given_ == 0; }

std::optional<std::string_view> ArgMatches::subcommand_name() const {
  if (sub_ == nullptr) return std::nullopt;
  return sub_->name();
}

std::optional<ArgMatches> ArgMatches::take_subcommand() {
  if (sub_ == nullptr) return std::nullopt;
  // The result taken out refers to entries that live with the one left
  // behind, so it is moved with them: they are copied to storage of its own.
  ArgMatches& inner = *sub_;
  std::optional<ArgMatches> sub(std::in_place, Key(), inner.command(), argv_, resource_);
  const std::size_t count = inner.command().args().size();
  for (std::size_t i = 0; i < count; ++i) sub->entries_[i] = inner.entries_[i];
  sub->given_ = inner.given_;
  sub->taken_ = inner.taken_;
  sub->sub_ = std::exchange(inner.sub_, nullptr);
  sub->sub_index_ = inner.sub_index_;
  drop_subcommand();
  return sub;
}

std::filesystem::path ArgMatches::path_of(std::string_view word) { return path_from_bytes(word); }

std::optional<std::vector<std::string>> ArgMatches::take_many_at(std::size_t index) {
  check_type(index, ValueType::kText);
  const ValueSource from = source_at(index);
  if (from == ValueSource::kAbsent) return std::nullopt;
  taken_ |= bit(index);
  std::vector<std::string> values;
  if (from == ValueSource::kDefault) {
    values.reserve(1);
    values.emplace_back(*command_->args()[index].default_value());
    return values;
  }
  const Entry& e = entries_[index];
  if (e.list_size == 0) {
    values.reserve(1);
    values.emplace_back(e.word);
    return values;
  }
  values.reserve(e.list_size);
  for (std::size_t i = 0; i < e.list_size; ++i) values.emplace_back(argv_[e.number + i]);
  return values;
}

}  // namespace vesk::argparse
