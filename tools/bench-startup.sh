#!/bin/bash
# Start-up of ohmlab as a whole process, launch to Form1 on the screen, side by
# side with a bare Qt window program built in the same tree. Prints the median
# time and the peak memory (VmHWM) of each over N runs on a private Xvfb.
#   tools/bench-startup.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
"$root/scripts/setup.sh" --tests
"$root/scripts/install-missing.sh" xdotool
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default --target ohmlab bare_window >/dev/null

export DISPLAY=:77
Xvfb "$DISPLAY" -screen 0 1400x1050x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

measure() {  # program -> "milliseconds kilobytes"
  local start end pid hwm
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 & pid=$!
  local deadline=$(( $(date +%s) + 20 ))
  until xdotool search --onlyvisible --name "^Обобщеный закон Ома $" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing its window" >&2; exit 1; }
    (( $(date +%s) < deadline )) || { echo "$1 showed no window in 20 s" >&2; kill "$pid"; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  while xdotool search --onlyvisible --name "^Обобщеный закон Ома $" >/dev/null 2>&1; do sleep 0.01; done
  echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for program in bare_window ohmlab; do
  bin="$root/build/default/ohmlab/$program"
  measure "$bin" >/dev/null  # warm the caches
  : >"/tmp/startup.$program"
  for _ in $(seq "$runs"); do measure "$bin" >>"/tmp/startup.$program"; done
  t=$(cut -d' ' -f1 "/tmp/startup.$program" | median)
  m=$(cut -d' ' -f2 "/tmp/startup.$program" | median)
  printf '%-12s median %5d ms   peak memory %7d kB\n' "$program" "$t" "$m"
  eval "time_$program=$t mem_$program=$m"
done
awk -v a="$time_ohmlab" -v b="$time_bare_window" -v ma="$mem_ohmlab" -v mb="$mem_bare_window" \
  'BEGIN { printf "ohmlab / bare: %.2fx time, %+d kB memory\n", a / b, ma - mb }'
