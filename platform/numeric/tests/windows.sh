#!/bin/bash
# The numeric tables on the Windows ABI: runs the table runner cross-built
# with MinGW-w64 once under wine, in a wine prefix of its own that no display
# is needed for. It builds nothing when given the runner: the normal build
# makes it (build/default/mingw).
#   platform/numeric/tests/windows.sh EXE [WINEPREFIX]   (the ctest entry numeric_windows)
#   platform/numeric/tests/windows.sh                    (by hand: first brings build/default's runner up to date)
# WINEPREFIX defaults to wine/ two levels above EXE: the top of its MinGW build.
set -euo pipefail
src="$(cd "$(dirname "$0")/../../.." && pwd)"

missing=0
for tool in x86_64-w64-mingw32-g++ wine; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh --tests installs it" >&2; missing=1; }
done
[ "$missing" = 0 ] || exit 1

if [ $# -eq 0 ]; then
  build="$src/build/default"
  cmake --build "$build" --target numeric_tables_windows || {
    echo "no Windows table runner in $build: configure it with" \
         "'cmake --preset default -DBUILD_TESTING=ON' (again, if MinGW-w64 came later)" >&2
    exit 1
  }
  set -- "$build/mingw/platform/numeric/numeric_tables.exe"
fi
exe="$1"
[ -f "$exe" ] || {
  echo "$exe is not built: cmake --build --preset default makes it" \
       "(configure again first if MinGW-w64 came after the last configure)" >&2
  exit 1
}
exe="$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")"

prefix="${2:-$(cd "$(dirname "$exe")/../.." && pwd)/wine}"
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac  # wine takes absolute ones only
export WINEPREFIX="$prefix"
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
wine "$exe" "$src/platform/numeric/tests/data" || status=$?
echo "wine run: $((SECONDS - start)) s"
exit "$status"
