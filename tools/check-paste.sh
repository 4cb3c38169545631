#!/bin/bash
# A check by hand, not a test: what LibreOffice Writer makes of the HTML that
# «Копировать» puts on the clipboard for word processors (text/html, the
# formulas as MathML). A solved Form17's copy (ohmlab/tools/worked_copy.cpp)
# is converted headless to ODT, as a paste into Writer reads it, and its
# content.xml is searched for formula objects (draw:object). It prints the
# text Writer kept and says whether the formulas survived: status 0 if they
# did, 1 if not. LibreOffice runs with a profile of its own in a temporary
# folder, removed afterwards; nothing of the user's is read or changed.
#   scripts/setup.sh --paste-check    (LibreOffice without its window, once)
#   tools/check-paste.sh
#
# Found with LibreOffice 7.4 (Debian 12): no formula object; its HTML import
# keeps the text of each <math> and drops the markup, so a fraction's
# numerator and denominator stand side by side.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v soffice >/dev/null || { echo "no LibreOffice: scripts/setup.sh --paste-check installs it" >&2; exit 2; }
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default --target ohmlab_worked_copy >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/build/default/ohmlab/ohmlab_worked_copy" 17 16 1,4 113 0,4 51 85 >"$work/copy.html"
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to odt --outdir "$work" \
  "$work/copy.html" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; exit 2; }
content="$(unzip -p "$work/copy.odt" content.xml)"
objects="$( { grep -o '<draw:object' <<<"$content" || true; } | wc -l)"
echo "Writer kept:"
sed -e 's/<text:p[^>]*>/\n/g' -e 's/<[^>]*>//g' -e 's/&gt;/>/g' -e 's/&lt;/</g' -e 's/&amp;/\&/g' <<<"$content" |
  sed '/^$/d'
if ((objects > 0)); then
  echo "formula objects: $objects"
else
  echo "no formula objects: the formulas did not survive as formulas"
  exit 1
fi
