#!/bin/bash
# The installed kirvano binary: streams and exit status of the manual
# page's examples and of a refusal.
set -u
kirvano=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

"$kirvano" run lowpass-k-pi r=50 fc=10MHz --json >"$tmp/out" 2>"$tmp/err"
check "json example exits 0" '[ $? -eq 0 ]'
check "json example prints L and C" 'grep -q "\"c\": 3.1831013e-10, \"l\": 1.5915507e-06" "$tmp/out"'
check "json example is quiet on stderr" '[ ! -s "$tmp/err" ]'

"$kirvano" run astable-555 f=1..10k/50log c=10n d=25 --csv >"$tmp/f.csv"
check "sweep exits 0" '[ $? -eq 0 ]'
check "sweep has a header and 50 rows" '[ "$(wc -l <"$tmp/f.csv")" -eq 51 ]'

"$kirvano" run lowpass-k-pi r=50 >"$tmp/out" 2>"$tmp/err"
status=$?
check "missing input exits 2" '[ $status -eq 2 ]'
check "missing input leaves stdout empty" '[ ! -s "$tmp/out" ]'
check "missing input is one line on stderr" '[ "$(wc -l <"$tmp/err")" -eq 1 ]'

"$kirvano" --version | grep -q '^kirvano ' || { echo "FAILED: --version"; fail=1; }
exit "$fail"
