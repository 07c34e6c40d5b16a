#!/usr/bin/env bash
# A generator's command line (vesk::docgen::generate_main), as vesk-docgen
# has it: what it says and the status it exits with when it is used wrongly
# or cannot write, and that it leaves no part-written file behind. Another
# generator, notes-docgen, names itself in its messages.
#
#   docgen_cli_test.sh VESK_DOCGEN NOTES_DOCGEN

set -uo pipefail
docgen=$1
notes_docgen=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

passed=0
failed=0
# expect STATUS TEXT COMMAND...: the command exits with STATUS and its
# standard error holds TEXT.
expect() {
    local status=$1 text=$2
    shift 2
    local err
    err=$("$@" 2>&1 >/dev/null)
    local got=$?
    if [[ $got -eq $status && $err == *"$text"* ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $* exited $got (want $status) with: $err (want: $text)"
    fi
}

expect 2 "usage: vesk-docgen bash|zsh|fish|man OUTPUT" "$docgen"
expect 2 "usage: vesk-docgen bash|zsh|fish|man OUTPUT" "$docgen" man
expect 2 "usage: vesk-docgen bash|zsh|fish|man OUTPUT" "$docgen" bash "$dir/page" 2024-01-01
expect 2 "vesk-docgen man OUTPUT DATE" "$docgen" man "$dir/page" '2024"01'
expect 2 "vesk-docgen man OUTPUT DATE" "$docgen" man "$dir/page" extra
expect 2 "vesk-docgen man OUTPUT DATE" "$docgen" man "$dir/page" 2024-01-01 extra
expect 2 "vesk-docgen: unknown output 'pdf'" "$docgen" pdf "$dir/page"
expect 2 "usage: notes-docgen bash|zsh|fish|man OUTPUT" "$notes_docgen" html
# Named by the file it is run as, with no word after it too.
ln -s "$docgen" "$dir/renamed-docgen"
expect 2 "usage: renamed-docgen bash|zsh|fish|man OUTPUT" "$dir/renamed-docgen"
expect 1 "vesk-docgen: cannot open $dir/missing/page: " "$docgen" man "$dir/missing/page"
# A file size limit below the page's size: the write fails (the signal that
# would end the program is ignored, so the write reports it).
expect 1 "vesk-docgen: cannot write $dir/page" \
    bash -c 'ulimit -f 1; trap "" XFSZ; exec "$0" "$@"' "$docgen" man "$dir/page"
expect 0 "" "$docgen" man "$dir/whole"
expect 0 "" "$docgen" man "$dir/dated" 2024-02-29
for file in "$dir/page" "$dir/missing"; do
    if [[ -e $file ]]; then
        failed=$((failed + 1))
        echo "FAIL: $file was left behind"
    fi
done
if [[ ! -s $dir/whole ]]; then
    failed=$((failed + 1))
    echo "FAIL: no page written"
fi
# The date given goes into the title line; without one, it is left empty.
for want in "$dir/whole|.TH VESK 1 \"\" " "$dir/dated|.TH VESK 1 \"2024-02-29\" "; do
    if grep -qF -- "${want#*|}" "${want%%|*}" 2>/dev/null; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: ${want%%|*} has no line starting ${want#*|}"
    fi
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
