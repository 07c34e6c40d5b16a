#!/usr/bin/env bash
# The project as other programs use it.
#
# 1. Installs BUILD_DIR (a configured and built tree) into a temporary prefix
#    with `--strip`, and checks what lands there: the public headers and
#    nothing else, the libraries without debug information, the CMake and
#    pkg-config packages, the program (under 2 MB), its completions and
#    manual page, the licence; and that the package names no path of this
#    tree and carries no warning flag.
# 2. Builds examples/ as a project of its own against that prefix alone
#    (find_package), with the compiler's default language standard and
#    warnings as errors, and runs example_test.sh on it. Checks that notes'
#    completions and manual page were generated there through the installed
#    vesk::docgen and vesk_generate_docs, as this tree's build generates them,
#    and that notes answers its shims. Asks the package for
#    components (tests/package/components): known ones are found and a
#    program on the engine alone builds and runs; an unknown one fails the
#    configure with a message naming it. Checks that the example shows
#    a refusal and help byte for byte as the installed vesk does, through a
#    pipe with styling forced and on a 60-column terminal. Builds the
#    README's snippet and the library guide's generator as one file each with
#    pkg-config, and runs them.
# 3. Builds tests/package/subdir, a project with targets of its own named
#    `argparse`, `cli`, `frontend` and `docgen` and a header of its own
#    declaring `namespace argparse`, which adds this tree with
#    add_subdirectory and includes both parsers' headers in one file; the
#    parent's files are compiled with strict warnings made errors. First
#    with the parent's program that links only the engine as its only one:
#    checks that no file of vesk but the engine's was compiled. Then with all
#    of them: checks that only the libraries, the parent's own targets and
#    the example were built and that none of this project's install rules
#    came along; then builds `vesk` on request.
# Usage: consumer_test.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command with its output kept aside, shown only when it fails.
quietly() {
  if ! "$@" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    fail "$*"
  fi
}

# --- 1. the install -----------------------------------------------------------
quietly cmake --install "$build" --prefix "$prefix" --strip

# The public headers are include/vesk/ and those the configure step wrote
# into the build tree's include/vesk/.
diff -u <(for dir in "$root/include" "$build/include"; do
    if [ -d "$dir/vesk" ]; then (cd "$dir" && find vesk -type f -name '*.h'); fi
  done | sort) \
  <(cd "$prefix/include" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed headers are not exactly the public ones"

expected=(
  bin/vesk
  lib/cmake/vesk/generate_docs.cmake
  lib/cmake/vesk/man_date.cmake
  lib/cmake/vesk/vesk-config-version.cmake
  lib/cmake/vesk/vesk-config.cmake
  lib/cmake/vesk/vesk-targets.cmake
  lib/libvesk_argparse.a
  lib/libvesk_cli.a
  lib/libvesk_docgen.a
  lib/libvesk_frontend.a
  lib/pkgconfig/vesk.pc
  share/bash-completion/completions/vesk
  share/doc/vesk/LICENSE
  share/fish/vendor_completions.d/vesk.fish
  share/man/man1/vesk.1
  share/zsh/site-functions/_vesk
)
# The per-configuration targets file is named after the build type.
diff -u <(printf '%s\n' "${expected[@]}") \
  <(cd "$prefix" && find . -type f -not -path './include/*' -not -name 'vesk-targets-*.cmake' |
    sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected list"
compgen -G "$prefix/lib/cmake/vesk/vesk-targets-*.cmake" >/dev/null ||
  fail "no per-configuration targets file"

cmp -s "$root/LICENSE" "$prefix/share/doc/vesk/LICENSE" || fail "the installed licence is not LICENSE"

for archive in "$prefix"/lib/*.a; do
  if readelf -S "$archive" | grep -F .debug_ >/dev/null; then fail "$archive carries debug information"; fi
done

size=$(stat -c %s "$prefix/bin/vesk")
echo "installed vesk: ${size} bytes"
[ "$size" -lt $((2 * 1024 * 1024)) ] || fail "the installed vesk is ${size} bytes, not under 2 MB"
if readelf -S "$prefix/bin/vesk" | grep -F .symtab >/dev/null; then fail "the installed vesk is not stripped"; fi
version=$(sed -n 's/^project(vesk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ "$("$prefix/bin/vesk" --version)" = "vesk ${version}" ] ||
  fail "the installed vesk does not report the project's version"

! grep -l -- "$root" "$prefix"/lib/cmake/vesk/*.cmake || fail "the package names the source tree"
! grep -l -e '-W' "$prefix"/lib/cmake/vesk/*.cmake || fail "the package carries warning flags"

# --- 2. a separate project against the installed package ----------------------
quietly cmake -S "$root/examples" -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
quietly cmake --build "$work/example"
bash "$here/example_test.sh" "$work/example/vesk-example" "$version"

# notes' shims and page, generated by notes-docgen through the installed
# package: the shims byte for byte as this tree's build writes them (when it
# built the tests, which generate them), the page but for its date.
notes_share=$work/example/notes/share
notes_files=(bash-completion/completions/notes zsh/site-functions/_notes
  fish/vendor_completions.d/notes.fish man/man1/notes.1)
for file in "${notes_files[@]}"; do
  [ -s "$notes_share/$file" ] || fail "the examples' build generated no $file for notes"
done
if [ -d "$build/examples/notes/share" ]; then
  for file in "${notes_files[@]}"; do
    diff -u <(grep -v '^\.TH ' "$build/examples/notes/share/$file") \
      <(grep -v '^\.TH ' "$notes_share/$file") ||
      fail "notes' $file from the installed package differs from this tree's"
  done
fi
[ "$(NOTES_COMPLETE=bash "$work/example/notes/notes" -- l | cut -f1)" = $':none\nlist\nls' ] ||
  fail "the examples' notes does not answer its completion shims"

# Components: those asked for are found and a program links the engine
# alone; an unknown one fails the search, and the message names it.
quietly cmake -S "$here/components" -B "$work/components" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DVESK_COMPONENTS="argparse;frontend"
quietly cmake --build "$work/components"
[ "$("$work/components/greet" greet bob)" = "hello, bob" ] ||
  fail "a program on the installed engine alone does not run as built"
if cmake -S "$here/components" -B "$work/components-unknown" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DVESK_COMPONENTS="argparse;parsley" >"$work/log" 2>&1; then
  fail "find_package accepts the unknown component parsley"
fi
grep -qF "vesk has no component 'parsley'" "$work/log" || {
  cat "$work/log" >&2
  fail "find_package's failure does not name the unknown component"
}

# The example shows refusals and help as vesk does, byte for byte.
same_as_vesk() {  # a way of running a program, then the arguments
  local run=$1 status
  shift
  "$run" "$prefix/bin/vesk" "$@" >"$work/vesk.out" 2>"$work/vesk.err" && status=0 || status=$?
  echo "status ${status}" >>"$work/vesk.out"
  "$run" "$work/example/vesk-example" "$@" >"$work/example.out" 2>"$work/example.err" &&
    status=0 || status=$?
  echo "status ${status}" >>"$work/example.out"
  cmp -s "$work/vesk.out" "$work/example.out" && cmp -s "$work/vesk.err" "$work/example.err" ||
    fail "vesk-example does not show '$*' as vesk does (${run})"
}
piped_forced() { env -u NO_COLOR CLICOLOR_FORCE=1 "$@"; }
# A pseudo-terminal of 60 columns (script(1)); both streams go to it.
terminal_60() {
  local command
  printf -v command '%q ' "$@"
  env -u NO_COLOR -u CLICOLOR_FORCE -u FORCE_COLOR -u CLICOLOR TERM=xterm \
    script -qec "stty cols 60 rows 24; exec ${command}" /dev/null
}
for words in "sned" "--help" "poll --help" "live start" "poll x --timeout nope"; do
  read -r -a args <<<"$words"
  same_as_vesk piped_forced "${args[@]}"
  same_as_vesk terminal_60 "${args[@]}"
done
grep -qF $'\x1b[' "$work/vesk.out" || fail "no styling on the terminal: the comparison shows nothing"

# The README's snippet, as one file built with pkg-config.
sed -n '/^## Use it from your own program/,/^## /p' "$root/README.md" |
  sed -n '/^```cpp$/,/^```$/{/^```/d;p}' >"$work/mytool.cpp"
[ -s "$work/mytool.cpp" ] || fail "no C++ snippet in the README's section on using it"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
quietly sh -c "c++ -std=c++20 -Wall -Wextra -Werror '$work/mytool.cpp' -o '$work/mytool' \
  \$(pkg-config --cflags --libs vesk)"
[ "$("$work/mytool" send bob --deferred)" = "would send to bob, deferred" ] ||
  fail "the README's snippet does not run as it says"
"$work/mytool" sned 2>/dev/null && fail "the README's snippet accepts a refusal"

# The library guide's generator, as one file built with pkg-config: it writes
# its program's page, dated as asked, and shims named after the program.
sed -n '/^## Completions and a manual page for your program/,/^## /p' "$root/docs/library.md" |
  sed -n '/^```cpp$/,/^```$/{/^```/d;p}' >"$work/hello_docgen.cpp"
[ -s "$work/hello_docgen.cpp" ] || fail "no C++ snippet in the library guide's section on generators"
quietly sh -c "c++ -std=c++20 -Wall -Wextra -Werror '$work/hello_docgen.cpp' \
  -o '$work/hello-docgen' \$(pkg-config --cflags --libs vesk)"
quietly "$work/hello-docgen" man "$work/hello.1" 2024-01-02
quietly "$work/hello-docgen" zsh "$work/_hello"
grep -qxF '.TH HELLO 1 "2024-01-02" "hello 1.0" "User Commands"' "$work/hello.1" &&
  grep -qF 'HELLO_COMPLETE' "$work/hello.1" && grep -qxF '#compdef hello' "$work/_hello" ||
  fail "the library guide's generator does not write hello's page and shims"

# --- 3. the source tree through add_subdirectory -------------------------------
# Which files a build of the subdir project made: archives and programs.
built() {
  (cd "$work/subdir" && find . -type f -not -path '*/CMakeFiles/*' \( -name '*.a' -o -executable \) \
    -printf '%f\n' | sort)
}
# The parent's own files are built with strict warnings made errors, so
# that what they use of vesk's headers must compile cleanly under them.
# First with one program, which links only the engine: no other file of vesk
# is compiled.
quietly cmake -S "$here/subdir" -B "$work/subdir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wconversion -Wsign-conversion -Wshadow -Werror" \
  -DVESK_SOURCE_DIR="$root" -DPARENT_USES_GRAMMAR=OFF
quietly cmake --build "$work/subdir"
diff -u <(printf '%s\n' greet libargparse.a libvesk_argparse.a) <(built) ||
  fail "add_subdirectory built more than the engine for a program that links only the engine"
objects=$(find "$work/subdir/vesk" -name '*.o' -not -path '*/vesk_argparse.dir/*')
[ -z "$objects" ] || fail "a program that links only the engine had these compiled: ${objects}"
[ "$("$work/subdir/greet" greet bob --times 2)" = $'hello, bob\nhello, bob' ] ||
  fail "a program on the engine alone does not run as built"

# Then with the programs on the grammar as well.
quietly cmake -S "$here/subdir" -B "$work/subdir" -DPARENT_USES_GRAMMAR=ON
quietly cmake --build "$work/subdir"
diff -u <(printf '%s\n' both-parsers greet libargparse.a libvesk_argparse.a libvesk_cli.a \
    libvesk_frontend.a vesk-example) <(built) ||
  fail "add_subdirectory built more than the libraries, the parent's own targets and the example"
bash "$here/example_test.sh" "$work/subdir/vesk-example" "$version"
[ "$("$work/subdir/both-parsers" send bob)" = 'tool: Send { target: "bob", from: None, reply_to: None, deferred: false }' ] ||
  fail "a file with both parsers' headers does not run as built"
quietly cmake --install "$work/subdir" --prefix "$work/subdir-prefix"
[ ! -e "$work/subdir-prefix" ] || fail "add_subdirectory brought install rules along"
quietly cmake --build "$work/subdir" --target vesk
[ -x "$work/subdir/vesk/vesk" ] || fail "--target vesk built no program"

echo "consumers: all checks passed"
