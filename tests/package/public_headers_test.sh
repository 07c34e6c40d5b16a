#!/usr/bin/env bash
# Every public header compiled alone, as a consumer's file that includes just
# that header, with COMPILER:
# 1. under C++20 with strict warnings made errors (GCC's -Wuseless-cast too;
#    clang has no such warning): it compiles, so that no warning of ours
#    breaks a consumer's -Werror;
# 2. under C++17: it fails, its first error is vesk's own message that C++20
#    is needed, and every error comes from the header that gives it
#    (vesk/argparse/detail/cxx20.h), none from what C++17 lacks.
# The headers are every .h under the INCLUDE_DIRs' vesk/: an install's
# include/, or the source tree's include/ with the build tree's (which holds
# the generated ones). New headers are checked as soon as they are there.
# Usage: public_headers_test.sh COMPILER INCLUDE_DIR...
set -uo pipefail

compiler=$1
shift
include_flags=()
for dir in "$@"; do include_flags+=(-I "$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

strict=(-std=c++20 -Wall -Wextra -Wconversion -Wsign-conversion -Wshadow -Werror)
# The compiler's macros read whole first: `grep -q` would stop reading early,
# and the compiler, its pipe closed, would fail the pipeline now and then.
defines=$("$compiler" -dM -E -x c++ /dev/null)
if [[ $defines != *__clang__* ]]; then strict+=(-Wuseless-cast); fi
message='vesk needs C++20: compile with -std=c++20 or later'

headers=()
for dir in "$@"; do
  if [ -d "$dir/vesk" ]; then
    while IFS= read -r header; do headers+=("$header"); done < <(cd "$dir" && find vesk -name '*.h')
  fi
done
if [ ${#headers[@]} -eq 0 ]; then
  echo "FAIL: no header under $*" >&2
  exit 1
fi

failures=0
fail() {  # what failed, then the compiler's output
  echo "FAIL: $1" >&2
  sed 's/^/    /' "$2" >&2
  failures=$((failures + 1))
}

for header in "${headers[@]}"; do
  echo "#include <${header}>" >"$work/consumer.cpp"
  if ! "$compiler" "${strict[@]}" "${include_flags[@]}" -fsyntax-only "$work/consumer.cpp" \
    >"$work/out" 2>&1; then
    fail "${header} does not compile cleanly under ${strict[*]}" "$work/out"
  fi

  if "$compiler" -std=c++17 "${include_flags[@]}" -fsyntax-only "$work/consumer.cpp" \
    >"$work/out" 2>&1; then
    fail "${header} compiles under C++17" "$work/out"
    continue
  fi
  grep -E ': (fatal )?error: ' "$work/out" >"$work/errors"
  if ! head -n 1 "$work/errors" | grep -qF -- "$message"; then
    fail "${header} under C++17: the first error is not '${message}'" "$work/out"
  elif grep -v -E '(^|/)vesk/argparse/detail/cxx20\.h:[0-9]+:' "$work/errors" >/dev/null; then
    fail "${header} under C++17: errors beyond vesk's own message" "$work/out"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "public headers: ${#headers[@]} checked with ${compiler}"
