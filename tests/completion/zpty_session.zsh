# The pseudo-terminal session that the zsh completion harnesses share,
# sourced by them after they have written their setup file to $setup:
#
#   zpty_start                 starts `zsh -f -i` and sources $setup in it; the
#                              setup file prints <ready> when it is done
#   zpty_type TEXT PATTERN     types TEXT and reads into $out until PATTERN,
#                              or stops the harness saying MESSAGE (the 3rd
#                              argument) when nothing matching comes back
#   zpty_stop                  ends the session and removes $setup

zpty_stop() {
  zpty -d z
  rm -f $setup
}

zpty_fail() {
  print -u2 -r -- "$1"
  zpty_stop
  exit 1
}

zpty_start() {
  local chunk
  zpty z zsh -f -i || { rm -f $setup; exit 1 }
  zpty -w z "source ${(q)setup}"
  zpty -r z chunk '*<ready>*' || zpty_fail "zsh did not start"
}

zpty_type() {
  out=
  zpty -w -n z "$1"
  zpty -r z out "$2" || zpty_fail "$3"
}
