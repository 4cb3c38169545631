#!/bin/bash
# Builds everything and runs every test: once in the normal build, once more
# with AddressSanitizer and UndefinedBehaviorSanitizer. With --windows, then
# also the Windows build (Qt for Windows from its cache, built there the
# first time), its packages and its tests under wine (scripts/windows.sh).
#   scripts/test.sh [--windows]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"
for preset in default sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --preset "$preset" -j "$jobs"
done
if [ "${1:-}" = --windows ]; then
  echo "== windows build"
  scripts/windows.sh --test
fi
