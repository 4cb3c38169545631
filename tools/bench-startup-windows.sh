#!/bin/bash
# Start-up of ohmlab.exe under wine, launch to Form1 on the screen, side by
# side with the yardstick built by the same Qt for Windows: a bare Qt window
# of Form1's size with one label (ohmlab/tools/bare_window.cpp). In one run,
# in a wine session of its own (platform/ui/testing/wine-session.sh: a new
# prefix, Xvfb with openbox, removed at the end), it prints for each the
# median time to its window and the median peak memory of its process
# (VmHWM, wine's own part included, which both carry alike) over N runs,
# taken in turns, and ohmlab's ratio and difference against the bare window.
#   tools/bench-startup-windows.sh [runs]     (after scripts/windows.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
"$root/scripts/install-missing.sh" xdotool
bin="$root/build/windows/bin"
[ -f "$root/build/windows/CMakeCache.txt" ] || { echo "no Windows build: run scripts/windows.sh first" >&2; exit 1; }
cmake --build "$root/build/windows" --target ohmlab bare_window >/dev/null
title="^Обобщеный закон Ома $"

session="$(mktemp -d)/session"
trap '"$root/platform/ui/testing/wine-session.sh" stop "$session"; rmdir "$(dirname "$session")"' EXIT
"$root/platform/ui/testing/wine-session.sh" start "$session" >/dev/null
# shellcheck disable=SC1091
. "$session/env"

measure() {  # program.exe -> "milliseconds kilobytes"
  local exe="$1" start end pid="" hwm
  start=$(date +%s%N)
  wine "$exe" >/dev/null 2>&1 &
  local launcher=$!
  local deadline=$(( $(date +%s) + 60 ))
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    (( $(date +%s) < deadline )) || { echo "$exe showed no window in 60 s" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  pid="$(pgrep -n -f "$(basename "$exe")" || true)"
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
  while xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
  echo "$(( (end - start) / 1000000 )) $hwm"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

programs=(bare_window ohmlab)
out="$root/build/windows"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $runs runs each, in turns"
for program in "${programs[@]}"; do
  measure "$bin/$program.exe" >/dev/null  # wine's and the page cache's first start
  : >"$out/startup-runs.$program"
done
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do measure "$bin/$program.exe" >>"$out/startup-runs.$program"; done
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
for program in "${programs[@]}"; do
  t=$(cut -d' ' -f1 "$out/startup-runs.$program" | median)
  m=$(cut -d' ' -f2 "$out/startup-runs.$program" | median)
  range=$(cut -d' ' -f1 "$out/startup-runs.$program" | sort -n | sed -n '1p;$p' | paste -sd-)
  printf '%-12s median %5d ms (%s)   peak memory %7d kB\n' "$program.exe" "$t" "$range" "$m"
  eval "time_$program=$t mem_$program=$m"
done
LC_ALL=C awk -v a="$time_ohmlab" -v b="$time_bare_window" -v ma="$mem_ohmlab" -v mb="$mem_bare_window" 'BEGIN {
  printf "ohmlab.exe / bare_window.exe under wine: %.2fx time, %+d kB memory\n", a / b, ma - mb }'
