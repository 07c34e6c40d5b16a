#!/usr/bin/env bash
# Types each LINE into an interactive bash on a pseudo-terminal, with the
# completion shim of the program NAME from SHARE_DIR loaded, presses Tab once
# and prints the line as readline then holds it:
#
#   bash_inserted.bash SHARE_DIR NAME plain|bash-completion LINE...
#
# For each LINE it prints `[LINE] -> [EDITED LINE]`. This shows what the
# completion function cannot: what bash inserts, and how it quotes it. `plain`
# sources the shim; `bash-completion` loads bash-completion, whose loader
# finds the shim in SHARE_DIR on the first Tab, as an installed one is found.
# Nothing is ever run; each line is erased before the next.

set -u
share=$1
name=$2
mode=$3
shift 3
case $mode in
    plain) load="source ${share@Q}/bash-completion/completions/${name@Q}" ;;
    bash-completion)
        load="export XDG_DATA_DIRS=${share@Q}; source /usr/share/bash-completion/bash_completion" ;;
    *) echo "unknown mode: $mode" >&2; exit 2 ;;
esac
rc=$(mktemp)
trap 'rm -f "$rc"' EXIT
# The prompt tells that readline is reading; Ctrl-T prints the line.
cat >"$rc" <<RC
PS1='<ready>'
unset PROMPT_COMMAND
$load
bind 'set bell-style none'
bind -x '"\C-t": printf "<line>%s</line>\n" "\$READLINE_LINE"'
RC
coproc term { script -qfec "bash --noprofile --rcfile ${rc@Q} -i" /dev/null; }

# Reads the shell's output up to TEXT and prints what came before it.
upto() {
    local seen= c
    while IFS= read -r -d '' -n 1 -t 10 c <&"${term[0]}"; do
        seen+=$c
        if [[ $seen == *"$1" ]]; then
            printf '%s' "${seen%"$1"}"
            return 0
        fi
    done
    return 1
}

upto '<ready>' >/dev/null || { echo "bash did not start" >&2; exit 1; }
for line in "$@"; do
    printf '%s\t\x14' "$line" >&"${term[1]}"
    if ! upto '<line>' >/dev/null || ! edited=$(upto '</line>'); then
        echo "no line back for: $line" >&2
        exit 1
    fi
    printf '[%s] -> [%s]\n' "$line" "$edited"
    printf '\x15' >&"${term[1]}"
done
printf '\x04' >&"${term[1]}"
wait
