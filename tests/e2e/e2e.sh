#!/bin/bash
# End-to-end checks of the real qorvex binary in a tmux pane (80 x 25
# unless a case says otherwise).
# Usage: e2e.sh CASE PATH-TO-QORVEX [PATH-TO-KVRENDER]
# Every wait polls the pane with a generous limit, so a loaded machine only
# makes the test slower. The tmux server is private (-L) and ends with the
# test; it needs no outer terminal.
set -u

case_name=${1:?case}
qorvex=${2:?path to qorvex}
kvrender=${3:-}
limit=${E2E_TIMEOUT:-60}
unset TMUX  # the private server is ours even when the tests run inside tmux

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
sock="kirvano-e2e-$case_name-$$"
conf="$work/tmux.conf"
cat >"$conf" <<'CONF'
set -g default-terminal tmux-256color
set -g escape-time 0
set -g status off
set -g history-limit 1000
CONF

T() { tmux -L "$sock" -f "$conf" "$@"; }
cleanup() {
  T kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

pane() { T capture-pane -p -t e2e 2>/dev/null; }
row() { pane | sed -n "${1}p"; }

fail() {
  echo "FAIL ($case_name): $*"
  echo "----- pane -----"
  pane
  echo "----------------"
  exit 1
}

# wait_for TEXT: until the pane shows TEXT somewhere.
wait_for() {
  local start=$SECONDS
  while ((SECONDS - start < limit)); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "timed out waiting for \"$1\""
}

# wait_row N TEXT: until row N of the pane is exactly TEXT.
wait_row() {
  local start=$SECONDS
  while ((SECONDS - start < limit)); do
    [[ "$(row "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "timed out waiting for row $1 to read \"$2\" (it reads \"$(row "$1")\")"
}

# wait_file PATH: until the shell in the pane has written PATH.
wait_file() {
  local start=$SECONDS
  while ((SECONDS - start < limit)); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  fail "timed out waiting for $1"
}

keys() { T send-keys -t e2e "$@"; }

# A plain interactive bash in an 80 x 25 pane; records the terminal modes
# before qorvex starts.
start_shell() {
  local cols=${1:-80} rows=${2:-25}
  T -u new-session -d -s e2e -x "$cols" -y "$rows" \
    "env -u TMUX LC_ALL=C.UTF-8 PS1='e2e\$ ' HISTFILE=/dev/null bash --norc --noprofile -i" ||
    fail "tmux did not start"
  T resize-window -t e2e -x "$cols" -y "$rows" >/dev/null 2>&1
  wait_for 'e2e$'
  keys "stty -g > $work/modes.before" Enter
  wait_file "$work/modes.before"
}

# Starts qorvex from the shell on a clear pane.
start_qorvex() {
  keys "clear; $qorvex" Enter
}

qorvex_pid() {
  local shell_pid p
  shell_pid=$(T display -p -t e2e '#{pane_pid}')
  for p in /proc/[0-9]*; do
    [[ "$(cat "$p/comm" 2>/dev/null)" == qorvex ]] || continue
    [[ "$(awk '{print $4}' "$p/stat" 2>/dev/null)" == "$shell_pid" ]] && { echo "${p#/proc/}"; return; }
  done
}

# After qorvex has ended: its status, and a shell that works as before.
expect_exit_and_sane_shell() {
  local want=$1
  # The prompt is back: ask the shell for the status qorvex left.
  wait_for 'e2e$'
  keys "echo \$? > $work/status" Enter
  wait_file "$work/status"
  local got
  got=$(cat "$work/status")
  [[ "$got" == "$want" ]] || fail "qorvex exited with $got, expected $want"
  [[ -z "$(qorvex_pid)" ]] || fail "qorvex is still running"
  keys "stty -g > $work/modes.after; echo shell-ok-\$((40+2))" Enter
  wait_for "shell-ok-42"
  wait_file "$work/modes.after"
  cmp -s "$work/modes.before" "$work/modes.after" ||
    fail "terminal modes changed: $(cat "$work/modes.before") -> $(cat "$work/modes.after")"
}

# compare_headless PROGRAM CODE KEYS: until the pane shows what the headless
# console shows for that page after KEYS: all 25 rows, or in a 24-row pane
# rows 1-24 (rows 2-25 while row 25 holds text).
compare_headless() {
  [[ -n "$kvrender" ]] || return 0
  "$kvrender" --mode text --program "$1" --code "$2" --keys "$3" --out "$work/headless.png" \
    --text "$work/headless.txt" 2>/dev/null || fail "kvrender failed for $1 code $2"
  local rows first=1 start=$SECONDS
  rows=$(T display -p -t e2e '#{pane_height}')
  if ((rows < 25)); then
    rows=24
    [[ -n "$(sed -n 25p "$work/headless.txt")" ]] && first=2
  else
    rows=25
  fi
  sed -n "${first},$((first + rows - 1))p" "$work/headless.txt" >"$work/want.txt"
  while ((SECONDS - start < limit)); do
    pane | head -n "$rows" >"$work/shown.txt"
    # The pane may have fewer lines captured than rows when the last are blank.
    while (($(wc -l <"$work/shown.txt") < rows)); do echo >>"$work/shown.txt"; done
    cmp -s "$work/want.txt" "$work/shown.txt" && return 0
    sleep 0.1
  done
  diff "$work/want.txt" "$work/shown.txt"
  fail "the pane does not show the headless screen of $1 code $2 (rows $first-$((first + rows - 1)))"
}

title_screen() {
  wait_row 3 "                        Kirvano ver 3.1"
  wait_row 11 "                                  1 TEXT"
}

main_menu() {
  wait_row 2 "═══════════════════════ Computer Assisted Circuit Design ═══════════════════════"
  wait_row 4 "══► Passive filters"
  wait_row 14 "══════════════════════ Use ↑ / ↓ keys and Enter to select ══════════════════════"
}

# Moves the main menu's marker up to "Quit to DOS" and takes it.
quit_from_main_menu() {
  local n
  for n in 1 2 3 4 5 6 7 8 9; do
    [[ "$(row 12)" == *"Quit to DOS" && "$(row 12)" != "    Quit to DOS" ]] && break
    keys Up
    sleep 0.2
  done
  keys Enter
}

# One calculator of each of the eight families, from the launcher and back
# to its submenu, in text mode; each results page as the headless console
# shows it.
families_tour() {
  keys 1
  main_menu
  # Passive filters: low-pass constant-K PI.
  keys Enter
  wait_for "═ Passive Filter Design ═"
  keys Enter
  wait_for " Enter termination resistance: "
  keys 5 0 Enter 1 0 0 0 0 0 0 Enter
  wait_for " L =  15.92 uh"
  compare_headless qorpas 1 "50{Enter}1000000{Enter}"
  keys n
  wait_for "═ Passive Filter Design ═"
  keys Up Enter
  main_menu
  # Active filters: active band-pass.
  keys Down Enter
  wait_for "═ Active Filter Design ═"
  keys Enter
  wait_for " Enter resistor tolerance (%): "
  keys 5 Enter 1 0 0 0 Enter 1 0 0 Enter
  wait_for " R 1 = 330 KilOhms"
  compare_headless qoract 21 "5{Enter}1000{Enter}100{Enter}"
  keys n
  wait_for "═ Active Filter Design ═"
  keys Up Enter
  main_menu
  # Power supplies: interrupt time.
  keys Down Down Enter
  wait_for "═ Power Supply Designs ═"
  keys Down Down Down Down Enter
  wait_for " Enter unregulated voltage (volts): "
  keys 2 0 Enter 2 Enter 1 2 Enter 1 Enter 1 0 0 0 Enter
  wait_for "for 6 milliseconds after the line voltage has been interrupted."
  compare_headless qorpow 35 "20{Enter}2{Enter}12{Enter}1{Enter}1000{Enter}"
  keys n
  wait_for "═ Power Supply Designs ═"
  keys Up Enter
  main_menu
  # Operational amplifiers: inverting stage.
  keys Down Down Down Enter
  wait_for "═ Operational Amplifier Design ═"
  keys Enter
  wait_for " Enter resistor tolerance (%): "
  keys 5 Enter 1 0 0 0 0 Enter 1 0 Enter 1 Enter
  wait_for " R 2 = 100 KilOhms"
  wait_for " Any key to return to OP amp Menu"
  compare_headless qorpow 41 "5{Enter}10000{Enter}10{Enter}1{Enter}"
  keys x
  wait_for "═ Operational Amplifier Design ═"
  keys Up Enter
  main_menu
  # Class-A transistor amplifier, straight from the main menu.
  keys Down Down Down Down Enter
  wait_for "Class A Transistor Amplifier Design"
  keys 5 Enter s 0 Enter 5 0 Enter 5 0 Enter 2 0 0 Enter 1 2 Enter 1 0 0 0 Enter 5 Enter . 0 1 Enter 1 Enter 2 Enter
  wait_for " R1= 82 KilOhms"
  compare_headless qorpow 50 "5{Enter}s0{Enter}50{Enter}50{Enter}200{Enter}12{Enter}1000{Enter}5{Enter}.01{Enter}1{Enter}2{Enter}"
  keys x
  main_menu
  # 555 timer: monostable.
  keys Down Down Down Down Down Enter
  wait_for "═ 555 Timer Circuit ═"
  keys Enter
  wait_for " Enter time delay in seconds:"
  keys . 0 1 Enter 1 Enter 5 Enter
  wait_for " R1 is 9.1 KilOhms"
  compare_headless qorpow 61 ".01{Enter}1{Enter}5{Enter}"
  keys n
  wait_for "═ 555 Timer Circuit ═"
  keys Up Enter
  main_menu
  # Basic electronics: capacitive reactance.
  keys Down Down Down Down Down Down Enter
  wait_for "═ Basic Electronics ═"
  keys Down Down Down Enter
  wait_for "Enter frequency (Hz): "
  keys 1 0 0 0 Enter 1 Enter
  wait_for "is 159.16 Ohms"
  compare_headless qorbas 74 "1000{Enter}1{Enter}"
  keys n
  wait_for "═ Basic Electronics ═"
  keys Up Enter
  main_menu
  # Communications electronics: voltage ratio in decibels.
  keys Down Down Down Down Down Down Down Enter
  wait_for "═ Communications Electronics ═"
  keys Down Down Down Down Down Down Down Down Enter
  wait_for "Enter voltage V2: "
  keys 1 0 Enter 1 Enter
  wait_for "The voltage ratio 10 : 1 is equal to  20 dB."
  compare_headless qorbas 99 "10{Enter}1{Enter}"
  keys n
  wait_for "═ Communications Electronics ═"
  keys Up Enter
  main_menu
  keys Up Enter
}

case "$case_name" in
  tour)
    start_shell
    start_qorvex
    title_screen
    # Bright white on blue.
    T capture-pane -e -p -t e2e | grep -q $'\e\\[97m' || fail "title is not bright white"
    T capture-pane -e -p -t e2e | grep -q $'\e\\[44m' || fail "background is not blue"
    keys 1
    main_menu
    # The cursor keys arrive decoded: down three times, up with "8".
    keys Down Down Down
    wait_row 7 "══► Operational Amplifier design"
    wait_row 4 "    Passive filters"
    keys 8
    wait_row 6 "══► Power supplies"
    keys Up
    wait_row 5 "══► Active filters"
    keys Enter
    wait_row 2 "═════════════════════════════ Active Filter Design ═════════════════════════════"
    wait_row 4 "══► Active Bandpass Filters"
    # Up from the top wraps to the last item, QUIT.
    keys Up
    wait_row 12 "══► QUIT"
    keys Enter
    main_menu
    # Esc in a submenu leads back to the main menu.
    keys Down Down Enter
    wait_for "═ Power Supply Designs ═"
    wait_row 4 "══► Two diode full wave regulated power supply"
    keys Escape
    main_menu
    keys Up
    wait_row 12 "══► Quit to DOS"
    keys Enter
    # The main menu stays on the screen, the prompt below it.
    wait_for 'e2e$'
    pane | grep -qF "Computer Assisted Circuit Design" || fail "the main menu did not stay"
    menu_line=$(pane | grep -nF "══► Quit to DOS" | cut -d: -f1)
    prompt_line=$(pane | grep -n 'e2e\$' | cut -d: -f1)
    [[ -n "$menu_line" && -n "$prompt_line" && $prompt_line -gt $((menu_line + 2)) ]] ||
      fail "the prompt is not below the main menu"
    expect_exit_and_sane_shell 0
    ;;

  families)
    start_shell
    start_qorvex
    title_screen
    families_tour
    expect_exit_and_sane_shell 0
    ;;

  rows24)
    # 80 x 24, as a tmux status line leaves it: nothing of the pages lost.
    start_shell 80 24
    start_qorvex
    title_screen
    families_tour
    expect_exit_and_sane_shell 0
    ;;

  centred)
    # A 120 x 40 pane: the screen 20 columns and 7 rows in, the area around
    # it in the terminal's own background.
    start_shell 120 40
    start_qorvex
    pad="                    "
    wait_row 10 "$pad                        Kirvano ver 3.1"
    wait_row 18 "$pad                                  1 TEXT"
    keys 1
    wait_row 9 "$pad═══════════════════════ Computer Assisted Circuit Design ═══════════════════════"
    wait_row 11 "$pad══► Passive filters"
    wait_row 21 "$pad══════════════════════ Use ↑ / ↓ keys and Enter to select ══════════════════════"
    for r in 1 7 33 40; do [[ -z "$(row $r)" ]] || fail "row $r is not blank: $(row $r)"; done
    # Colours only inside the screen: outside it no background is set.
    styled=$(T capture-pane -e -p -t e2e)
    first_blue=$(printf '%s\n' "$styled" | grep -n $'\e\\[44m' | head -1 | cut -d: -f1)
    ((first_blue >= 8)) || fail "a blue background above the screen, on line $first_blue"
    last_blue=$(printf '%s\n' "$styled" | grep -n $'\e\\[44m' | tail -1 | cut -d: -f1)
    ((last_blue <= 32)) || fail "a blue background below the screen, on line $last_blue"
    # (tmux states the default colours first, then the spaces before the screen)
    line=$(printf '%s\n' "$styled" | sed -n 9p | sed $'s/\e\\[39m//g; s/\e\\[49m//g')
    [[ "$line" == "$pad"$'\e'* ]] || fail "the screen does not start at column 21: $(printf '%q' "$line")"
    keys Down
    wait_row 12 "$pad══► Active filters"
    keys Up Up
    wait_row 19 "$pad══► Quit to DOS"
    keys Enter
    expect_exit_and_sane_shell 0
    ;;

  help-keys)
    # F1 and Ctrl-L on a menu, a field and a results page.
    start_shell
    start_qorvex
    title_screen
    keys 1
    main_menu
    keys Down
    wait_row 5 "══► Active filters"
    pane >"$work/menu.txt"
    keys F1
    wait_for "move the marker up"
    wait_for "Ctrl-L     draw the screen again"
    keys x
    wait_row 5 "══► Active filters"
    start=$SECONDS
    until pane | cmp -s - "$work/menu.txt"; do
      ((SECONDS - start < limit)) || fail "the menu is not as it was after the help box"
      sleep 0.1
    done
    T pipe-pane -O -t e2e "cat > $work/redraw.out"
    keys C-l
    start=$SECONDS
    until grep -q "Computer Assisted" "$work/redraw.out" 2>/dev/null; do
      ((SECONDS - start < limit)) || fail "Ctrl-L did not draw the screen again"
      sleep 0.1
    done
    T pipe-pane -t e2e
    pane | cmp -s - "$work/menu.txt" || fail "Ctrl-L changed the menu"
    keys Up Enter
    wait_for "═ Passive Filter Design ═"
    keys Enter
    wait_for " Enter termination resistance: "
    keys 5
    wait_for " Enter termination resistance: ____5"
    keys F1
    wait_for "take the number"
    keys Enter
    wait_for " Enter termination resistance: ____5"
    pane | grep -qF "take the number" && fail "the help box stayed"
    keys C-l 0 Enter
    wait_for " Cutoff frequency (hz): "
    keys 1 0 0 0 0 0 0 Enter
    wait_for " L =  15.92 uh"
    pane >"$work/results.txt"
    keys F1
    wait_for "N          no"
    keys Escape
    start=$SECONDS
    until pane | cmp -s - "$work/results.txt"; do
      ((SECONDS - start < limit)) || fail "the results are not as they were after the help box"
      sleep 0.1
    done
    keys C-l
    sleep 0.3
    pane | cmp -s - "$work/results.txt" || fail "Ctrl-L changed the results page"
    keys n
    wait_for "═ Passive Filter Design ═"
    keys Up Enter
    main_menu
    keys Up Enter
    expect_exit_and_sane_shell 0
    ;;

  escdelay)
    # ESCDELAY=200: an arrow key whose bytes come 100 ms apart is still the
    # arrow key; a lone Esc is still Esc.
    start_shell
    keys "clear; ESCDELAY=200 $qorvex" Enter
    title_screen
    keys 1
    main_menu
    keys Escape
    sleep 0.1
    keys -l '[B'
    wait_row 5 "══► Active filters"
    wait_row 4 "    Passive filters"
    keys Enter
    wait_for "═ Active Filter Design ═"
    keys Escape
    main_menu
    keys Up Enter
    expect_exit_and_sane_shell 0
    ;;

  no-color)
    # NO_COLOR: no colour sequences at all, the pages still all there.
    start_shell
    T pipe-pane -O -t e2e "cat > $work/nocolor.out"
    keys "clear; NO_COLOR=1 $qorvex" Enter
    title_screen
    keys 1
    main_menu
    keys Down Enter
    wait_for "═ Active Filter Design ═"
    keys Enter
    wait_for " Enter resistor tolerance (%): "
    keys Escape
    main_menu
    keys Up Enter
    expect_exit_and_sane_shell 0
    T pipe-pane -t e2e
    if grep -aqE $'\e\\[([349]|10)[0-9](;[0-9]+)*m|[34]8;[25];' "$work/nocolor.out"; then
      fail "colour sequences written: $(grep -aoE $'\e\\[([349]|10)[0-9](;[0-9]+)*m|[34]8;[25];' "$work/nocolor.out" | head -3 | od -c | head -3)"
    fi
    ;;

  not-a-terminal)
    "$qorvex" </dev/null >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc == 2 ]] || fail "exit status $rc with stdin not a terminal, expected 2"
    [[ $(wc -l <"$work/err") == 1 ]] || fail "expected one line on stderr, got: $(cat "$work/err")"
    grep -q "interactive terminal" "$work/err" || fail "unexpected message: $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "wrote to standard output"
    # Standard output not a terminal, standard input one.
    start_shell
    keys "clear; $qorvex > $work/out2 2> $work/err2" Enter
    expect_exit_and_sane_shell 2
    [[ $(wc -l <"$work/err2") == 1 ]] || fail "expected one line on stderr, got: $(cat "$work/err2")"
    [[ ! -s "$work/out2" ]] || fail "wrote to standard output"
    ;;

  resize)
    start_shell
    start_qorvex
    title_screen
    T resize-window -t e2e -x 60 -y 20
    wait_for "Kirvano needs a terminal of at least 80 x 24 characters."
    wait_for "This one is 60 x 20."
    # Keys typed meanwhile are not taken.
    keys 1
    sleep 0.5
    T resize-window -t e2e -x 79 -y 30
    wait_for "This one is 79 x 30."
    T resize-window -t e2e -x 80 -y 25
    title_screen
    keys 1
    main_menu
    # Larger than needed: the picture is centred, 10 columns and 2 rows in.
    T resize-window -t e2e -x 100 -y 30
    wait_row 4 "          ═══════════════════════ Computer Assisted Circuit Design ═══════════════════════"
    wait_row 6 "          ══► Passive filters"
    T resize-window -t e2e -x 80 -y 25
    main_menu
    keys Up Enter
    expect_exit_and_sane_shell 0
    ;;

  start-small)
    start_shell 70 20
    start_qorvex
    wait_for "This one is 70 x 20."
    T resize-window -t e2e -x 80 -y 25
    title_screen
    keys 1
    main_menu
    keys Up Enter
    expect_exit_and_sane_shell 0
    ;;

  ctrl-c)
    start_shell
    start_qorvex
    title_screen
    keys 1
    main_menu
    keys C-c
    expect_exit_and_sane_shell 130
    ;;

  sigterm | sighup)
    start_shell
    start_qorvex
    title_screen
    pid=$(qorvex_pid)
    [[ -n "$pid" ]] || fail "no qorvex process"
    if [[ $case_name == sigterm ]]; then kill -TERM "$pid"; want=143; else kill -HUP "$pid"; want=129; fi
    expect_exit_and_sane_shell "$want"
    ;;

  padded-term)
    # vt100's terminfo entry carries padding ("$<5>" after cup, "$<50>"
    # after clear): it is a delay for the terminal, never text on the screen.
    infocmp vt100 >/dev/null 2>&1 || { echo "no vt100 terminfo entry: skipped"; exit 77; }
    start_shell
    keys "clear; TERM=vt100 $qorvex" Enter
    title_screen
    keys 1
    main_menu
    wait_row 4 "══► Passive filters"
    wait_row 14 "══════════════════════ Use ↑ / ↓ keys and Enter to select ══════════════════════"
    pane | grep -qF '$<' && fail "terminfo padding printed as text"
    keys Down
    wait_row 5 "══► Active filters"
    wait_row 4 "    Passive filters"
    pane | grep -qF '$<' && fail "terminfo padding printed as text"
    keys Up Up
    wait_row 12 "══► Quit to DOS"
    keys Enter
    expect_exit_and_sane_shell 0
    ;;

  charsets)
    # No pixels in tmux: the EGA schematic in braille on a UTF-8 terminal;
    # in the C locale line drawing through the alternate character set and
    # blocks, never a byte that is not ASCII.
    start_shell
    start_qorvex
    title_screen
    keys 3
    main_menu
    keys Down Enter
    wait_for "State Variable Bandpass Filters"
    keys Down Enter
    wait_for "Unity gain bandwidth"
    wait_for "⢸"
    keys Escape
    main_menu
    quit_from_main_menu
    expect_exit_and_sane_shell 0
    keys "clear; LC_ALL=C $qorvex" Enter
    title_screen
    keys 3
    start=$SECONDS
    until T capture-pane -p -e -t e2e | sed -n 2p | grep -qF $'\x0eqqq'; do
      ((SECONDS - start < limit)) || fail "no line drawing through the alternate set"
      sleep 0.1
    done
    keys Down Enter Down Enter
    wait_for "Unity gain bandwidth"
    wait_for "E out"
    T capture-pane -p -e -t e2e | LC_ALL=C grep -q $'[\x80-\xff]' && fail "bytes beyond ASCII in the C locale"
    keys Escape
    wait_for "Passive filters"
    quit_from_main_menu
    expect_exit_and_sane_shell 0
    ;;

  suspend)
    start_shell
    start_qorvex
    title_screen
    keys 1
    main_menu
    keys Down
    wait_row 5 "══► Active filters"
    keys C-z
    wait_for "Stopped"
    # While stopped the shell has its terminal back as it was.
    keys "stty -g > $work/modes.stopped" Enter
    wait_file "$work/modes.stopped"
    cmp -s "$work/modes.before" "$work/modes.stopped" || fail "terminal modes not restored while stopped"
    keys "clear; fg" Enter
    # Everything is drawn again, the marker where it was.
    wait_row 5 "══► Active filters"
    main_menu_title="═══════════════════════ Computer Assisted Circuit Design ═══════════════════════"
    wait_row 2 "$main_menu_title"
    keys Up Up
    wait_row 12 "══► Quit to DOS"
    keys Enter
    expect_exit_and_sane_shell 0
    ;;

  output)
    # What goes to the terminal: only what changed, the bell, the cursor.
    start_shell
    start_qorvex
    title_screen
    keys 1
    main_menu
    [[ $(T display -p -t e2e '#{cursor_flag}') == 0 ]] || fail "cursor shown in the menu"
    T pipe-pane -O -t e2e "cat > $work/move.out"
    keys Down
    wait_row 5 "══► Active filters"
    wait_file "$work/move.out"
    sleep 0.2
    T pipe-pane -t e2e
    bytes=$(wc -c <"$work/move.out")
    ((bytes < 120)) || fail "moving the marker sent $bytes bytes"
    grep -q $'\e\\[2J' "$work/move.out" && fail "moving the marker cleared the screen"
    # Basic Electronics, first item: a page with a number field.
    keys Up Up Up Up
    wait_row 10 "══► Basic Electronics"
    keys Enter
    wait_for "═ Basic Electronics ═"
    keys Enter
    wait_for "Enter the number of resistors: "
    start=$SECONDS
    until [[ $(T display -p -t e2e '#{cursor_flag} #{cursor_y}') == "1 7" ]]; do
      ((SECONDS - start < limit)) || fail "no cursor in the field: $(T display -p -t e2e '#{cursor_flag} #{cursor_x},#{cursor_y}')"
      sleep 0.1
    done
    # A refused key rings the bell.
    T pipe-pane -O -t e2e "cat > $work/bell.out"
    keys x
    start=$SECONDS
    until grep -q $'\a' "$work/bell.out" 2>/dev/null; do
      ((SECONDS - start < limit)) || fail "no bell for a refused key"
      sleep 0.1
    done
    T pipe-pane -t e2e
    keys 3
    wait_for "Enter the number of resistors: ___3"
    # Esc in a field leads to the main menu, the cursor hidden again.
    keys Escape
    main_menu
    [[ $(T display -p -t e2e '#{cursor_flag}') == 0 ]] || fail "cursor still shown in the menu"
    keys Up Enter
    expect_exit_and_sane_shell 0
    ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS ($case_name)"
