#include "vesk/argparse/error.h"

#include <array>
#include <cstdio>

#include "vesk/argparse/command.h"
#include "vesk/argparse/help.h"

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
    case ErrorKind::kTooManyValues:
      return "TooManyValues";
    case ErrorKind::kInvalidUtf8:
      return "InvalidUtf8";
  }
  return "Unknown";
}

void ParseError::complete(const Command& root) {
  const std::array<const Command*, 1> path{&root};
  context_.usage = render_usage(path);
  context_.command_path = {std::string(root.name())};
}

namespace {

// A double-quoted text with quotes, backslashes and control characters
// escaped, so the debug rendering stays on one line.
void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          std::array<char, 12> buf{};
          std::snprintf(buf.data(), buf.size(), "\\u{%x}", static_cast<unsigned>(c));
          out += buf.data();
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

std::string ParseError::debug_string() const {
  std::string out = "ParseError { kind: ";
  out += to_string(kind_);
  out += ", context: {";
  bool first = true;
  const auto field = [&](std::string_view name) {
    out += first ? " " : ", ";
    first = false;
    out += name;
    out += ": ";
  };
  const auto text = [&](std::string_view name, const std::string& value) {
    if (value.empty()) return;
    field(name);
    append_quoted(out, value);
  };
  const auto list = [&](std::string_view name, const std::vector<std::string>& values) {
    if (values.empty()) return;
    field(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += ", ";
      append_quoted(out, values[i]);
    }
    out += ']';
  };
  text("invalid_arg", context_.invalid_arg);
  text("invalid_value", context_.invalid_value);
  text("suggestion", context_.suggestion);
  text("tip", context_.tip);
  list("valid_values", context_.valid_values);
  text("usage", context_.usage);
  list("command_path", context_.command_path);
  out += first ? "}" : " }";
  out += ", message: ";
  append_quoted(out, message_);
  out += " }";
  return out;
}

}  // namespace vesk::argparse
