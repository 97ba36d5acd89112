# SPDX-License-Identifier: MIT
"""Logging off asks the window whether the session may end: it is refused
with the program's box and the window stays. Windows lists a program that
holds up the session's end with a reason; the program gives the box's text.
Under Wine the end of a session is asked for by `wineboot --end-session`, and
the reason shows in Wine's trace of the call, since Wine itself has no such
list."""

import re
import subprocess
import unittest

from desktop import WINE, DesktopTest
import wine

REFUSAL = "Tough luck!   It's not that easy to terminate this program."
REASON_GIVEN = re.compile(r'ShutdownBlockReasonCreate \(\w+, L"(.*)"\)')
REASON_DROPPED = re.compile(r"ShutdownBlockReasonDestroy \(\w+\)")


@unittest.skipUnless(WINE, "a Windows session's end")
class LogOffTest(DesktopTest):
    # Wine notes each call of the reason's functions, which it only records.
    env = {"WINEDEBUG": "-all,fixme+graphics"}

    def test_log_off_is_refused_with_the_box_and_the_reason(self):
        where = self.settled_place()
        session_end = subprocess.Popen(
            [wine.WINE, "wineboot", "--end-session"],
            env=wine.wine_environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(session_end.wait, 30)
        self.dismiss(self.wait_box())
        session_end.wait(timeout=30)
        self.assert_window_as_it_was(where)

        _, err = self.desktop.stop(self.program)
        self.assertEqual(REASON_GIVEN.findall(err), [REFUSAL])
        self.assertRegex(err[REASON_GIVEN.search(err).end():], REASON_DROPPED)


if __name__ == "__main__":
    unittest.main()
