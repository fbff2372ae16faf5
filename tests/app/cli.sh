#!/bin/bash
# The command-line conventions of the real binary: --help and --version on
# standard output with status 0, an unknown option on standard error with
# status 2, no escape sequence written and the terminal's modes untouched
# (checked in a private tmux pane); and the manual page renders with man
# without a warning.
# Usage: cli.sh PATH-TO-QORVEX MANUAL-PAGE
set -u
qorvex=${1:?path to qorvex}
page=${2:?manual page}
work=$(mktemp -d)
sock="kirvano-cli-$$"
trap 'tmux -L "$sock" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
unset TMUX

fail() {
  echo "FAIL (cli): $*"
  exit 1
}

# run NAME ARGS...: runs qorvex as NAME, output to files, status in $status.
run() {
  local name=$1
  shift
  ln -sf "$qorvex" "$work/$name"
  "$work/$name" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}
no_escape() { ! grep -q $'\e' "$work/out" "$work/err" || fail "$* wrote an escape sequence"; }

run qorvex --help
[[ $status == 0 ]] || fail "--help exit status $status"
head -1 "$work/out" | grep -qx 'Usage: qorvex \[OPTION\]\.\.\.' || fail "--help: $(head -1 "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help does not list --version"
grep -q 'man qorvex' "$work/out" || fail "--help does not name the manual page"
[[ ! -s $work/err ]] || fail "--help wrote to standard error"
no_escape --help

run qorbas --version
[[ $status == 0 ]] || fail "--version exit status $status"
head -1 "$work/out" | grep -qx 'qorbas (Kirvano) 3\.1' || fail "--version: $(head -1 "$work/out")"
no_escape --version

run qorvex --bogus
[[ $status == 2 ]] || fail "an unknown option gives status $status"
[[ ! -s $work/out ]] || fail "an unknown option wrote to standard output"
[[ $(cat "$work/err") == "qorvex: unknown option '--bogus'"$'\n'"Try 'qorvex --help' for more information." ]] ||
  fail "unknown option said: $(cat "$work/err")"
no_escape --bogus

# --help in a terminal: the modes stay as they were, nothing but the text.
if command -v tmux >/dev/null 2>&1; then
  T() { tmux -L "$sock" -f /dev/null "$@"; }
  T new-session -d -s cli -x 80 -y 25 \
    "stty -g >'$work/before'; '$qorvex' --help >'$work/tty-help'; '$qorvex' --nope 2>'$work/tty-err'; \
     stty -g >'$work/after'; echo done >'$work/done'; sleep 30"
  for _ in $(seq 300); do
    [[ -s $work/done ]] && break
    sleep 0.1
  done
  [[ -s $work/done ]] || fail "the tmux run did not finish"
  cmp -s "$work/before" "$work/after" || fail "the terminal modes changed"
  cmp -s "$work/tty-help" <("$qorvex" --help) || fail "--help differs in a terminal"
  ! grep -q $'\e' "$work/tty-help" "$work/tty-err" || fail "escape sequence in a terminal"
fi

# The manual page: no warning from man (groff -ww), and its sections.
if command -v man >/dev/null 2>&1; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/man")
  [[ -z $warnings ]] || fail "man warns: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION MODES KEYS OPTIONS ENVIRONMENT "EXIT STATUS" FILES; do
    grep -qx "$section" "$work/man" || fail "the manual page has no section $section"
  done
  for word in ESCDELAY NO_COLOR --window Ctrl-L F1; do
    grep -q -- "$word" "$work/man" || fail "the manual page does not mention $word"
  done
else
  echo "man is not installed: manual page not checked"
fi
echo "command line: ok"
