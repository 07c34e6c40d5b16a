#!/usr/bin/env zsh
# Types each LINE into an interactive zsh on a pseudo-terminal, with the
# completion shim from SHARE_DIR loaded through compinit, presses Tab once
# and prints the line as the line editor then holds it:
#
#   zsh_inserted.zsh SHARE_DIR LINE...
#
# For each LINE it prints `[LINE] -> [EDITED LINE]`: what zsh inserts, and
# how it quotes it. Nothing is ever run; each line is erased before the next.

emulate -L zsh
zmodload zsh/zpty || exit 1
local dir=$1/zsh/site-functions
shift

# No EXIT trap removes this file: the shell that zpty forks would run it too.
local setup=${TMPDIR:-/tmp}/zsh_inserted.$$.zsh
cat >$setup <<SETUP
PS1='' PROMPT='' RPROMPT=''
stty columns 1000 2>/dev/null; COLUMNS=1000
fpath=(${(q)dir} \$fpath)
autoload -Uz compinit && compinit -u -D
bindkey '^I' complete-word
zstyle ':completion:*' insert-tab false
bindkey -e
# Ctrl-T prints the line; Ctrl-Y empties it and then prints it.
show-line() { zle -I; print -r -- "<line>\$BUFFER</line>" }
erase-line() { BUFFER= CURSOR=0; show-line }
zle -N show-line
zle -N erase-line
bindkey '^T' show-line
bindkey '^Y' erase-line
print -r -- '<ready>'
SETUP

source ${0:A:h}/zpty_session.zsh
local line out
zpty_start
for line in "$@"; do
  zpty_type "$line"$'\t\C-t' '*</line>*' "no line back for: $line"
  out=${${out##*<line>}%</line>*}
  print -r -- "[$line] -> [$out]"
  # Empty the line, and see it empty before the next is typed.
  repeat 5; do
    zpty -w -n z $'\C-y'
    zpty -r z out '*</line>*' || break
    [[ $out == *'<line></line>'* ]] && break
  done
done
zpty_stop
