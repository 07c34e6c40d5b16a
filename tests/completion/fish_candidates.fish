#!/usr/bin/env fish
# Prints the candidates that fish offers for each LINE, the cursor at its end,
# with the completion file FILE loaded:
#
#   fish --no-config fish_candidates.fish FILE LINE...
#
# For each LINE it prints `@@ LINE`, then `- CANDIDATE` for each candidate,
# one a line and sorted, then `= DESCRIPTION` for each description shown.

source $argv[1]
for line in $argv[2..-1]
    set -l offered (complete -C "$line")
    echo "@@ $line"
    string replace -r '\t.*' '' -- $offered | env LC_ALL=C sort | string replace -r -- '^' '- '
    string match -r -g '\t(.*)' -- $offered | env LC_ALL=C sort -u | string replace -r -- '^' '= '
end
