#!/bin/bash
# How much CPU qorvex uses while it waits for a key at the title screen:
# starts it in a private tmux server at 80 x 25, lets it wait, and reads its
# CPU time from /proc/<pid>/stat (and, finer, /proc/<pid>/schedstat).
# Usage: idle_cpu.sh PATH-TO-QORVEX [SECONDS]
set -euo pipefail
qorvex=${1:?path to qorvex}
seconds=${2:-5}
unset TMUX
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }

sock="kirvano-idle-$$"
T() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'T kill-server >/dev/null 2>&1 || true' EXIT

T -u new-session -d -s idle -x 80 -y 25 "exec env LC_ALL=C.UTF-8 TERM=tmux-256color $qorvex"
for _ in $(seq 300); do
  T capture-pane -p -t idle | grep -q "Kirvano ver 3.1" && break
  sleep 0.1
done
T capture-pane -p -t idle | grep -q "Kirvano ver 3.1" || { echo "the title screen did not appear" >&2; exit 1; }
pid=$(T display -p -t idle '#{pane_pid}')
[[ "$(cat "/proc/$pid/comm")" == qorvex ]] || { echo "pane $pid is not qorvex" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }  # utime + stime
run_ns() { awk '{print $1}' "/proc/$pid/schedstat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)

t0=$(ticks); n0=$(run_ns); w0=$(date +%s%N)
sleep "$seconds"
t1=$(ticks); n1=$(run_ns); w1=$(date +%s%N)

awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((n1 - n0)) -v wall=$((w1 - w0)) 'BEGIN {
  printf "qorvex idle at the title screen for %.1f s\n", wall / 1e9
  printf "  /proc/<pid>/stat:      %d ticks of 1/%d s = %.3f%% of one core\n", t, hz, 100 * t / hz / (wall / 1e9)
  if (ns > 0) printf "  /proc/<pid>/schedstat: %.3f ms on the CPU   = %.4f%% of one core\n", ns / 1e6, 100 * ns / wall
}'
