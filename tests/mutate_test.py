#!/usr/bin/env python3
"""Tests of scripts/mutate: which mutants it makes, and that it never leaves a
source file mutated. Builds nothing: the build and test commands are small
shell scripts working on a temporary directory."""

import importlib.machinery
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "scripts" / "mutate"


def load_tool():
    loader = importlib.machinery.SourceFileLoader("mutate_tool", str(SCRIPT))
    spec = importlib.util.spec_from_loader("mutate_tool", loader)
    module = importlib.util.module_from_spec(spec)
    sys.modules["mutate_tool"] = module
    loader.exec_module(module)
    return module


mutate = load_tool()


def mutations(source):
    """Every (operator, mutated line) that the tool makes of `source`, lines stripped."""
    found = mutate.file_mutants("a.cpp", textwrap.dedent(source), None, list(mutate.OPERATORS),
                                per_line=100)
    return {(m.operator, m.after.strip()) for m in found}


def in_function(*lines):
    return "void f() {\n" + "".join(f"  {line}\n" for line in lines) + "}\n"


class GenerationTest(unittest.TestCase):
    # (source, mutants it must have)
    MADE = [
        (in_function("if (a < b) g();"), {("relational", "if (a <= b) g();")}),
        (in_function("if (a >= b) g();"), {("relational", "if (a > b) g();")}),
        (in_function("if (a == b) g();"), {("relational", "if (a != b) g();")}),
        (in_function("x = a < b && c > d;"),
         {("relational", "x = a <= b && c > d;"), ("relational", "x = a < b && c >= d;")}),
        (in_function("x = std::max<int>(a, b) > c;"),
         {("relational", "x = std::max<int>(a, b) >= c;")}),
        (in_function("if (b0 > 0x80) g();"),
         {("boundary", "if (b0 > 0x81) g();"), ("boundary", "if (b0 > 0x7F) g();")}),
        (in_function("n = m + 10u;"), {("boundary", "n = m + 11u;"), ("boundary", "n = m + 9u;")}),
        (in_function("if (a && b.ok()) g();"),
         {("condition", "if (a) g();"), ("condition", "if (b.ok()) g();")}),
        (in_function("ok = x || y && z;"),
         {("condition", "ok = x;"), ("condition", "ok = y && z;"),
          ("condition", "ok = x || y;"), ("condition", "ok = x || z;")}),
        (in_function("if (!done) g();"), {("negation", "if (done) g();")}),
        (in_function("++n;"), {("delete", "")}),
        (in_function("if (x) break;"), {("delete", "")}),
        ("bool f() {\n  if (x) return true;\n  return false;\n}\n",
         {("return", "if (x) return false;"), ("return", "return true;")}),
        ("std::string f() {\n  return g() + h;\n}\n", {("return", "return {};")}),
        ("int f() {\n  if (x) return 0;\n  return 7;\n}\n",
         {("return", "if (x) return 1;"), ("return", "return 0;")}),
        ("const char* f() {\n  return \"abc\";\n}\n",
         {("return", 'return "";'), ("string", 'return "abcx";')}),
        (in_function('s += "";'), {("string", 's += "x";')}),
        (in_function("x = c ? a : b;"), {("ternary", "x = a;"), ("ternary", "x = b;")}),
        (in_function("g(c ? f(a, b) : 0, d);"),
         {("ternary", "g(f(a, b), d);"), ("ternary", "g(0, d);")}),
        (in_function("if (b0 < 0x20 || b0 == 0x7F) g();"),
         {("logical", "if (b0 < 0x20 && b0 == 0x7F) g();"),
          ("mask", "if (b0 < 0x7F || b0 == 0x7F) g();"),
          ("mask", "if (b0 < 0x20 || b0 == 0x20) g();"),
          ("boundary", "if (b0 < 0x20 || b0 == 0x80) g();"),  # a neighbour as well
          ("mask", "if (b0 < 0x20 || b0 == 0x3F) g();")}),
        (in_function("if ((b & 0xC0) == 0x80) g();"),
         {("mask", "if ((b & 0x80) == 0x80) g();"), ("mask", "if ((b & 0xE0) == 0x80) g();"),
          ("mask", "if ((b & 0xC0) == 0xA0) g();"), ("mask", "if ((b & 0xC0) == 0xC0) g();"),
          ("logical", "if ((b | 0xC0) == 0x80) g();")}),
        (in_function("out = 0xe0 | (cp >> 12);"),
         {("mask", "out = 0xc0 | (cp >> 12);"), ("mask", "out = 0xf0 | (cp >> 12);"),
          ("logical", "out = 0xe0 & (cp >> 12);")}),
        # A chain swaps whole: one swap alone would mix && and || unparenthesised.
        (in_function("if (a && b.ok() && (c || d)) g();"),
         {("logical", "if (a || b.ok() || (c || d)) g();"),
          ("logical", "if (a && b.ok() && (c && d)) g();")}),
        (in_function("x = s.substr(i);", "y = s.substr(n, 2);", "c = s[i];", "d = s[1];"),
         {("offset", "x = s.substr(i + 1);"), ("offset", "x = s.substr(i - 1);"),
          ("offset", "y = s.substr(n + 1, 2);"), ("offset", "y = s.substr(n - 1, 2);"),
          ("offset", "c = s[i + 1];"), ("offset", "c = s[i - 1];"),
          ("offset", "d = s[2];"), ("offset", "d = s[0];")}),
        # A variable becomes another of its type in scope, nearest first; `*x`
        # of an optional or a pointer becomes a variable of the type inside.
        ("void f(std::string_view word, std::optional<std::string_view> attached, int n) {\n"
         "  std::string_view value;\n"
         "  const auto b = static_cast<unsigned char>(word[0]);\n"
         "  for (std::size_t i = 0; i < word.size(); ++i) {\n"
         "    value = *attached;\n"
         "    std::size_t j = i;\n"
         "    g(j, b);\n"
         "    h(value, attached, j);\n"
         "  }\n"
         "}\n",
         {("variable", "value = word;"), ("variable", "word = *attached;"),
          ("variable", "g(i, b);"),
          ("variable", "const auto b = static_cast<unsigned char>(value[0]);")}),
    ]

    # (source, why none of its lines may be mutated); each has one line that
    # would be mutated but for what the case shows.
    NOT_MADE = [
        ("#include <vector>\n#define LIMIT (a < b)\n", "preprocessor"),
        ("#define MAX(a, b) \\\n  ((a) > (b) ? (a) : (b))\n", "preprocessor continuation"),
        (in_function("// if (a < b) g();"), "line comment"),
        ("/*\n  if (a < b) g();\n*/\n", "block comment"),
        (in_function("g(R\"(\n  a < b && !c\n)\");"), "raw string spanning lines"),
        (in_function("if (a < b) g();  // mutate: skip"), "skip marker"),
        (in_function("// mutate: off", "if (a < b) g();", "// mutate: on"), "off marker"),
        ("static_assert(sizeof(int) == 4, \"int\");\n", "static_assert"),
        ("namespace a = b::c;\nusing T = std::vector<int>;\n", "namespace and using"),
        (in_function("assert(a < b);"), "assert, inert in release builds"),
        ("template <class T>\nstruct X;\n", "template head"),
    ]

    # (source, mutants it must not have)
    NOT_MADE_BY = [
        (in_function("out << value >> shift;"), "relational", "shifts"),
        (in_function("p->next = q;"), "relational", "member access"),
        (in_function("auto c = a <=> b;"), "relational", "three-way comparison"),
        (in_function("std::vector<std::vector<int>> v = g();"), "relational", "templates"),
        (in_function("const auto n = static_cast<unsigned char>(c);"), "relational", "casts"),
        ("bool operator<(const X& o) const;\nbool operator==(const X& o) const;\n", "relational",
         "operator declarations"),
        (in_function("auto f = []<class T>(T x) { return x; };"), "relational",
         "lambda template parameters"),
        (in_function("std::array<char, 12> buf{};"), "boundary", "template arguments"),
        (in_function("x = a[12];"), "boundary", "subscripts"),
        (in_function("x = 0.5 * y;"), "boundary", "floating literals"),
        ("void f(std::string&& s);\n", "condition", "rvalue references"),
        (in_function("auto&& r = g();"), "condition", "forwarding references"),
        (in_function("if (a != b) g();"), "negation", "!="),
        (in_function("int n = 0;"), "delete", "declarations"),
        (in_function("std::vector<int> v(3);"), "delete", "declarations"),
        ("int f() {\n  return g();\n}\n", "delete", "a function's last return"),
        ("struct S {\n  int x;\n  void f();\n};\n", "delete", "class members"),
        ("void f(int n) {\n  switch (n) {\n    default:\n      break;\n  }\n}\n", "delete",
         "a label's only statement"),
        ("int& f() {\n  return x;\n}\n", "return", "references"),
        ("auto f() {\n  return x;\n}\n", "return", "deduced return types"),
        (in_function("h([](int x) { return x + 1; });"), "return", "lambdas"),
        ('extern "C" int g();\n', "string", "linkage"),
        (in_function("x = c ? a", "      : b;"), "ternary", "multi-line conditionals"),
        ("void f(std::string&& s, const T& t, auto&& u);\n", "logical", "references"),
        (in_function("g(&x, a && b ? 1 : 2);"), "offset", "no index"),
        (in_function("const T& r = g(&x);", "auto&& u = h(a, &b);"), "logical",
         "declarations and addresses"),
        (in_function("x = a & b | c;", "if (a || b && c) g();"), "logical",
         "chains that mix the two"),
        (in_function("x = 32 + 0x21 + 127;"), "mask", "decimal literals and other bytes"),
        (in_function("x = s.substr(i + 1);", "y = a[n - 2];"), "offset",
         "an offset the boundary operator moves already"),
        (in_function("int buf[4];", "auto [a, b] = p;", "[[maybe_unused]] int z = a;",
                     "h([&](int q) { return q; });", "delete[] p;"), "offset",
         "declarators, bindings, attributes, lambdas, delete[]"),
        ("void f(std::string& out, const std::string text, int n, long w) {\n"
         "  out += \"a\";\n"
         "  out = text;\n"
         "  n = s.size;\n"
         "  w = n;\n"
         "  constexpr int k = 3;\n"
         "  constexpr int z = k + 1;\n"
         "  g(z, w, out, n);\n"
         "}\n"
         "void g(int a, int b) {\n"
         "  h(a);\n"
         "  h(b);\n"
         "}\n", "variable",
         "a constant for a variable written through, an assignment to itself, members, other "
         "types, constant expressions, a variable's only use"),
    ]

    def test_makes(self):
        for source, expected in self.MADE:
            with self.subTest(source=source):
                made = mutations(source)
                self.assertLessEqual(expected, made)

    def test_skips_lines(self):
        for source, why in self.NOT_MADE:
            with self.subTest(why):
                self.assertEqual(mutations(source), set())

    def test_leaves_alone(self):
        for source, operator, why in self.NOT_MADE_BY:
            with self.subTest(why):
                made = {after for op, after in mutations(source) if op == operator}
                self.assertEqual(made, set())

    def test_per_line_limit_takes_turns_between_operators(self):
        line = mutate.analyse(in_function("if (!a && b < 0) g();"))[1]
        chosen = mutate.line_mutations(line, list(mutate.OPERATORS), 3)
        self.assertEqual([op for op, _ in chosen], ["relational", "condition", "negation"])
        self.assertEqual(chosen, mutate.line_mutations(line, list(mutate.OPERATORS), 3))

    def test_ids_survive_moves_of_other_lines(self):
        original = "int f() {\n  if (a < b) g();\n  if (a < b) g();\n  return 0;\n}\n"
        moved = "// a new first line\n\n" + original.replace("int f", "int h")
        before = mutate.file_mutants("src/a.cpp", original, None, ["relational"], 2)
        after = mutate.file_mutants("src/a.cpp", moved, None, ["relational"], 2)
        self.assertEqual([m.id for m in before], [m.id for m in after])
        self.assertEqual([m.line + 2 for m in before], [m.line for m in after])
        # Identical lines in one file still get ids of their own.
        self.assertEqual(len({m.id for m in before}), 2)
        other_file = mutate.file_mutants("src/b.cpp", original, None, ["relational"], 2)
        self.assertFalse({m.id for m in before} & {m.id for m in other_file})


class SinceTest(unittest.TestCase):
    DIFF = textwrap.dedent("""\
        diff --git a/src/a.cpp b/src/a.cpp
        --- a/src/a.cpp
        +++ b/src/a.cpp
        @@ -3 +3 @@ int f() {
        -  return 1;
        +  return 2;
        @@ -10,0 +11,2 @@
        +  g();
        +  h();
        @@ -20,2 +22,0 @@
        -  gone();
        -  gone();
        diff --git a/src/new.cpp b/src/new.cpp
        new file mode 100644
        --- /dev/null
        +++ b/src/new.cpp
        @@ -0,0 +1,2 @@
        +int x;
        +int y;
        diff --git a/src/old.cpp b/src/old.cpp
        deleted file mode 100644
        --- a/src/old.cpp
        +++ /dev/null
        @@ -1 +0,0 @@
        -int z;
        """)

    def test_changed_lines_are_the_new_sides_of_the_hunks(self):
        self.assertEqual(mutate.changed_lines(self.DIFF),
                         {"src/a.cpp": {3, 11, 12}, "src/new.cpp": {1, 2}})

    @unittest.skipUnless(shutil.which("git"), "needs git")
    def test_since_mutates_only_changed_lines(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            source = root / "src" / "a.cpp"
            source.parent.mkdir()
            source.write_text(in_function("if (a < b) g();", "if (c < d) g();"))
            git = ["git", "-C", tmp, "-c", "user.name=t", "-c", "user.email=t@example.org"]
            subprocess.run(git + ["init", "-q"], check=True)
            subprocess.run(git + ["add", "."], check=True)
            subprocess.run(git + ["commit", "-qm", "start"], check=True)
            source.write_text(in_function("if (a < b) g();", "if (c > d) g();"))
            listed = run_tool(root, "--list", "--since", "HEAD", "--operators", "relational")
            self.assertEqual(listed.returncode, 0, listed.stderr)
            self.assertEqual(listed.stdout.splitlines(),
                             [line for line in listed.stdout.splitlines() if ":3:" in line])
            self.assertIn("if (c >= d) g();", listed.stdout)


def run_tool(root, *args, timeout=60, **popen):
    """Runs the tool in `root`; returns the CompletedProcess, or the Popen with wait=False."""
    env = dict(os.environ, GIT_CEILING_DIRECTORIES=str(Path(root).parent))
    command = [sys.executable, "-W", "error", str(SCRIPT), *args]
    if popen.pop("wait", True):
        return subprocess.run(command, cwd=root, env=env, capture_output=True, text=True,
                              timeout=timeout, check=False)
    return subprocess.Popen(command, cwd=root, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


SOURCE = """\
bool lt(int a, int b) { return a < b; }
bool eq(int a, int b) { return a == b; }
bool ne(int a, int b) { return a != b; }
"""

# Logs each mutant it builds; with the file `hang` present it hangs on the
# mutant it names, after writing its pid to `started`. Its files are beside
# it, out of the project, whose changes would start the run over.
BUILD = """\
#!/bin/sh
tools=$(dirname "$0")
if ! cmp -s src/a.cpp "$tools/original.cpp"; then
  diff "$tools/original.cpp" src/a.cpp | grep '^>' >> "$tools/built.log"
  if [ -e "$tools/hang" ] && [ "$(wc -l < "$tools/built.log")" -ge "$(cat "$tools/hang")" ]; then
    echo $$ > "$tools/started"
    exec sleep 60
  fi
fi
"""

# Kills the mutant that turns `<` into `<=`, and no other.
TEST = "#!/bin/sh\n! grep -q '<=' src/a.cpp\n"


class RunTest(unittest.TestCase):
    """Runs of the tool with fake build and test commands."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = Path(self.tmp.name) / "project"
        self.tools = Path(self.tmp.name) / "tools"
        (self.root / "src").mkdir(parents=True)
        self.tools.mkdir()
        self.source = self.root / "src" / "a.cpp"
        self.original = SOURCE.encode()
        self.source.write_bytes(self.original)
        (self.tools / "original.cpp").write_bytes(self.original)
        for name, text in (("build.sh", BUILD), ("test.sh", TEST)):
            (self.tools / name).write_text(text)
            (self.tools / name).chmod(0o755)

    def run_mutate(self, *extra, wait=True):
        return run_tool(self.root, "--files", "src", "--operators", "relational",
                        "--configure-cmd", "true", "--build-cmd", str(self.tools / "build.sh"),
                        "--test-cmd", str(self.tools / "test.sh"), *extra, wait=wait)

    def built(self):
        log = self.tools / "built.log"
        return log.read_text().splitlines() if log.exists() else []

    def hang_at(self, n):
        """Starts a run whose build hangs on the n-th mutant built; returns it once it hangs."""
        (self.tools / "hang").write_text(str(n))
        proc = self.run_mutate(wait=False)
        self.addCleanup(proc.stdout.close)
        self.addCleanup(proc.stderr.close)
        started = self.tools / "started"
        deadline = time.monotonic() + 20
        while not (started.exists() and started.read_text().strip()):
            self.assertIsNone(proc.poll(), proc.stderr.read() if proc.poll() is not None else "")
            self.assertLess(time.monotonic(), deadline, "the fake build never started")
            time.sleep(0.02)
        self.assertNotEqual(self.source.read_bytes(), self.original)
        build_pid = int(started.read_text())
        self.addCleanup(kill_group, build_pid)
        started.unlink()
        (self.tools / "hang").unlink()
        return proc, build_pid

    def test_a_build_that_never_ends_is_a_timeout(self):
        (self.tools / "hang").write_text("1")
        result = self.run_mutate("--build-time-limit", "1")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("killed:     3 (timeout: 3)", result.stdout)
        self.assertEqual(self.source.read_bytes(), self.original)

    def test_survivors_resume_and_equivalents(self):
        proc, _ = self.hang_at(2)
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(proc.wait(timeout=20), 128 + signal.SIGTERM)
        self.assertEqual(self.source.read_bytes(), self.original)

        resumed = self.run_mutate()
        self.assertEqual(resumed.returncode, 1, resumed.stdout + resumed.stderr)
        # The first mutant kept its outcome; the interrupted one ran again.
        self.assertEqual(self.built(), [
            "> bool lt(int a, int b) { return a <= b; }",
            "> bool eq(int a, int b) { return a != b; }",
            "> bool eq(int a, int b) { return a != b; }",
            "> bool ne(int a, int b) { return a == b; }",
        ])
        self.assertIn("resuming: 1 of 3", resumed.stdout)
        self.assertRegex(resumed.stdout, r"killed: +1 .*\nsurvived: +2\nno-build: +0")
        self.assertIn("+bool eq(int a, int b) { return a != b; }", resumed.stdout)
        self.assertEqual(self.source.read_bytes(), self.original)

        survivors = [line.split("--record-equivalent ")[1].split()[0]
                     for line in resumed.stdout.splitlines() if "--record-equivalent" in line]
        self.assertEqual(len(survivors), 2)
        for n, mid in enumerate(survivors):
            recorded = run_tool(self.root, "--record-equivalent", mid, "a reason")
            self.assertEqual(recorded.returncode, 0, recorded.stderr)
            again = self.run_mutate()
            self.assertRegex(again.stdout,
                             rf"survived: +{1 - n}\nno-build: +0\nequivalent: +{n + 1}")
            self.assertEqual(again.returncode, 1 if n == 0 else 0)
        equivalents = (self.root / "scripts" / "mutate-equivalent.txt").read_text()
        self.assertTrue(equivalents.startswith("#"))
        self.assertEqual(mutate.read_equivalents(self.root / "scripts" / "mutate-equivalent.txt"),
                         set(survivors))
        self.assertEqual(len(self.built()), 4, "results were reused, nothing rebuilt")

        fresh = self.run_mutate("--fresh")
        self.assertEqual(fresh.returncode, 0)
        self.assertEqual(len(self.built()), 5, "only the mutant not listed as equivalent ran")

    def test_signals_restore_the_file(self):
        for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signum.name):
                proc, build_pid = self.hang_at(len(self.built()) + 1)
                proc.send_signal(signum)
                self.assertEqual(proc.wait(timeout=20), 128 + signum)
                self.assertEqual(self.source.read_bytes(), self.original)
                self.assertFalse(process_exists(build_pid), "the build was left running")
                self.assertFalse(list((self.root / "build").rglob("journal.json")))

    def test_next_run_restores_after_sigkill(self):
        proc, build_pid = self.hang_at(1)
        proc.kill()
        proc.wait(timeout=20)
        kill_group(build_pid)
        self.assertNotEqual(self.source.read_bytes(), self.original)
        listed = run_tool(self.root, "--list")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertIn("restored", listed.stdout)
        self.assertEqual(self.source.read_bytes(), self.original)

    def test_restores_on_exception(self):
        state_dir = self.root / "state"
        state_dir.mkdir()
        journal = mutate.Journal(state_dir)
        with self.assertRaises(ZeroDivisionError):
            with mutate.MutatedFile(self.source, self.original, b"mutated", journal):
                self.assertEqual(self.source.read_bytes(), b"mutated")
                self.assertTrue(journal.path.exists())
                _ = 1 / 0
        self.assertEqual(self.source.read_bytes(), self.original)
        self.assertFalse(journal.path.exists())

    def test_journal_refuses_to_overwrite_later_edits(self):
        state_dir = self.root / "state"
        state_dir.mkdir()
        journal = mutate.Journal(state_dir)
        journal.begin(self.source, self.original, b"mutated")
        self.source.write_bytes(b"edited by hand since")
        with self.assertRaises(mutate.UsageError):
            journal.recover()
        self.assertEqual(self.source.read_bytes(), b"edited by hand since")

    def test_failing_baseline_stops_before_mutating(self):
        (self.tools / "test.sh").write_text("#!/bin/sh\nexit 1\n")
        result = self.run_mutate()
        self.assertEqual(result.returncode, 2)
        self.assertIn("unmutated tree fails its test step", result.stdout)
        self.assertEqual(self.built(), [])


# A CMake project whose tests each run part of a library: two test programs,
# a shell script that runs the project's program (which aborts on `fail`), a
# check of a file that the build generates by running the program, and one
# that reads a source file as text.
FIXTURE = {
    "CMakeLists.txt": """\
        cmake_minimum_required(VERSION 3.20)
        project(fixture LANGUAGES CXX)
        add_library(lib STATIC src/lib.cpp)
        add_executable(tool src/main.cpp)
        target_link_libraries(tool PRIVATE lib)
        add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/generated.txt
          COMMAND tool generate > ${CMAKE_BINARY_DIR}/generated.txt DEPENDS tool)
        add_custom_target(generated ALL DEPENDS ${CMAKE_BINARY_DIR}/generated.txt)
        enable_testing()
        foreach(name add small)
          add_executable(test_${name} tests/test_${name}.cpp)
          target_link_libraries(test_${name} PRIVATE lib)
          add_test(NAME ${name} COMMAND test_${name})
        endforeach()
        add_test(NAME cli COMMAND sh ${CMAKE_SOURCE_DIR}/tests/cli.sh $<TARGET_FILE:tool>)
        add_test(NAME generated COMMAND grep -qx 5 ${CMAKE_BINARY_DIR}/generated.txt)
        add_test(NAME source COMMAND grep -q "x < 10" ${CMAKE_SOURCE_DIR}/src/lib.cpp)
        """,
    "CMakePresets.json": """\
        {"version": 6,
         "configurePresets": [{"name": "release", "generator": "Ninja",
                               "binaryDir": "${sourceDir}/build/release",
                               "cacheVariables": {"CMAKE_BUILD_TYPE": "Release"}}],
         "buildPresets": [{"name": "release", "configurePreset": "release"}],
         "testPresets": [{"name": "release", "configurePreset": "release"}]}
        """,
    "src/lib.h": """\
        int add(int a, int b);
        bool small(int x);
        int twice(int x);
        void fail(const char* why);
        """,
    "src/lib.cpp": """\
        #include "lib.h"

        #include <cstdio>
        #include <cstdlib>

        int add(int a, int b) {
          return a + b;
        }

        bool small(int x) {
          return x < 10;
        }

        int twice(int x) {
          return x * 2;
        }

        void fail(const char* why) {
          std::fprintf(stderr, "failed: %s\\n", why);
          std::abort();
        }
        """,
    "src/main.cpp": """\
        #include <cstdio>
        #include <cstring>

        #include "lib.h"

        int main(int argc, char** argv) {
          if (argc > 1 && std::strcmp(argv[1], "fail") == 0) fail("asked");
          if (argc > 1 && std::strcmp(argv[1], "generate") == 0) std::printf("%d\\n", add(2, 3));
          return 0;
        }
        """,
    "tests/test_add.cpp": """\
        #include "../src/lib.h"
        int main() { return add(0, 0) == 0 ? 0 : 1; }
        """,
    "tests/test_small.cpp": """\
        #include "../src/lib.h"
        int main() { return small(3) && !small(10) ? 0 : 1; }
        """,
    "tests/cli.sh": """\
        err=$("$1" fail 2>&1 >/dev/null)
        [ $? -ge 128 ] && [ "$err" = "failed: asked" ]
        """,
}

RESULT_RE = re.compile(r"^\[\d+/\d+\] (?P<where>\S+) (?P<operator>\w+): (?P<outcome>[\w-]+) "
                       r"\([\d.]+ s, (?P<tests>.+)\)$", re.MULTILINE)


@unittest.skipUnless(all(shutil.which(t) for t in ("cmake", "ninja", "ctest", "gcov", "c++")),
                     "needs cmake, ninja, gcov and a C++ compiler")
class TestSelectionTest(unittest.TestCase):
    """A run on a real CMake project: each mutant runs the tests that execute its line."""

    def test_runs_the_tests_that_execute_the_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            for name, text in FIXTURE.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(textwrap.dedent(text))
            original = (root / "src/lib.cpp").read_bytes()
            result = run_tool(root, "--files", "src/lib.cpp", "--operators",
                              "relational,return,string", "-j", "2", timeout=600)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertEqual((root / "src/lib.cpp").read_bytes(), original)
            runs = {(m["where"], m["operator"]): (m["outcome"], m["tests"])
                    for m in RESULT_RE.finditer(result.stdout)}
            self.assertIn("run for every mutant: none\n", result.stdout)
            self.assertEqual(runs, {
                # add()'s own test cannot see `return {}`, but add() also makes
                # the generated file, which then differs: its reader runs too,
                # and fails. The source's reader runs for each mutant of the
                # file.
                ("src/lib.cpp:7", "return"): ("killed", "3 tests"),
                ("src/lib.cpp:11", "relational"): ("killed", "2 tests"),
                ("src/lib.cpp:11", "return"): ("killed", "2 tests"),
                # No test runs twice().
                ("src/lib.cpp:15", "return"): ("survived", "the whole suite"),
                # fail() runs only in the program that the script starts, and
                # that program aborts: its lines are recorded all the same.
                ("src/lib.cpp:19", "string"): ("killed", "2 tests"),
            }, result.stdout)


def kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def process_exists(pid):
    """Whether `pid` is a live process (a zombie counts as gone)."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as f:
            return f.read().split(") ")[1][0] != "Z"
    except (FileNotFoundError, IndexError):
        return False


if __name__ == "__main__":
    unittest.main()
