#!/bin/bash
# Installs what building and running need on a fresh Debian machine (with
# --tests also what the tests need), and starts CUPS with a PDF printer as the
# default. Quiet and quick when all is already there; safe to run again.
#   scripts/setup.sh [--tests]
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libqt6svg6 libgl-dev
  librsvg2-bin fonts-liberation
  cups cups-client cups-bsd printer-driver-cups-pdf
)
if [ "${1:-}" = --tests ]; then
  packages+=(
    libbenchmark-dev xvfb xauth imagemagick poppler-utils
    dpkg-dev file desktop-file-utils appstream
  )
fi

"$(dirname "$0")/install-missing.sh" "${packages[@]}"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# CUPS: started by hand where no init system runs it.
if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  "${sudo_cmd[@]}" cupsd
fi
for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q "scheduler is running" && break; sleep 0.1; done
lpadmin_retry() {
  for _ in 1 2 3 4 5; do "${sudo_cmd[@]}" lpadmin "$@" 2>/dev/null && return 0; sleep 1; done
  "${sudo_cmd[@]}" lpadmin "$@"
}
if ! lpstat -p PDF >/dev/null 2>&1; then
  ppd="$(find /usr/share/ppd -iname 'CUPS-PDF_opt.ppd' 2>/dev/null | head -1)"
  lpadmin_retry -p PDF -E -v cups-pdf:/ ${ppd:+-P "$ppd"}
fi
if ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
  lpadmin_retry -d PDF
fi
