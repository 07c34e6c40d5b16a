#include "vesk/argparse/report.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "argparse/writer.h"
#include "vesk/argparse/spelling.h"

namespace vesk::argparse {

namespace {

using text::Span;

// A text to pick out of a message or tip, in a style.
struct Mark {
  std::string needle;
  std::string_view style;
};

// `text` as spans, with the first occurrence of each mark in its style and
// kept whole; a mark that overlaps an earlier one is left out.
std::vector<Span> marked(std::string_view text, std::span<const Mark> marks) {
  struct Found {
    std::size_t at;
    std::size_t size;
    std::string_view style;
  };
  std::vector<Found> found;
  for (const Mark& mark : marks) {
    if (mark.needle.empty()) continue;
    const std::size_t at = text.find(mark.needle);
    if (at == std::string_view::npos) continue;
    const std::size_t end = at + mark.needle.size();
    const bool overlaps = std::any_of(found.begin(), found.end(), [&](const Found& f) {
      return at < f.at + f.size && f.at < end;
    });
    if (!overlaps) found.push_back({at, mark.needle.size(), mark.style});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
  std::vector<Span> spans;
  std::size_t done = 0;
  for (const Found& f : found) {
    spans.push_back({text.substr(done, f.at - done)});
    spans.push_back({text.substr(f.at, f.size), f.style, /*whole=*/true});
    done = f.at + f.size;
  }
  spans.push_back({text.substr(done)});
  return spans;
}

std::string in_quotes(std::string_view text) {
  std::string out;
  if (text.empty()) return out;
  out += '\'';
  out += text;
  out += '\'';
  return out;
}

}  // namespace

std::string render_error(const ParseError& error, const TextOptions& options, const Command* root) {
  const bool is_help = error.kind() == ErrorKind::kDisplayHelp ||
                       error.kind() == ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand;
  const ErrorContext& context = error.context();
  std::optional<CommandPath> path;
  if (root != nullptr) path = resolve_path(*root, context.command_path);
  if (is_help && path) return render_help(*path, options);
  if (is_help || error.kind() == ErrorKind::kDisplayVersion) {
    std::string text = error.message();
    if (text.empty() || text.back() != '\n') text += '\n';
    return text;
  }

  // The offending word as the message quotes it, else the argument.
  const std::string word =
      context.invalid_value.empty() ? std::string() : in_quotes(shown_word(context.invalid_value));
  const std::string arg = in_quotes(context.invalid_arg);
  const Mark message_marks[] = {
      {word, text::kYellow}, {arg, text::kYellow}, {context.invalid_arg, text::kYellow}};
  const Mark tip_marks[] = {{in_quotes(context.suggestion), text::kGreen}, {word, text::kYellow}};
  // Message and tip continue under their first word, after the label.
  constexpr std::size_t kLabelColumns = 7;  // "error: ", "  tip: "

  text::Writer w(options);
  w.styled("error:", text::kRedBold);
  w.plain(" ");
  w.flow(marked(error.message(), word.empty() ? std::span<const Mark>(message_marks).subspan(1)
                                              : std::span<const Mark>(message_marks).first(1)),
         kLabelColumns, kLabelColumns);
  w.plain("\n");
  if (!context.tip.empty()) {
    w.plain("\n  ");
    w.styled("tip:", text::kGreenBold);
    w.plain(" ");
    w.flow(marked(context.tip, tip_marks), kLabelColumns, kLabelColumns);
    w.plain("\n");
  }
  if (!context.usage.empty() && path) {
    w.plain("\n");
    w.plain(render_usage_line(*path, options));
  } else if (!context.usage.empty()) {
    w.plain("\n");
    w.heading("Usage:");
    w.plain(" ");
    w.plain(context.usage);
    w.plain("\n");
  }
  std::string help_command = command_path(context.command_path);
  help_command += help_command.empty() ? "--help" : " --help";
  const Span pointer[] = {{"For more information, try "},
                          {"'", {}, true},
                          {help_command, text::kBold, true},
                          {"'.", {}, true}};
  w.plain("\n");
  w.flow(pointer, 0, 0);
  w.plain("\n");
  return std::move(w).take();
}

}  // namespace vesk::argparse
