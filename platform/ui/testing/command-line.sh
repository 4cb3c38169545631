#!/bin/bash
# The command line before any window: --help and --version print and end
# with 0, a wrong option ends with 2, its sentence and the usage; all the
# same with no display at all and with one (offscreen).
#   command-line.sh PROGRAM
set -uo pipefail
program="$(realpath "$1")"
name="${program##*/}"
failed=0

# run WHERE EXPECTED-STATUS STREAM PATTERN ARGS…: STREAM (out or err) must
# hold the shell pattern PATTERN, and the other stream nothing.
run() {
  local where="$1" want="$2" stream="$3" pattern="$4"
  shift 4
  local display=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
  [ "$where" = display ] && display=(QT_QPA_PLATFORM=offscreen)
  local out err status
  out="$(mktemp)"; err="$(mktemp)"
  env "${display[@]}" LANGUAGE=ru LC_ALL=C.UTF-8 timeout 60 "$program" "$@" >"$out" 2>"$err"
  status=$?
  local said other
  # (A Windows program ends its lines with CR LF.)
  if [ "$stream" = out ]; then said="$(tr -d '\r' <"$out")"; other="$(tr -d '\r' <"$err")"
  else said="$(tr -d '\r' <"$err")"; other="$(tr -d '\r' <"$out")"; fi
  if ((status != want)) || [[ "$said" != $pattern ]] || [ -n "$other" ]; then
    echo "FAIL ($where: $*): status $status" >&2
    echo "--- stdout:" >&2; cat "$out" >&2
    echo "--- stderr:" >&2; cat "$err" >&2
    failed=1
  else
    echo "ok ($where: $*)"
  fi
  rm -f "$out" "$err"
}

for where in nodisplay display; do
  run $where 0 out "Запуск: $name "*"--lang ru|en"*"язык интерфейса"*"--variant N"* --help
  run $where 0 out "*--lang ru|en"*"language"* --lang en -h
  run $where 0 out "$name "[0-9]* --version
  run $where 2 err "$name: неизвестный параметр «--bogus».
Запуск: $name "*"--practice"* --bogus
  run $where 2 err "$name: «0» — не номер варианта"*"
Запуск: $name "* --practice --variant 0
done
if [ "$name" = ohmlab ]; then
  for where in nodisplay display; do
    run $where 0 out "Использование: ohmlab --worksheet"*"--forms СПИСОК"*"--output ФАЙЛ.pdf"* --worksheet --help
    run $where 2 err "ohmlab: --problems 0: нужно целое число от 1 до 30."*"Использование: ohmlab --worksheet"* \
      --worksheet --problems 0
    run $where 0 out "Использование: ohmlab --moodle"*"--forms СПИСОК"*"--first N"*"--output ФАЙЛ.xml"* --moodle --help
    run $where 2 err "ohmlab: --moodle без --output"*"Использование: ohmlab --moodle"* --moodle --forms 3
    run $where 2 err "ohmlab: Неизвестный параметр «--key».
Использование: ohmlab --moodle"* --moodle --key --output quiz.xml
  done
  # A worksheet's pages as they are drawn: on a terminal only.
  dir="$(mktemp -d)"
  err="$(cd "$dir" && env QT_QPA_PLATFORM=offscreen LANGUAGE=ru "$program" --worksheet --problems 1 --variants 2 \
         --output sheet.pdf 2>&1 >/dev/null)"
  [ -z "$err" ] && echo "ok (no terminal: nothing said)" || { echo "FAIL (no terminal): said $err" >&2; failed=1; }
  shown="$(cd "$dir" && env QT_QPA_PLATFORM=offscreen LANGUAGE=ru script -qec "'$program' --worksheet --problems 1 --variants 2 --output sheet.pdf" /dev/null)"
  [[ "$shown" == *"sheet.pdf: страница 1 из 2"*"sheet.pdf: страница 2 из 2"* ]] && echo "ok (terminal: the pages counted)" ||
    { echo "FAIL (terminal): showed $shown" >&2; failed=1; }
  rm -rf "$dir"
fi
exit $failed
