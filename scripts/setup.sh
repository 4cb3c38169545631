#!/bin/bash
# Installs what building and running need on a fresh Debian machine; with the
# argument "tests", also what the tests need. Quiet and quick when all is
# already there; safe to run again. It installs packages and nothing else: no
# printer is added, changed or selected and no service is started or
# configured (ohmlab prints to whatever default printer the machine has).
#   scripts/setup.sh [tests]
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libqt6svg6 libgl-dev
  libbenchmark-dev
  xvfb xauth imagemagick fonts-liberation
)
# The print tests run a private CUPS scheduler of their own with a PDF queue
# and read the PDF back. Without recommends: those would bring printer
# discovery services into the machine's own printing.
test_packages=(cups-daemon cups-client cups-filters poppler-utils)

"$(dirname "$0")/install-missing.sh" "${packages[@]}"
if [ "${1:-}" = tests ]; then
  "$(dirname "$0")/install-missing.sh" --no-recommends "${test_packages[@]}"
fi
