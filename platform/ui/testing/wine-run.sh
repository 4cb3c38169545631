#!/bin/bash
# Runs a Windows program of the tests in the private Windows that
# wine-session.sh set up in SESSION (ctest's emulator for a Windows build,
# and the programs that the test scripts start there), through the build's
# wine_env.exe, which hands it the QT_* variables that wine keeps from
# Windows programs. Its status is the program's.
#   wine-run.sh SESSION WINE_ENV.exe PROGRAM.exe [ARG...]
set -uo pipefail
session="${1:?usage: wine-run.sh SESSION WINE_ENV.exe PROGRAM [ARG...]}"
launcher="${2:?usage: wine-run.sh SESSION WINE_ENV.exe PROGRAM [ARG...]}"
shift 2
[ -f "$session/env" ] || {
  echo "no wine session in $session: the fixture wine_start makes it (ctest --preset windows)" >&2
  exit 1
}
# One locale for the whole session: wine writes the locale of each
# program's environment into the prefix's registry, where every program of
# the session, also another test's, then reads it (a test's LC_ALL=C made
# another's numbers lose their decimal comma).
while IFS='=' read -r name _; do
  [[ "$name" == LC_* ]] && unset "$name"
done < <(env)
# shellcheck disable=SC1091
. "$session/env"
while IFS='=' read -r name _; do
  [[ "$name" == QT_* ]] && export "OHM_WINE_$name=${!name}"
done < <(env)
exec wine "$launcher" "$@"
