#!/usr/bin/env fish
# Prints the candidates that fish offers for each LINE, the cursor at its end,
# with the completion file FILE loaded:
#
#   fish --no-config fish_candidates.fish FILE LINE...

source $argv[1]
for line in $argv[2..-1]
    set -l hits (complete -C "$line" | string replace -r '\t.*' '' | env LC_ALL=C sort)
    echo "[$line] -> $hits"
end
