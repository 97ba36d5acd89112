# SPDX-License-Identifier: MIT
"""The Windows downloads as a user gets them, under Wine in a prefix of the
test's own: the installer installs for the user alone and without a word,
leaves a Start-menu entry that starts the program and an entry among the
installed programs, and its silent uninstall leaves nothing of it behind;
the portable zip runs where it is unpacked."""

import glob
import os
import signal
import subprocess
import tempfile
import unittest
import zipfile

from desktop import TITLE, Desktop, display_name

PREFIX = os.environ["WINEPREFIX"]
INSTALLER = os.environ["TOUGHLUCK_INSTALLER"]
ZIP = os.environ["TOUGHLUCK_ZIP"]
VERSION = os.environ["TOUGHLUCK_VERSION"]
# Wine mirrors Start-menu entries into the Linux desktop's menus of the user
# running the test; not here.
WINE_ENVIRONMENT = {"WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}
KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.toughluck.Toughluck"
SHORTCUTS = "drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"


def wine(*args, output=subprocess.PIPE):
    """Runs a Windows program to its end and gives what it printed; a
    program that starts another one that lives on wants its output elsewhere
    than in a pipe, which would stay open."""
    return subprocess.run(["/usr/lib/wine/wine64", *args], check=True, stdout=output,
                          stderr=output, timeout=60, text=True,
                          env=dict(os.environ, DISPLAY=display_name(),
                                   **WINE_ENVIRONMENT)).stdout


def uninstall_entry():
    """The values of the program's entry among the installed programs, or
    None where there is none."""
    try:
        listing = wine("reg", "query", KEY)
    except subprocess.CalledProcessError:
        return None
    entry = {}
    for line in listing.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            entry[parts[0]] = parts[2]
    return entry


def unix_path(windows_path):
    drive, rest = windows_path.split(":\\", 1)
    assert drive.upper() == "C", windows_path
    return os.path.join(PREFIX, "drive_c", *rest.split("\\"))


def traces():
    """Every file or folder in the prefix, and every line of its registry,
    that names the program."""
    found = [path for path in glob.glob(os.path.join(PREFIX, "drive_c", "**"), recursive=True)
             if "toughluck" in os.path.basename(path).lower()]
    with tempfile.TemporaryDirectory() as folder:
        export = os.path.join(folder, "user.reg")
        wine("reg", "export", "HKCU", export)
        with open(export, encoding="utf-16") as registry:
            found += [line for line in registry if "toughluck" in line.lower()]
    return found


class WindowsPackageTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def assert_window_and_end_it(self):
        """The program's window comes up with its exact title; the program
        is then ended as Task Manager would."""
        d = self.desktop
        window = d.wait_window(TITLE, timeout=30.0)
        d.wait_for(lambda: d.is_viewable(window), "the window shown")
        os.kill(d.pid(window), signal.SIGKILL)
        d.wait_for(lambda: d.find(TITLE) is None, "the window gone")

    def test_install_start_and_uninstall(self):
        self.assertEqual(traces(), [])
        wine(INSTALLER, "/S")

        entry = uninstall_entry()
        self.assertIsNotNone(entry, "no entry among the installed programs")
        folder = entry["InstallLocation"]
        exe = folder + r"\toughluck.exe"
        self.assertIn(r"\AppData\Local\Programs\toughluck", folder, "not for the user alone")
        self.assertTrue(os.path.isfile(unix_path(exe)))
        self.assertEqual(entry["DisplayName"], "toughluck")
        self.assertEqual(entry["DisplayVersion"], VERSION)
        self.assertEqual(entry["Publisher"], "The toughluck developers")
        self.assertEqual(entry["DisplayIcon"], exe + ",0")
        self.assertEqual(entry["UninstallString"], '"%s\\uninstall.exe"' % folder)
        self.assertEqual(entry["QuietUninstallString"], '"%s\\uninstall.exe" /S' % folder)
        self.assertGreater(int(entry["EstimatedSize"], 16), 100)  # in KB

        shortcuts = glob.glob(os.path.join(PREFIX, SHORTCUTS, "toughluck.lnk"))
        self.assertEqual(len(shortcuts), 1)
        with open(shortcuts[0], "rb") as shortcut:
            self.assertIn(exe.encode(), shortcut.read())
        wine("start", "/unix", shortcuts[0], output=subprocess.DEVNULL)
        self.assert_window_and_end_it()

        wine(unix_path(folder + r"\uninstall.exe"), "/S")
        # The uninstaller runs on from a copy of itself, so that it can
        # delete its own file.
        self.desktop.wait_for(lambda: traces() == [], "nothing of the program left",
                              timeout=30.0, seen=lambda: repr(traces()))

    def test_the_zip_runs_where_it_is_unpacked(self):
        with tempfile.TemporaryDirectory() as folder:
            with zipfile.ZipFile(ZIP) as archive:
                names = sorted(os.path.basename(name) for name in archive.namelist())
                self.assertEqual(names, ["LICENSE.txt", "README.txt", "toughluck.exe"])
                archive.extractall(folder)
            exe = glob.glob(os.path.join(folder, "*", "toughluck.exe"))[0]
            program = subprocess.Popen(
                ["/usr/lib/wine/wine64", exe], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                env=dict(os.environ, DISPLAY=display_name(), **WINE_ENVIRONMENT))
            self.addCleanup(program.wait)
            self.assert_window_and_end_it()


if __name__ == "__main__":
    unittest.main()
