#!/bin/bash
# ohmlab --worksheet to the printer when the print service fails it, run
# under with-test-printer.sh (its private scheduler): a scheduler stopped
# before the job and while its pages are drawn, a queue that rejects jobs, a
# queue taken out of service (stopped and rejecting), a scheduler killed.
# Each time the command says why the sheet was not printed and ends with
# status 1. A paused queue (stopped, still taking jobs) keeps the sheet: the
# command says so and ends with status 3, and the sheet prints once the
# queue is resumed.
#   with-test-printer.sh BASE A4 print-faults.sh OHMLAB
set -uo pipefail
ohmlab="$1"
failed=0
export LANGUAGE=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
[ -n "${OHM_TEST_PRINTER_PID:-}" ] || { echo "run under with-test-printer.sh" >&2; exit 2; }
# The page is drawn into a file of its own here before it is handed over.
spool="$(mktemp -d)"
trap 'rm -rf "$spool"' EXIT

# check NAME STATUS PATTERN WANT ERR: the status must be WANT and stderr match PATTERN.
check() {
  local name="$1" status="$2" pattern="$3" want="$4" err="$5"
  if ((status != want)) || [[ "$err" != $pattern ]]; then
    echo "FAIL ($name): status $status (wanted $want), said: $err" >&2
    failed=1
  else
    echo "ok ($name): $err"
  fi
}

# case NAME PATTERN [STATUS [OPTION...]]: the worksheet to the printer.
case_() {
  local name="$1" pattern="$2" want="${3:-1}" err status
  err="$(timeout 90 "$ohmlab" "${@:4}" --worksheet --problems 1 --paper printer 2>&1 >/dev/null)"
  status=$?
  check "$name" "$status" "$pattern" "$want" "$err"
}

jobs_done() { LC_ALL=C lpstat -W completed -o PDF 2>/dev/null | wc -l; }
lpadmin_() { LC_ALL=C "$@" || { echo "FAIL: $*" >&2; exit 1; }; }

# Stopped: no answer within the time limit. The page's thread may still be
# inside Qt's printer code when the command ends; the status stays 1.
kill -STOP "$OHM_TEST_PRINTER_PID"
case_ "scheduler stopped" "ohmlab: Задания не напечатаны: Принтер не ответил, страница не напечатана."*
kill -CONT "$OHM_TEST_PRINTER_PID"

# Stopped once the printer is found and the pages are being drawn: the
# hand-over meets no answer. (The spool file appears after the printer is
# looked up; ten variants of thirty problems take a while to draw.)
TMPDIR="$spool" timeout 90 "$ohmlab" --worksheet --problems 30 --variants 10 --paper printer 2>"$spool/err" >/dev/null &
pid=$!
drawing=""
for _ in $(seq 1000); do
  compgen -G "$spool/ohmlab-page-*.spool" >/dev/null && { drawing=yes; break; }
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.01
done
kill -STOP "$OHM_TEST_PRINTER_PID"
wait "$pid"
status=$?
kill -CONT "$OHM_TEST_PRINTER_PID"
[ -n "$drawing" ] || { echo "FAIL (scheduler stopped while the pages are drawn): no page was drawn" >&2; failed=1; }
check "scheduler stopped while the pages are drawn" "$status" \
  "ohmlab: Задания не напечатаны: Принтер не ответил, страница не напечатана."* 1 "$(cat "$spool/err")"

# A queue that takes no jobs.
lpadmin_ cupsreject PDF
case_ "queue rejecting" "ohmlab: Задания не напечатаны: Не удалось передать страницу на печать."*
lpadmin_ cupsaccept PDF

# Taken out of service: stopped and taking no jobs.
lpadmin_ cupsdisable PDF
lpadmin_ cupsreject PDF
case_ "queue disabled and rejecting" "ohmlab: Задания не напечатаны: Не удалось передать страницу на печать."*
lpadmin_ cupsaccept PDF

# Paused (stopped, "disabled" to lpstat, but taking jobs): the sheet waits
# in the queue, and prints when the queue is resumed. In both languages.
before=$(jobs_done)
case_ "queue paused" "ohmlab: Очередь принтера PDF приостановлена: задание ждёт в очереди." 3
case_ "queue paused, in English" "ohmlab: The printer queue PDF is paused: the job is waiting in the queue." 3 --lang en
waiting=$(LC_ALL=C lpstat -o PDF 2>/dev/null | wc -l)
((waiting == 2)) || { echo "FAIL (queue paused): $waiting jobs wait in the queue, not 2" >&2; failed=1; }
lpadmin_ cupsenable PDF
for _ in $(seq 300); do (($(jobs_done) == before + 2)) && break; sleep 0.1; done
(($(jobs_done) == before + 2)) || { echo "FAIL (queue paused): the sheets did not print once it was resumed" >&2; failed=1; }

# Killed: nobody at the socket.
kill -KILL "$OHM_TEST_PRINTER_PID"
sleep 0.5
case_ "scheduler killed" "ohmlab: Задания не напечатаны: "*
exit $failed
