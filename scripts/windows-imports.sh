#!/bin/bash
# Checks that a folder of Windows programs runs on its own: every DLL that a
# program, DLL or plugin in it imports is either in the folder or one of
# Windows' own. Names each one that is neither, and fails then.
#   scripts/windows-imports.sh FOLDER
set -euo pipefail
bin="${1:?usage: windows-imports.sh FOLDER}"
# Windows' own DLLs, which every Windows 10 and 11 has.
system='^((kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|uxtheme|dwmapi|imm32|winmm|version|shlwapi|setupapi|msvcrt|ntdll|d3d9|d3d11|dxgi|dwrite|d2d1|netapi32|userenv|mpr|authz|wtsapi32|shcore|ws2_32|rpcrt4|usp10|api-ms-win-[a-z0-9-]+)\.dll|winspool\.drv)$'
shipped="$(find "$bin" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')"
status=0
files=0
while IFS= read -r -d '' file; do
  files=$((files + 1))
  while read -r dll; do
    lower="$(echo "$dll" | tr '[:upper:]' '[:lower:]')"
    if ! grep -qxF "$lower" <<<"$shipped" && ! [[ "$lower" =~ $system ]]; then
      echo "${file#"$bin"/} needs $dll, which is neither in $bin nor Windows' own" >&2
      status=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$bin" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$files" -gt 0 ] || { echo "no programs in $bin" >&2; exit 1; }
[ "$status" = 0 ] || exit 1
echo "Windows programs: $files files in $bin ($(du -sh "$bin" | cut -f1)), each needing only those and Windows' own DLLs"
