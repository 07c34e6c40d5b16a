/*
 * Decides on styling by asking the given lookup for one variable after another until a rule
 * settles it.
 */
#include "frontend/style.h"

namespace vesk::frontend {

namespace {

bool is_set(const EnvLookup& env, std::string_view name) {
  const auto value = env(name);
  return value.has_value() && !value->empty();
}

bool forces(const EnvLookup& env, std::string_view name) {
  const auto value = env(name);
  return value.has_value() && !value->empty() && *value != "0";
}

}  // namespace

bool wants_style(bool is_terminal, const EnvLookup& env) {
  if (is_set(env, "NO_COLOR")) return false;
  // A value of `0` forces nothing but forbids nothing either: the terminal test below still
  // decides.
  if (forces(env, "CLICOLOR_FORCE") || forces(env, "FORCE_COLOR")) return true;
  return is_terminal && env("TERM") != std::optional<std::string>("dumb");
}

}  // namespace vesk::frontend
