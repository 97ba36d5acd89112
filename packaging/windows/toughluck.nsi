; SPDX-License-Identifier: MIT
; The Windows installer. It installs for the current user alone, into the
; user's own programs folder (or the one chosen before, on an upgrade), so it
; needs no administrator and Windows asks nothing; it adds a Start-menu entry
; and an entry in "Apps & features" (Programs and Features on Windows 7), and
; its uninstaller takes all of it away again. /S installs and uninstalls
; without a word. toughluck refuses to close, so both end a running one
; first, as Task Manager's "End task" does, after asking (not with /S).
;
; makensis -DVERSION=... -DPUBLISHER=... -DCOPYRIGHT=... -DAPP_ID=...
;   -DEXE=... -DICON=... -DLICENSE=... -DREADME=... -DOUTFILE=... toughluck.nsi

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files take the time they are installed at: the installer keeps
; no time of the build machine's.
SetDateSave off

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"

!define UNINSTALL_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT}\${APP_ID}"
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

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\toughluck.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start toughluck"
; The program is a prank on whoever starts it: no one starts it by a click
; that only meant to finish.
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Ends every toughluck of this user (FindWindow sees the windows of this
; session alone), after asking; a Cancel leaves everything as it was.
!macro END_RUNNING_TOUGHLUCK
  FindWindow $0 "${WINDOW_CLASS}"
  ${If} $0 <> 0
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
      "toughluck is running, and it refuses to close.$\r$\n$\r$\nChoose OK to end it, as Task Manager's $\"End task$\" does, or Cancel to leave it running and change nothing." \
      /SD IDOK IDOK +3
    SetErrorLevel 1
    Abort "toughluck is still running: nothing was changed."
  ${EndIf}
  StrCpy $1 0
  ${DoWhile} $0 <> 0
    ${IfThen} $1 >= 20 ${|} ${ExitDo} ${|}
    System::Call "user32::GetWindowThreadProcessId(p r0, *i .r2)"
    ; PROCESS_TERMINATE | SYNCHRONIZE
    System::Call "kernel32::OpenProcess(i 0x100001, i 0, i r2) p .r3"
    ${If} $3 P<> 0
      System::Call "kernel32::TerminateProcess(p r3, i 1)"
      System::Call "kernel32::WaitForSingleObject(p r3, i 5000)"
      System::Call "kernel32::CloseHandle(p r3)"
    ${EndIf}
    IntOp $1 $1 + 1
    FindWindow $0 "${WINDOW_CLASS}"
  ${Loop}
!macroend

Section
  SetShellVarContext current
  !insertmacro END_RUNNING_TOUGHLUCK
  ; The uninstaller takes the programs folder away only if this made it.
  ReadRegDWORD $4 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${IfNot} ${FileExists} "${PROGRAMS}\*.*"
    StrCpy $4 1
  ${EndIf}
  SetOutPath "$INSTDIR"
  ; A file that cannot be replaced stops the installation: an upgrade never
  ; ends as done with the old program in place.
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

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "toughluck"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\toughluck.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in its place (_?=), the uninstaller's exit code is the caller's to
  ; see, and no copy of it is left in the temporary folder.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" $4
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro END_RUNNING_TOUGHLUCK
  ReadRegDWORD $4 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  Delete "$SMPROGRAMS\toughluck.lnk"
  ; What cannot be removed now goes when Windows starts next.
  Delete /REBOOTOK "$INSTDIR\toughluck.exe"
  Delete /REBOOTOK "$INSTDIR\LICENSE.txt"
  Delete /REBOOTOK "$INSTDIR\README.txt"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey /ifempty HKCU "${UNINSTALL_PARENT}"
  ${If} ${RebootFlag}
    RMDir /REBOOTOK "$INSTDIR"
    ${If} $4 = 1
      RMDir /REBOOTOK "${PROGRAMS}"
    ${EndIf}
    MessageBox MB_ICONEXCLAMATION \
      "Some of toughluck's files in $INSTDIR could not be removed now; Windows is asked to remove them when it starts next. Should they still be there then, delete the folder." \
      /SD IDOK
    SetErrorLevel 2
  ${EndIf}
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
