#!/bin/bash
# Installs those of the named Debian packages that are not installed yet
# (with sudo when not root); does nothing, quietly, when all are there.
# --no-recommends leaves out the packages they only recommend.
#   scripts/install-missing.sh [--no-recommends] PACKAGE...
set -euo pipefail
apt_options=()
if [ "${1:-}" = --no-recommends ]; then
  apt_options+=(--no-install-recommends)
  shift
fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${apt_options[@]}" "${missing[@]}" >/dev/null
