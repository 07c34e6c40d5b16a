#!/usr/bin/env zsh
# Prints the candidates that an interactive zsh offers for each LINE, with the
# completion function from FUNCTION_DIR loaded through compinit:
#
#   zsh_candidates.zsh FUNCTION_DIR LINE...
#
# For each LINE it prints `@@ LINE`, then `- CANDIDATE` for each candidate,
# one a line and sorted, then `= DESCRIPTION` for each description shown and
# `! ROW` for each row of the listing that ends in a bare `--`.
#
# The lines are typed into one `zsh -f -i` on a pseudo-terminal, each
# followed by a Tab and then erased. compadd is wrapped to print every
# candidate that survives the matching against the word at the cursor;
# nothing is ever run.

emulate -L zsh
zmodload zsh/zpty || exit 1
local dir=$1
shift

# No EXIT trap removes this file: the shell that zpty forks would run it too.
local setup=${TMPDIR:-/tmp}/zsh_candidates.$$.zsh
cat >$setup <<SETUP
PS1='' PROMPT='' RPROMPT=''
# Descriptions are shown whole, not cut to the width of the terminal.
stty columns 1000 2>/dev/null; COLUMNS=1000
fpath=(${(q)dir} \$fpath)
autoload -Uz compinit && compinit -u -D
bindkey '^I' complete-word
zstyle ':completion:*' insert-tab false
compadd() {
  # Calls that only ask which words would match pass through.
  if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then
    builtin compadd "\$@"
    return
  fi
  local -a hits
  builtin compadd -A hits "\$@"
  (( \$#hits )) && print -r -l -- "<hit>"\${^hits}
  # A display array (-d) shows "words  -- description" lines: one per word
  # (-D keeps the lines of the words that match), or, with -E, lines of
  # their own.
  setopt localoptions extendedglob
  local -a shown
  local i=\${@[(i)-d]}
  if (( i < \${@[(i)(-|--)]} )); then
    shown=("\${(@P)@[i+1]}")
    [[ \${@[1,(i)(-|--)]} == *-E* ]] || builtin compadd -D shown "\$@"
    # A row that ends in a bare "--": names without a description.
    print -r -l -- "<bare>"\${^\${(M)shown:#(|*[[:space:]])--[[:space:]]#}}
    shown=(\${(M)shown:#*-- *})
    (( \$#shown )) && print -r -l -- "<said>"\${^\${shown#*-- }%%[[:space:]]##}
  fi
  builtin compadd "\$@"
}
# Each completion empties these hooks' arrays, so each hook puts itself
# back. Nothing is inserted or listed: the line stays as typed.
print-begin() { print -r -- '<begin>'; compprefuncs=(print-begin) }
print-end() {
  print -r -- '<end>'
  compstate[insert]='' compstate[list]=''
  comppostfuncs=(print-end)
}
compprefuncs=(print-begin)
comppostfuncs=(print-end)
print -r -- '<ready>'
SETUP

source ${0:A:h}/zpty_session.zsh
local line out
zpty_start
for line in "$@"; do
  zpty_type "$line"$'\t' '*<end>*' "no completion for: $line"
  # Erase the line for the next one.
  zpty -w -n z $'\C-e\C-u'
  local -a hits=(${(f)${out//$'\r'/}})
  local -a said=(${${(M)hits:#<said>*}#<said>})
  local -a bare=(${${(M)hits:#<bare>*}#<bare>})
  hits=(${${(M)hits:#<hit>*}#<hit>})
  print -r -- "@@ $line"
  (( $#hits )) && print -r -l -- "- "${^${(@o)hits}}
  (( $#said )) && print -r -l -- "= "${^${(@ou)said}}
  (( $#bare )) && print -r -l -- "! "${^bare}
done
zpty_stop
