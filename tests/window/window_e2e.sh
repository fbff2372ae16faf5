#!/bin/bash
# The real qorvex --window on a private X server (Xvfb): keys sent with
# xdotool, the window dumped with xwd and compared pixel for pixel with the
# picture of the headless console after the same keys, at two window sizes;
# then Ctrl-C closes it. Skips (77) when no X server can be started here.
# Usage: window_e2e.sh PATH-TO-QORVEX PATH-TO-XWD_CHECK [SCREENSHOT.png]
set -u
qorvex=${1:?path to qorvex}
check=${2:?path to xwd_check}
screenshot=${3:-}
limit=${E2E_TIMEOUT:-60}

for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
qpid=
cleanup() {
  [[ -n $qpid ]] && kill "$qpid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL (window): $*"
  exit 1
}

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work" 1600x1200x24
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Without a display: one line, exit 2.
out=$(env -u DISPLAY "$qorvex" --window 2>&1)
status=$?
[[ $status == 2 ]] || fail "without a display the exit status is $status, not 2"
[[ $out == "qorvex: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)" ]] ||
  fail "without a display it said: $out"

"$qorvex" --window 2>"$work/qorvex.log" &
qpid=$!
wid=
for _ in $(seq $((limit * 10))); do
  wid=$(xdotool search --name '^Kirvano' 2>/dev/null | head -1)
  [[ -n $wid ]] && break
  kill -0 "$qpid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $wid ]]; then
  kill -0 "$qpid" 2>/dev/null || { wait "$qpid"; echo "qorvex ended with status $?"; }
  qpid=
  fail "no window appeared ($(cat "$work/qorvex.log"))"
fi
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

# shot_matches KEYS: until a dump of the window equals the picture after KEYS.
shot_matches() {
  local start=$SECONDS
  while ((SECONDS - start < limit)); do
    xwd -silent -id "$wid" -out "$work/shot.xwd" 2>/dev/null &&
      "$check" "$work/shot.xwd" "$1" ${screenshot:+--png "$screenshot"} 2>"$work/check.log" && return 0
    sleep 0.2
  done
  fail "the window does not show the picture after \"$1\": $(cat "$work/check.log")"
}

# EGA, the active filters, the state-variable band-pass, and a design.
xdotool key --delay 30 3 Down Return Down Return
xdotool key --delay 30 1 Return 5 Return 1 0 0 0 Return 6 Return 5 Return 1 period 5 Return
script="3{Down}{Enter}{Down}{Enter}1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}"
shot_matches "$script"
[[ $(xdotool getwindowname "$wid") == "Kirvano - State Variable Bandpass Filters" ]] ||
  fail "window title: $(xdotool getwindowname "$wid")"

# Another shape of window: the picture stays 4:3, bars at the sides.
screenshot=
xdotool windowsize --sync "$wid" 1100 600 || fail "cannot resize the window"
shot_matches "$script"

# Ctrl-C in the window ends the workbench as in a terminal.
xdotool key ctrl+c
for _ in $(seq $((limit * 10))); do
  kill -0 "$qpid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$qpid" 2>/dev/null && fail "Ctrl-C did not end the workbench"
wait "$qpid"
status=$?
qpid=
[[ $status == 130 ]] || fail "exit status after Ctrl-C is $status, not 130 ($(cat "$work/qorvex.log"))"
echo "window end to end: ok"
