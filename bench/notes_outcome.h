// What a parse of a notes command line came to, in the terms that vesk and
// CLI11 can both state: the record of an accepted line, or a request for
// help or the version, or a refusal. The benchmark holds the two parsers to
// the same outcome on every line it times, so that both do the same work.

#ifndef VESK_BENCH_NOTES_OUTCOME_H_
#define VESK_BENCH_NOTES_OUTCOME_H_

#include <vesk/argparse/error.h>
#include <vesk/argparse/result.h>

#include <optional>
#include <string>
#include <string_view>

#include "notes_grammar.h"
#include "notes_lines.h"
#include "notes_records.h"

namespace vesk::bench {

enum class Verdict : unsigned char { kAccepted, kHelp, kVersion, kRefused };

inline std::string_view to_string(Verdict verdict) {
  switch (verdict) {
    case Verdict::kAccepted:
      return "accepted";
    case Verdict::kHelp:
      return "help";
    case Verdict::kVersion:
      return "version";
    case Verdict::kRefused:
      return "refused";
  }
  return "?";
}

struct NotesOutcome {
  Verdict verdict = Verdict::kRefused;
  std::optional<notes::Notes> record{};  // when accepted
};

// The verdict of a vesk parse. A bare `notes`, which shows help on standard
// error with status 2, is a refusal.
inline Verdict verdict_of(const argparse::Result<notes::Notes>& result) {
  if (result) return Verdict::kAccepted;
  switch (result.error().kind()) {
    case argparse::ErrorKind::kDisplayHelp:
      return Verdict::kHelp;
    case argparse::ErrorKind::kDisplayVersion:
      return Verdict::kVersion;
    default:
      return Verdict::kRefused;
  }
}

// A vesk parse as an outcome, with a copy of its record.
inline NotesOutcome outcome_of(const argparse::Result<notes::Notes>& result) {
  if (result) return {Verdict::kAccepted, *result};
  return {verdict_of(result)};
}

// The outcome a line is timed for, by its name: `reject_...` is refused,
// `help_...` asks for help, and every other line is accepted.
inline Verdict expected_verdict(const NotesLine& line) {
  if (line.name().starts_with("reject_")) return Verdict::kRefused;
  if (line.name().starts_with("help_")) return Verdict::kHelp;
  return Verdict::kAccepted;
}

inline bool same_outcome(const NotesOutcome& a, const NotesOutcome& b) {
  if (a.verdict != b.verdict || a.record.has_value() != b.record.has_value()) return false;
  return !a.record || same_record(*a.record, *b.record);
}

inline std::string describe(const NotesOutcome& outcome) {
  return outcome.record ? describe_record(*outcome.record)
                        : std::string(to_string(outcome.verdict));
}

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_OUTCOME_H_
