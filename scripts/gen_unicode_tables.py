#!/usr/bin/env python3
"""Writes the Unicode tables of the engine and of the renderer, each as a
two-stage lookup table, from the Unicode Character Database:

- src/argparse/writing/display_width_table.h: the columns a terminal gives
  every code point (0, 1 or 2, four to a byte), by the rule of
  docs/unicode.md, from UnicodeData.txt, DerivedCoreProperties.txt and
  EastAsianWidth.txt;
- src/cli/unicode_property_tables.h: the general category and the
  Grapheme_Extend property of every code point, with the categories' names
  and the GeneralCategory enum in the order of their values, from
  UnicodeData.txt and DerivedCoreProperties.txt.

Usage: scripts/gen_unicode_tables.py [UCD_DIR [SOURCE_DIR]]
UCD_DIR defaults to /usr/share/unicode (Debian's unicode-data package) and
SOURCE_DIR, the tree the files are written under, to the one holding this
script.
"""

import os
import re
import sys

# The general categories, in the order of their values in the tables.
CATEGORIES = [
    "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl", "No", "Pc", "Pd", "Ps", "Pe",
    "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn",
]
GRAPHEME_EXTEND_BIT = 0x20
CODE_POINTS = 0x110000

# Characters the width rule would give no column but terminals show: U+00AD
# SOFT HYPHEN is drawn as a hyphen, and U+FE0F VARIATION SELECTOR-16 asks for
# the two-column emoji form of a character that alone takes one.
SHOWN_DESPITE_RULE = {0x00AD, 0xFE0F}


def read_version(path, name):
    with open(path, encoding="utf-8") as f:
        first = f.readline()
    match = re.match(rf"# {name}-(\d+\.\d+\.\d+)\.txt", first)
    if not match:
        sys.exit(f"{path}: no version on its first line")
    return match.group(1)


def read_categories(path):
    categories = [CATEGORIES.index("Cn")] * CODE_POINTS
    range_start = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            cp = int(fields[0], 16)
            name, category = fields[1], CATEGORIES.index(fields[2])
            if name.endswith(", First>"):
                range_start = cp
                continue
            start = range_start if name.endswith(", Last>") else cp
            range_start = None
            for c in range(start, cp + 1):
                categories[c] = category
    return categories


def read_ranges(path):
    """(first, last, value) of every data line of a property file, the
    `# @missing:` defaults first."""
    missing, listed = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            default = line.startswith("# @missing:")
            data = line[len("# @missing:"):] if default else line.split("#", 1)[0]
            fields = [field.strip() for field in data.split(";")]
            if len(fields) != 2:
                continue
            first, _, last = fields[0].partition("..")
            (missing if default else listed).append(
                (int(first, 16), int(last or first, 16), fields[1]))
    return missing + listed


def read_binary_property(path, name):
    values = [False] * CODE_POINTS
    for first, last, value in read_ranges(path):
        if value == name:
            for c in range(first, last + 1):
                values[c] = True
    return values


def read_east_asian_width(path):
    values = [None] * CODE_POINTS
    for first, last, value in read_ranges(path):
        for c in range(first, last + 1):
            values[c] = value
    return values


def display_widths(categories, default_ignorable, east_asian_width):
    mn, me, cf = (CATEGORIES.index(c) for c in ("Mn", "Me", "Cf"))
    widths = []
    for cp in range(CODE_POINTS):
        category = categories[cp]
        if cp in SHOWN_DESPITE_RULE:
            widths.append(1)
        elif category in (mn, me) or (category == cf and default_ignorable[cp]):
            widths.append(0)
        elif east_asian_width[cp] in ("W", "F"):
            widths.append(2)
        else:
            widths.append(1)
    return widths


def split(values, shift):
    """The blocks of 1 << shift values, each distinct block stored once."""
    size = 1 << shift
    index, blocks, seen = [], [], {}
    for start in range(0, len(values), size):
        block = tuple(values[start:start + size])
        if block not in seen:
            seen[block] = len(blocks)
            blocks.append(block)
        index.append(seen[block])
    return index, blocks


def two_stage(values):
    """(shift, index, blocks, index type, bytes) for the block size that makes
    the two stages smallest together."""
    def total(shift):
        index, blocks = split(values, shift)
        return len(index) * (1 if len(blocks) <= 256 else 2) + len(blocks) * (1 << shift)
    shift = min(range(4, 11), key=total)
    index, blocks = split(values, shift)
    index_type = "std::uint8_t" if len(blocks) <= 256 else "std::uint16_t"
    return shift, index, blocks, index_type, total(shift)


def lines_of(items, per_line):
    """The items, `per_line` to an indented line, each followed by a comma."""
    return "\n".join("    " + ", ".join(items[start:start + per_line]) + ","
                     for start in range(0, len(items), per_line))


def format_array(name, ctype, values, per_line):
    return (f"inline constexpr std::array<{ctype}, {len(values)}> {name} = {{\n"
            f"{lines_of([str(v) for v in values], per_line)}\n}};")


def tables(values, value_name):
    shift, index, blocks, index_type, size = two_stage(values)
    text = f"""\
inline constexpr unsigned kBlockShift = {shift};
inline constexpr unsigned kBlockSize = 1U << kBlockShift;

// clang-format off
{format_array("kBlocks", index_type, index, 16)}

{format_array(value_name, "std::uint8_t", [v for b in blocks for v in b], 16)}
// clang-format on"""
    return text, f"{len(blocks)} blocks of {1 << shift}, {size} bytes"


def header(guard, namespace, comment, body):
    return f"""\
{comment}

#ifndef {guard}
#define {guard}

#include <array>
#include <cstdint>
#include <string_view>

namespace {namespace} {{

{body}

}}  // namespace {namespace}

#endif  // {guard}
"""


def width_header(version, widths):
    # Four widths a byte, two bits each, the first code point's lowest.
    packed = [sum(widths[q + i] << (2 * i) for i in range(4)) for q in range(0, len(widths), 4)]
    body, summary = tables(packed, "kWidths")
    comment = f"""\
// Generated by scripts/gen_unicode_tables.py from UnicodeData.txt,
// DerivedCoreProperties.txt and EastAsianWidth.txt of Unicode {version}; do not
// edit.
//
// kWidths[kBlocks[q >> kBlockShift] * kBlockSize + (q & (kBlockSize - 1))],
// for q = cp / 4, holds the number of columns a terminal gives code point cp
// (0, 1 or 2, by the rule text_width.h states) in its two bits from bit
// 2 * (cp % 4)."""
    body = f'inline constexpr std::string_view kVersion = "{version}";\n' + body
    return header("VESK_ARGPARSE_WRITING_DISPLAY_WIDTH_TABLE_H_",
                  "vesk::argparse::display_width_table", comment, body), summary


def property_header(version, values):
    body, summary = tables(values, "kProperties")
    enumerators = lines_of([f"k{c}" for c in CATEGORIES], 15)
    names = lines_of([f'"{c}"' for c in CATEGORIES], 15)
    comment = f"""\
// Generated by scripts/gen_unicode_tables.py from UnicodeData.txt and
// DerivedCoreProperties.txt of Unicode {version}; do not edit.
//
// kProperties[kBlocks[cp >> kBlockShift] * kBlockSize + (cp & (kBlockSize - 1))]
// holds the general category of code point cp (its GeneralCategory value) in
// the low five bits and kGraphemeExtendBit when cp has the Grapheme_Extend
// property. kCategoryNames names the categories in the same order."""
    body = f"""\
inline constexpr std::string_view kVersion = "{version}";

// clang-format off
enum class GeneralCategory : std::uint8_t {{
{enumerators}
}};
inline constexpr std::array<std::string_view, {len(CATEGORIES)}> kCategoryNames = {{
{names}
}};
// clang-format on

inline constexpr std::uint8_t kGraphemeExtendBit = {GRAPHEME_EXTEND_BIT:#x};
{body}"""
    return header("VESK_CLI_UNICODE_PROPERTY_TABLES_H_", "vesk::cli::unicode_tables", comment,
                  body), summary


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    source = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..")
    derived_path = os.path.join(ucd, "DerivedCoreProperties.txt")
    width_path = os.path.join(ucd, "EastAsianWidth.txt")
    version = read_version(derived_path, "DerivedCoreProperties")
    if read_version(width_path, "EastAsianWidth") != version:
        sys.exit(f"{width_path} is of another version than {derived_path}")
    if len(CATEGORIES) > GRAPHEME_EXTEND_BIT:
        sys.exit("the general categories do not fit below kGraphemeExtendBit")

    categories = read_categories(os.path.join(ucd, "UnicodeData.txt"))
    extend = read_binary_property(derived_path, "Grapheme_Extend")
    ignorable = read_binary_property(derived_path, "Default_Ignorable_Code_Point")
    widths = display_widths(categories, ignorable, read_east_asian_width(width_path))
    properties = [c | (GRAPHEME_EXTEND_BIT if e else 0) for c, e in zip(categories, extend)]

    for path, (text, summary) in [
            (("src", "argparse", "writing", "display_width_table.h"),
             width_header(version, widths)),
            (("src", "cli", "unicode_property_tables.h"), property_header(version, properties)),
    ]:
        output = os.path.normpath(os.path.join(source, *path))
        with open(output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{output}: Unicode {version}, {summary}", file=sys.stderr)


if __name__ == "__main__":
    main()
