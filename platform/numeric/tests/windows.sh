#!/bin/bash
# The numeric tables on the Windows ABI: cross-builds the numeric core and its
# table runner with MinGW-w64 (preset mingw, build/mingw) and runs it once under
# wine, in a wine prefix of its own under build/mingw that no display is needed for.
#   platform/numeric/tests/windows.sh [SOURCE_DIR]      (the ctest entry numeric_windows)
set -euo pipefail
src="$(cd "${1:-$(dirname "$0")/../../..}" && pwd)"
cd "$src"

for tool in x86_64-w64-mingw32-g++ wine; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it" >&2; exit 1; }
done

cmake --preset mingw >/dev/null
cmake --build --preset mingw -j 2 >/dev/null

export WINEPREFIX="$src/build/mingw/wine"
export WINEDEBUG=-all
# No Mono or Gecko installer prompts when the prefix is first made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# The wine server of this prefix (and the services wine starts with it) go
# when the run ends, also on failure.
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null || true' EXIT

start=$SECONDS
status=0
wine build/mingw/platform/numeric/numeric_tables.exe "$src/platform/numeric/tests/data" || status=$?
echo "wine run: $((SECONDS - start)) s"
exit "$status"
