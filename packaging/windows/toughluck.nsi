; SPDX-License-Identifier: MIT
; The Windows installer. It installs for the current user alone, into the
; user's own programs folder (or the one chosen before, on an upgrade), so it
; needs no administrator and Windows asks nothing; it adds a Start-menu entry
; and an entry in "Apps & features" (Programs and Features on Windows 7), and
; its uninstaller takes all of it away again. /S installs and uninstalls
; without a word. toughluck refuses to close, so both end the installed
; toughluck first, as Task Manager's "End task" does, after asking (not with
; /S); a copy started from elsewhere (a zip's) is left alone. It writes
; nothing outside the user's own part of the registry.
;
; makensis -DVERSION=... -DPUBLISHER=... -DCOPYRIGHT=... -DAPP_ID=...
;   -DHOMEPAGE=... -DEXE=... -DICON=... -DLICENSE=... -DREADME=...
;   -DOUTFILE=... -DOUTNAME=... toughluck.nsi

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files take the time they are installed at: the installer keeps
; no time of the build machine's.
SetDateSave off

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
; What the uninstaller needs to know beyond the entry.
!define OWN_KEY "Software\toughluck"
; Commands Windows runs once when the user next signs in.
!define RUN_ONCE_KEY "Software\Microsoft\Windows\CurrentVersion\RunOnce"
!define PROGRAMS "$LOCALAPPDATA\Programs"
; The class of the program's window.
!define WINDOW_CLASS "ToughluckForm"

Name "toughluck ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true
InstallDir "${PROGRAMS}\toughluck"
; An upgrade goes where the program is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText " "
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "toughluck"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "toughluck installer"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey "OriginalFilename" "${OUTNAME}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\toughluck.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start toughluck"
; The program is a prank on whoever starts it: no one starts it by a click
; that only meant to finish.
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!define MUI_WELCOMEPAGE_TEXT "This installs toughluck ${VERSION} for you alone, in your own programs folder: it needs no administrator.$\r$\n$\r$\ntoughluck is a harmless joke, a window that refuses to close. Its Exit button is the way out, if you can catch it.$\r$\n$\r$\nShould toughluck be running, you will be asked whether to end it.$\r$\n$\r$\nClick Next to continue."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Finds, in $R1, the next window after $R1 (0 for the first) of a toughluck
; that runs from the file $R0, or 0 where there is none; FindWindow sees the
; windows of this session alone.
!macro FIND_TOUGHLUCK_FROM UN
  Function ${UN}FindToughluckFrom
    ${Do}
      FindWindow $R1 "${WINDOW_CLASS}" "" 0 $R1
      ${IfThen} $R1 = 0 ${|} ${ExitDo} ${|}
      System::Call "user32::GetWindowThreadProcessId(p R1, *i .R2)"
      ; PROCESS_QUERY_LIMITED_INFORMATION
      System::Call "kernel32::OpenProcess(i 0x1000, i 0, i R2) p .R3"
      StrCpy $R4 ""
      ${If} $R3 P<> 0
        System::Call "kernel32::QueryFullProcessImageNameW(p R3, i 0, w .R4, *i ${NSIS_MAX_STRLEN})"
        System::Call "kernel32::CloseHandle(p R3)"
      ${EndIf}
      ${IfThen} $R4 == $R0 ${|} ${ExitDo} ${|}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro FIND_TOUGHLUCK_FROM ""
!insertmacro FIND_TOUGHLUCK_FROM "un."

; Ends every toughluck that runs from FILE, after asking; a Cancel leaves
; everything as it was.
!macro END_TOUGHLUCK_FROM UN FILE
  GetFullPathName $R0 "${FILE}"
  StrCpy $R1 0
  Call ${UN}FindToughluckFrom
  ${If} $R1 <> 0
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
      "toughluck is running, and it refuses to close.$\r$\n$\r$\nChoose OK to end it, as Task Manager's $\"End task$\" does, or Cancel to leave it running and change nothing." \
      /SD IDOK IDOK +3
    SetErrorLevel 1
    Abort "toughluck is still running: nothing was changed."
  ${EndIf}
  StrCpy $R5 0
  ${DoWhile} $R1 <> 0
    ${IfThen} $R5 >= 20 ${|} ${ExitDo} ${|}
    System::Call "user32::GetWindowThreadProcessId(p R1, *i .R2)"
    ; PROCESS_TERMINATE | SYNCHRONIZE
    System::Call "kernel32::OpenProcess(i 0x100001, i 0, i R2) p .R3"
    ${If} $R3 P<> 0
      System::Call "kernel32::TerminateProcess(p R3, i 1)"
      System::Call "kernel32::WaitForSingleObject(p R3, i 5000)"
      System::Call "kernel32::CloseHandle(p R3)"
    ${EndIf}
    IntOp $R5 $R5 + 1
    StrCpy $R1 0
    Call ${UN}FindToughluckFrom
  ${Loop}
!macroend

; Sets $R9 to 1 where FILE is there and cannot be written, as a file that a
; program holds open.
!macro NOTE_HELD FILE
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $R8 "${FILE}" a
    ${If} ${Errors}
      StrCpy $R9 1
    ${Else}
      FileClose $R8
    ${EndIf}
  ${EndIf}
!macroend

; Sets $R9 to 1 where one of the program's files in FOLDER is held.
!macro NOTE_ANY_HELD FOLDER
  StrCpy $R9 0
  !insertmacro NOTE_HELD "${FOLDER}\toughluck.exe"
  !insertmacro NOTE_HELD "${FOLDER}\LICENSE.txt"
  !insertmacro NOTE_HELD "${FOLDER}\README.txt"
!macroend

; The folder page tells the space the installed files take, the uninstaller
; included, as the entry does.
Function .onInit
  InitPluginsDir
  WriteUninstaller "$PLUGINSDIR\uninstall.exe"
  FileOpen $0 "$PLUGINSDIR\uninstall.exe" r
  FileSeek $0 0 END $1
  FileClose $0
  Delete "$PLUGINSDIR\uninstall.exe"
  IntOp $1 $1 + 1023
  IntOp $1 $1 / 1024
  SectionGetSize 0 $2
  IntOp $2 $2 + $1
  SectionSetSize 0 $2
FunctionEnd

Section
  SetShellVarContext current
  ; An upgrade into another folder takes the copy in the old one away.
  ReadRegStr $5 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $5 == $INSTDIR
    StrCpy $5 ""
  ${EndIf}
  !insertmacro END_TOUGHLUCK_FROM "" "$INSTDIR\toughluck.exe"
  ${If} $5 != ""
    !insertmacro END_TOUGHLUCK_FROM "" "$5\toughluck.exe"
  ${EndIf}
  ; A file that cannot be replaced stops the installation before anything
  ; is replaced: an upgrade never ends with the old program in place, nor
  ; with a mix of the two.
  StrCpy $6 "$INSTDIR"
  !insertmacro NOTE_ANY_HELD "$6"
  ${If} $R9 = 0
  ${AndIf} $5 != ""
    StrCpy $6 "$5"
    !insertmacro NOTE_ANY_HELD "$6"
  ${EndIf}
  ${If} $R9 = 1
    MessageBox MB_ICONSTOP \
      "A file of toughluck in $6 is in use, so toughluck ${VERSION} is not installed and nothing was changed. Close whatever holds it open, then run the installer again." \
      /SD IDOK
    SetErrorLevel 2
    Abort "toughluck ${VERSION} is not installed."
  ${EndIf}
  Call MadeProgramsFolder
  SetOutPath "$INSTDIR"
  SetOverwrite try
  ClearErrors
  File "/oname=toughluck.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
  ${If} ${Errors}
    MessageBox MB_ICONSTOP \
      "The files in $INSTDIR could not all be replaced, so toughluck ${VERSION} is not installed. Close whatever holds them open, then run the installer again." \
      /SD IDOK
    SetErrorLevel 2
    Abort "toughluck ${VERSION} is not installed."
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\toughluck.lnk" "$INSTDIR\toughluck.exe" "" \
    "$INSTDIR\toughluck.exe" 0
  ${If} $5 != ""
    Delete "$5\toughluck.exe"
    Delete "$5\LICENSE.txt"
    Delete "$5\README.txt"
    Delete "$5\uninstall.exe"
    RMDir "$5"
    ${If} $4 = 1
      RMDir "${PROGRAMS}"
    ${EndIf}
  ${EndIf}

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "toughluck"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}/issues"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\toughluck.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in its place (_?=), the uninstaller's exit code is the caller's to
  ; see, and no copy of it is left in the temporary folder.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Notes, in $4 and for the uninstaller, whether the user's programs folder
; is toughluck's to take away with it: it is where an installer made it, or
; where a release that kept no note put toughluck into a folder that holds
; nothing else. The release before this one kept its note in the entry.
Function MadeProgramsFolder
  ClearErrors
  ReadRegDWORD $4 HKCU "${OWN_KEY}" "MadeProgramsFolder"
  ${IfNot} ${Errors}
    Return
  ${EndIf}
  ReadRegDWORD $4 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  DeleteRegValue HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${If} ${Errors}
    StrCpy $4 1
    FindFirst $0 $1 "${PROGRAMS}\*.*"
    ${DoWhile} $1 != ""
      ${If} $1 != "."
      ${AndIf} $1 != ".."
      ${AndIf} $1 != "toughluck"
        StrCpy $4 0
      ${EndIf}
      FindNext $0 $1
    ${Loop}
    FindClose $0
  ${EndIf}
  WriteRegDWORD HKCU "${OWN_KEY}" "MadeProgramsFolder" $4
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro END_TOUGHLUCK_FROM "un." "$INSTDIR\toughluck.exe"
  ; Windows removes a file in use at its next start only for an
  ; administrator. So nothing is removed while a file is in use: the
  ; uninstaller runs again, without a word, when the user next signs in,
  ; and the entry stays until then, to retry from.
  !insertmacro NOTE_ANY_HELD "$INSTDIR"
  ${If} $R9 = 1
    WriteRegStr HKCU "${RUN_ONCE_KEY}" "${APP_ID}" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    MessageBox MB_ICONEXCLAMATION \
      "A file of toughluck in $INSTDIR is in use, so nothing was removed yet. toughluck will be removed the next time you sign in to Windows, and stays in the list of installed programs until then; you can also remove it from there once nothing uses it." \
      /SD IDOK
    SetErrorLevel 2
    Return
  ${EndIf}
  ReadRegDWORD $4 HKCU "${OWN_KEY}" "MadeProgramsFolder"
  Delete "$SMPROGRAMS\toughluck.lnk"
  Delete "$INSTDIR\toughluck.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  DeleteRegValue HKCU "${RUN_ONCE_KEY}" "${APP_ID}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${OWN_KEY}"
  ; The running uninstaller's own file, and the folders it is in, go once it
  ; has ended: a hidden command prompt waits for that, then deletes the
  ; script it runs. The paths reach it in its environment, so that no
  ; character of a folder's or the user's name can change what it does.
  Delete "$INSTDIR\uninstall.exe"
  StrCpy $5 "$INSTDIR"
  ${If} $4 = 1
    StrCpy $5 "${PROGRAMS}"
  ${EndIf}
  System::Call 'kernel32::SetEnvironmentVariable(t "TOUGHLUCK_UNINSTALLER", t "$EXEPATH")'
  System::Call 'kernel32::SetEnvironmentVariable(t "TOUGHLUCK_FOLDER_1", t "$EXEDIR")'
  System::Call 'kernel32::SetEnvironmentVariable(t "TOUGHLUCK_FOLDER_2", t "$INSTDIR")'
  System::Call 'kernel32::SetEnvironmentVariable(t "TOUGHLUCK_FOLDER_3", t "$5")'
  System::Call 'kernel32::SetEnvironmentVariable(t "TOUGHLUCK_CLEANUP", t "$TEMP\toughluck-uninstall.cmd")'
  FileOpen $6 "$TEMP\toughluck-uninstall.cmd" w
  FileWrite $6 "@echo off$\r$\nset tries=0$\r$\n:again$\r$\n"
  FileWrite $6 "del /f /q $\"%TOUGHLUCK_UNINSTALLER%$\" >nul 2>&1$\r$\n"
  FileWrite $6 "if not exist $\"%TOUGHLUCK_UNINSTALLER%$\" goto gone$\r$\n"
  FileWrite $6 "set /a tries+=1$\r$\nif %tries% geq 60 goto gone$\r$\n"
  FileWrite $6 "ping -n 2 127.0.0.1 >nul$\r$\ngoto again$\r$\n:gone$\r$\n"
  FileWrite $6 "rmdir $\"%TOUGHLUCK_FOLDER_1%$\" >nul 2>&1$\r$\n"
  FileWrite $6 "rmdir $\"%TOUGHLUCK_FOLDER_2%$\" >nul 2>&1$\r$\n"
  FileWrite $6 "rmdir $\"%TOUGHLUCK_FOLDER_3%$\" >nul 2>&1$\r$\n"
  FileWrite $6 "del $\"%~f0$\"$\r$\n"
  FileClose $6
  ; Its working folder is one that stays.
  SetOutPath "$TEMP"
  ExecShell "" "$SYSDIR\cmd.exe" '/d /c "%TOUGHLUCK_CLEANUP%"' SW_HIDE
SectionEnd
