// The typed records of a parsed `vesk` command line. Stable.
//
// `Cli` holds the chosen top-level command, a `Commands` value: one variant
// per command, in declaration order, each with exactly its own fields. The
// `live` command holds a `LiveCommands` value for its subcommand. Records are
// plain values that own their texts, lists and paths; an absent optional
// value is `std::nullopt`, an absent list is empty.
//
// Variant names repeat between the two sets (`Stop`, `List`, `Signoff`), so
// the top-level variants live in `vesk::cli::commands` and the live ones in
// `vesk::cli::live`.

#ifndef VESK_CLI_RECORDS_H_
#define VESK_CLI_RECORDS_H_

#include "vesk/argparse/detail/cxx20.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vesk::cli {

namespace live {

// The first alternative of `LiveCommands`, so a default-constructed `LiveCommands` holds this
// record with an empty `id` and no `period`. Putting another type first would change that default.
struct Start {
  std::string id;
  // Absent and zero are different values: they compare unequal and render as `None` and `Some(0)`,
  // so test for presence, not for zero.
  std::optional<std::uint64_t> period;
  bool operator==(const Start&) const = default;
};
// Nothing in the type ties the two fields together: no id with `all` false, or an id with `all`
// true, can both be held. A rule on the combination has to be kept outside the record.
struct Stop {
  std::optional<std::string> id;
  bool all = false;
  bool operator==(const Stop&) const = default;
};
// With no fields, two values are always equal. The operator is still needed, because comparing two
// `std::variant`s requires it of every alternative.
struct List {
  bool operator==(const List&) const = default;
};
struct Commune {
  std::optional<std::string> self_id;
  bool operator==(const Commune&) const = default;
};
struct PulseWait {
  std::uint64_t seconds = 0;
  bool operator==(const PulseWait&) const = default;
};
struct ListPsyches {
  bool operator==(const ListPsyches&) const = default;
};
struct ContextSave {
  std::string self_id;
  // The element boundaries count: `["a b"]` and `["a", "b"]` are unequal, though joined by spaces
  // they read the same.
  std::vector<std::string> summary;
  bool operator==(const ContextSave&) const = default;
};
struct PsycheDownload {
  std::optional<std::string> self_id;
  bool operator==(const PsycheDownload&) const = default;
};
struct ClearPsyche {
  std::optional<std::string> self_id;
  bool operator==(const ClearPsyche&) const = default;
};
// Has the same fields as `Start`, so only the type tells them apart. A variant compares its
// alternative first, so a `Revive` never equals a `Start` with the same id and period.
struct Revive {
  std::string id;
  std::optional<std::uint64_t> period;
  bool operator==(const Revive&) const = default;
};
struct BootSpine {
  std::string id;
  bool operator==(const BootSpine&) const = default;
};
struct Signoff {
  std::string id;
  // Text, not a flag: a value of `false` still makes the optional engaged, so testing it like a
  // bool tells only whether a text is there.
  std::optional<std::string> has_psyche;
  std::optional<std::string> message;
  bool operator==(const Signoff&) const = default;
};
struct AmendSignoff {
  std::string self_id;
  std::vector<std::string> message;
  bool operator==(const AmendSignoff&) const = default;
};
// Both ids are plain strings side by side, so swapping them in a positional initializer still
// compiles.
struct Fork {
  std::string src;
  std::string new_id;
  std::optional<std::uint64_t> period;
  bool operator==(const Fork&) const = default;
};
struct PickSpec {
  std::optional<std::string> resolve;
  bool operator==(const PickSpec&) const = default;
};

}  // namespace live

using LiveCommands =
    std::variant<live::Start, live::Stop, live::List, live::Commune, live::PulseWait,
                 live::ListPsyches, live::ContextSave, live::PsycheDownload, live::ClearPsyche,
                 live::Revive, live::BootSpine, live::Signoff, live::AmendSignoff, live::Fork,
                 live::PickSpec>;

namespace commands {

// The first alternative of `Commands`, hence what a default-constructed one holds, with both texts
// empty.
struct Setup {
  std::string id;
  std::string mode;
  bool operator==(const Setup&) const = default;
};
// Field order is visible outside: positional initializers follow it, and so does the rendering,
// which runs from `id` to `once`.
struct Poll {
  std::string id;
  std::string mode;
  bool setup = false;
  bool live = false;
  bool psyche = false;
  // Unlike `pulse_interval`, this has no absent state: a 0 that was set looks the same as the
  // default.
  std::uint64_t timeout = 0;
  std::optional<std::string> session_id;
  std::optional<std::uint64_t> pulse_interval;
  bool once = false;
  bool operator==(const Poll&) const = default;
};
struct Send {
  std::string target;
  std::optional<std::string> from;
  std::optional<std::string> reply_to;
  bool deferred = false;
  bool operator==(const Send&) const = default;
};
struct Ring {
  std::string target;
  std::optional<std::string> from;
  bool operator==(const Ring&) const = default;
};
struct List {
  bool online = false;
  bool operator==(const List&) const = default;
};
struct Whoami {
  bool operator==(const Whoami&) const = default;
};
struct Stop {
  std::optional<std::string> id;
  bool all = false;
  bool operator==(const Stop&) const = default;
};
struct CleanupSession {
  std::optional<std::string> session_id;
  bool operator==(const CleanupSession&) const = default;
};
struct GsdSetup {
  bool operator==(const GsdSetup&) const = default;
};
struct Reboot {
  std::optional<std::string> id;
  bool operator==(const Reboot&) const = default;
};
struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
  bool operator==(const Signoff&) const = default;
};
struct Stash {
  std::string id;
  std::optional<std::string> has_psyche;
  bool operator==(const Stash&) const = default;
};
struct Reply {
  std::string sender;
  std::optional<std::string> my_id;
  bool operator==(const Reply&) const = default;
};
struct SessionResume {
  bool operator==(const SessionResume&) const = default;
};
struct PluginSessionStart {
  bool operator==(const PluginSessionStart&) const = default;
};
// Nests one variant in another, so equality needs the same subcommand and equal fields in it.
// Rendered, the inner record is the value of `command`, as in `Live { command: Stop { id: None,
// all: true } }`.
struct Live {
  LiveCommands command;
  bool operator==(const Live&) const = default;
};
struct NewAlarm {
  std::string self_id;
  // Kept as text, so two spellings of the same time compare unequal.
  std::string time_spec;
  // Paths compare element by element without touching the disk: `a//b` equals `a/b`, but two names
  // of one file differ.
  std::optional<std::filesystem::path> message_file;
  std::vector<std::string> message;
  bool operator==(const NewAlarm&) const = default;
};
struct HookSubagentStart {
  bool operator==(const HookSubagentStart&) const = default;
};
struct HookSubagentStop {
  bool operator==(const HookSubagentStop&) const = default;
};
struct ListWorking {
  std::optional<std::string> self_id;
  bool operator==(const ListWorking&) const = default;
};
struct PsycheWrapper {
  std::string self_id;
  std::uint64_t period = 0;
  // `render_value` has overloads for exactly the 64-bit and 32-bit unsigned types used here; a
  // field of type `int` would make the call ambiguous.
  std::uint32_t gen = 0;
  std::string session_name;
  bool operator==(const PsycheWrapper&) const = default;
};
struct SpineWrapper {
  std::string spine_id;
  std::string touch_id;
  bool operator==(const SpineWrapper&) const = default;
};
// Same fields as `SpineWrapper` in the same order, but a separate type, so code that visits
// `Commands` can handle each in its own way.
struct TouchWrapper {
  std::string spine_id;
  std::string touch_id;
  bool operator==(const TouchWrapper&) const = default;
};
struct HookCheck {
  bool operator==(const HookCheck&) const = default;
};
struct HookIdle {
  bool operator==(const HookIdle&) const = default;
};
struct HookPrompt {
  bool operator==(const HookPrompt&) const = default;
};
struct Doctor {
  bool fix = false;
  bool operator==(const Doctor&) const = default;
};
// Two flags and then three texts, neighbours of one type: named initializers guard against a
// silent swap.
struct EchoCommune {
  bool force = false;
  bool forward_to_self = false;
  std::string session_uuid;
  std::string self_id;
  std::string psyche_id;
  bool operator==(const EchoCommune&) const = default;
};

}  // namespace commands

using Commands =
    std::variant<commands::Setup, commands::Poll, commands::Send, commands::Ring, commands::List,
                 commands::Whoami, commands::Stop, commands::CleanupSession, commands::GsdSetup,
                 commands::Reboot, commands::Signoff, commands::Stash, commands::Reply,
                 commands::SessionResume, commands::PluginSessionStart, commands::Live,
                 commands::NewAlarm, commands::HookSubagentStart, commands::HookSubagentStop,
                 commands::ListWorking, commands::PsycheWrapper, commands::SpineWrapper,
                 commands::TouchWrapper, commands::HookCheck, commands::HookIdle,
                 commands::HookPrompt, commands::Doctor, commands::EchoCommune>;

// The optional is what expresses that no command was given. A bare `Commands` could not, since its
// default is a `Setup` with empty texts. Check it before reading the variant; two records without
// a command are equal.
struct Cli {
  std::optional<Commands> command;
  bool operator==(const Cli&) const = default;
};

}  // namespace vesk::cli

#endif  // VESK_CLI_RECORDS_H_
