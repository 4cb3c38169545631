#!/bin/bash
# What ohmlab --worksheet --output does when the file cannot be written as
# asked: a full disk (a small file system of the test's own, mounted in a
# mount namespace of its own), /dev/full, a folder it may not write to, a
# pipe, a folder, a kill half-way, two writers at once. Each time the old
# file's bytes stay as they were (or the new file is whole), the status and
# the message say what happened, and no temporary file is left.
#   output-faults.sh OHMLAB
set -uo pipefail
ohmlab="$(realpath "$1")"
failed=0
export LANGUAGE=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
# A folder any user can pass through (the test may run from a 0700 clone).
work="$(mktemp -d "${TMPDIR:-/tmp}/ohmlab-faults.XXXXXX")"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

small=(--worksheet --problems 1)
large=(--worksheet --problems 30 --variants 12 --key)

fail() { echo "FAIL ($1): $2" >&2; failed=1; }

# expect NAME STATUS MESSAGE-PATTERN STATUS-GOT STDERR
expect() {
  local name="$1" want="$2" pattern="$3" got="$4" err="$5"
  if ((got != want)) || [[ "$err" != $pattern ]]; then
    fail "$name" "status $got, said: $err"
  else
    echo "ok ($name): ${err:-(nothing)}"
  fi
}

# only DIR FILE…: DIR holds exactly these names (no temporary file beside them).
only() {
  local dir="$1"; shift
  local have want
  have="$(cd "$dir" && ls -A | sort | tr '\n' ' ')"
  want="$(printf '%s\n' "$@" | sort | tr '\n' ' ')"
  [ "$have" = "$want" ] || fail "$dir" "holds «$have», not «$want»"
}

whole() { pdfinfo "$1" >/dev/null 2>&1 || fail "$1" "not a whole PDF"; }

# A full disk: the old sheet and a filler leave too little room for the new one.
dir="$work/full"; mkdir "$dir"
err="$(unshare -r -m bash -c '
  mount -t tmpfs -o size=400k none "$1" || exit 99
  cd "$1" && "$2" --worksheet --problems 1 --output sheet.pdf 2>/dev/null || exit 98
  sha256sum sheet.pdf >../full.sum
  head -c 250000 /dev/zero >filler
  "$2" --worksheet --problems 30 --variants 4 --key --output sheet.pdf
  echo "status $?" >&2
  sha256sum -c --quiet ../full.sum >&2 || echo "old sheet changed" >&2
  ls -A | sort | tr "\n" " " >&2' _ "$dir" "$ohmlab" 2>&1)"
status=$?
if ((status == 99 || status == 98)); then fail "full disk" "could not set up the small file system ($status)"; fi
[[ "$err" == "ohmlab: Не удалось записать «sheet.pdf»: на диске не хватает места"*"status 1"*"filler sheet.pdf "* ]] &&
  [[ "$err" != *"old sheet changed"* ]] && echo "ok (full disk): ${err%%$'\n'*}" || fail "full disk" "$err"

# /dev/full, a pipe, a folder: refused before anything is written, without blocking.
mkfifo "$work/pipe"
mkdir "$work/folder.pdf"
for target in /dev/full "$work/pipe" "$work/folder.pdf"; do
  err="$(timeout 30 "$ohmlab" "${small[@]}" --output "$target" 2>&1 >/dev/null)"; got=$?
  case "$target" in
    *folder.pdf) why="это папка, а не файл" ;;
    *) why="это не обычный файл (устройство или канал)"* ;;
  esac
  expect "$target" 1 "ohmlab: Не удалось записать «$target»: $why*" "$got" "$err"
done

# A folder it may not write to: as a user without the right (root may write anywhere).
dir="$work/locked"; mkdir "$dir"
"$ohmlab" "${small[@]}" --output "$dir/sheet.pdf" 2>/dev/null
sum="$(sha256sum <"$dir/sheet.pdf")"
chmod 555 "$dir"; chmod 644 "$dir/sheet.pdf"
as_user=() program="$ohmlab"
if [ "$(id -u)" -eq 0 ]; then
  # A copy the other user can reach (the build may sit in a folder only its owner enters).
  mkdir "$work/bin"; cp "$ohmlab" "$work/bin/"; program="$work/bin/${ohmlab##*/}"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --reset-env)
fi
err="$("${as_user[@]}" env LANGUAGE=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen HOME="$work" \
        "$program" "${large[@]}" --output "$dir/sheet.pdf" 2>&1 >/dev/null)"; got=$?
expect "unwritable folder" 1 "ohmlab: Не удалось записать «$dir/sheet.pdf»: нет прав на запись в эту папку*" "$got" "$err"
[ "$(sha256sum <"$dir/sheet.pdf")" = "$sum" ] || fail "unwritable folder" "the old sheet changed"
only "$dir" sheet.pdf
chmod 755 "$dir"

# Killed half-way: the old sheet stays, nothing else appears.
dir="$work/killed"; mkdir "$dir"
"$ohmlab" "${small[@]}" --output "$dir/sheet.pdf" 2>/dev/null
sum="$(sha256sum <"$dir/sheet.pdf")"
"$ohmlab" --worksheet --problems 30 --variants 40 --key --output "$dir/sheet.pdf" 2>/dev/null & pid=$!
sleep 2
kill -KILL "$pid" 2>/dev/null && echo "ok (killed half-way)" || fail "killed half-way" "it ended within 2 s: make the sheet larger"
wait "$pid" 2>/dev/null
[ "$(sha256sum <"$dir/sheet.pdf")" = "$sum" ] || fail "killed half-way" "the old sheet changed"
only "$dir" sheet.pdf

# Two writers of one file: the larger first, the smaller a moment later; both
# end well and the file left is whole.
dir="$work/two"; mkdir "$dir"
"$ohmlab" "${large[@]}" --output "$dir/sheet.pdf" 2>/dev/null & first=$!
sleep 0.5
"$ohmlab" "${small[@]}" --output "$dir/sheet.pdf" 2>/dev/null & second=$!
wait "$first"; s1=$?; wait "$second"; s2=$?
((s1 == 0 && s2 == 0)) && echo "ok (two writers)" || fail "two writers" "statuses $s1 and $s2"
whole "$dir/sheet.pdf"
only "$dir" sheet.pdf

((failed == 0)) && echo "all output faults handled"
exit $failed
