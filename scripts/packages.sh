# Sourced by scripts/start and scripts/test: makes sure the Debian packages
# of the lists named (files in scripts/, debian-packages.txt when none is
# named) are installed. As root it installs the missing ones with apt-get;
# otherwise it names them and stops.

kirvano_packages() {
  local list missing=() pkg dir
  dir="$(dirname "${BASH_SOURCE[0]}")"
  (($# == 0)) && set -- debian-packages.txt
  for list in "$@"; do
    while read -r pkg; do
      pkg=${pkg%%#*}
      pkg=${pkg//[[:space:]]/}
      [[ -z $pkg ]] && continue
      if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
      fi
    done <"$dir/$list"
  done
  ((${#missing[@]} == 0)) && return 0

  if [[ $(id -u) == 0 ]]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update </dev/null || return 1
    apt-get install -y --no-install-recommends "${missing[@]}" </dev/null || return 1
    return 0
  fi
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root with: apt-get install ${missing[*]}" >&2
  echo "(or run this script as root, and it installs them)" >&2
  return 1
}
