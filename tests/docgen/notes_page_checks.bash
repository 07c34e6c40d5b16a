# What the manual page of notes (examples/notes) holds, for
# man_page_test.sh, which says what each of these is.

source_shows=(
    '\fB\-\-color\fR[=\fIWHEN\fR]'
    '\fBnotes export\fR [\fIOPTIONS\fR] \fB\-\-out\fR <\fIPATH\fR>'
)
shows=(
    "NOTES(1)"
    "notes - Keep short notes"
    "notes 1.0.0"
    "notes list [OPTIONS]"
    "List notes [aliases: ls]"
    "--color[=WHEN]"
    "[possible values: created,"
    "NOTES_PRIORITY] [default: 3]"
    "<DAYS> Days later, or earlier when negative"
)
hidden="debug-dump|Print the store"
environment=(NOTES_PRIORITY NOTES_COMPLETE NO_COLOR CLICOLOR_FORCE FORCE_COLOR CLICOLOR TERM)
see_also="bash(1), zsh(1), fish(1)"
examples=(
    "notes add --tag home Buy milk|0|text=[Buy, milk]"
    "notes -vv ls --sort due --json|0|sort=due"
    "notes shift 12 -3|0|days=-3"
    "notes ls --json --csv|2|--csv"
)
