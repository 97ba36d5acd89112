# SPDX-License-Identifier: MIT
"""The Windows program as a file, read back from the built exe: it loads on
Windows 7 and later, and says what a Windows file is expected to say about
itself."""

import os
import re
import struct
import subprocess
import unittest
import xml.etree.ElementTree as ET

EXE = os.environ["TOUGHLUCK_WINDOWS_EXE"]
VERSION = os.environ["TOUGHLUCK_VERSION"]

# Every function the program may import, with the Windows version that
# introduced it (NT 4 = 4.0, 2000 = 5.0, XP = 5.1, Vista = 6.0, 7 = 6.1). A
# function newer than 7 is looked up when the program runs instead (Dpi.cpp);
# imported, it would keep the program from loading on the older systems.
IMPORTS = {
    "GDI32.dll": {
        **dict.fromkeys([
            "BitBlt", "CreateCompatibleBitmap", "CreateCompatibleDC", "CreateFontW", "DeleteDC",
            "DeleteObject", "GetDeviceCaps", "GetObjectW", "GetStockObject", "IntersectClipRect",
            "RestoreDC", "SaveDC", "SelectObject", "SetBkMode", "SetTextColor",
            "SetViewportOrgEx", "StretchBlt"], (4, 0)),
        "SetDCBrushColor": (5, 0),
    },
    "KERNEL32.dll": {
        **dict.fromkeys([
            "CloseHandle", "CreateSemaphoreW", "DeleteCriticalSection", "EnterCriticalSection",
            "GetCurrentProcessId", "GetCurrentThreadId", "GetLastError", "GetModuleFileNameW", "GetModuleHandleW",
            "GetProcAddress", "GetStartupInfoW", "GetUserDefaultLangID",
            "InitializeCriticalSection", "LeaveCriticalSection", "LoadLibraryExW",
            "LoadLibraryW", "MulDiv", "MultiByteToWideChar", "RaiseException",
            "ReleaseSemaphore", "SetLastError", "SetUnhandledExceptionFilter", "Sleep",
            "TlsAlloc", "TlsFree", "TlsGetValue", "TlsSetValue", "VirtualProtect",
            "VirtualQuery", "WaitForSingleObject", "WideCharToMultiByte", "lstrcmpiW"], (4, 0)),
        **dict.fromkeys(["FormatMessageA", "GetSystemTimeAsFileTime", "LocalFree",
                         "TryEnterCriticalSection"], (4, 0)),
        "IsDBCSLeadByteEx": (5, 0),
        "GetThreadId": (5, 2),
        # What GCC 14's runtime waits with.
        **dict.fromkeys(["InitializeConditionVariable", "SleepConditionVariableCS",
                         "WakeAllConditionVariable", "WakeConditionVariable"], (6, 0)),
        # The 64-bit system's own unwinding, there since its first version.
        **dict.fromkeys([
            "RtlCaptureContext", "RtlLookupFunctionEntry", "RtlUnwindEx", "RtlVirtualUnwind",
            "__C_specific_handler"], (5, 2)),
    },
    "USER32.dll": {
        **dict.fromkeys([
            "AdjustWindowRectEx", "BeginPaint", "CallNextHookEx", "ClientToScreen", "CreateWindowExW",
            "DefWindowProcW", "DestroyWindow", "DispatchMessageW", "DrawFrameControl",
            "DrawTextW", "EndPaint", "EqualRect", "FillRect", "GetClientRect", "GetCursorPos",
            "GetDC", "GetKeyState", "GetLastActivePopup", "GetMessageW", "GetSysColor",
            "GetSystemMetrics", "GetWindow",
            "GetWindowRect", "GetWindowThreadProcessId", "InflateRect", "IntersectRect", "InvalidateRect", "IsIconic",
            "IsWindowVisible", "KillTimer", "LoadCursorW", "LoadImageW", "MessageBoxW",
            "OffsetRect", "PeekMessageW", "PostMessageW", "RegisterClassExW", "ReleaseCapture",
            "ReleaseDC", "ScreenToClient", "SendMessageW", "SetCapture", "SetForegroundWindow",
            "SetTimer", "SetWindowPos", "SetWindowTextW", "SetWindowsHookExW", "ShowWindow",
            "TranslateMessage", "UnhookWindowsHookEx", "UpdateWindow", "WindowFromPoint"], (4, 0)),
        **dict.fromkeys(["GetWindowLongPtrW", "SetWindowLongPtrW", "MonitorFromWindow",
                         "GetMonitorInfoW"], (5, 0)),
        "RegisterRawInputDevices": (5, 1),
    },
    # The C runtime that every Windows carries.
    "msvcrt.dll": None,
}
WINDOWS_7 = (6, 1)


def objdump():
    return subprocess.run(["x86_64-w64-mingw32-objdump", "-p", EXE], check=True,
                          capture_output=True, text=True).stdout


def imports(dump):
    """(DLL, function) for each function the file imports by name."""
    found, dll = [], None
    for line in dump.splitlines():
        named = re.match(r"\tDLL Name: (\S+)", line)
        if named:
            dll = named.group(1)
        # The address, the hint and the name; binutils 2.44 and later put
        # the ordinal, "<none>" for a name, before a hint in hexadecimal.
        elif dll and (entry := re.match(r"\t[0-9a-f]+(?:\s+<none>)?\s+[0-9a-f]+\s+(\S+)$", line)):
            found.append((dll, entry.group(1)))
        elif not line.strip():
            dll = None
    return found


def resource(kind):
    return subprocess.run(["wrestool", "--raw", "-x", "-t", str(kind), EXE], check=True,
                          capture_output=True).stdout


def version_strings(blob):
    """The StringFileInfo of a VS_VERSIONINFO resource, as a dictionary."""
    strings = {}

    def walk(offset, end, depth):
        while offset + 6 <= end:
            length, value_length, kind = struct.unpack_from("<HHH", blob, offset)
            if length == 0:
                return
            key_end = offset + 6
            while blob[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = blob[offset + 6:key_end].decode("utf-16-le")
            value = (key_end + 2 + 3) & ~3
            if depth == 3 and kind == 1:
                strings[key] = blob[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
                children = value + 2 * value_length
            else:
                children = (value + (value_length if kind == 0 else 2 * value_length) + 3) & ~3
            walk(children, offset + length, depth + 1)
            offset = (offset + length + 3) & ~3

    walk(0, len(blob), 0)
    return strings


class WindowsFileTest(unittest.TestCase):
    def test_it_imports_nothing_newer_than_windows_7(self):
        found = imports(objdump())
        self.assertIn(("USER32.dll", "MessageBoxW"), found, "the import table was not read")
        for dll, function in found:
            with self.subTest(dll=dll, function=function):
                self.assertIn(dll, IMPORTS, "a library the program may not import")
                if IMPORTS[dll] is None:
                    continue
                self.assertTrue(function in IMPORTS[dll],
                                "a new import: add it with the Windows version that introduced it")
                self.assertLessEqual(IMPORTS[dll][function], WINDOWS_7)

    def test_its_header_names_windows_7_as_the_oldest_system(self):
        dump = objdump()
        for field in ("OSystemVersion", "SubsystemVersion"):
            with self.subTest(field=field):
                self.assertRegex(dump, r"Major%s\s+6\n" % field)
                self.assertRegex(dump, r"Minor%s\s+1\n" % field)

    def test_its_manifest_names_the_systems_and_asks_for_no_more_rights(self):
        manifest = ET.fromstring(resource(24))
        systems = {element.get("Id") for element in manifest.iter(
            "{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
        self.assertEqual(systems, {
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
        })
        levels = [element.get("level") for element in manifest.iter(
            "{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
        self.assertEqual(levels, ["asInvoker"])

    def test_its_version_resource_says_who_made_it(self):
        strings = version_strings(resource(16))
        self.assertEqual(strings["CompanyName"], "The toughluck developers")
        self.assertEqual(strings["LegalCopyright"],
                         "Copyright (c) 2026 The toughluck developers (MIT License)")
        self.assertEqual(strings["ProductName"], "toughluck")
        self.assertEqual(strings["FileVersion"], VERSION)
        self.assertEqual(strings["OriginalFilename"], "toughluck.exe")


if __name__ == "__main__":
    unittest.main()
