#!/bin/bash
# Start-up of ohmlab as a whole process, launch to Form1 on the screen, side by
# side with the yardstick built in the same tree: a bare Qt window of Form1's
# size with one label (ohmlab/tools/bare_window.cpp). In one run, on a private
# Xvfb, it prints for each program
#   - the median time to its window and the median peak memory (VmHWM when the
#     window shows) over N runs, the two taken in turns, so that other work on
#     the machine weighs on both alike; then ohmlab's ratio and difference
#     against the limits (1.25x the time, +3 MB the memory);
#   - the shared libraries it links (ldd) and those mapped into it when its
#     window shows (/proc/PID/maps, plugins included), and whether the CUPS
#     client library is among them; the lists go to build/default/startup-*.
#   tools/bench-startup.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
"$root/scripts/setup.sh" --tests
"$root/scripts/install-missing.sh" xdotool
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default --target ohmlab bare_window >/dev/null
build="$root/build/default"
title="^Обобщеный закон Ома $"
export LANGUAGE=ru  # Form1's title in its designed language, whatever the machine's

# A display of our own: Xvfb picks a free number and says which once it is up.
# -noreset: by default it resets whenever its last client leaves, as xdotool
# does between two looks, and a program connecting just then fails.
said="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1400x1050x24 -nolisten tcp -noreset 3>"$said" >/dev/null 2>&1 & xvfb=$!
# Waited for, so that no server of ours outlives the script.
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$said"' EXIT
for _ in $(seq 300); do grep -q . "$said" && break; sleep 0.1; done
grep -q . "$said" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$said")"

libraries() {  # pid -> the shared libraries mapped into it, one path a line
  awk '$6 ~ /\.so(\.|$)/ {print $6}' "/proc/$1/maps" | sort -u
}

measure() {  # program [libraries-file] -> "milliseconds kilobytes"
  local start end pid hwm status
  start=$(date +%s%N)
  "$1" >/dev/null 2>"$build/startup-stderr" & pid=$!
  local deadline=$(( $(date +%s) + 20 ))
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      echo "$1 ended (status $status) before showing its window:" >&2; cat "$build/startup-stderr" >&2; exit 1
    fi
    (( $(date +%s) < deadline )) || { echo "$1 showed no window in 20 s" >&2; kill "$pid"; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  [ -z "${2:-}" ] || libraries "$pid" >"$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  while xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
  echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
has_cups() { grep -q '/libcups\.so' "$1" && echo yes || echo no; }

programs=(bare_window ohmlab)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $runs runs each, in turns"
for program in "${programs[@]}"; do
  ldd "$build/ohmlab/$program" | awk '/=>/ {print $3}' | sort -u >"$build/startup-linked.$program"
  measure "$build/ohmlab/$program" "$build/startup-mapped.$program" >/dev/null  # warms the caches
  : >"$build/startup-runs.$program"
done
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do measure "$build/ohmlab/$program" >>"$build/startup-runs.$program"; done
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

for program in "${programs[@]}"; do
  t=$(cut -d' ' -f1 "$build/startup-runs.$program" | median)
  m=$(cut -d' ' -f2 "$build/startup-runs.$program" | median)
  range=$(cut -d' ' -f1 "$build/startup-runs.$program" | sort -n | sed -n '1p;$p' | paste -sd-)
  printf '%-12s median %5d ms (%s)   peak memory %7d kB\n' "$program" "$t" "$range" "$m"
  eval "time_$program=$t mem_$program=$m"
done
awk -v a="$time_ohmlab" -v b="$time_bare_window" -v ma="$mem_ohmlab" -v mb="$mem_bare_window" 'BEGIN {
  ratio = a / b; extra = ma - mb
  printf "ohmlab / bare: %.2fx time (limit 1.25x: %s), %+d kB memory (limit +3072 kB: %s)\n",
         ratio, ratio <= 1.25 ? "within" : "OVER", extra, extra <= 3072 ? "within" : "OVER" }'

echo
for program in "${programs[@]}"; do
  printf '%-12s links %3d libraries (libcups: %s); at its window %3d mapped (libcups: %s)\n' "$program" \
    "$(wc -l <"$build/startup-linked.$program")" "$(has_cups "$build/startup-linked.$program")" \
    "$(wc -l <"$build/startup-mapped.$program")" "$(has_cups "$build/startup-mapped.$program")"
done
echo "mapped only in ohmlab at its window:"
comm -13 "$build/startup-mapped.bare_window" "$build/startup-mapped.ohmlab" | sed 's|.*/|  |'
echo "mapped only in bare_window:"
comm -23 "$build/startup-mapped.bare_window" "$build/startup-mapped.ohmlab" | sed 's|.*/|  |'
echo "(full lists: $build/startup-linked.* and startup-mapped.*)"
