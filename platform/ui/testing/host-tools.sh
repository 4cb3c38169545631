#!/bin/bash
# The machine's tools for the Windows tests under wine. A Windows program
# under wine can start a Linux one, but gets neither its output nor its
# status; the tests read their PDFs and XML with poppler's tools and
# xmllint, and stop their print scheduler with kill. This serves them
# through files, for the one wine session that starts it
# (wine-session.sh), until that session ends it.
#   host-tools.sh DIR
# A request is ID.args (the tool's name, then its arguments) and ID.env
# (NAME=VALUE lines over this environment), each NUL-separated, then
# ID.go; the answer is ID.out, ID.err, then ID.status. Only the tools
# below, from /usr/bin, each for at most two minutes.
# (platform/ui/testing/ui/process.h is the other side.)
set -uo pipefail
dir="${1:?usage: host-tools.sh DIR}"
mkdir -p "$dir"
allowed=" pdftotext pdfinfo pdfimages pdffonts pdftoppm xmllint kill "

serve() {  # ID
  local id="$1" status
  local -a args envs
  mapfile -d '' args <"$dir/$id.args"
  envs=()
  [ -f "$dir/$id.env" ] && mapfile -d '' envs <"$dir/$id.env"
  if ((${#args[@]} == 0)) || [[ "$allowed" != *" ${args[0]} "* ]]; then
    echo "host-tools: not one of the tools served:${allowed% }" >"$dir/$id.err"
    : >"$dir/$id.out"
    status=127
  else
    env "${envs[@]}" timeout 120 "/usr/bin/${args[0]}" "${args[@]:1}" >"$dir/$id.out" 2>"$dir/$id.err" </dev/null
    status=$?
  fi
  echo "$status" >"$dir/$id.status.part" && mv "$dir/$id.status.part" "$dir/$id.status"
}

shopt -s nullglob
while :; do
  for go in "$dir"/*.go; do
    id="$(basename "$go" .go)"
    rm -f "$go"
    serve "$id" &
  done
  sleep 0.02
done
