# Sourced by the tests that need an X server. start_xvfb WORK SCREEN starts
# a private Xvfb (it picks a free display number itself) with one screen of
# SCREEN (such as 1024x768x24), sets DISPLAY and xvfb_pid, or skips the test
# (exit 77) when no server can start. The caller's cleanup kills $xvfb_pid.
xvfb_pid=
start_xvfb() {
  local work=$1 screen=$2
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start: skipped"
    cat "$work/xvfb.log"
    exit 77
  fi
  export DISPLAY=:$(head -1 "$work/display")
}
