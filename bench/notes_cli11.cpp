/*
 * Options are bound to the slots of values_, which CLI11 fills during a parse; parse() then turns
 * CLI11's exceptions into a verdict, or the slots into a notes record. Each parse first resets the
 * slots, so that one application can read many lines. Where an absent option must differ from a
 * given one, the option's handle is kept and its count() decides.
 */
#include "notes_cli11.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vesk::bench {

namespace {

constexpr std::uint32_t kDefaultPriority = 3;

}  // namespace

NotesCli11::NotesCli11() : app_("Keep short notes", "notes") {
  app_.set_version_flag("-V,--version", std::string(notes::kVersion));
  // This makes a bare `notes` a ParseError, which parse() reports as kRefused.
  app_.require_subcommand(1);
  app_.add_flag("-v,--verbose", values_.verbose, "Say more; give it again for more");
  // Given bare, the option takes its default text; a word after it that is
  // no subcommand is its value.
  color_ = app_.add_option("--color", values_.color, "When to colour the output")
               ->type_name("WHEN")
               ->expected(0, 1)
               ->default_str("always")
               ->transform(CLI::CheckedTransformer(std::map<std::string, notes::Color>{
                   {"auto", notes::Color::kAuto},
                   {"always", notes::Color::kAlways},
                   {"never", notes::Color::kNever},
               }));

  add_ = app_.add_subcommand("add", "Add a note");
  // Every word after the first of the text is text. A list, as in notes,
  // may be empty.
  add_->positionals_at_end();
  add_->add_option("text", values_.add.text, "The note's text: every word to the end of the line");
  // Without this the option would take every plain word that follows: `add -t home Buy milk` would
  // make Buy and milk tags too.
  add_->add_option("-t,--tag", values_.add.tag, "A tag for the note; give it again for more")
      ->allow_extra_args(false);
  add_->add_option("-p,--priority", values_.add.priority,
                   "How urgent the note is, from 1 (most) to 5")
      ->type_name("N")
      ->default_val(kDefaultPriority)
      ->envname("NOTES_PRIORITY");
  add_->add_flag("--pin", values_.add.pin, "Keep the note at the top of every list");

  // `ls` selects this same CLI::App, so list_->parsed() holds for either name.
  list_ = app_.add_subcommand("list", "List notes")->alias("ls");
  list_
      ->add_option("-t,--tag", values_.list.tag, "Only notes with this tag; give it again for more")
      ->allow_extra_args(false);
  limit_ = list_->add_option("--limit", values_.limit, "At most this many notes")->type_name("N");
  sort_ = list_->add_option("--sort", values_.sort, "The order of the notes")
              ->type_name("KEY")
              ->transform(CLI::CheckedTransformer(std::map<std::string, notes::SortKey>{
                  {"created", notes::SortKey::kCreated},
                  {"priority", notes::SortKey::kPriority},
                  {"due", notes::SortKey::kDue},
              }));
  CLI::Option* json = list_->add_flag("--json", values_.list.json, "Print the notes as JSON");
  CLI::Option* csv = list_->add_flag("--csv", values_.list.csv, "Print the notes as CSV");
  json->excludes(csv);

  rm_ = app_.add_subcommand("rm", "Remove notes");
  rm_->positionals_at_end();
  rm_->add_option("id", values_.rm.id, "The notes' numbers");

  shift_ = app_.add_subcommand("shift", "Move a note's due date");
  shift_->add_option("id", values_.shift.id, "The note's number")->required();
  shift_->add_option("days", values_.shift.days, "Days later, or earlier when negative")
      ->required();

  export_ = app_.add_subcommand("export", "Write every note to a file");
  export_->add_option("-o,--out", values_.export_.out, "The file to write")
      ->type_name("PATH")
      ->required();

  // No group: hidden from help.
  app_.add_subcommand("debug-dump", "Print the store as it is kept")->group("");
}

NotesOutcome NotesCli11::parse(std::span<const char* const> argv) {
  // CLI11 does not write to a flag that is absent, so without the reset one `--pin` would stay set
  // for later lines.
  values_ = Values{};
  // The reset also clears the default from the slot, and a parse without the option does not put
  // it back.
  values_.add.priority = kDefaultPriority;
  // CLI11's help and version requests derive from ParseError, so its handler must come last or
  // they would count as refusals.
  try {
    app_.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    return {Verdict::kHelp};
  } catch (const CLI::CallForAllHelp&) {
    return {Verdict::kHelp};
  } catch (const CLI::CallForVersion&) {
    return {Verdict::kVersion};
  } catch (const CLI::ParseError&) {
    return {Verdict::kRefused};
  }
  std::optional<notes::Color> color;
  if (color_->count() > 0) color = values_.color;
  return {Verdict::kAccepted, notes::Notes{values_.verbose, color, chosen_command()}};
}

// Call it once per successful parse: it moves records out of values_, which stay moved-from until
// the next parse() resets them.
notes::Subcommand NotesCli11::chosen_command() {
  if (add_->parsed()) return std::move(values_.add);
  if (list_->parsed()) {
    notes::List list = std::move(values_.list);
    if (limit_->count() > 0) list.limit = values_.limit;
    if (sort_->count() > 0) list.sort = values_.sort;
    return list;
  }
  if (rm_->parsed()) return std::move(values_.rm);
  if (shift_->parsed()) return values_.shift;
  if (export_->parsed()) return std::move(values_.export_);
  // One subcommand is required and debug-dump has no handle, so it is what remains; a new
  // subcommand without a test above would come back as DebugDump.
  return notes::DebugDump{};
}

}  // namespace vesk::bench
