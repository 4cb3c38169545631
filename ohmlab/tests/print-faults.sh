#!/bin/bash
# ohmlab --worksheet to the printer when the print service fails it, run
# under with-test-printer.sh (its private scheduler): a scheduler stopped
# before the job, a queue that rejects jobs, a scheduler killed. Each time
# the command says why the sheet was not printed and ends with status 1.
#   with-test-printer.sh BASE A4 print-faults.sh OHMLAB
set -uo pipefail
ohmlab="$1"
failed=0
export LANGUAGE=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
[ -n "${OHM_TEST_PRINTER_PID:-}" ] || { echo "run under with-test-printer.sh" >&2; exit 2; }

# case NAME PATTERN: the worksheet to the printer; stderr must match PATTERN, status 1.
case_() {
  local name="$1" pattern="$2" err status
  err="$(timeout 90 "$ohmlab" --worksheet --problems 1 --paper printer 2>&1 >/dev/null)"
  status=$?
  if ((status != 1)) || [[ "$err" != $pattern ]]; then
    echo "FAIL ($name): status $status, said: $err" >&2
    failed=1
  else
    echo "ok ($name): $err"
  fi
}

# Stopped: no answer within the time limit. The page's thread may still be
# inside Qt's printer code when the command ends; the status stays 1.
kill -STOP "$OHM_TEST_PRINTER_PID"
case_ "scheduler stopped" "ohmlab: Задания не напечатаны: Принтер не ответил, страница не напечатана."*
kill -CONT "$OHM_TEST_PRINTER_PID"

# A queue that takes no jobs.
LC_ALL=C cupsreject PDF || { echo "FAIL: cupsreject" >&2; exit 1; }
case_ "queue rejecting" "ohmlab: Задания не напечатаны: Не удалось передать страницу на печать."*
LC_ALL=C cupsaccept PDF

# Killed: nobody at the socket.
kill -KILL "$OHM_TEST_PRINTER_PID"
sleep 0.5
case_ "scheduler killed" "ohmlab: Задания не напечатаны: "*
exit $failed
