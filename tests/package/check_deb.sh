#!/bin/bash
# Checks the file list of the Debian package that cpack built: qorvex, the
# four module names as links to it, the manual page with the module names'
# pages as links to it, the licence, and a manual page for every command.
# Usage: check_deb.sh PACKAGE.deb
set -euo pipefail
deb=${1:?package file}
list=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
mode_of() { dpkg-deb -c "$deb" | awk -v f="./$1" '$6 == f { print substr($1, 1, 1) }'; }

fail() {
  echo "FAIL (package $deb): $*"
  echo "$list"
  exit 1
}

has() { grep -qxF -- "$1" <<<"$list" || fail "no entry \"$1\""; }

has "./usr/bin/qorvex"
[[ $(mode_of usr/bin/qorvex) == - ]] || fail "usr/bin/qorvex is not a plain file"
has "./usr/share/man/man1/qorvex.1"
has "./usr/share/doc/kirvano/copyright"
for module in qorpas qoract qorpow qorbas; do
  has "./usr/bin/$module -> qorvex"
  has "./usr/share/man/man1/$module.1 -> qorvex.1"
done
# Every command has its manual page; nothing lands outside /usr.
while read -r entry; do
  name=${entry#./usr/bin/}
  name=${name%% -> *}
  grep -qE "^\./usr/share/man/man1/$name\.1( |\$)" <<<"$list" || fail "usr/bin/$name has no manual page"
done < <(grep '^\./usr/bin/.' <<<"$list")
grep -v '^\./usr/' <<<"$list" | grep -vxF './' | grep -q . && fail "entries outside /usr"
dpkg-deb -f "$deb" Package | grep -qx kirvano || fail "the package is not named kirvano"
echo "package file list: ok ($(grep -c . <<<"$list") entries)"
