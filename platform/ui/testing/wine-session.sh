#!/bin/bash
# A private Windows for the tests of a Windows build: a wine prefix, a
# display (Xvfb, with openbox as its window manager) and a Russian locale,
# all in one folder of the build's, made fresh for each test run and removed
# after it. ctest starts it before the first test and stops it after the
# last (the fixture "wine" of the windows build); tests reach it through
# wine-run.sh.
#   wine-session.sh start DIR   (a session left by a killed run is stopped first)
#   wine-session.sh stop DIR
# DIR/env holds what wine-run.sh exports: WINEPREFIX, DISPLAY, LANG, LOCPATH,
# WINEDEBUG, WINEDLLOVERRIDES, QT_FORCE_STDERR_LOGGING and OHM_HOST_TOOLS
# (where host-tools.sh serves the machine's tools to the tests).
#
# The prefix is set up as a Russian Windows 10 with its usual fonts would
# be, as far as wine goes:
#   - ru_RU.UTF-8 (compiled into DIR/locale, the machine's own locales stay
#     as they are): the decimal comma, Russian as the user's language;
#   - wine's own fonts copied into its Fonts folder (Debian's wine 8 does
#     not find them in /usr/share/wine/fonts: Qt's default font, MS Shell
#     Dlg 2 = Tahoma, then fell back to a serif, and MS Sans Serif was
#     missing); Times New Roman is Liberation Serif, metric-compatible, as
#     on Linux;
#   - no crash debugger: a test that crashes ends at once with its status
#     instead of waiting for winedbg;
#   - the user's folders inside the prefix, not linked to the home, and no
#     menu entries made on the machine's desktop for the Start menu's
#     shortcuts (winemenubuilder off).
set -euo pipefail
what="${1:?usage: wine-session.sh start|stop DIR}"
dir="${2:?usage: wine-session.sh start|stop DIR}"
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac

wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"

stop() {
  [ -f "$dir/env" ] || { rm -rf "$dir"; return 0; }
  # shellcheck disable=SC1091
  (. "$dir/env" && "$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null) || true
  local pid
  for pid in $(cat "$dir"/*.pid 2>/dev/null); do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $(cat "$dir"/*.pid 2>/dev/null); do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  rm -rf "$dir"
}

case "$what" in
  stop) stop; exit 0 ;;
  start) ;;
  *) echo "usage: wine-session.sh start|stop DIR" >&2; exit 2 ;;
esac

for tool in wine Xvfb openbox localedef; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh --tests installs it" >&2; exit 1; }
done
stop
mkdir -p "$dir"
log="$dir/session.log"

# The display. Xvfb picks a free number and says it once it is up; -noreset
# keeps it from resetting whenever its last client leaves.
said="$dir/display"
setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$said" >>"$log" 2>&1 </dev/null &
echo $! >"$dir/xvfb.pid"
for _ in $(seq 300); do grep -q . "$said" && break; sleep 0.1; done
grep -q . "$said" || { echo "Xvfb did not start:" >&2; cat "$log" >&2; exit 1; }
display=":$(head -n 1 "$said")"
DISPLAY="$display" setsid openbox --sm-disable >>"$log" 2>&1 </dev/null &
echo $! >"$dir/openbox.pid"

mkdir -p "$dir/locale"
localedef -i ru_RU -f UTF-8 "$dir/locale/ru_RU.UTF-8" >>"$log" 2>&1 ||
  { echo "localedef ru_RU.UTF-8 failed:" >&2; tail -n 5 "$log" >&2; exit 1; }

cat >"$dir/env" <<EOF
export WINEPREFIX='$dir/prefix'
export DISPLAY='$display'
export LANG=ru_RU.UTF-8
export LOCPATH='$dir/locale'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe=d'
# Qt's messages and Qt Test's report to the standard streams, as on Linux:
# without a console Qt on Windows gives them to the debugger instead.
export QT_FORCE_STDERR_LOGGING=1
# This Windows is the run's own: its tests may clear what the programs keep
# for the user there (ui/private_folders.h).
export OHM_PRIVATE_WINDOWS=1
EOF
# shellcheck disable=SC1091
. "$dir/env"

# The server and wine's services stay up from one test to the next.
mkdir -p "$WINEPREFIX"
"$wineserver" -p >>"$log" 2>&1 </dev/null
wine wineboot --init >>"$log" 2>&1 </dev/null || { echo "wineboot failed:" >&2; tail -n 20 "$log" >&2; exit 1; }
# A new prefix links the user's folders (Desktop, Documents ...) to the
# real home's: here they are folders of the prefix, so that nothing a test
# or an installer writes there reaches the home.
for link in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
  [ -L "$link" ] || continue
  rm "$link" && mkdir "$link"
done
cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" 2>>"$log" || true
# Fonts for Qt's offscreen platform, which finds none on Windows by itself
# (QT_QPA_FONTDIR of the tests on screens of given sizes): Liberation, as
# on Linux, and DejaVu.
mkdir -p "$dir/fonts"
ln -s /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$dir/fonts/" 2>>"$log" || true
cat >"$dir/settings.reg" <<'EOF'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="0"
"Debugger"=""

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
EOF
wine regedit /S "$(winepath -w "$dir/settings.reg" 2>/dev/null)" >>"$log" 2>&1 </dev/null
# The machine's tools for the tests (pdftotext, xmllint, kill), served
# through files: a Windows program under wine gets neither the output nor
# the status of a Linux one.
setsid "$(dirname "$0")/host-tools.sh" "$dir/host-tools" >>"$log" 2>&1 </dev/null &
echo $! >"$dir/host-tools.pid"
echo "export OHM_HOST_TOOLS='$(winepath -w "$dir/host-tools" 2>/dev/null)'" >>"$dir/env"
echo "wine session in $dir: display $display, prefix ready"
