#!/bin/bash
# How much qorvex --window costs while it waits for a key: on a private X
# server (Xvfb) it waits at the EGA main menu (nothing blinks) and then in a
# text-mode number field (the cursor blinks), SECONDS each; for each it
# reports the CPU time and the wake-ups (voluntary context switches of all
# its threads) from /proc.
# Usage: window_idle.sh PATH-TO-QORVEX [SECONDS]
set -euo pipefail
qorvex=${1:?path to qorvex}
seconds=${2:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../tests/support/xvfb.sh"
work=$(mktemp -d)
pids=()
trap 'kill ${xvfb_pid:+"$xvfb_pid"} "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work" 1280x1024x24
export SDL_AUDIODRIVER=dummy

wakeups() {  # voluntary context switches of every thread of process $1
  cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

measure() {  # measure LABEL PID
  local t0 w0 t1 w1
  sleep 1  # the keys before it settle
  t0=$(ticks "$2"); w0=$(wakeups "$2")
  sleep "$seconds"
  t1=$(ticks "$2"); w1=$(wakeups "$2")
  awk -v label="$1" -v t=$((t1 - t0)) -v hz="$hz" -v w=$((w1 - w0)) -v s="$seconds" 'BEGIN {
    printf "%-40s %4d ticks of 1/%d s (%.3f%% of one core), %d wake-ups in %d s\n", label, t, hz, 100 * t / hz / s, w, s
  }'
}

start() {
  "$qorvex" --window &
  pids+=($!)
  qpid=$!
  for _ in $(seq 100); do
    wid=$(xdotool search --pid "$qpid" --name '^Kirvano' 2>/dev/null | head -1 || true)
    [[ -n $wid ]] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$wid"
}

start
xdotool key 3
measure "EGA main menu (nothing blinks)" "$qpid"
kill "$qpid"

start
xdotool key 1 Return Return
measure "text number field (the cursor blinks)" "$qpid"
