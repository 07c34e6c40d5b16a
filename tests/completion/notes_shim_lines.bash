# What only notes' shim does, in notes' words: sourced by completion_test.sh,
# with $shell the shell. The shim is vesk's for another program: these lines
# check that it runs notes, found as the shell finds it, and hands its
# answer to the shell whole.

cases+=(
    "~/bin/notes l|list|ls"
    "notes export --out=my|my file.txt"
)

descriptions+=(
    "notes --color=a|Colour on a terminal only"
    "notes list --so|The order of the notes"
)

inserted+=(
    "notes ls --so|notes ls --sort "
    "notes export --out my|notes export --out my\\ file.txt "
    # bash replaces only what follows the `=`.
    "notes --color=al|notes --color=always "
)
