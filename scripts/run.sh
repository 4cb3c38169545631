#!/bin/bash
# Builds and starts a program: ohmlab (default) or deltastar.
#   scripts/run.sh            scripts/run.sh deltastar
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-ohmlab}"
case "$program" in ohmlab|deltastar) ;; *) echo "usage: $0 [ohmlab|deltastar]" >&2; exit 2 ;; esac
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target "$program"
exec "build/default/$program/$program"
