#!/bin/bash
# Qt for Windows, built here from Debian's own Qt sources (qtbase and Qt's
# Russian catalogue from qt6-translations) with Debian's MinGW-w64: only
# what the programs use. The sources are those of the host's Qt 6 (its tools
# moc, rcc, lrelease build for both), fetched with a private apt
# configuration in the cache, so the machine's apt sources stay as they are.
#
# Qt is installed into ${XDG_CACHE_HOME:-~/.cache}/ohmlab/qt-windows/<key>,
# the key naming the source versions, the compiler and this script's (and its
# toolchain file's) hash: a matching folder is reused, anything else builds it
# anew (about 35 minutes of CPU: under 6 minutes on 10 cores). The last line
# on stdout is the folder. The build runs niced; OHM_JOBS sets its parallel
# jobs (all cores).
#   scripts/windows-qt.sh
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$src/cmake/mingw-w64-x86_64-posix.cmake"
jobs="${OHM_JOBS:-$(nproc)}"

"$src/scripts/install-missing.sh" cmake ninja-build dpkg-dev xz-utils debian-archive-keyring \
  g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools qt6-l10n-tools \
  qt6-translations-l10n >&2

cache="${XDG_CACHE_HOME:-$HOME/.cache}/ohmlab"
# Source package, and the installed package that says which version the host has.
declare -A host_package=([qt6-base]=qt6-base-dev [qt6-translations]=qt6-translations-l10n)
versions=""
for p in qt6-base qt6-translations; do
  versions+="$p=$(dpkg-query -W -f='${source:Version}' "${host_package[$p]}") "
done
compiler="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
hash="$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)"
key="$(echo "$versions$compiler" | sha256sum | cut -c1-12)-$hash"
prefix="$cache/qt-windows/$key"
if [ -f "$prefix/.complete" ]; then
  echo "Qt for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

# The sources and the build tree are kept by source versions only: a failed or
# changed build resumes in them. They go when the build succeeds.
work="$cache/qt-windows-build/$(echo "$versions$compiler" | sha256sum | cut -c1-12)"
mkdir -p "$work"
log="$work/build.log"
: >"$log"
echo "Qt for Windows: building into $prefix (log: $log)" >&2
step() {
  local name="$1"; shift
  echo "== $name ($(date -u +%T))" >>"$log"
  local start=$SECONDS
  # Run apart and waited for: inside an 'if' bash ignores set -e in the
  # step's functions, and a failed command in the middle of one went unseen.
  "$@" >>"$log" 2>&1 &
  if ! wait $!; then
    echo "Qt for Windows: the step '$name' failed; its output is in $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  echo "  $name: $((SECONDS - start)) s" >&2
}

# A private apt configuration: the deb-src lines of the machine's Debian
# release, lists and cache of its own. Nothing under /etc or /var changes.
apt_dir="$work/apt"
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}")"
debian_uri() {  # the first enabled Debian archive URI of the machine's sources matching $1
  { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{for (i = 2; i <= NF; i++) print $i}'
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
      awk '{for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { print $i; break }}'
  } 2>/dev/null | grep -E "$1" | head -n 1 || true  # none found: Debian's own
}
mirror="$(debian_uri '/debian/?$')"
security="$(debian_uri '/debian-security/?$')"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
write_sources() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/src"
  {
    echo "deb-src [signed-by=$keyring] ${mirror:-http://deb.debian.org/debian} $codename main"
    echo "deb-src [signed-by=$keyring] ${mirror:-http://deb.debian.org/debian} $codename-updates main"
    echo "deb-src [signed-by=$keyring] ${security:-http://deb.debian.org/debian-security} $codename-security main"
  } >"$apt_dir/sources.list"
  cat "$apt_dir/sources.list"
}
apt=(apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
     -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
     -o APT::Sandbox::User=root)
sources() (  # fetches source package $1 and unpacks it as $work/src/$1
  # Each command checked itself: the catalogue's step calls this inside an
  # 'if', where set -e does not hold.
  p="$1"
  cd "$work/src" || exit 1
  [ -d "$p" ] && exit 0
  v="$(echo "$versions" | tr ' ' '\n' | sed -n "s/^$p=//p")"
  # The host's version; when the archive has moved on, its newest of that Qt.
  "${apt[@]}" source --download-only "$p=$v" || "${apt[@]}" source --download-only "$p" ||
    { echo "$p: its sources could not be fetched"; exit 1; }
  dsc="$(ls -t "$p"_*.dsc | head -n 1)"
  [ -n "$dsc" ] || { echo "$p: no .dsc fetched"; exit 1; }
  upstream="$(sed -n 's/^Version: \(.*:\)\?\([^-+~]*\).*/\2/p' "$dsc")"
  [ "$upstream" = 6.4.2 ] || { echo "$dsc is Qt $upstream; the host's tools are 6.4.2"; exit 1; }
  rm -rf "$p.part"
  # apt checked the files against the archive's signed index; dpkg-source
  # checks them against the .dsc.
  dpkg-source -x "$dsc" "$p.part" || { rm -rf "$p.part"; echo "$p: $dsc did not unpack"; exit 1; }
  mv "$p.part" "$p"
)
step "the private apt sources" write_sources
step "apt-get update (private lists)" "${apt[@]}" update

rm -rf "$prefix"
host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# Widgets, printing and Qt Test with the windows platform plugin: the
# image libraries, fonts and regular expressions bundled, no SQL, network,
# D-Bus or OpenGL. Debian's source has no tablet (wintab) header.
qtbase_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=ON  # 6.4.2 builds its DirectWrite fonts, which printing uses, only with it
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON
  -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF
)
step "qtbase: sources" sources qt6-base
step "qtbase: configure" cmake -G Ninja -S "$work/src/qt6-base" -B "$work/build-qtbase" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${host[@]}" "${qtbase_options[@]}"
step "qtbase: build" nice -n 19 cmake --build "$work/build-qtbase" --parallel "$jobs"
step "qtbase: install" cmake --install "$work/build-qtbase"

catalogue() {
  mkdir -p "$prefix/translations" || return 1
  if sources qt6-translations; then
    /usr/lib/qt6/bin/lrelease "$work/src/qt6-translations/translations/qtbase_ru.ts" \
      -qm "$prefix/translations/qtbase_ru.qm" || return 1
  else
    # A catalogue is the same on every system: Debian's build of the same
    # source (qt6-translations-l10n, the host's version) serves as well.
    echo "no qt6-translations source: qtbase_ru.qm of qt6-translations-l10n instead"
    cp /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/" || return 1
  fi
}
step "the Russian catalogue of qtbase" catalogue

(cd "$work/src" && ls ./*.dsc) >"$prefix/.complete"
echo "$versions$compiler" >>"$prefix/.complete"
echo "Qt for Windows: $(du -sh "$prefix" | cut -f1) in $prefix" >&2
# The log is kept beside the Qt; other keys' Qt stay (another clone may use them).
cp "$log" "$prefix/.build.log"
rm -rf "$work"
echo "$prefix"
