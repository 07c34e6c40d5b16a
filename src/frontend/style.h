// Whether text for an output stream is styled, decided from what the stream
// is and from the environment, in this order:
// - NO_COLOR set to a non-empty value: never styled; it wins over the rest;
// - CLICOLOR_FORCE or FORCE_COLOR set to a non-empty value other than `0`:
//   styled even when the stream is no terminal (a pager, a file);
// - otherwise styled on a terminal, unless TERM is `dumb`.
// The environment is read through a lookup that the caller passes in, so
// the rules are the same on every platform and tests can give their own.

#ifndef VESK_FRONTEND_STYLE_H_
#define VESK_FRONTEND_STYLE_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::frontend {

// The value of an environment variable, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

bool wants_style(bool is_terminal, const EnvLookup& env);

}  // namespace vesk::frontend

#endif  // VESK_FRONTEND_STYLE_H_
