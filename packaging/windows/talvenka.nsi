; The Windows installer, made by scripts/package-windows with Debian's makensis:
;   makensis -DVERSION=1.0 -DSTAGE=<installed tree> -DFILES=<file lists> -DOUTFILE=<setup.exe> talvenka.nsi
; Per machine into Program Files, with a Start-menu shortcut and an entry in Apps & features. The
; uninstaller removes exactly what was installed and leaves the players' own folders
; (%APPDATA%\Talvenka) alone. Both run silently with /S.
Unicode true
; The 64-bit stub: wine64 alone cannot run the default 32-bit one, and neither needs WOW64.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvenka"

Name "Talvenka"
Caption "Talvenka ${VERSION}"
OutFile "${OUTFILE}"
Icon "${STAGE}/talvenka.ico"
UninstallIcon "${STAGE}/talvenka.ico"
InstallDir "$PROGRAMFILES64\Talvenka"
ShowInstDetails show
ShowUninstDetails show
LoadLanguageFile "${NSISDIR}/Contrib/Language files/Czech.nlf"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1029 "ProductName" "Talvenka"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace hry Talvenka"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "Tým Talvenky"
VIAddVersionKey /LANG=1029 "LegalCopyright" "Tým Talvenky"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext all
  ; Every file and its folder; the shipped word lists and settings read-only, since each player
  ; plays on his own copy of them.
  !include "${FILES}/install.nsh"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Talvenka.lnk" "$INSTDIR\talvenka-start.exe" "" "$INSTDIR\talvenka.ico" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Talvenka"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\talvenka.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tým Talvenky"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.talvenka.cz/"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section Uninstall
  SetShellVarContext all
  Delete "$SMPROGRAMS\Talvenka.lnk"
  !include "${FILES}/uninstall.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: a file the player put there himself stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
