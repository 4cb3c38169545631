#!/bin/bash
# Builds the Debian package from a built tree, unpacks it into a scratch folder
# and checks it as installed: the file list, the control fields, the desktop
# entries and metainfo, and that both programs start to their first window.
#   check-package.sh BUILD_DIR SCRATCH_DIR PROBE_PLUGIN_DIR
set -euo pipefail
build="$1" scratch="$2" plugins="$3"
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >cpack.log 2>&1) ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$scratch"/out/ohmlab_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one ohmlab_*.deb in $scratch/out" >&2; exit 1; }
deb="${debs[0]}"
echo "package: ${deb##*/}"

# Control fields: Depends computed from the binaries plus our own.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ohmlab ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends="$(field Depends)"
echo "Depends: $depends"
for dep in fonts-liberation qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libcups2 libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep"
done
# The pictures have a painter of their own: Qt SVG is no dependency.
grep -Eq '(^|, )libqt6svg6( |,|$)' <<<"$depends" && fail "Depends names libqt6svg6: $depends"
# No print server or other service comes with it, not even as a recommendation.
for relation in Recommends Suggests Enhances Pre-Depends; do
  [ -z "$(field "$relation")" ] || fail "$relation is '$(field "$relation")'"
done
grep -Eq '(^|, )(cups|cups-daemon|system-config-printer|avahi-daemon|systemd)( |,|$)' <<<"$depends" &&
  fail "Depends brings a service: $depends"

# The file list: the programs and their desktop files, nothing else.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
expected="$scratch/expected-files"
{
  for id in io.github.ohmlab.ohmlab io.github.ohmlab.deltastar; do
    echo "usr/share/applications/$id.desktop"
    echo "usr/share/metainfo/$id.metainfo.xml"
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 22 24 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
  done
  echo usr/bin/ohmlab
  echo usr/bin/deltastar
  echo usr/share/doc/ohmlab/copyright
} | LC_ALL=C sort >"$expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$scratch/files"
diff -u "$expected" "$scratch/files" || fail "the package's files differ from the list above (- missing, + extra)"

for program in ohmlab deltastar; do
  bin="$root/usr/bin/$program"
  [ -x "$bin" ] || { fail "$program is not executable"; continue; }
  # Debian forbids a RUNPATH; a build folder in it would also leak into the package.
  if readelf -d "$bin" | grep -Eq 'R(UN)?PATH'; then fail "$program has an RPATH/RUNPATH"; fi
done
for size in 16 22 24 32 48 64 128 256; do
  for png in "$root"/usr/share/icons/hicolor/${size}x$size/apps/*.png; do
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
  done
done

# Desktop entries and metainfo as installed (validate-tree also checks that
# each launchable's desktop entry and icon are there). The entries' two main
# categories, Education and Science, draw a hint; warnings and errors count.
for desktop in "$root"/usr/share/applications/*.desktop; do
  out="$(desktop-file-validate --no-hints "$desktop" 2>&1)" || fail "desktop-file-validate ${desktop##*/}"
  [ -z "$out" ] || fail "desktop-file-validate ${desktop##*/}: $out"
done
out="$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1)" || fail "appstreamcli validate-tree: $out"
grep -Eq '^[[:space:]]*[EWIP]:' <<<"$out" && fail "appstreamcli validate-tree: $out"
for meta in "$root"/usr/share/metainfo/*.xml; do
  out="$(appstreamcli validate --no-net --pedantic "$meta" 2>&1)" || fail "appstreamcli validate ${meta##*/}: $out"
  grep -Eq '^[[:space:]]*[EWIP]:' <<<"$out" && fail "appstreamcli validate ${meta##*/}: $out"
done

# Each unpacked program shows its first window (the probe closes it again):
# its main form, tied to its desktop entry, every window with its icon.
start() {  # program id windows
  local program="$1" id="$2" windows="$3" log="$scratch/$1.log" status=0
  env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=shownprobe \
    SHOWN_PROBE_ICON="$root/usr/share/icons/hicolor/48x48/apps/$id.png" \
    timeout 60 "$root/usr/bin/$program" >"$log" 2>&1 || status=$?
  local want="shown Form1 | desktop $id | icons $windows/$windows"
  if [ "$status" -ne 0 ] || ! grep -qxF "$want" "$log"; then
    fail "$program (exit $status) did not report '$want':"
    cat "$log" >&2
  else
    echo "$program: $want"
  fi
}
start ohmlab io.github.ohmlab.ohmlab 20
start deltastar io.github.ohmlab.deltastar 1

((failures == 0)) || { echo "$failures failure(s)" >&2; exit 1; }
echo "package checks passed"
