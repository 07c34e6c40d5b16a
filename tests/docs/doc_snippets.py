#!/usr/bin/env python3
"""Compiles and runs every C++ snippet of the given Markdown files.

Usage: doc_snippets.py --compiler CXX [--include DIR]... [--library FILE]...
                       [--flag FLAG]... [--work DIR] MARKDOWN...

Each ```cpp block is a whole program: it is compiled with the include
directories and linked with the libraries given, then run once without
arguments and once for each `// Try: ARGS` line it holds (ARGS split on
spaces). A run may succeed or refuse its command line (exit status 0, 1 or
2); a crash, another status or a run of more than 10 s fails the snippet,
and so does a block that does not compile or has no `main`.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

BLOCK = re.compile(r"^```cpp\n(.*?)^```", re.S | re.M)
TRY = re.compile(r"^\s*// Try: (.*)$", re.M)
ALLOWED = {0, 1, 2}


def snippets(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for match in BLOCK.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1)


def check(args, path, line, code, work):
    name = f"{os.path.basename(path)}:{line}"
    if not re.search(r"\bint main\s*\(", code):
        return [f"{name}: a snippet is a whole program; this one has no main"]
    source = os.path.join(work, f"snippet_{os.path.basename(path)}_{line}.cpp")
    program = source[:-4]
    with open(source, "w", encoding="utf-8") as f:
        f.write(code)
    command = [args.compiler, "-std=c++20", "-o", program, source]
    command += args.flag + [f"-I{d}" for d in args.include] + args.library + ["-lpthread"]
    built = subprocess.run(command, capture_output=True, text=True)
    if built.returncode != 0:
        return [f"{name}: does not compile:\n{built.stderr}"]
    failures = []
    for words in [[]] + [t.split() for t in TRY.findall(code)]:
        try:
            run = subprocess.run([program] + words, capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            failures.append(f"{name} {' '.join(words)}: ran for more than 10 s")
            continue
        if run.returncode not in ALLOWED:
            failures.append(f"{name} {' '.join(words)}: exit status {run.returncode}\n"
                            f"{run.stderr.decode(errors='replace')}")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--include", action="append", default=[])
    parser.add_argument("--library", action="append", default=[])
    parser.add_argument("--flag", action="append", default=[],
                        help="a flag for the compiler (the build's sanitizers)")
    parser.add_argument("--work")
    parser.add_argument("markdown", nargs="+")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        work = args.work or tmp
        os.makedirs(work, exist_ok=True)
        failures = []
        count = 0
        for path in args.markdown:
            for line, code in snippets(path):
                count += 1
                failures += check(args, path, line, code, work)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        return 1
    print(f"doc_snippets: every snippet compiled and ran ({count})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
