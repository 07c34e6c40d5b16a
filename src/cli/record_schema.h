// The shape of every record: variant name, command name and fields.
//
// One table per variant says, once, what extraction takes out of a match
// result and what rendering writes: the variant's name, the name of the
// command that selects it, and its fields in declaration order, each with its
// name (which is also its argument id) and its member. Internal to the
// grammar library.

#ifndef VESK_CLI_RECORD_SCHEMA_H_
#define VESK_CLI_RECORD_SCHEMA_H_

#include <string_view>
#include <tuple>
#include <type_traits>

#include "vesk/cli/records.h"

namespace vesk::cli::schema {

// Empty tag that carries a record type: `Of<R>{}` selects a `schema` overload without building an
// `R`, so a record needs no default constructor to be looked up.
template <class R>
using Of = std::type_identity<R>;

// `R` and `T` stay in the type, so code that visits a field knows the member's exact type at
// compile time and can choose an overload by it.
template <class R, class T>
struct Field {
  // A view that owns nothing. The tables below pass string literals, which live as long as the
  // program; a shorter-lived string would leave it dangling.
  std::string_view name;
  // Bound to no object: `value.*member` reads from a const record and writes into a mutable one,
  // so one table can serve both directions.
  T R::*member;
};

template <class R, class... Ts>
struct Record {
  // Unique within its own group only: `Stop`, `List` and `Signoff` each name one record in
  // `commands` and another in `live`.
  std::string_view variant;
  // Stated rather than derived from `variant`: `CleanupSession` goes with `cleanup-session`, but
  // `PsycheWrapper` with `_psyche-wrapper`, which a change of case alone would not give.
  std::string_view command;
  // A tuple, not an array, because `Field<R, Ts>` can differ from one field to the next. Position
  // counts: in `Poll`, index 0 is `id` and index 8 is `once`.
  std::tuple<Field<R, Ts>...> fields;
};

// Deduces both types from the member pointer, so a table never spells a field's type and follows a
// change of it in the record. A member inherited from a base deduces the base as `R`, which
// `record` below then rejects.
template <class R, class T>
constexpr Field<R, T> field(std::string_view name, T R::*member) {
  return {name, member};
}

// `R` is written out by the caller because a record without fields gives nothing to deduce it
// from; `Ts` comes from the arguments. A field of another record does not compile.
template <class R, class... Ts>
constexpr Record<R, Ts...> record(std::string_view variant, std::string_view command,
                                  Field<R, Ts>... fields) {
  // The inner braces build the tuple, an empty one for an empty pack. The two texts have the same
  // type, so swapping them would still compile.
  return {variant, command, {fields...}};
}

// --- Commands

namespace c = commands;

// The overload is picked by the tag's type alone, hence the unnamed parameter. `constexpr` makes
// these functions implicitly inline, so several units can include them.
constexpr auto schema(Of<c::Setup>) {
  using R = c::Setup;
  // Text and pointer are paired by hand: the compiler checks that `&R::id` exists but does not
  // compare it with the text, so rename both together.
  return record<R>("Setup", "setup", field("id", &R::id), field("mode", &R::mode));
}
constexpr auto schema(Of<c::Poll>) {
  using R = c::Poll;
  // Field names keep the member's underscores (`session_id`), whereas command names are joined
  // with dashes (`cleanup-session`).
  return record<R>("Poll", "poll", field("id", &R::id), field("mode", &R::mode),
                   field("setup", &R::setup), field("live", &R::live), field("psyche", &R::psyche),
                   field("timeout", &R::timeout), field("session_id", &R::session_id),
                   field("pulse_interval", &R::pulse_interval), field("once", &R::once));
}
constexpr auto schema(Of<c::Send>) {
  using R = c::Send;
  return record<R>("Send", "send", field("target", &R::target), field("from", &R::from),
                   field("reply_to", &R::reply_to), field("deferred", &R::deferred));
}
constexpr auto schema(Of<c::Ring>) {
  using R = c::Ring;
  return record<R>("Ring", "ring", field("target", &R::target), field("from", &R::from));
}
constexpr auto schema(Of<c::List>) {
  using R = c::List;
  return record<R>("List", "list", field("online", &R::online));
}
// With no fields `Ts` is empty, so the record type has to be given in full here and the tuple has
// size 0.
constexpr auto schema(Of<c::Whoami>) { return record<c::Whoami>("Whoami", "whoami"); }
constexpr auto schema(Of<c::Stop>) {
  using R = c::Stop;
  // `live::Stop` has the same two names and the same fields; the tag types differ, so both
  // overloads can stand side by side.
  return record<R>("Stop", "stop", field("id", &R::id), field("all", &R::all));
}
constexpr auto schema(Of<c::CleanupSession>) {
  using R = c::CleanupSession;
  return record<R>("CleanupSession", "cleanup-session", field("session_id", &R::session_id));
}
constexpr auto schema(Of<c::GsdSetup>) { return record<c::GsdSetup>("GsdSetup", "gsd-setup"); }
constexpr auto schema(Of<c::Reboot>) {
  using R = c::Reboot;
  return record<R>("Reboot", "reboot", field("id", &R::id));
}
constexpr auto schema(Of<c::Signoff>) {
  using R = c::Signoff;
  return record<R>("Signoff", "signoff", field("id", &R::id), field("has_psyche", &R::has_psyche));
}
constexpr auto schema(Of<c::Stash>) {
  using R = c::Stash;
  // The fields are those of `Signoff`, but the type is separate, so a parsed value still tells
  // which of the two commands was given.
  return record<R>("Stash", "stash", field("id", &R::id), field("has_psyche", &R::has_psyche));
}
constexpr auto schema(Of<c::Reply>) {
  using R = c::Reply;
  return record<R>("Reply", "reply", field("sender", &R::sender), field("my_id", &R::my_id));
}
constexpr auto schema(Of<c::SessionResume>) {
  return record<c::SessionResume>("SessionResume", "session-resume");
}
constexpr auto schema(Of<c::PluginSessionStart>) {
  return record<c::PluginSessionStart>("PluginSessionStart", "plugin-session-start");
}
constexpr auto schema(Of<c::Live>) {
  using R = c::Live;
  return record<R>("Live", "live", field("command", &R::command));
}
constexpr auto schema(Of<c::NewAlarm>) {
  using R = c::NewAlarm;
  // Same order as `kNewAlarmArgs` in session.cpp: the two leading positionals, the option, then
  // the list of message words.
  return record<R>("NewAlarm", "new-alarm", field("self_id", &R::self_id),
                   field("time_spec", &R::time_spec), field("message_file", &R::message_file),
                   field("message", &R::message));
}
constexpr auto schema(Of<c::HookSubagentStart>) {
  return record<c::HookSubagentStart>("HookSubagentStart", "hook-subagent-start");
}
constexpr auto schema(Of<c::HookSubagentStop>) {
  return record<c::HookSubagentStop>("HookSubagentStop", "hook-subagent-stop");
}
constexpr auto schema(Of<c::ListWorking>) {
  using R = c::ListWorking;
  return record<R>("ListWorking", "list-working", field("self_id", &R::self_id));
}
constexpr auto schema(Of<c::PsycheWrapper>) {
  using R = c::PsycheWrapper;
  // The underscore belongs to the command name only; the variant name has none.
  return record<R>("PsycheWrapper", "_psyche-wrapper", field("self_id", &R::self_id),
                   field("period", &R::period), field("gen", &R::gen),
                   field("session_name", &R::session_name));
}
constexpr auto schema(Of<c::SpineWrapper>) {
  using R = c::SpineWrapper;
  return record<R>("SpineWrapper", "_spine-wrapper", field("spine_id", &R::spine_id),
                   field("touch_id", &R::touch_id));
}
constexpr auto schema(Of<c::TouchWrapper>) {
  using R = c::TouchWrapper;
  // Differs from `SpineWrapper` only in its type and its two names, which is what keeps the
  // commands apart.
  return record<R>("TouchWrapper", "_touch-wrapper", field("spine_id", &R::spine_id),
                   field("touch_id", &R::touch_id));
}
constexpr auto schema(Of<c::HookCheck>) { return record<c::HookCheck>("HookCheck", "hook-check"); }
constexpr auto schema(Of<c::HookIdle>) { return record<c::HookIdle>("HookIdle", "hook-idle"); }
constexpr auto schema(Of<c::HookPrompt>) {
  return record<c::HookPrompt>("HookPrompt", "hook-prompt");
}
constexpr auto schema(Of<c::Doctor>) {
  using R = c::Doctor;
  return record<R>("Doctor", "doctor", field("fix", &R::fix));
}
constexpr auto schema(Of<c::EchoCommune>) {
  using R = c::EchoCommune;
  return record<R>("EchoCommune", "_echo-commune", field("force", &R::force),
                   field("forward_to_self", &R::forward_to_self),
                   field("session_uuid", &R::session_uuid), field("self_id", &R::self_id),
                   field("psyche_id", &R::psyche_id));
}

// --- LiveCommands

namespace l = live;

constexpr auto schema(Of<l::Start>) {
  using R = l::Start;
  return record<R>("Start", "start", field("id", &R::id), field("period", &R::period));
}
constexpr auto schema(Of<l::Stop>) {
  using R = l::Stop;
  return record<R>("Stop", "stop", field("id", &R::id), field("all", &R::all));
}
// Empty, unlike `commands::List` with its `online` field: equal names do not make the tables share
// anything.
constexpr auto schema(Of<l::List>) { return record<l::List>("List", "list"); }
constexpr auto schema(Of<l::Commune>) {
  using R = l::Commune;
  return record<R>("Commune", "commune", field("self_id", &R::self_id));
}
constexpr auto schema(Of<l::PulseWait>) {
  using R = l::PulseWait;
  return record<R>("PulseWait", "pulse-wait", field("seconds", &R::seconds));
}
constexpr auto schema(Of<l::ListPsyches>) {
  return record<l::ListPsyches>("ListPsyches", "list-psyches");
}
constexpr auto schema(Of<l::ContextSave>) {
  using R = l::ContextSave;
  return record<R>("ContextSave", "context-save", field("self_id", &R::self_id),
                   field("summary", &R::summary));
}
constexpr auto schema(Of<l::PsycheDownload>) {
  using R = l::PsycheDownload;
  return record<R>("PsycheDownload", "psyche-download", field("self_id", &R::self_id));
}
constexpr auto schema(Of<l::ClearPsyche>) {
  using R = l::ClearPsyche;
  return record<R>("ClearPsyche", "clear-psyche", field("self_id", &R::self_id));
}
constexpr auto schema(Of<l::Revive>) {
  using R = l::Revive;
  return record<R>("Revive", "revive", field("id", &R::id), field("period", &R::period));
}
constexpr auto schema(Of<l::BootSpine>) {
  using R = l::BootSpine;
  return record<R>("BootSpine", "boot-spine", field("id", &R::id));
}
constexpr auto schema(Of<l::Signoff>) {
  using R = l::Signoff;
  // Has `message` on top of the fields of `commands::Signoff`; a field added to one of the two
  // tables does not reach the other.
  return record<R>("Signoff", "signoff", field("id", &R::id), field("has_psyche", &R::has_psyche),
                   field("message", &R::message));
}
constexpr auto schema(Of<l::AmendSignoff>) {
  using R = l::AmendSignoff;
  return record<R>("AmendSignoff", "amend-signoff", field("self_id", &R::self_id),
                   field("message", &R::message));
}
constexpr auto schema(Of<l::Fork>) {
  using R = l::Fork;
  return record<R>("Fork", "fork", field("src", &R::src), field("new_id", &R::new_id),
                   field("period", &R::period));
}
constexpr auto schema(Of<l::PickSpec>) {
  using R = l::PickSpec;
  return record<R>("PickSpec", "pick-spec", field("resolve", &R::resolve));
}

// Calls `f(Of<Alternative>{})` for each alternative of `Variant`, in order,
// until `f` returns true; returns whether one did.
template <class Variant, class F>
constexpr bool any_alternative(F&& f) {
  // A lambda called on the spot, only to turn the indices 0 to n-1 into a pack `I`. `f` is called
  // as an lvalue each time, so it can be used repeatedly and keep state.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    // The fold over `||` stops at the first true: with three alternatives and a match at index 1,
    // index 2 is not called. `f` must still compile for all of them. An empty pack gives false.
    return (f(Of<std::variant_alternative_t<I, Variant>>{}) || ...);
  }
  (std::make_index_sequence<std::variant_size_v<Variant>>{});
}

}  // namespace vesk::cli::schema

#endif  // VESK_CLI_RECORD_SCHEMA_H_
