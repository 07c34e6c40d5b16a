# What only vesk's shim does, in vesk's words: sourced by completion_test.sh
# in the test directory's setup, with $files the test directory and $shell
# the shell.

cases+=(
    "vesk new-alarm s t --message-file $files/no|$files/notes.md|$files/notes.txt"
    "vesk new-alarm s t --message-file my|my file.txt"
    "vesk new-alarm s t --message-file=my|my file.txt"
    "vesk new-alarm s t --message-file sub\\ |sub dir"
    "vesk new-alarm s t --message-file \"it|it's.txt"
    "vesk new-alarm s t --message-file 'my|my file.txt"
    # Redirections and their targets are no words of the command; a quoted
    # or escaped `>` is one.
    "vesk send bob 2>/dev/null --d|--deferred"
    "vesk send bob >out.txt --d|--deferred"
    "vesk send bob > out.txt --d|--deferred"
    "vesk >o.txt new-alarm s t --message-file my|my file.txt"
    "vesk send bob 2>>log <in --d|--deferred"
    "vesk send \\> --d|--deferred"
    "vesk send '>' --d|--deferred"
    # The program as the shell finds it; nothing on the line is run.
    "~/bin/vesk do|doctor"
    "\$HOME/bin/vesk do|doctor"
    "\$SHIM_TEST_BIN/vesk do|doctor"
    "\"\$SHIM_TEST_BIN\"/vesk do|doctor"
)
if [[ $shell == fish ]]; then
    cases+=("(touch ran)/vesk do|")
else
    cases+=(
        "\${SHIM_TEST_BIN}/vesk do|doctor"
        "\$(touch ran)/vesk do|"
        "\`touch ran\`/vesk do|"
    )
fi

descriptions+=(
    "vesk new-al|Schedule a one-shot timed reminder"
    "vesk poll x --t|TCP accept timeout in milliseconds (default: 500)"
)

inserted+=(
    "vesk send bob --def|vesk send bob --deferred "
    "vesk poll x --onc|vesk poll x --once "
    "vesk new-alarm s t --message-file my|vesk new-alarm s t --message-file my\\ file.txt "
    "vesk new-alarm s t --message-file \"it|vesk new-alarm s t --message-file \"it's.txt\" "
    "vesk new-alarm s t --message-file -|vesk new-alarm s t --message-file -dash.txt "
    "vesk send bob 2>/dev/null --d|vesk send bob 2>/dev/null --deferred "
    # bash splits a word at `:` and `=` and replaces only what follows.
    "vesk new-alarm s t --message-file a:|vesk new-alarm s t --message-file a:b.txt "
    "vesk new-alarm s t --message-file a=|vesk new-alarm s t --message-file a=c.txt "
    "vesk new-alarm s t --message-file x:|vesk new-alarm s t --message-file x:dir/"
    "vesk new-alarm s t --message-file=x:|vesk new-alarm s t --message-file=x:dir/"
    "vesk new-alarm s t --message-file=su|vesk new-alarm s t --message-file=sub\\ dir/"
)
if [[ $shell == bash ]]; then
    inserted+=(
        "vesk new-alarm s t --message-file sub\\ |vesk new-alarm s t --message-file sub\\ dir/"
    )
fi
