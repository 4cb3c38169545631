#!/bin/bash
# Regenerates the SVG artwork from its LaTeX sources. Only needed after a
# source changes: the SVGs are committed, so building needs no TeX (the tests
# need a small one only to compile the worked solutions' LaTeX copies).
#   tools/render-pictures.sh                 every picture
#   tools/render-pictures.sh solution3       only sources whose name matches
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
need=(texlive-pictures texlive-latex-extra texlive-latex-recommended texlive-lang-cyrillic cm-super-minimal dvisvgm)
"$root/scripts/install-missing.sh" "${need[@]}"
filter="${1:-}"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
# Each picture twice: as designed into svg/, and with English words and node
# letters (\picturesinenglish) into svg/en/; nothing else differs.
for src in "$root"/ohmlab/pictures/src/*.tex "$root"/deltastar/pictures/src/*.tex; do
  [ -e "$src" ] || continue
  name="$(basename "$src" .tex)"
  case "$name" in common*|preamble*) continue ;; esac
  [[ -z "$filter" || "$name" == *"$filter"* ]] || continue
  for lang in ru en; do
    out="$(dirname "$(dirname "$src")")/svg"
    setup=""
    if [ "$lang" = en ]; then out="$out/en"; setup='\def\picturesinenglish{}'; fi
    mkdir -p "$out"
    ( cd "$(dirname "$src")" && TEXINPUTS=".:$(dirname "$src"):" latex -interaction=nonstopmode -halt-on-error \
        -output-directory="$work" -jobname="$name" "$setup\input{$name.tex}" >"$work/$name.out" 2>&1 ) \
      || { echo "LaTeX failed on $src ($lang):"; tail -30 "$work/$name.out"; exit 1; }
    dvisvgm --no-fonts --bbox=papersize --precision=3 -o "$out/$name.svg" "$work/$name.dvi" >"$work/$name.svg.out" 2>&1 \
      || { echo "dvisvgm failed on $src ($lang):"; cat "$work/$name.svg.out"; exit 1; }
    # A picture shown at its natural size declares it ("%% svg-size: 657x289");
    # the drawing's own units are then scaled to exactly that size.
    size="$(sed -n 's/^%% svg-size: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p' "$src")"
    if [ -n "$size" ]; then
      read -r w h <<<"$size"
      sed -i "0,/<svg /s/width='[^']*' height='[^']*'/width='${w}pt' height='${h}pt'/" "$out/$name.svg"
    fi
    grep -h '^SOLUTION scale\|^DERIVATION scale' "$work/$name.log" | sed "s/^/  $name ($lang): /" || true
    echo "rendered $name ($lang)"
  done
done
