# SPDX-License-Identifier: MIT
"""The Windows downloads as a user gets them, under Wine in a prefix of the
test's own: the installer installs for the user alone and without a word,
leaves a Start-menu entry that starts the program and an entry among the
installed programs, and its silent uninstall leaves nothing of it behind;
both end a toughluck that runs, which refuses to close; an upgrade goes
where the program is; the portable zip runs where it is unpacked."""

import glob
import os
import re
import signal
import subprocess
import tempfile
import unittest
import zipfile

from desktop import TITLE, Desktop, display_name
from wine import WINE, wine_environment

PREFIX = os.environ["WINEPREFIX"]
INSTALLER = os.environ["TOUGHLUCK_INSTALLER"]
ZIP = os.environ["TOUGHLUCK_ZIP"]
VERSION = os.environ["TOUGHLUCK_VERSION"]
# Where the pictures of the wizard go, for a person to look at.
PICTURES = os.environ["TOUGHLUCK_PICTURES"]
# Wine mirrors Start-menu entries into the Linux desktop's menus of the user
# running the test; not here.
WINE_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"
PROGRAMS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
KEY = PROGRAMS_KEY + r"\io.github.toughluck.Toughluck"
OWN_KEY = r"HKCU\Software\toughluck"
RUN_ONCE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce"
SHORTCUTS = "drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"


def wine(*args, output=subprocess.PIPE, check=True):
    """Runs a Windows program to its end and gives what it printed (or its
    exit code, unchecked); a program that starts another one that lives on
    wants its output elsewhere than in a pipe, which would stay open."""
    done = subprocess.run([WINE, *args], check=check, stdout=output,
                          stderr=output, timeout=60, text=True,
                          env=wine_environment(WINEDLLOVERRIDES=WINE_OVERRIDES))
    return done.stdout if check else done.returncode


def set_dpi(dpi):
    """Has the programs started from now on drawn at DPI dots an inch."""
    wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
         "/d", str(dpi), "/f")


def quiet_uninstall(entry):
    """Runs the entry's quiet uninstall command, as Windows would, and gives
    its exit code."""
    exe, arguments = re.fullmatch(r'"([^"]+)" (.*)', entry["QuietUninstallString"]).groups()
    return wine(exe, *arguments.split(" ", 1), check=False)


def registry_values(key):
    """The values of the key, or None where there is no such key."""
    try:
        listing = wine("reg", "query", key)
    except subprocess.CalledProcessError:
        return None
    values = {}
    for line in listing.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def uninstall_entry():
    """The values of the program's entry among the installed programs, or
    None where there is none."""
    return registry_values(KEY)


def next_sign_in():
    """What Windows does with the user's run-once commands when the user
    next signs in: each value goes, then its command runs."""
    for name, command in (registry_values(RUN_ONCE_KEY) or {}).items():
        wine("reg", "delete", RUN_ONCE_KEY, "/v", name, "/f")
        exe, arguments = re.fullmatch(r'"([^"]+)" (.*)', command).groups()
        wine(exe, *arguments.split(" ", 1), check=False)


def machine_traces():
    """Every line of the machine's part of the registry that names the
    program, or a file for Windows to remove when it starts next."""
    with tempfile.TemporaryDirectory() as folder:
        export = os.path.join(folder, "machine.reg")
        wine("reg", "export", "HKLM", export)
        with open(export, encoding="utf-16") as registry:
            return [line for line in registry
                    if "toughluck" in line.lower() or "PendingFileRenameOperations" in line]


def unix_path(windows_path):
    drive, rest = windows_path.split(":\\", 1)
    assert drive.upper() == "C", windows_path
    return os.path.join(PREFIX, "drive_c", *rest.split("\\"))


def user_files():
    """Every file and folder in the users' folders of the prefix."""
    root = os.path.join(PREFIX, "drive_c", "users")
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, folders, files in os.walk(root) for name in folders + files}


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

    def start(self, *args):
        """Starts a Windows program that lives on; at the end of the test it
        is ended, where it still runs, and waited for."""
        program = subprocess.Popen([WINE, *args], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
                                   env=wine_environment(WINEDLLOVERRIDES=WINE_OVERRIDES))
        self.addCleanup(program.wait, 30)
        self.addCleanup(program.kill)
        return program

    def assert_window_and_end_it(self):
        """The program's window comes up with its exact title; the program
        is then ended as Task Manager would."""
        d = self.desktop
        window = d.wait_window(TITLE, timeout=30.0)
        d.wait_for(lambda: d.is_viewable(window), "the window shown")
        self.end(window)

    def end(self, window):
        d = self.desktop
        os.kill(d.pid(window), signal.SIGKILL)
        d.wait_for(lambda: d.find(TITLE) is None, "the window gone")

    def assert_nothing_left(self, before):
        """Nothing of the program is left, nor anything else the installer
        made: the files of the user's folders and the programs' entries are
        as they were before it ran. The uninstaller's own file goes once it
        has ended."""
        self.desktop.wait_for(lambda: traces() == [] and user_files() == before,
                              "nothing of the program left", timeout=30.0,
                              seen=lambda: repr((traces(), user_files() ^ before)))
        self.assertIsNone(uninstall_entry())

    def install_and_start(self, *options):
        """Installs silently and starts the installed program: its entry and
        its window."""
        self.assertEqual(wine(INSTALLER, "/S", *options, check=False), 0)
        entry = uninstall_entry()
        self.start(entry["InstallLocation"] + r"\toughluck.exe")
        window = self.desktop.wait_window(TITLE, timeout=30.0)
        self.desktop.wait_for(lambda: self.desktop.is_viewable(window), "the window shown")
        return entry, window

    def test_install_start_and_uninstall(self):
        self.assertEqual(traces(), [])
        before = user_files()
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
        self.assertEqual(entry["UninstallString"], '"%s\\uninstall.exe" _?=%s' % (folder, folder))
        self.assertEqual(entry["QuietUninstallString"],
                         '"%s\\uninstall.exe" /S _?=%s' % (folder, folder))
        self.assertEqual(entry["URLInfoAbout"], "https://github.com/toughluck/toughluck")
        self.assertEqual(entry["HelpLink"], "https://github.com/toughluck/toughluck/issues")
        self.assertNotIn("MadeProgramsFolder", entry)
        # In KB, the uninstaller counted, as the folder page counts it.
        installed = sum(os.path.getsize(os.path.join(unix_path(folder), name))
                        for name in os.listdir(unix_path(folder)))
        self.assertAlmostEqual(int(entry["EstimatedSize"], 16), installed / 1024, delta=4)

        shortcuts = glob.glob(os.path.join(PREFIX, SHORTCUTS, "toughluck.lnk"))
        self.assertEqual(len(shortcuts), 1)
        with open(shortcuts[0], "rb") as shortcut:
            self.assertIn(exe.encode(), shortcut.read())
        wine("start", "/unix", shortcuts[0], output=subprocess.DEVNULL)
        self.assert_window_and_end_it()

        self.assertEqual(quiet_uninstall(entry), 0)
        self.assert_nothing_left(before)
        # The key of the user's installed programs is Windows', and stays.
        self.assertIsNotNone(registry_values(PROGRAMS_KEY))
        self.assertEqual(machine_traces(), [])

    def test_a_silent_uninstall_ends_a_running_toughluck(self):
        before = user_files()
        entry, _ = self.install_and_start()
        self.assertEqual(quiet_uninstall(entry), 0)
        self.assertIsNone(self.desktop.find(TITLE))
        self.assert_nothing_left(before)

    def test_a_silent_install_over_a_running_toughluck_replaces_it(self):
        before = user_files()
        entry, window = self.install_and_start()
        folder = entry["InstallLocation"]
        with open(unix_path(folder + r"\toughluck.exe"), "rb") as installed:
            release = installed.read()
        # What runs now stands for an older toughluck: the same program with
        # a few bytes more at its end, which Windows does not read.
        self.end(window)
        with open(unix_path(folder + r"\toughluck.exe"), "ab") as installed:
            installed.write(b"older")
        self.start(folder + r"\toughluck.exe")
        self.desktop.wait_window(TITLE, timeout=30.0)

        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        self.assertIsNone(self.desktop.find(TITLE))
        with open(unix_path(folder + r"\toughluck.exe"), "rb") as installed:
            self.assertEqual(installed.read(), release)
        self.assertEqual(quiet_uninstall(uninstall_entry()), 0)
        self.assert_nothing_left(before)

    def test_an_upgrade_goes_into_the_folder_chosen_before(self):
        before = user_files()
        self.assertEqual(wine(INSTALLER, "/S", r"/D=C:\Custom\tl", check=False), 0)
        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        entry = uninstall_entry()
        self.assertEqual(entry["InstallLocation"], r"C:\Custom\tl")
        self.assertEqual(glob.glob(os.path.join(PREFIX, "drive_c/users/*/AppData/Local/Programs/toughluck")),
                         [], "a second copy in the default folder")
        self.assertEqual(quiet_uninstall(entry), 0)
        # The uninstaller takes the folder it was installed into, and leaves
        # the one above it, which the user made.
        self.desktop.wait_for(lambda: not os.path.exists(unix_path(r"C:\Custom\tl")),
                              "the chosen folder gone", timeout=30.0)
        os.rmdir(unix_path(r"C:\Custom"))
        self.assert_nothing_left(before)

    def hold_open(self, exe):
        """Keeps the program's file in use with the help box, a window the
        installer would not know as toughluck's; until the test ends, or
        the returned function is called."""
        helping = self.start(exe, "--help")
        self.desktop.wait_window("toughluck.exe", timeout=30.0)

        def release():
            helping.kill()
            helping.wait()
        return release

    def test_a_file_in_use_holds_the_uninstall_until_the_next_sign_in(self):
        # Windows removes a file in use at its next start only for an
        # administrator: nothing goes until the user signs in again, when
        # the uninstaller runs once more.
        before = user_files()
        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        entry = uninstall_entry()
        folder = entry["InstallLocation"]
        installed = sorted(os.listdir(unix_path(folder)))
        release = self.hold_open(folder + r"\toughluck.exe")
        self.assertEqual(quiet_uninstall(entry), 2)
        self.assertEqual(sorted(os.listdir(unix_path(folder))), installed)
        self.assertEqual(uninstall_entry(), entry)
        self.assertTrue(glob.glob(os.path.join(PREFIX, SHORTCUTS, "toughluck.lnk")))
        self.assertEqual(machine_traces(), [])
        self.assertIn("io.github.toughluck.Toughluck", registry_values(RUN_ONCE_KEY))
        release()
        next_sign_in()
        self.assert_nothing_left(before)
        self.assertEqual(registry_values(RUN_ONCE_KEY), {})

    def test_a_blocked_upgrade_changes_nothing(self):
        for target in ((), (r"/D=C:\Elsewhere",)):
            with self.subTest(target=target):
                self.assert_blocked_upgrade_changes_nothing(*target)

    def assert_blocked_upgrade_changes_nothing(self, *target):
        """An upgrade into the folder of the program, or into another one,
        while the installed program's file is in use."""
        before = user_files()
        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        folder = uninstall_entry()["InstallLocation"]
        installed = sorted(os.listdir(unix_path(folder)))
        # What is installed stands for an older release: its readme differs.
        readme = unix_path(folder + r"\README.txt")
        with open(readme, "ab") as older:
            older.write(b"older")
        with open(readme, "rb") as older:
            kept = older.read()
        release = self.hold_open(folder + r"\toughluck.exe")
        self.assertEqual(wine(INSTALLER, "/S", *target, check=False), 2)
        with open(readme, "rb") as after:
            self.assertEqual(after.read(), kept)
        self.assertEqual(sorted(os.listdir(unix_path(folder))), installed)
        self.assertEqual(uninstall_entry()["InstallLocation"], folder)
        self.assertFalse(os.path.exists(unix_path(r"C:\Elsewhere")))
        release()
        self.assertEqual(quiet_uninstall(uninstall_entry()), 0)
        self.assert_nothing_left(before)

    def test_an_upgrade_into_another_folder_takes_the_old_copy_away(self):
        before = user_files()
        self.assertEqual(wine(INSTALLER, "/S", r"/D=C:\First", check=False), 0)
        self.assertEqual(wine(INSTALLER, "/S", r"/D=C:\Second", check=False), 0)
        entry = uninstall_entry()
        self.assertEqual(entry["InstallLocation"], r"C:\Second")
        self.assertFalse(os.path.exists(unix_path(r"C:\First")))
        self.assertEqual(quiet_uninstall(entry), 0)
        self.desktop.wait_for(lambda: not os.path.exists(unix_path(r"C:\Second")),
                              "the second folder gone", timeout=30.0)
        self.assert_nothing_left(before)

    def test_the_installed_toughluck_is_ended_and_a_copy_from_elsewhere_left_alone(self):
        d = self.desktop
        before = user_files()
        with tempfile.TemporaryDirectory() as folder:
            with zipfile.ZipFile(ZIP) as archive:
                archive.extractall(folder)
            copy = self.start(glob.glob(os.path.join(folder, "*", "toughluck.exe"))[0])
            window = d.wait_window(TITLE, timeout=30.0)
            self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
            exe = uninstall_entry()["InstallLocation"] + r"\toughluck.exe"
            for step in (lambda: wine(INSTALLER, "/S", check=False),
                         lambda: quiet_uninstall(uninstall_entry())):
                self.start(exe)
                d.wait_for(lambda: len(d.clients_titled(TITLE)) == 2, "both running",
                           timeout=30.0)
                self.assertEqual(step(), 0)
                d.wait_for(lambda: d.clients_titled(TITLE) == [window],
                           "the installed toughluck ended, the copy running")
            self.assert_nothing_left(before)
            copy.kill()
            copy.wait()

    def test_an_upgrade_from_the_release_that_kept_no_note_leaves_no_programs_folder(self):
        # That release made the user's programs folder and kept no note of
        # it, nor of anything else but its entry.
        before = user_files()
        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        wine("reg", "delete", OWN_KEY, "/f")
        self.assertEqual(wine(INSTALLER, "/S", check=False), 0)
        self.assertEqual(quiet_uninstall(uninstall_entry()), 0)
        self.assert_nothing_left(before)

    def test_the_wizard_pages_at_96_and_192_dots_an_inch(self):
        """Each page of the wizard, as a user clicks through it with the
        keyboard, saved as a picture for a person to look at; the finish
        page leaves the program unstarted unless asked."""
        d = self.desktop
        self.addCleanup(set_dpi, 96)
        for dpi in (96, 192):
            with self.subTest(dpi=dpi):
                set_dpi(dpi)
                before = user_files()
                setup = self.start(INSTALLER)
                window = d.wait_window("toughluck %s Setup" % VERSION, timeout=30.0)
                for page in ("welcome", "licence", "folder", "finish"):
                    self.save_page(window, "wizard-%s-at-%d-dpi" % (page, dpi), dpi,
                                   sidebar=page in ("welcome", "finish"))
                    d.key("Return")
                self.assertEqual(setup.wait(timeout=30), 0)
                self.assertIsNone(d.find(TITLE), "the program started by the finish page")
                self.assertEqual(quiet_uninstall(uninstall_entry()), 0)
                self.assert_nothing_left(before)

    def save_page(self, window, name, dpi, sidebar):
        """Saves the window as NAME.png among the pictures, once a page
        other than the one saved last has been drawn whole: the same in
        three looks in a row, and with the picture down its left side that
        only the first and the last page show, or without it."""
        d = self.desktop
        last = getattr(self, "last_page", None)
        seen = []

        def settled():
            x, y, width, height = d.client_geometry(window)
            image = d.image(x, y, width, height)
            seen.append(((x, y, width, height), image))
            side = [p for row in d.pixels(x + 10 * dpi // 96, y + 100 * dpi // 96, 10, 10)
                    for p in row]
            blue = sum(b - r for r, _, b in side) > 40 * len(side)
            return (len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3] and image != last
                    and blue == sidebar)

        d.wait_for(settled, "the page %s shown" % name, timeout=30.0)
        self.last_page = seen[-1][1]
        x, y, width, height = d.outer_geometry(window)
        os.makedirs(PICTURES, exist_ok=True)
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                        os.path.join(PICTURES, name + ".png")],
                       env=dict(os.environ, DISPLAY=display_name()), check=True, timeout=30)

    def test_the_zip_runs_where_it_is_unpacked(self):
        with tempfile.TemporaryDirectory() as folder:
            with zipfile.ZipFile(ZIP) as archive:
                names = sorted(os.path.basename(name) for name in archive.namelist())
                self.assertEqual(names, ["LICENSE.txt", "README.txt", "toughluck.exe"])
                archive.extractall(folder)
            exe = glob.glob(os.path.join(folder, "*", "toughluck.exe"))[0]
            self.start(exe)
            self.assert_window_and_end_it()


if __name__ == "__main__":
    unittest.main()
