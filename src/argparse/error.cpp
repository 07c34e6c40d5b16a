/*
 * Holds what went wrong in a parse as facts and turns them into text only when asked: message(),
 * context() and debug_string() go through the format functions at every call. An error owns a copy
 * of the root command, and the first pointer of chain_ leads to that copy, while the later ones
 * lead to commands held elsewhere. Constructors and assignments have to restore that first
 * pointer, since neither a copied nor a moved root keeps its old address. Equality therefore
 * compares roots by content and the commands below them by address.
 */
#include "vesk/argparse/error.h"

#include <array>
#include <utility>

#include "argparse/format.h"
#include "argparse/listing.h"
#include "argparse/spelling.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {

std::string_view to_string(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kDisplayHelp:
      return "DisplayHelp";
    case ErrorKind::kDisplayVersion:
      return "DisplayVersion";
    case ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand:
      return "DisplayHelpOnMissingArgumentOrSubcommand";
    case ErrorKind::kInvalidSubcommand:
      return "InvalidSubcommand";
    case ErrorKind::kUnknownArgument:
      return "UnknownArgument";
    case ErrorKind::kMissingRequiredArgument:
      return "MissingRequiredArgument";
    case ErrorKind::kMissingSubcommand:
      return "MissingSubcommand";
    case ErrorKind::kInvalidValue:
      return "InvalidValue";
    case ErrorKind::kNoValueGiven:
      return "NoValueGiven";
    case ErrorKind::kArgumentGivenTwice:
      return "ArgumentGivenTwice";
    case ErrorKind::kFlagGivenValue:
      return "FlagGivenValue";
    case ErrorKind::kInvalidUtf8:
      return "InvalidUtf8";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

ParseError::ParseError(ErrorKind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {}

ParseError::ParseError(ErrorKind kind, std::span<const Command* const> commands, ErrorFacts facts)
    : kind_(kind), facts_(std::move(facts)) {
  // An empty `commands` leaves both the root and the chain unset; the check also keeps front() and
  // subspan(1) from being called on an empty span.
  if (!commands.empty()) set_chain(*commands.front(), commands.subspan(1));
}

ParseError::ParseError(const ParseError& other)
    : kind_(other.kind_), message_(other.message_), root_(other.root_), facts_(other.facts_) {
  if (root_) set_chain(*root_, other.commands().subspan(1));
}

ParseError::ParseError(ParseError&& other) noexcept
    : kind_(other.kind_),
      message_(std::move(other.message_)),
      root_(other.root_),
      chain_(std::move(other.chain_)),
      facts_(std::move(other.facts_)) {
  // The moved vector still starts with the address of the root inside `other`, so its first
  // pointer is turned to this object's copy.
  if (root_) chain_.front() = &*root_;
}

ParseError& ParseError::operator=(const ParseError& other) {
  // The copy is made in a temporary first, so if it throws, this error keeps its old value.
  if (this != &other) *this = ParseError(other);
  return *this;
}

ParseError& ParseError::operator=(ParseError&& other) noexcept {
  kind_ = other.kind_;
  message_ = std::move(other.message_);
  root_ = other.root_;
  chain_ = std::move(other.chain_);
  facts_ = std::move(other.facts_);
  if (root_) chain_.front() = &*root_;
  return *this;
}

// Only the root is copied; the commands in `below` are kept as pointers and must outlive the
// error. For root `vesk` and below {live, start}, the chain becomes {&*root_, live, start}.
void ParseError::set_chain(const Command& root, std::span<const Command* const> below) {
  root_.emplace(root);
  chain_.clear();
  chain_.reserve(below.size() + 1);
  chain_.push_back(&*root_);
  chain_.insert(chain_.end(), below.begin(), below.end());
}

// Drops any earlier chain, so usage and path then speak of the root alone.
void ParseError::complete(const Command& root) { set_chain(root, {}); }

std::string ParseError::message() const { return joined_text(format::message(*this)); }

ErrorContext ParseError::context() const {
  ErrorContext context;
  for (const Arg* arg : facts_.arguments) {
    if (!context.invalid_arg.empty()) context.invalid_arg += ", ";
    context.invalid_arg += describe_arg(*arg);
  }
  // An unknown letter takes precedence over the word: with letter 'z' and word `-qz`,
  // invalid_value is `-z`. With neither, it stays empty.
  const bool names_word = facts_.letter != '\0' || !facts_.word.empty();
  if (names_word) {
    context.invalid_value =
        to_utf8_lossy(facts_.letter != '\0' ? std::string{'-', facts_.letter} : facts_.word);
  }
  context.suggestion = format::suggestion(*this);
  context.tip = joined_text(format::tip(*this));
  if (facts_.lists_subcommands && !chain_.empty()) {
    for (const Command* sub : listed_subcommands(*chain_.back())) {
      context.valid_values.emplace_back(sub->name());
    }
  }
  if (!chain_.empty()) {
    context.usage = format::usage(chain_).text();
    context.command_path.reserve(chain_.size());
    for (const Command* c : chain_) context.command_path.emplace_back(c->name());
  }
  return context;
}

std::string ParseError::debug_string() const {
  const ErrorContext context = this->context();
  std::string out = "ParseError { kind: ";
  out += to_string(kind_);
  out += ", context: {";
  // `first` is shared by the helpers below: it selects the separator before a field and, at the
  // end, the closing brace. No filled field gives `context: {}`, one gives `context: { tip: "..."
  // }`.
  bool first = true;
  const auto field = [&](std::string_view name) {
    out += first ? " " : ", ";
    first = false;
    out += name;
    out += ": ";
  };
  const auto quoted = [&](std::string_view value) {
    out += '"';
    append_escaped(out, value, Quoting::kDouble);
    out += '"';
  };
  const auto text = [&](std::string_view name, const std::string& value) {
    if (value.empty()) return;
    field(name);
    quoted(value);
  };
  const auto list = [&](std::string_view name, const std::vector<std::string>& values) {
    if (values.empty()) return;
    field(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += ", ";
      quoted(values[i]);
    }
    out += ']';
  };
  text("invalid_arg", context.invalid_arg);
  text("invalid_value", context.invalid_value);
  text("suggestion", context.suggestion);
  text("tip", context.tip);
  list("valid_values", context.valid_values);
  text("usage", context.usage);
  list("command_path", context.command_path);
  out += first ? "}" : " }";
  out += ", message: ";
  quoted(message());
  out += " }";
  return out;
}

namespace {

// Two commands are the same declaration when they name the same texts and
// the same arrays of arguments and subcommands: a copy of a root equals it.
bool same_declaration(const Command& a, const Command& b) {
  return a.name() == b.name() && a.about() == b.about() && a.version() == b.version() &&
         a.args().data() == b.args().data() && a.args().size() == b.args().size() &&
         a.subcommands().data() == b.subcommands().data() &&
         a.subcommands().size() == b.subcommands().size() && a.is_hidden() == b.is_hidden() &&
         a.is_subcommand_required() == b.is_subcommand_required() &&
         a.is_arg_required_else_help() == b.is_arg_required_else_help();
}

}  // namespace

bool operator==(const ParseError& a, const ParseError& b) {
  if (a.kind_ != b.kind_ || a.message_ != b.message_ || !(a.facts_ == b.facts_) ||
      a.chain_.size() != b.chain_.size()) {
    return false;
  }
  if (a.root_.has_value() != b.root_.has_value()) return false;
  if (a.root_ && !same_declaration(*a.root_, *b.root_)) return false;
  // Starts at 1 because entry 0 points into each error's own root, so its address differs even
  // between equal errors. Equal sizes were checked above, so index i is valid in both.
  for (std::size_t i = 1; i < a.chain_.size(); ++i) {
    if (a.chain_[i] != b.chain_[i]) return false;
  }
  return true;
}

}  // namespace vesk::argparse
