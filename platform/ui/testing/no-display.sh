#!/bin/bash
# Starts a program where no graphical desktop can be reached and checks that
# it says so in one line, in Russian and English, and ends with status 1.
#   no-display.sh PROGRAM
set -uo pipefail
program="$1"
name="${program##*/}"
failed=0

# An X display number that nothing serves.
free_display() {
  local n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
  echo ":189"
}

check() {
  local what="$1"
  shift
  local err status
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 60 "$program" 2>&1 >/dev/null)"
  status=$?
  local lines
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if ((status != 1)) || ((lines != 1)) || [[ "$err" != "$name: "*"графический рабочий стол"*"graphical desktop"* ]]; then
    echo "FAIL ($what): status $status, $lines lines:" >&2
    printf '%s\n' "$err" >&2
    failed=1
  else
    echo "ok ($what): $err"
  fi
}

check "no display at all"
check "a display that nothing serves" DISPLAY="$(free_display)"
check "the X11 platform asked for, no display" QT_QPA_PLATFORM=xcb
exit $failed
