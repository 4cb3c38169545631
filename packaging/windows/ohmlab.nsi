; The Windows installer of both programs (packaging/windows/make-packages.sh
; runs makensis on it). Per user, without administrator rights: the programs
; go to %LOCALAPPDATA%\Programs\OhmLab, the shortcuts «OhmLab» and
; «DeltaStar» to the user's Start menu, the uninstaller's entry to the user's
; part of the registry. The uninstaller removes exactly those files, by name,
; then the folders they were in where nothing else is left in them, and what
; the programs kept for the user (settings, practice sessions).
;
; Defined by the script: VERSION (1.0), ICON, FILES and UNFILES (the File
; and Delete lines of the installed folder's files), OUTFILE.
; A 64-bit installer, as the programs are (Unicode).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "OhmLab"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OhmLab"

Name "OhmLab, DeltaStar"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; A folder chosen before, when installing again.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText " "

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "OhmLab, DeltaStar"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "OhmLab, DeltaStar: setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "the ohmlab developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\ohmlab.exe"
!define MUI_FINISHPAGE_RUN_TEXT "OhmLab"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Windows' own language where it is one of these, else the first.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

; The shortcuts' descriptions: the desktop entries' GenericName.
LangString OhmLabComment ${LANG_RUSSIAN} "Задачи на обобщённый закон Ома"
LangString OhmLabComment ${LANG_ENGLISH} "Generalized Ohm's Law Problems"
LangString DeltaStarComment ${LANG_RUSSIAN} "Преобразование треугольника в звезду"
LangString DeltaStarComment ${LANG_ENGLISH} "Delta-Star Transformation"

Section
  SetShellVarContext current
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\OhmLab.lnk" "$INSTDIR\ohmlab.exe" "" "$INSTDIR\ohmlab.exe" 0 \
    SW_SHOWNORMAL "" "$(OhmLabComment)"
  CreateShortcut "$SMPROGRAMS\DeltaStar.lnk" "$INSTDIR\deltastar.exe" "" "$INSTDIR\deltastar.exe" 0 \
    SW_SHOWNORMAL "" "$(DeltaStarComment)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "OhmLab, DeltaStar"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the ohmlab developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ohmlab.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\OhmLab.lnk"
  Delete "$SMPROGRAMS\DeltaStar.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: a folder the user chose may hold files of their own;
  ; Programs, made for it if it was not there, may hold other programs.
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; What the programs kept for this user: their settings (QSettings, the
  ; registry) and the practice sessions (their data folders). Qt's own file
  ; dialog settings (QtProject) are every Qt program's and stay.
  DeleteRegKey HKCU "Software\ohmlab"
  DeleteRegKey HKCU "Software\deltastar"
  RMDir /r "$LOCALAPPDATA\ohmlab"
  RMDir /r "$LOCALAPPDATA\deltastar"
SectionEnd
