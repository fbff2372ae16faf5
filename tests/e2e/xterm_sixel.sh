#!/bin/bash
# The real qorvex in a real sixel terminal: xterm -ti vt340 under Xvfb.
# Designs the state-variable band-pass on the EGA screen and compares a
# screenshot of the window with the snapshot of the same page.
# Usage: xterm_sixel.sh PATH-TO-QORVEX PATH-TO-SIXEL_XWD_CHECK
# Skips (exit 77) when Xvfb, xterm, xwd or xdotool is missing or no X
# server can start.
set -u
qorvex=${1:?path to qorvex}
check=${2:?path to sixel_xwd_check}
limit=${E2E_TIMEOUT:-60}

for tool in Xvfb xterm xwd xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
xterm_pid=
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work" 1024x768x24

# Keys reach xterm as sent events, which it takes only when told so. A shell
# with job control runs qorvex, so that Ctrl-Z stops it.
xterm -ti vt340 -fa "DejaVu Sans Mono" -fs 12 -geometry 80x25+0+0 \
  -xrm 'XTerm*allowSendEvents: true' -e env PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i &
xterm_pid=$!

window=
start=$SECONDS
while [ -z "$window" ]; do
  ((SECONDS - start > limit)) && { echo "FAIL: no xterm window"; exit 1; }
  sleep 0.2
  window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -1)
done

key() { xdotool key --window "$window" "$@" 2>/dev/null; sleep 0.4; }
type_line() { xdotool type --window "$window" --delay 50 "$1" 2>/dev/null; key Return; }
sleep 1
type_line "$qorvex"
sleep 1  # the title screen, after the probe
key 3
key Down Return
key Down Return
sleep 0.5
for value in 1 5 1000 6 5 1.5; do type_line "$value"; done

# shows WANT: until the window shows the snapshot (WANT 0) or no longer
# does (WANT 1); a loaded machine only takes longer.
shows() {
  local start=$SECONDS
  while :; do
    sleep 1
    xwd -silent -id "$window" -out "$work/shot.xwd" 2>/dev/null
    "$check" "$work/shot.xwd" >"$work/check.log" 2>&1
    [[ $? == "$1" ]] && return 0
    if ((SECONDS - start > limit)); then
      echo "FAIL: $2"
      cat "$work/check.log"
      exit 1
    fi
  done
}
shows 0 "the xterm window does not show the snapshot"
cat "$work/check.log"

# Ctrl-Z takes the images away (the characters stay); after fg the
# picture is drawn again.
key ctrl+z
shows 1 "the images stay while qorvex is stopped"
type_line fg
shows 0 "the picture does not come back after fg"
exit 0
