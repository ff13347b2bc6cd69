; The Windows installer, made by scripts/package-windows with Debian's makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSTAGE=<installed tree> -DFILES=<file lists>
;            -DFROM_BUILD=<build.nsh of the build> -DSIZE_KB=<size> -DOUTFILE=<setup.exe> talvenka.nsi
; Per machine into Program Files, with a Start-menu shortcut and an entry in Apps & features. The
; uninstaller removes exactly what was installed and leaves the players' own folders
; (%APPDATA%\Talvenka) alone. Both run silently with /S. Neither touches a file while a program of
; the game runs: interactively they ask the player to end it, silently they fail with status 2.
Unicode true
; The 64-bit stub: wine64 alone cannot run the default 32-bit one, and neither needs WOW64.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
; RUNNING_MARK: the mutex the game's programs hold while they run.
!include "${FROM_BUILD}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvenka"

Name "Talvenka"
BrandingText "Talvenka ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Talvenka"
; Installing again goes where the game already is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1029 "ProductName" "Talvenka"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace hry Talvenka"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "Tým Talvenky"
VIAddVersionKey /LANG=1029 "LegalCopyright" "Tým Talvenky"

!define MUI_ICON "${STAGE}/talvenka.ico"
!define MUI_UNICON "${STAGE}/talvenka.ico"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The installer runs elevated; the game is handed to the desktop's own shell, so that it runs as
; the player, the way the Start menu would start it.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Spustit hru Talvenka"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Czech"

; Waits while a program of the game runs, asking the player to end it; gives up (status 2, nothing
; changed) when he cancels, and at once when silent. A mark that is there but closed to us counts.
!define GAME_RUNS_TEXT "Hra Talvenka je spuštěná a drží své soubory otevřené.$\r$\n$\r$\nUkončete ji \
(i její nápovědu) a zkuste to znovu."
!macro WAIT_WHILE_GAME_RUNS
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p.r0 ?e'
    Pop $1
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 5
      ${Break}
    ${EndIf}
    DetailPrint "Hra Talvenka je spuštěná."
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${GAME_RUNS_TEXT}" /SD IDCANCEL IDCANCEL`
      SetErrorLevel 2
      Abort "Hra Talvenka je spuštěná: nic nebylo změněno."
    ${EndIf}
  ${Loop}
!macroend

Function StartGame
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\talvenka-start.exe"'
FunctionEnd

Section
  SetShellVarContext all
  !insertmacro WAIT_WHILE_GAME_RUNS

  ; An installation already there, of this version or an earlier one, is taken away by its own
  ; uninstaller first, so that nothing it brought that this version no longer ships stays behind.
  ; Run from a copy, so that it waits and says how it went.
  ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $2 != ""
  ${AndIf} ${FileExists} "$2\Uninstall.exe"
    DetailPrint "Odstraňuje se předchozí instalace v $2"
    InitPluginsDir
    ClearErrors
    CopyFiles /SILENT "$2\Uninstall.exe" "$PLUGINSDIR\previous-uninstall.exe"
    ExecWait '"$PLUGINSDIR\previous-uninstall.exe" /S _?=$2' $3
    ${If} ${Errors}
    ${OrIf} $3 <> 0
      MessageBox MB_OK|MB_ICONSTOP "Předchozí instalaci hry v $2 se nepodařilo odstranit." /SD IDOK
      SetErrorLevel 2
      Abort "Předchozí instalaci se nepodařilo odstranit."
    ${EndIf}
  ${EndIf}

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
  ; Run in place, so that the caller waits for it and gets its exit status (run as it is, the
  ; uninstaller hands itself to a copy and reports success at once).
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Run in place, the uninstaller cannot remove its own file: it leaves that to a copy of itself
; (/FINISH), which waits until the first has ended.
Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/FINISH" $1
  ${IfNot} ${Errors}
    ${For} $2 1 100
      ClearErrors
      Delete "$INSTDIR\Uninstall.exe"
      ${IfNot} ${Errors}
        ${Break}
      ${EndIf}
      Sleep 100
    ${Next}
    RMDir "$INSTDIR"
    Quit
  ${EndIf}
FunctionEnd

Section Uninstall
  SetShellVarContext all
  !insertmacro WAIT_WHILE_GAME_RUNS
  Delete "$SMPROGRAMS\Talvenka.lnk"
  !include "${FILES}/uninstall.nsh"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ClearErrors
  Delete "$INSTDIR\Uninstall.exe"
  ${If} ${Errors}
    Exec '"$INSTDIR\Uninstall.exe" /S /FINISH'
  ${EndIf}
  ; Only when empty: a file the player put there himself stays.
  RMDir "$INSTDIR"
SectionEnd
