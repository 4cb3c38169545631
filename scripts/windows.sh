#!/bin/bash
# Both programs for Windows in one command: Qt for Windows (built the first
# time, about half an hour, then taken from the cache: scripts/windows-qt.sh),
# then ohmlab.exe and deltastar.exe in build/windows/bin with every DLL and Qt
# plugin they need beside them, a folder that runs as it is on Windows.
# Fails when a program or DLL there imports a DLL that is neither in the
# folder nor one of Windows' own (scripts/windows-imports.sh). OHM_JOBS sets
# the parallel jobs (2).
#   scripts/windows.sh
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
"$src/scripts/install-missing.sh" cmake ninja-build librsvg2-bin qt6-l10n-tools qt6-tools-dev \
  binutils-mingw-w64-x86-64 icoutils
qt="$("$src/scripts/windows-qt.sh" | tail -n 1)"

cd "$src"
OHM_QT_WINDOWS="$qt" cmake --preset windows >/dev/null
nice -n 19 cmake --build --preset windows -j "${OHM_JOBS:-2}"

"$src/scripts/windows-imports.sh" "$src/build/windows/bin"
