// The manual page, in the `man` macros, plain ASCII: every character beyond
// it is written as a groff escape, so no input encoding has to be guessed.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "argparse/declaring/listing.h"
#include "argparse/writing/help_format.h"
#include "argparse/writing/styled_text.h"
#include "docgen/tree.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/detail/utf8_sequence.h"
#include "vesk/docgen/man_page.h"
#include "vesk/frontend/completion.h"

namespace vesk::docgen {

std::span<const ManReference> shell_pages() {
  static constexpr auto kPages = [] {
    std::array<ManReference, std::size(frontend::kShells)> pages{};
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = {frontend::kShells[i], "1"};
    return pages;
  }();
  return kPages;
}

namespace {

void append_code_point(std::string& out, std::uint32_t cp) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (; cp != 0 || digits.size() < 4; cp >>= 4) digits.insert(digits.begin(), kHex[cp & 0xF]);
  out += "\\[u" + digits + "]";
}

// `text` for roff: backslashes and every non-ASCII character escaped, a
// hyphen written as a minus sign where `literal` (names typed as shown), and
// a break point after each slash, and after each hyphen of prose, so that a
// long run such as `a`/`b`/`c` or {src}-memformat.xml can break on a narrow
// terminal.
std::string roff(std::string_view text, bool literal = false) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += literal ? "\\-" : "-\\:";
    } else if (c == '/') {
      out += "/\\:";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // The grammar's texts are valid UTF-8; a stray byte would show as U+FFFD.
      const argparse::Decoded d =
          argparse::decode_sequence<argparse::Encoding::kUtf8>(text.substr(i));
      append_code_point(out, d.length == 0 ? 0xFFFD : d.cp);
      if (d.length != 0) i += d.length - 1;
    }
  }
  return out;
}

// A text line: a leading `.` or `'` would read as a request.
std::string text_line(std::string_view text) {
  std::string line = roff(text);
  if (!line.empty() && (line[0] == '.' || line[0] == '\'')) line.insert(0, "\\&");
  return line + "\n";
}

std::string option_tag(const argparse::Arg& arg) {
  std::string tag;
  for (const std::string& spelling : option_spellings(arg)) {
    if (!tag.empty()) tag += ", ";
    tag += "\\fB" + roff(spelling, true) + "\\fR";
  }
  if (arg.is_option()) {
    const std::string value = "\\fI" + roff(arg.value_name().str(), true) + "\\fR";
    // An option given bare takes its value only after `=`.
    tag += arg.bare_value() ? "[=" + value + "]" : " " + value;
  }
  return tag;
}

// `-h, --help`, which every command takes; the page says so once.
bool is_help_flag(const argparse::Arg& arg) {
  return !arg.is_option() && arg.long_name() == argparse::reserved::kHelp;
}

void tagged(std::string& out, std::string_view tag, std::string_view text) {
  out += ".TP\n";
  out += tag;
  out += "\n";
  if (!text.empty()) out += text_line(text);
}

// The usage line of the last command of `path`: its names in bold, value
// names in italics, as the formatter tags them.
std::string synopsis(std::span<const argparse::Command* const> path) {
  const argparse::StyledText usage = argparse::format::usage(path);
  const std::string_view text = usage.text();
  std::string out;
  std::size_t done = 0;
  for (const argparse::StyledText::Run& run : usage.runs()) {
    out += roff(text.substr(done, run.begin - done), true);
    const std::string_view font = run.role == argparse::Role::kLiteral       ? "\\fB"
                                  : run.role == argparse::Role::kPlaceholder ? "\\fI"
                                                                             : "";
    out += font;
    out += roff(text.substr(run.begin, run.end - run.begin), true);
    if (!font.empty()) out += "\\fR";
    done = run.end;
  }
  out += roff(text.substr(done), true);
  return out + "\n";
}

// `text` with `[aliases: a, b]` after it, as help notes the visible aliases
// of a command.
std::string with_aliases(std::string_view text, const argparse::Command& cmd) {
  std::string out(text);
  const auto aliases = cmd.aliases();
  std::string note;
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    if (!cmd.is_visible_alias(i)) continue;
    note += note.empty() ? "[aliases: " : ", ";
    note += aliases[i];
  }
  if (!note.empty()) out += (out.empty() ? "" : " ") + note + "]";
  return out;
}

void positionals(std::string& out, const argparse::Command& cmd) {
  for (const argparse::Arg* arg : argparse::listed_positionals(cmd)) {
    tagged(out, "\\fI" + roff(argparse::describe_arg(*arg), true) + "\\fR",
           argparse::format::argument_help(*arg));
  }
}

}  // namespace

std::string man_page(const argparse::Command& root, const ManPageText& text,
                     std::string_view date) {
  const std::string name(root.name());
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  const auto commands = listed_commands(root);

  std::string out = ".\\\" Manual page for " + name +
                    ". Generated from the command tree at build time; do not edit.\n";
  out += ".TH " + upper + " 1 \"" + std::string(date) + "\" \"" +
         roff(argparse::format::version(root)) + "\" \"User Commands\"\n";
  // Left-aligned and unhyphenated: option names and values stay whole.
  out += ".nh\n.ad l\n";
  out += ".SH NAME\n" + roff(name, true) + " \\- " + roff(root.about()) + "\n";

  out += ".SH SYNOPSIS\n" + synopsis(commands.front().path);

  out += ".SH DESCRIPTION\n" + text_line(root.about());
  if (!text.description.empty()) out += ".PP\n" + text_line(text.description);

  if (!argparse::listed_positionals(root).empty()) {
    out += ".SH ARGUMENTS\n";
    positionals(out, root);
  }

  out += ".SH OPTIONS\n";
  for (const argparse::Arg* arg : argparse::listed_options(root)) {
    tagged(out, option_tag(*arg), argparse::format::argument_help(*arg));
  }

  if (commands.size() > 1) {
    out += ".SH COMMANDS\n";
    out +=
        ".PP\nEvery command takes \\fB\\-h\\fR, \\fB\\-\\-help\\fR, which prints its help; the "
        "options below leave it out.\n";
  }
  for (const ListedCommand& c : commands) {
    if (c.path.size() == 1) continue;
    const argparse::Command& cmd = *c.path.back();
    out += ".SS \"" + roff(c.key, true) + "\"\n";
    out += synopsis(c.path);
    out += ".PP\n" + text_line(with_aliases(cmd.about(), cmd));
    const auto subs = child_commands(cmd);
    if (!subs.empty()) {
      out += ".PP\nCommands:\n.RS\n";
      for (const argparse::Command* sub : subs) {
        tagged(out, "\\fB" + roff(sub->name(), true) + "\\fR", with_aliases(sub->about(), *sub));
      }
      out += ".RE\n";
    }
    if (!argparse::listed_positionals(cmd).empty()) {
      out += ".PP\nArguments:\n.RS\n";
      positionals(out, cmd);
      out += ".RE\n";
    }
    std::vector<const argparse::Arg*> options = argparse::listed_options(cmd);
    std::erase_if(options, [](const argparse::Arg* arg) { return is_help_flag(*arg); });
    if (!options.empty()) {
      out += ".PP\nOptions:\n.RS\n";
      for (const argparse::Arg* arg : options) {
        tagged(out, option_tag(*arg), argparse::format::argument_help(*arg));
      }
      out += ".RE\n";
    }
  }

  for (const ManSection& section : text.sections) {
    out += ".SH \"" + roff(section.heading) + "\"\n";
    for (const ManEntry& entry : section.entries) {
      if (entry.tag.empty()) {
        out += ".PP\n" + text_line(entry.text);
      } else {
        tagged(out, "\\fB" + roff(entry.tag, true) + "\\fR", entry.text);
      }
    }
  }
  // `.BR name (section),` a line each, the last without the comma.
  if (!text.see_also.empty()) out += ".SH \"SEE ALSO\"\n";
  for (std::size_t i = 0; i < text.see_also.size(); ++i) {
    const ManReference& page = text.see_also[i];
    out += ".BR " + roff(page.name, true) + " (" + roff(page.section) + ")";
    out += i + 1 < text.see_also.size() ? ",\n" : "\n";
  }
  return out;
}

}  // namespace vesk::docgen
