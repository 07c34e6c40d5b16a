// vesk-example: the start of a program that takes the vesk command line.
//
// It parses its arguments with vesk::cli::parse_command_line and hands the
// record to one handler per command; each handler prints what it would do.
// Refusals, help and the version are shown by vesk::frontend::report exactly
// as `vesk` shows them, with the same exit statuses, and its own output is
// written with the same statuses (vesk/frontend/report.h). Only the
// installed public headers are used.

#include <vesk/cli/parse.h>
#include <vesk/cli/records.h>
#include <vesk/frontend/report.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace cmd = vesk::cli::commands;
namespace live = vesk::cli::live;

// Tells absent from empty: a value that was given as an empty string prints as nothing, not as
// (none).
std::string or_none(const std::optional<std::string>& text) { return text ? *text : "(none)"; }

// The overload for numbers, so that handlers write or_none whatever the optional holds. A given 0
// prints as 0, since only presence is tested.
std::string or_none(const std::optional<std::uint64_t>& number) {
  return number ? std::to_string(*number) : "(none)";
}

// Puts one space between words, so {"Buy", "milk"} gives "Buy milk"; an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    // The test is on the text so far, not on the position: an empty first word leaves no leading
    // space, while an empty word in the middle leaves two spaces in a row.
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

// One handler per command. Leaving one out is a compile error in dispatch().
void handle(const cmd::Setup& c, std::ostream& out) {
  out << "would register perch " << c.id << " in mode " << c.mode << '\n';
}
void handle(const cmd::Poll& c, std::ostream& out) {
  // The timeout is printed in milliseconds, unlike the wait of live::PulseWait, which is in
  // seconds. With timeout 500 and once set, the line ends in "timeout 500 ms, once".
  out << "would poll for " << c.id << " in mode " << c.mode << ", timeout " << c.timeout << " ms"
      << (c.once ? ", once" : "") << '\n';
}
void handle(const cmd::Send& c, std::ostream& out) {
  out << "would send standard input to " << c.target << " from " << or_none(c.from)
      << (c.deferred ? ", deferred" : "") << '\n';
}
void handle(const cmd::Ring& c, std::ostream& out) {
  out << "would ring " << c.target << " from " << or_none(c.from) << '\n';
}
void handle(const cmd::List& c, std::ostream& out) {
  out << "would list " << (c.online ? "online" : "all") << " perches\n";
}
// The record is not read, but its type is what picks this overload in dispatch(), so the parameter
// has to stay. The other handlers with an unnamed record work the same way.
void handle(const cmd::Whoami&, std::ostream& out) { out << "would name this session's perch\n"; }
void handle(const cmd::Stop& c, std::ostream& out) {
  // all wins over id: when it is set, the id is not looked at. With neither given the line reads
  // "would stop (none)".
  out << "would stop " << (c.all ? "every perch" : or_none(c.id)) << '\n';
}
void handle(const cmd::CleanupSession& c, std::ostream& out) {
  out << "would clean up session " << or_none(c.session_id) << '\n';
}
void handle(const cmd::GsdSetup&, std::ostream& out) { out << "would set up the GSD workflow\n"; }
void handle(const cmd::Reboot& c, std::ostream& out) {
  out << "would reboot " << or_none(c.id) << '\n';
}
// has_psyche is no flag, whatever its name suggests: it is an optional value, and the line shows
// the value itself, or (none) when it is absent. Stash treats it the same way.
void handle(const cmd::Signoff& c, std::ostream& out) {
  out << "would sign off " << c.id << ", psyche " << or_none(c.has_psyche) << '\n';
}
void handle(const cmd::Stash& c, std::ostream& out) {
  out << "would stash " << c.id << ", psyche " << or_none(c.has_psyche) << '\n';
}
void handle(const cmd::Reply& c, std::ostream& out) {
  out << "would reply to " << c.sender << " as " << or_none(c.my_id) << '\n';
}
void handle(const cmd::SessionResume&, std::ostream& out) { out << "would resume the session\n"; }
void handle(const cmd::PluginSessionStart&, std::ostream& out) {
  out << "would start the plugin session\n";
}
void handle(const cmd::NewAlarm& c, std::ostream& out) {
  // A message file takes precedence, and then the words of message are not shown. Only the file's
  // path is printed; the file is not opened.
  out << "would set an alarm for " << c.self_id << " at " << c.time_spec << ": "
      << (c.message_file ? "the text of " + c.message_file->string() : joined(c.message)) << '\n';
}
void handle(const cmd::HookSubagentStart&, std::ostream& out) {
  out << "would handle a subagent start\n";
}
void handle(const cmd::HookSubagentStop&, std::ostream& out) {
  out << "would handle a subagent stop\n";
}
void handle(const cmd::ListWorking& c, std::ostream& out) {
  out << "would list working agents for " << or_none(c.self_id) << '\n';
}
void handle(const cmd::PsycheWrapper& c, std::ostream& out) {
  out << "would wrap psyche " << c.self_id << " generation " << c.gen << " in session "
      << c.session_name << '\n';
}
void handle(const cmd::SpineWrapper& c, std::ostream& out) {
  out << "would wrap spine " << c.spine_id << " touching " << c.touch_id << '\n';
}
void handle(const cmd::TouchWrapper& c, std::ostream& out) {
  out << "would wrap touch " << c.touch_id << " of spine " << c.spine_id << '\n';
}
void handle(const cmd::HookCheck&, std::ostream& out) { out << "would check a tool use\n"; }
void handle(const cmd::HookIdle&, std::ostream& out) { out << "would handle an idle session\n"; }
void handle(const cmd::HookPrompt&, std::ostream& out) { out << "would handle a prompt\n"; }
void handle(const cmd::Doctor& c, std::ostream& out) {
  out << "would check the installation" << (c.fix ? " and fix it" : "") << '\n';
}
void handle(const cmd::EchoCommune& c, std::ostream& out) {
  out << "would echo a commune of " << c.self_id << " to psyche " << c.psyche_id << '\n';
}

// From here on the handlers take the records of the live subcommands. Some share a name with a
// top-level command, such as Stop, List and Signoff, but they are distinct types, so each gets its
// own overload.
void handle(const live::Start& c, std::ostream& out) {
  out << "would start live agent " << c.id << ", period " << or_none(c.period) << '\n';
}
void handle(const live::Stop& c, std::ostream& out) {
  // The words "live agent" belong to the branch with an id only; without all and without an id the
  // line reads "would stop live agent (none)".
  out << "would stop " << (c.all ? "every live agent" : "live agent " + or_none(c.id)) << '\n';
}
void handle(const live::List&, std::ostream& out) { out << "would list live agents\n"; }
void handle(const live::Commune& c, std::ostream& out) {
  out << "would commune as " << or_none(c.self_id) << '\n';
}
// Seconds here, where Poll's timeout is in milliseconds.
void handle(const live::PulseWait& c, std::ostream& out) {
  out << "would wait " << c.seconds << " s for a pulse\n";
}
void handle(const live::ListPsyches&, std::ostream& out) { out << "would list psyches\n"; }
// The summary arrives as separate words and is shown as one text, as are the messages of
// AmendSignoff and NewAlarm.
void handle(const live::ContextSave& c, std::ostream& out) {
  out << "would save the context of " << c.self_id << ": " << joined(c.summary) << '\n';
}
void handle(const live::PsycheDownload& c, std::ostream& out) {
  out << "would download the psyche of " << or_none(c.self_id) << '\n';
}
void handle(const live::ClearPsyche& c, std::ostream& out) {
  out << "would clear the psyche of " << or_none(c.self_id) << '\n';
}
void handle(const live::Revive& c, std::ostream& out) {
  out << "would revive " << c.id << ", period " << or_none(c.period) << '\n';
}
void handle(const live::BootSpine& c, std::ostream& out) {
  out << "would boot the spine of " << c.id << '\n';
}
void handle(const live::Signoff& c, std::ostream& out) {
  out << "would sign off live agent " << c.id << ": " << or_none(c.message) << '\n';
}
void handle(const live::AmendSignoff& c, std::ostream& out) {
  out << "would amend the signoff of " << c.self_id << ": " << joined(c.message) << '\n';
}
void handle(const live::Fork& c, std::ostream& out) {
  out << "would fork " << c.src << " as " << c.new_id << '\n';
}
void handle(const live::PickSpec& c, std::ostream& out) {
  out << "would pick a spec, resolving " << or_none(c.resolve) << '\n';
}

// Live holds a variant of its own, so this handler visits a second time and passes the inner
// record to its overload. It must stand below the handlers for live records: the call inside the
// generic lambda finds by ordinary lookup only what is declared before it, and argument-dependent
// lookup searches the records' namespaces, not this one.
void handle(const cmd::Live& c, std::ostream& out) {
  std::visit([&](const auto& sub) { handle(sub, out); }, c.command);
}

// Must come after every handler, for the same lookup reason as the handler for Live. A `live`
// command takes two steps: this visit picks handle(const cmd::Live&), whose own visit picks the
// subcommand's handler.
void dispatch(const vesk::cli::Commands& command, std::ostream& out) {
  std::visit([&](const auto& c) { handle(c, out); }, command);
}

}  // namespace

int main(int argc, char** argv) {
  vesk::frontend::prepare_process();
  const vesk::frontend::CommandLine args(argc, argv);
  const auto parsed = vesk::cli::parse_command_line(args.view());
  // Requests for help and the version come this way too, not only refusals, so the status is the
  // one report() returns and not a fixed failure code.
  if (!parsed) return vesk::frontend::report(parsed.error());
  // The grammar requires a command, so an accepted line always holds one.
  std::ostringstream out;
  // The test keeps the dereference valid whatever the parser returns. Handlers write to the string
  // stream, not to standard output, so that the finished text goes out in a single write_output
  // call whose status becomes the program's.
  if (parsed->command) dispatch(*parsed->command, out);
  return vesk::frontend::write_output("vesk-example", out.str());
}
