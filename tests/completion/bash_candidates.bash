#!/usr/bin/env bash
# Prints the candidates that an interactive bash offers for each LINE, the
# cursor at its end, with the completion script of the program NAME from
# SHARE_DIR loaded:
#
#   bash_candidates.bash SHARE_DIR NAME plain|bash-completion LINE...
#
# For each LINE it prints `@@ LINE`, then `- CANDIDATE` for each candidate,
# one a line and sorted, so that a candidate split in two shows as two.
#
# The lines are typed into one `bash -i` on a pseudo-terminal, each followed
# by a Tab and then erased, so that bash itself splits the line and sets
# COMP_WORDS, COMP_LINE and COMP_POINT. `plain` sources the script;
# `bash-completion` loads bash-completion and has its loader find the script
# in SHARE_DIR, as an installed one is found. The completion function is
# wrapped to print what it leaves in COMPREPLY and then empty it: nothing is
# inserted, and nothing is ever run.

set -u
share=$1
name=$2
mode=$3
shift 3
rc=$(mktemp)
trap 'rm -f "$rc"' EXIT
{
    echo "PS1='<ready>'"
    echo "unset PROMPT_COMMAND"
    echo "bind 'set bell-style none'"
    case $mode in
        plain) echo "source ${share@Q}/bash-completion/completions/${name@Q}" ;;
        bash-completion)
            echo "export XDG_DATA_DIRS=${share@Q}"
            echo "source /usr/share/bash-completion/bash_completion"
            # What the loader does on the first Tab, done first so that the
            # function it registers can be wrapped.
            echo "__load_completion ${name@Q}"
            ;;
    esac
    echo "probe_name=${name@Q}"
    cat <<'RC'
probe_target=$(complete -p "$probe_name" 2>/dev/null | sed -n 's/.*-F \([^ ]*\).*/\1/p')
probe() {
    "$probe_target" "$@"
    printf '\n'
    ((${#COMPREPLY[@]})) && printf '<hit>%s\n' "${COMPREPLY[@]}"
    printf '<end>\n'
    COMPREPLY=()
}
if [[ -n $probe_target ]]; then complete -F probe "$probe_name"; else echo '<no completion>'; fi
RC
} >"$rc"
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

start=$(upto '<ready>') || { echo "bash did not start" >&2; exit 1; }
[[ $start == *'<no completion>'* ]] && { echo "no completion registered for $name" >&2; exit 1; }
for line in "$@"; do
    printf '%s\t' "$line" >&"${term[1]}"
    out=$(upto '<end>') || { echo "no completion for: $line" >&2; exit 1; }
    printf '@@ %s\n' "$line"
    grep -a '^<hit>' <<<"${out//$'\r'/}" | sed 's/^<hit>/- /' | LC_ALL=C sort
    printf '\x15' >&"${term[1]}"
done
printf '\x04' >&"${term[1]}"
wait
