; The Windows installer, made by scripts/windows-package:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION4=1.0.0.0 -DSTAGE=<gathered folder>
;            -DUNINSTALL_FILES=<its Delete lines> -DOUTFILE=<setup.exe> -DSIZE_KB=<its size> varlenc.nsi
; It installs for the current user only, so it asks for no administrator rights.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware false

!include "MUI2.nsh"
!include "LogicLib.nsh"

Name "Varlenc ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Varlenc"
InstallDirRegKey HKCU "Software\Varlenc" "InstallDir"
BrandingText "Varlenc ${VERSION}"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1036 "ProductName" "Varlenc"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Varlenc, le féminin des substantifs"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "Varlenc"
VIAddVersionKey /LANG=1036 "LegalCopyright" "2020 The Varlenc developers, GPL-3+"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varlenc"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartDrill
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Section "Varlenc"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"

    ; Qt's default font engine shows no text in Wine's edit boxes; there, and only there, the
    ; installed copy draws with FreeType instead. HKCU\Software\Wine exists only under Wine.
    ClearErrors
    EnumRegKey $0 HKCU "Software\Wine" 0
    ${IfNot} ${Errors}
        FileOpen $1 "$INSTDIR\qt.conf" a
        FileSeek $1 0 END
        FileWrite $1 "$\r$\n[Platforms]$\r$\nWindowsArguments = fontengine=freetype$\r$\n"
        FileClose $1
    ${EndIf}

    ; The drill reads its lists from its working folder: the shortcut starts it in data\.
    SetOutPath "$INSTDIR\data"
    CreateShortCut "$SMPROGRAMS\Varlenc.lnk" "$INSTDIR\varlenc.exe" "" "$INSTDIR\varlenc.exe" 0 \
        SW_SHOWNORMAL "" "Le féminin des substantifs"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\Varlenc" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Varlenc"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Varlenc"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varlenc.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Function StartDrill
    SetOutPath "$INSTDIR\data"
    Exec '"$INSTDIR\varlenc.exe"'
FunctionEnd

; The learner's own lists may sit in data\ beside the bundled ones: only what was installed goes.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Varlenc.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Varlenc"
SectionEnd
