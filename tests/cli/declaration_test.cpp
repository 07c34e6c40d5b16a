// Command declarations: what a member's type fixes, and the check that a
// declaration names every member of its record, in order. Decided by
// static_assert, on small records of the same shapes as the grammar's.

#include "cli/declaration.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {
namespace {

using vesk::argparse::Command;
using vesk::argparse::ValueType;

struct Sample {
  std::string id;
  std::string mode;
  bool all = false;
  std::optional<std::uint64_t> period;
  std::optional<std::filesystem::path> file;
  std::vector<std::string> rest;
};

constexpr auto kComplete =
    declare<Sample>("Sample", Command("sample"), positional("id", &Sample::id),
                    positional("mode", &Sample::mode).default_value("listen"),
                    flag("all", &Sample::all), option("period", &Sample::period),
                    option("file", &Sample::file), positional("rest", &Sample::rest));
constexpr auto kSwapped = declare<Sample>(
    "Sample", Command("sample"), positional("mode", &Sample::mode), positional("id", &Sample::id),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file),
    positional("rest", &Sample::rest));
constexpr auto kMissing = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("mode", &Sample::mode),
    flag("all", &Sample::all), option("file", &Sample::file), positional("rest", &Sample::rest));
constexpr auto kTwice = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("id2", &Sample::id),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file),
    positional("rest", &Sample::rest));
constexpr auto kLastLeftOut = declare<Sample>(
    "Sample", Command("sample"), positional("id", &Sample::id), positional("mode", &Sample::mode),
    flag("all", &Sample::all), option("period", &Sample::period), option("file", &Sample::file));

static_assert(names_every_member_in_order(kComplete));
static_assert(!names_every_member_in_order(kSwapped));  // same types, wrong order
static_assert(!names_every_member_in_order(kMissing));
static_assert(!names_every_member_in_order(kTwice));  // as many entries, one member twice
static_assert(!names_every_member_in_order(kLastLeftOut));

struct Empty {};
static_assert(names_every_member_in_order(declare<Empty>("Empty", Command("empty"))));

// The sizes of record that no command has yet: their members are found in
// order all the same.
struct Seven {
  int a, b, c, d, e, f, g;
};
struct Eight {
  int a, b, c, d, e, f, g, h;
};
struct Ten {
  int a, b, c, d, e, f, g, h, i, j;
};
static_assert([] {
  Seven r{};
  return member_addresses<7>(r) ==
         std::array<const void*, 7>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g};
}());
static_assert([] {
  Eight r{};
  return member_addresses<8>(r) ==
         std::array<const void*, 8>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g, &r.h};
}());
static_assert([] {
  Ten r{};
  return member_addresses<10>(r) ==
         std::array<const void*, 10>{&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g, &r.h, &r.i, &r.j};
}());

// What the member's type fixes: value type, list, and whether the argument
// is required (not optional, not a flag, not a list, no default).
constexpr const auto& kArgs = kComplete.args;
static_assert(kArgs[0].is_required() && kArgs[0].type() == ValueType::kText);
static_assert(!kArgs[1].is_required());  // has a default
static_assert(kArgs[2].is_flag() && !kArgs[2].is_required());
static_assert(kArgs[3].type() == ValueType::kU64 && !kArgs[3].is_required());
static_assert(kArgs[4].type() == ValueType::kPath && !kArgs[4].is_required());
static_assert(kArgs[5].is_list() && !kArgs[5].is_required() && kArgs[5].is_positional());

}  // namespace
}  // namespace vesk::cli::grammar
