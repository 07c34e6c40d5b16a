/*
 * Keeps one command's match result in storage from a memory resource: an array of entries, the
 * arrays of its lists and a nested result for a subcommand. Two bit masks, indexed like the
 * command's arguments, say which entries were given and which of those came from the environment.
 * An entry is meaningful only when its given_ bit is set, so source and release consult the masks
 * first.
 */
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "argparse/matching/wtf8.h"
#include "vesk/argparse/matches.h"

namespace vesk::argparse {

// Flushes before abort, which need not flush streams itself.
void program_defect(std::string_view what, std::string_view id) {
  std::fprintf(stderr, "program defect: %.*s '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(id.size()), id.data());
  std::fflush(stderr);
  std::abort();
}

ArgMatches::ArgMatches(detail::MatchKey /*key*/, const Command& command, ArgvView argv,
                       std::pmr::memory_resource* resource)
    : command_(&command), argv_(argv), resource_(resource) {
  // Entries are written before they are read (given_ says which), so their
  // storage is left as it comes.
  if (const std::size_t count = command.args().size(); count > 0) {
    // Raw storage with no constructors run. owns_entries_ records that release must return it; a
    // command without arguments allocates nothing.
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
      from_env_(other.from_env_) {}

ArgMatches& ArgMatches::operator=(ArgMatches&& other) noexcept {
  // Releasing on self-assignment would free the very storage about to be taken over. release must
  // also run before command_ and resource_ change, because it works out its sizes from the old
  // ones.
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
    from_env_ = other.from_env_;
  }
  return *this;
}

void ArgMatches::release() {
  static_assert(sizeof(ArgMatches) % alignof(Entry) == 0,
                "entries follow a subcommand's match result in its allocation");
  // The nested result goes first, while resource_ and the rest of this object are still intact.
  drop_subcommand();
  // The arrays of lists given, then the entries, which are trivially
  // destructible: only their storage goes back.
  const auto args = command_->args();
  const std::uint64_t given_lists = given_ & detail::CommandMasks::lists(*command_);
  // Visits only the set bits, lowest first: for 0b1010, countr_zero gives 1, `lists & (lists - 1)`
  // leaves 0b1000, then index 3 follows and the loop ends.
  for (std::uint64_t lists = given_lists; lists != 0; lists &= lists - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(lists));
    const Entry& e = entries_[index];
    // A capacity of 0 means there is no array to give back. The size is computed from the
    // capacity, not from the number of items in use.
    if (e.capacity > 0) {
      resource_->deallocate(e.items, e.capacity * detail::list_item_size(args[index].type()),
                            alignof(std::uint64_t));
    }
  }
  given_ = 0;
  if (owns_entries_) {
    resource_->deallocate(entries_, args.size() * sizeof(Entry), alignof(Entry));
  }
  entries_ = nullptr;
  owns_entries_ = false;
}

void ArgMatches::drop_subcommand() {
  if (sub_ == nullptr) return;
  // Must be computed before the destructor runs, since it reads the command from the object.
  // Destruction and deallocation are separate because the block also holds the entries.
  const std::size_t bytes = subcommand_bytes(sub_->command());
  sub_->~ArgMatches();
  resource_->deallocate(sub_, bytes, alignof(ArgMatches));
  sub_ = nullptr;
}

void ArgMatches::wrong_command(const Arg& arg) {
  program_defect("a value asked for of another command than the one matched, for the argument",
                 arg.id());
}

// With given_ 0b110 and from_env_ 0b100, index 1 came from the command line and index 2 from the
// environment. An argument not given is a default if it is a flag or declares one, else absent.
ValueSource ArgMatches::source(std::size_t index) const {
  if ((given_ & bit(index)) != 0) {
    return (from_env_ & bit(index)) != 0 ? ValueSource::kEnvironment : ValueSource::kCommandLine;
  }
  const Arg& arg = command_->args()[index];
  return !arg.takes_value() || arg.default_value() ? ValueSource::kDefault : ValueSource::kAbsent;
}

// Values from the environment do not count: given_ 0b100 with from_env_ 0b100 leaves 0, so nothing
// was given.
bool ArgMatches::nothing_given() const { return sub_ == nullptr && (given_ & ~from_env_) == 0; }

std::optional<std::string_view> ArgMatches::subcommand_name() const {
  if (sub_ == nullptr) return std::nullopt;
  return sub_->name();
}

std::filesystem::path ArgMatches::path_of(std::string_view word) { return path_from_bytes(word); }

}  // namespace vesk::argparse
