#!/bin/bash
# Both programs for Windows in one command: Qt for Windows (built the first
# time, a few minutes on many cores, then taken from the cache:
# scripts/windows-qt.sh), then in build/windows
#   bin/        ohmlab.exe and deltastar.exe, their console launchers
#               ohmlab.com and deltastar.com, every DLL and Qt plugin they
#               need beside them (and the tests' programs);
#   packages/   ohmlab-VERSION-setup.exe, the installer, and
#               ohmlab-VERSION-windows.zip, the folder that runs as it is.
# Fails when a program or DLL imports a DLL that is neither beside it nor
# one of Windows' own (scripts/windows-imports.sh). With --test it then runs
# the Windows tests under wine (ctest --preset windows), each run in a
# private wine session that is removed after it. The builds run niced;
# OHM_JOBS sets their parallel jobs (all cores).
#   scripts/windows.sh [--test]
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${OHM_JOBS:-$(nproc)}"
"$src/scripts/install-missing.sh" cmake ninja-build librsvg2-bin qt6-l10n-tools qt6-tools-dev \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 icoutils nsis zip
qt="$(OHM_JOBS="$jobs" "$src/scripts/windows-qt.sh" | tail -n 1)"

cd "$src"
OHM_QT_WINDOWS="$qt" cmake --preset windows >/dev/null
nice -n 19 cmake --build --preset windows -j "$jobs"
"$src/scripts/windows-imports.sh" "$src/build/windows/bin"
nice -n 19 cmake --build --preset windows --target windows_packages

if [ "${1:-}" = --test ]; then
  # wine, its display and the private printer; the packages' test unpacks the zip.
  "$src/scripts/install-missing.sh" wine wine64 xvfb xauth openbox xdotool locales unzip poppler-utils \
    libxml2-utils python3
  "$src/scripts/install-missing.sh" --no-recommends cups-daemon cups-client cups-filters
  ctest --preset windows -j "$jobs"
fi
