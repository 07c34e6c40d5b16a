# What vesk's manual page holds, for man_page_test.sh, which says what each
# of these is.

source_shows=(
    '\fB\-V\fR, \fB\-\-version\fR'
    '\fBvesk poll\fR [\fIOPTIONS\fR] <\fIID\fR> [\fIMODE\fR]'
)
shows=(
    "VESK(1)"
    "vesk - Carrier vesk messaging for Claude Code"
    "-V, --version"
    "vesk poll [OPTIONS] <ID> [MODE]"
    "[default: 500]"
    "vesk live signoff [OPTIONS] <ID> [HAS_PSYCHE]"
    "-m, --message MESSAGE"
    "Source agent ID — must have"
)
hidden="vesk (reply|stash|signoff|hook-|_psyche|_spine|_touch|_echo|deliver|ask)( |$)"
environment=(VESK_COMPLETE NO_COLOR CLICOLOR_FORCE FORCE_COLOR CLICOLOR TERM)
see_also="bash(1), zsh(1), fish(1)"
examples=(
    "vesk poll myid --timeout 600|0|Poll { id: \"myid\", mode: \"listen\", setup: false, live: false, psyche: false, timeout: 600, session_id: None, pulse_interval: None, once: false }"
    "vesk live start x|0|Live { command: Start { id: \"x\", period: None } }"
    "vesk new-alarm me 10m --message-file 'my note.txt'|0|message_file: Some(\"my note.txt\")"
    "vesk help live|0|"
    "vesk sned|2|unrecognized subcommand 'sned'"
)
