#!/bin/bash
# The Windows installer and the portable zip from a built windows tree: the
# programs as `cmake --install` puts them (the programs, their console
# launchers, the DLLs and plugins beside them, LICENSE.txt) in one folder,
# made into
#   OUT/ohmlab-VERSION-setup.exe    NSIS, per user (packaging/windows/ohmlab.nsi)
#   OUT/ohmlab-VERSION-windows.zip  the folder OhmLab, which runs where it is
#                                   unpacked (a USB stick)
#   make-packages.sh BUILD_DIR OUT VERSION ICON
set -euo pipefail
build="$1" out="$2" version="$3" icon="$4"
here="$(cd "$(dirname "$0")" && pwd)"
command -v makensis >/dev/null || { echo "makensis is missing: scripts/windows.sh installs nsis" >&2; exit 1; }
command -v zip >/dev/null || { echo "zip is missing: scripts/windows.sh installs it" >&2; exit 1; }

work="$out/work"
rm -rf "$work"
mkdir -p "$work" "$out"
cmake --install "$build" --prefix "$work/root" >/dev/null
stage="$work/root/bin"
[ -f "$stage/ohmlab.exe" ] && [ -f "$stage/deltastar.exe" ] || { echo "no programs in $stage" >&2; exit 1; }
[ -z "$(find "$work/root" -mindepth 1 -maxdepth 1 ! -name bin)" ] ||
  { echo "the install puts files outside bin/:" >&2; find "$work/root" -mindepth 1 -maxdepth 1 ! -name bin >&2; exit 1; }
# The folder needs no DLL but its own and Windows'.
"$here/../../scripts/windows-imports.sh" "$stage"
# Without their symbols (MinGW's libstdc++ alone sheds 21 of its 23 MB).
find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' -o -iname '*.com' \) \
  -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The installer's lists: each folder, then its files; the uninstaller's: the
# same files by name, then the folders, the deepest first.
nsis_path() { printf '%s' "${1//\//\\}"; }
files="$work/files.nsh" unfiles="$work/unfiles.nsh"
: >"$files"
: >"$unfiles"
while IFS= read -r dir; do
  rel="${dir#"$stage"}"
  echo "SetOutPath \"\$INSTDIR$(nsis_path "$rel")\"" >>"$files"
  while IFS= read -r file; do
    echo "File \"$file\"" >>"$files"
    echo "Delete \"\$INSTDIR$(nsis_path "${file#"$stage"}")\"" >>"$unfiles"
  done < <(find "$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort)
done < <(find "$stage" -type d | LC_ALL=C sort)
while IFS= read -r dir; do
  echo "RMDir \"\$INSTDIR$(nsis_path "${dir#"$stage"}")\"" >>"$unfiles"
done < <(find "$stage" -mindepth 1 -type d | LC_ALL=C sort -r)

setup="$out/ohmlab-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DICON="$icon" -DFILES="$files" -DUNFILES="$unfiles" \
  -DOUTFILE="$setup" "$here/ohmlab.nsi"

zipfile="$out/ohmlab-$version-windows.zip"
rm -f "$zipfile"
mv "$stage" "$work/OhmLab"
(cd "$work" && zip -q -r -X "$zipfile" OhmLab)
rm -rf "$work"
echo "$setup ($(du -h "$setup" | cut -f1)), $zipfile ($(du -h "$zipfile" | cut -f1))"
