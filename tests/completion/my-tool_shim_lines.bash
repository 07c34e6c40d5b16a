# What only the shims do with names that shells treat apart, in my-tool's
# words: sourced by completion_test.sh, with $shell the shell. A word typed
# with an `&` escaped or quoted reaches my-tool as the word it reads; an `&`
# offered is inserted so that the shell reads it as text; a `:` in zsh's
# candidates is no separator of a description.

cases+=(
    "my-tool x\\&|x&y"
    "my-tool 'x&|x&y"
    "my-tool \"x&|x&y"
    "my-tool --x\\&|--x&y"
    "my-tool --key:value p\\&|p&q"
    "my-tool --key:value 'p&|p&q"
    # The escaped subcommand is found: its options, not the top level's.
    "my-tool x\\&y -|--help|-h"
    "my-tool 'x&y' -|--help|-h"
    "my-tool --x\\&y --|--help|--key:value|--version"
    "my-tool a:b x\\&|x&y"
)
# bash and fish show a value typed after `=` without its option.
if [[ $shell == zsh ]]; then
    cases+=("my-tool --key:value=p\\&|--key:value=p&q")
else
    cases+=("my-tool --key:value=p\\&|p&q")
fi

descriptions+=(
    "my-tool a|Has a colon"
    "my-tool x|Has an ampersand"
    "my-tool --key:value |A key and its value"
    "my-tool --key:value p|Both of two"
    "my-tool --x|Takes both"
)

inserted+=(
    "my-tool x|my-tool x\\&y "
    "my-tool --x|my-tool --x\\&y "
    "my-tool --key:value p|my-tool --key:value p\\&q "
    "my-tool --key:value=p|my-tool --key:value=p\\&q "
    "my-tool x\\&|my-tool x\\&y "
    "my-tool 'x&|my-tool 'x&y' "
    "my-tool \"x|my-tool \"x&y\" "
    # Beside file names, which bash quotes as it inserts them.
    "my-tool a:b x\\&|my-tool a:b x\\&y "
    "my-tool a:b 'x&|my-tool a:b 'x&y' "
    "my-tool a|my-tool a:b "
    "my-tool --key:value k|my-tool --key:value k:v "
    # bash replaces only what follows the last `:` or `=`.
    "my-tool a:|my-tool a:b "
    "my-tool --key:value=k:|my-tool --key:value=k:v "
)
