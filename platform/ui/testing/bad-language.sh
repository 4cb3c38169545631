#!/bin/bash
# Starts a program with a --lang it does not know, or without a value, and
# checks that it says so in one line, in Russian and English, and ends with
# status 2 before any window opens.
#   bad-language.sh PROGRAM
set -uo pipefail
program="$1"
name="${program##*/}"
failed=0

check() {
  local value="$1"
  shift
  local err status lines
  err="$(env QT_QPA_PLATFORM=offscreen timeout 60 "$program" "$@" 2>&1 >/dev/null)"
  status=$?
  err="${err//$'\r'/}"  # a Windows program ends its lines with CR LF
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if ((status != 2)) || ((lines != 1)) ||
     [[ "$err" != "$name: --lang: "*"ru или en"*"«$value»"*"--lang takes ru or en, not \"$value\"" ]]; then
    echo "FAIL ($*): status $status, $lines lines:" >&2
    printf '%s\n' "$err" >&2
    failed=1
  else
    echo "ok ($*): $err"
  fi
}

check de --lang de
check fr --lang=fr
check "" --lang
check EN --lang EN
exit $failed
