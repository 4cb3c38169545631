#!/bin/bash
# The Windows installer and zip as a user meets them, under wine in the
# test session (wine-session.sh): makes both from the built tree, runs the
# programs from the unpacked zip, installs silently (/S, per user, no administrator), checks the files, the
# Start-menu shortcuts «OhmLab» and «DeltaStar» and the uninstaller's entry,
# starts each program from its shortcut's target to its first window (the
# probe plugin reports it and closes it as a user would), uninstalls silently and
# checks that nothing of it is left in the user's profile or registry.
#   check-installer.sh BUILD_DIR SCRATCH PROBE_PLUGINS SESSION WINE_ENV VERSION
set -uo pipefail
build="$1" scratch="$2" plugins="$3" session="$4" wine_env="$5" version="$6"
here="$(cd "$(dirname "$0")" && pwd)"
run="$here/../../platform/ui/testing/wine-run.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"
"$here/make-packages.sh" "$build" "$scratch/out" "$version" "$build/ohmlab/icons/ohmlab.ico" ||
  { echo "FAIL: the packages were not made" >&2; exit 1; }
setup="$scratch/out/ohmlab-$version-setup.exe"
zipfile="$scratch/out/ohmlab-$version-windows.zip"
echo "installer $(du -h "$setup" | cut -f1), zip $(du -h "$zipfile" | cut -f1)"

[ -f "$session/env" ] || { echo "FAIL: no wine session in $session" >&2; exit 1; }
# shellcheck disable=SC1091
. "$session/env"

# shown NAME EXE (a Windows path): the program to its first window, which
# the probe reports and closes; checks the report.
shown() {
  local name="$1" exe="$2" windows=1 id="io.github.ohmlab.$1" report="$scratch/$1.shown" status
  [ "$name" = ohmlab ] && windows=20
  rm -f "$report"
  QT_PLUGIN_PATH="$(winepath -w "$plugins" 2>/dev/null)" QT_QPA_GENERIC_PLUGINS=shownprobe \
    SHOWN_PROBE_ICON="$(winepath -w "$build/$name/icons/48x48/$id.png" 2>/dev/null)" \
    SHOWN_PROBE_OUTPUT="$(winepath -w "$report" 2>/dev/null)" \
    timeout 120 "$run" "$session" "$wine_env" "$exe" >/dev/null
  status=$?
  local want="shown Form1 | desktop $id | icons $windows/$windows"
  if [ "$status" -ne 0 ] || ! grep -qxF "$want" "$report" 2>/dev/null; then
    fail "$exe (status $status) did not report '$want': $(cat "$report" 2>/dev/null)"
  else
    echo "$exe: $want"
  fi
}

# The zip, unpacked as onto a USB stick, runs where it is and writes nothing there.
mkdir -p "$scratch/stick"
(cd "$scratch/stick" && unzip -q "$zipfile") || fail "the zip does not unpack"
(cd "$scratch/stick" && find . -type f -exec md5sum {} + | LC_ALL=C sort) >"$scratch/stick.files"
for name in ohmlab deltastar; do
  shown "$name" "$(winepath -w "$scratch/stick/OhmLab/$name.exe" 2>/dev/null)"
done
(cd "$scratch/stick" && find . -type f -exec md5sum {} + | LC_ALL=C sort) | diff -u "$scratch/stick.files" - ||
  fail "the programs changed the unpacked folder"
user="$WINEPREFIX/drive_c/users/$(id -un)"
dir="$user/AppData/Local/Programs/OhmLab"
menu="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OhmLab'

# What the user's profile and registry hold, and whether the uninstaller's
# entry is there (Temp aside: the session's programs keep their own files
# there, and NSIS its uninstaller's copy, which Windows removes at the next
# start).
profile() {
  (cd "$user" && find . -path ./Temp -prune -o -print | LC_ALL=C sort)
  wine reg query 'HKCU\Software' 2>/dev/null | tr -d '\r' | grep .
}
entry() { wine reg query "$key" >/dev/null 2>&1 && echo present || echo absent; }
# Earlier tests of the session kept settings and practice sessions as the
# programs do for a user: the install starts from a user who has none.
rm -rf "$user/AppData/Local/ohmlab" "$user/AppData/Local/deltastar"
for program in ohmlab deltastar; do wine reg delete "HKCU\\Software\\$program" /f >/dev/null 2>&1 || true; done
profile >"$scratch/before"
[ "$(entry)" = absent ] || fail "an OhmLab entry is in the registry before the install"

start=$SECONDS
wine "$setup" /S || fail "the installer ended with status $?"
echo "installed in $((SECONDS - start)) s"
for f in ohmlab.exe ohmlab.com deltastar.exe deltastar.com Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
         Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll LICENSE.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "not installed: $f"
done
for lnk in OhmLab DeltaStar; do
  [ -f "$menu/$lnk.lnk" ] || fail "no Start-menu shortcut $lnk"
done
[ "$(entry)" = present ] || fail "no uninstaller entry in $key"
wine reg query "$key" /v QuietUninstallString 2>/dev/null | grep -q 'uninstall.exe" /S' ||
  fail "the uninstaller entry has no quiet uninstall"

# The program a shortcut starts: the target in its LinkInfo (MS-SHLLINK),
# as Windows' shell reads it.
target() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit("no LinkInfo")
header, base = struct.unpack_from("<I", data, at + 4)[0], struct.unpack_from("<I", data, at + 16)[0]
if header >= 0x24:  # the Unicode path
    start = at + struct.unpack_from("<I", data, at + 0x1C)[0]
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    print(data[start:end].decode("utf-16-le"))
else:
    start = at + base
    print(data[start:data.index(b"\0", start)].decode("latin-1"))
PY
}

# Each program from its shortcut's target, as the Start menu starts it.
for program in ohmlab:OhmLab deltastar:DeltaStar; do
  IFS=: read -r name lnk <<<"$program"
  exe="$(target "$menu/$lnk.lnk")" || { fail "$lnk.lnk: no target"; continue; }
  [ "$exe" = "$(winepath -w "$dir/$name.exe" 2>/dev/null)" ] || fail "$lnk.lnk starts $exe"
  echo "$lnk.lnk -> $exe"
  shown "$name" "$exe"
done

# A practice window, so that the program keeps its session and settings,
# which the uninstaller removes too.
shown_practice="$scratch/practice.shown"
QT_PLUGIN_PATH="$(winepath -w "$plugins" 2>/dev/null)" QT_QPA_GENERIC_PLUGINS=shownprobe \
  SHOWN_PROBE_OUTPUT="$(winepath -w "$shown_practice" 2>/dev/null)" \
  timeout 120 "$run" "$session" "$wine_env" "$(winepath -w "$dir/ohmlab.exe" 2>/dev/null)" --practice 17 --variant 3 \
  >/dev/null 2>&1
grep -q '^shown Form17Practice ' "$shown_practice" 2>/dev/null || fail "no practice window: $(cat "$shown_practice" 2>/dev/null)"
[ -d "$user/AppData/Local/ohmlab" ] || fail "the practice kept no session (AppData/Local/ohmlab)"

# The uninstaller runs from a copy of itself, which ends after its program.
wine "$dir/uninstall.exe" /S || fail "the uninstaller ended with status $?"
for _ in $(seq 600); do
  [ -e "$dir" ] || break
  sleep 0.1
done
[ ! -e "$dir" ] || fail "left behind: $(cd "$dir" && find . | tr '\n' ' ')"
for lnk in OhmLab DeltaStar; do
  [ ! -e "$menu/$lnk.lnk" ] || fail "the shortcut $lnk is left"
done
[ "$(entry)" = absent ] || fail "the uninstaller's entry is left in the registry"
profile >"$scratch/after"
diff -u "$scratch/before" "$scratch/after" || fail "the user's profile differs after the uninstall (+ left behind)"

((failures == 0)) || { echo "$failures failure(s)" >&2; exit 1; }
echo "installer checks passed"
