#!/bin/bash
# Installs what building and running need on a fresh Debian machine (with
# --tests also what the tests need). Quiet and quick when all is already
# there; safe to run again. It installs packages and nothing else: no printer
# is added, changed or selected and no service is started or configured
# (ohmlab prints to whatever default printer the machine has).
#   scripts/setup.sh [--tests] [--paste-check]
# --paste-check: LibreOffice Writer without its window (large: about 80 MB to
# download), for tools/check-paste.sh, a check by hand of what a word
# processor makes of the worked solution's copy; no test needs it.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev libcups2-dev
  librsvg2-bin fonts-liberation
  qt6-translations-l10n
)
tests=false paste_check=false
for option in "$@"; do
  case "$option" in
    --tests) tests=true ;;
    --paste-check) paste_check=true ;;
    *) echo "usage: $0 [--tests] [--paste-check]" >&2; exit 2 ;;
  esac
done
if $tests; then
  packages+=(
    qt6-svg-dev libbenchmark-dev xvfb xauth imagemagick poppler-utils libxml2-utils
    dpkg-dev file desktop-file-utils appstream
    g++-mingw-w64-x86-64 wine wine64
    dbus-daemon at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0
  )
fi
# The print tests run a private CUPS scheduler of their own with a PDF queue.
# Without recommends: those would bring printer discovery services into the
# machine's own printing.
printer_test_packages=(cups-daemon cups-client cups-filters)
# The LaTeX-copy tests compile the worked solutions' copies with pdflatex:
# amsmath, T2A with Russian babel (METAFONT makes the Cyrillic metrics),
# cm-super's Type 1 fonts. Without recommends (dvisvgm, mupdf-tools, Perl modules).
tex_test_packages=(texlive-latex-base texlive-latex-recommended texlive-lang-cyrillic cm-super-minimal)

"$(dirname "$0")/install-missing.sh" "${packages[@]}"
if $tests; then
  "$(dirname "$0")/install-missing.sh" --no-recommends "${printer_test_packages[@]}"
  "$(dirname "$0")/install-missing.sh" --no-recommends "${tex_test_packages[@]}"
fi
if $paste_check; then
  "$(dirname "$0")/install-missing.sh" --no-recommends libreoffice-writer-nogui libreoffice-math-nogui
fi
