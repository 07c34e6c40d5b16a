// The grammar of `notes`, a small note keeper, declared with the vesk
// engine's binding: one record per command, one member per argument, each
// declared once (vesk/argparse/binding.h).
//
//   notes [-v]... [--color[=WHEN]] <COMMAND>
//     add <TEXT>... [--tag TAG]... [--priority N] [--pin]
//     list (alias ls) [--tag TAG]... [--limit N] [--sort KEY] [--json | --csv]
//     rm <ID>...
//     shift <ID> <DAYS>
//     export --out PATH
//     debug-dump (hidden)

#ifndef NOTES_GRAMMAR_H_
#define NOTES_GRAMMAR_H_

#include <vesk/argparse/binding.h>
#include <vesk/argparse/choices.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace notes {

// The version `notes --version` shows.
inline constexpr std::string_view kVersion = "1.0.0";

// notes.cpp prints a Color by casting it to an index into kColors.values(), so the enumerators
// must count up from 0 in the order of the rows below. With kNever at 2, the third row must be
// "never"; reordering one list alone would print the wrong name.
enum class Color { kAuto, kAlways, kNever };
inline constexpr auto kColors = vesk::argparse::choices<Color>({
    {Color::kAuto, "auto", "Colour on a terminal only"},
    {Color::kAlways, "always", "Colour everywhere"},
    {Color::kNever, "never", "No colour"},
});

// Used as an index into kSortKeys.values() in the same way as Color: a new key goes at the same
// position in both lists. kDue is 2 and so shows the third row, "due".
enum class SortKey { kCreated, kPriority, kDue };
inline constexpr auto kSortKeys = vesk::argparse::choices<SortKey>({
    {SortKey::kCreated, "created", "Oldest first"},
    {SortKey::kPriority, "priority", "Most urgent first"},
    {SortKey::kDue, "due", "Soonest due first"},
});

struct Add {
  std::vector<std::string> text;
  std::vector<std::string> tag;
  // Not optional, because the declaration gives a default: `add` without --priority still yields a
  // number, 3 unless NOTES_PRIORITY says otherwise.
  std::uint32_t priority;
  bool pin;
};

struct List {
  std::vector<std::string> tag;
  // Optional without a default, so that a list without --limit stays distinct from --limit 0; the
  // absent value prints as none.
  std::optional<std::uint32_t> limit;
  std::optional<SortKey> sort;
  bool json;
  bool csv;
};

struct Rm {
  std::vector<std::uint64_t> id;
};

struct Shift {
  std::uint64_t id;
  // Signed, since a note can move to an earlier date: `shift 12 -3` stores -3 here.
  std::int64_t days;
};

struct Export {
  std::filesystem::path out;
};

// Holds no arguments, but must still be an alternative of Subcommand: the one the variant holds is
// what tells which command was given.
struct DebugDump {};

using Subcommand = std::variant<Add, List, Rm, Shift, Export, DebugDump>;

// The root's record: its own options, then the chosen command's record. Printing visits the
// variant for the command's name, then shows these options before that record's arguments.
struct Notes {
  std::uint32_t verbose;
  std::optional<Color> color;
  Subcommand command;
};

// clang-format off
constexpr auto declaration(vesk::argparse::Of<Add>) {
  using namespace vesk::argparse::bind;
  // The order of the arguments here, not that of the struct's members, is the order in which notes
  // prints them.
  return vesk::argparse::declare<Add>(
      "Add", Command("add").about("Add a note"),
      positional("text", &Add::text).help("The note's text: every word to the end of the line"),
      option("tag", &Add::tag).short_name('t').help("A tag for the note; give it again for more"),
      option("priority", &Add::priority)
          .short_name('p')
          .value_name("N")
          .default_value("3")
          .env("NOTES_PRIORITY")
          .help("How urgent the note is, from 1 (most) to 5"),
      flag("pin", &Add::pin).help("Keep the note at the top of every list"));
}

// These are the ids of the two flags in List's declaration; renaming a flag there means renaming
// it here, or the group no longer names it.
inline constexpr std::string_view kFormats[] = {"json", "csv"};

constexpr auto declaration(vesk::argparse::Of<List>) {
  using namespace vesk::argparse::bind;
  // The exclusive group refuses `ls --json --csv` as a whole, so code that receives a List never
  // has to choose between two formats that are both true.
  return vesk::argparse::declare<List>(
      "List", Command("list")
          .about("List notes")
          .visible_alias("ls")
          .group(ArgGroup("format").members(kFormats).exclusive()),
      option("tag", &List::tag).short_name('t').help("Only notes with this tag; give it again for more"),
      option("limit", &List::limit).value_name("N").help("At most this many notes"),
      option("sort", &List::sort).value_name("KEY").choices(kSortKeys).help("The order of the notes"),
      flag("json", &List::json).help("Print the notes as JSON"),
      flag("csv", &List::csv).help("Print the notes as CSV"));
}

constexpr auto declaration(vesk::argparse::Of<Rm>) {
  using namespace vesk::argparse::bind;
  return vesk::argparse::declare<Rm>(
      "Rm", Command("rm").about("Remove notes"),
      positional("id", &Rm::id).help("The notes' numbers"));
}

constexpr auto declaration(vesk::argparse::Of<Shift>) {
  using namespace vesk::argparse::bind;
  // Positionals are filled in the order declared: `shift 12 -3` gives id 12 and days -3. Swapping
  // the two lines would change what existing command lines mean.
  return vesk::argparse::declare<Shift>(
      "Shift", Command("shift").about("Move a note's due date"),
      positional("id", &Shift::id).help("The note's number"),
      positional("days", &Shift::days).help("Days later, or earlier when negative"));
}

constexpr auto declaration(vesk::argparse::Of<Export>) {
  using namespace vesk::argparse::bind;
  return vesk::argparse::declare<Export>(
      "Export", Command("export").about("Write every note to a file"),
      option("out", &Export::out).short_name('o').value_name("PATH").help("The file to write"));
}

constexpr auto declaration(vesk::argparse::Of<DebugDump>) {
  return vesk::argparse::declare<DebugDump>(
      "DebugDump",
      vesk::argparse::Command("debug-dump").about("Print the store as it is kept").hidden());
}

constexpr auto declaration(vesk::argparse::Of<Notes>) {
  using namespace vesk::argparse::bind;
  // Three cases of color stay apart: no --color leaves it empty, a bare --color counts as
  // "always", and --color=never names its value. The bare value must be one of the names in
  // kColors.
  return vesk::argparse::declare<Notes>(
      "Notes", Command("notes").about("Keep short notes").version(kVersion).arg_required_else_help(),
      count("verbose", &Notes::verbose).short_name('v').help("Say more; give it again for more"),
      option("color", &Notes::color)
          .value_name("WHEN")
          .choices(kColors)
          .bare_value("always")
          .help("When to colour the output"),
      subcommand("command", &Notes::command));
}
// clang-format on

}  // namespace notes

#endif  // NOTES_GRAMMAR_H_
