# SPDX-License-Identifier: MIT
"""The File menu under the real pointer and keyboard, watched on the screen."""

import collections
import unittest

from desktop import FACE, PLATFORM, SCALE, DesktopTest

NAVY = (0, 0, 128)
TITLE = (14, 9)  # client positions of the menu's parts
ITEMS = {1: (70, 29), 2: (70, 48)}
GLYPH_IN_ITEM_2 = (10, 48)
DROPDOWN = (1, 19, 87, 39)  # left, top, width, height
ITEM_ROWS = {1: 21, 2: 40}  # first client row of each item, 16 rows high
ITEM_LEFT, ITEM_WIDTH, GLYPH_WIDTH = 3, 82, 16


def contrast(first, second):
    """How far apart two colours are for reading, from 1 to 21, as guides to
    accessible text measure it."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class FileMenuTest(DesktopTest):
    def setUp(self):
        super().setUp()
        # The pointer waits off the window, away from the quit panel, whose
        # poll would close the menu.
        self.desktop.move_pointer(5, 5)
        self.desktop.activate(self.window)
        self.face_colour = self.face()

    def point(self, where):
        self.desktop.move_pointer(*self.client_to_screen(*where))

    def click(self, where):
        self.point(where)
        self.desktop.button(1)

    def dropdown_shown(self):
        rows = self.client_pixels(*DROPDOWN)
        return sum(p != self.face_colour for row in rows for p in row) > 200

    def title_look(self):
        """'lowered', 'raised' or 'flat', from the colours of the title's top
        and bottom edges: the darker one is the shadow."""
        top, bottom = (self.client_pixels(5, y, 1, 1)[0][0] for y in (0, 17))
        if top == bottom == self.face_colour:
            return "flat"
        return "lowered" if sum(top) < sum(bottom) else "raised"

    def item(self, k):
        """(glyph, caption) pixels of item k: its first 16 columns and the rest."""
        rows = self.client_pixels(ITEM_LEFT, ITEM_ROWS[k], ITEM_WIDTH, 16)
        glyph = GLYPH_WIDTH * SCALE
        return [r[:glyph] for r in rows], [r[glyph:] for r in rows]

    def navy_item(self):
        """The item whose caption part is filled navy, if exactly one is."""
        navy = [k for k in (1, 2) if sum(p == NAVY for r in self.item(k)[1] for p in r) > 300]
        return navy[0] if len(navy) == 1 else None

    def wait_shown(self, shown):
        self.desktop.wait_for(lambda: self.dropdown_shown() == shown,
                              "the dropdown " + ("shown" if shown else "hidden"))

    def wait_navy(self, k):
        self.desktop.wait_for(lambda: self.navy_item() == k, "item %s navy" % k)

    def wait_title(self, look):
        self.desktop.wait_for(lambda: self.title_look() == look, "the title " + look)

    def test_a_click_on_file_opens_and_a_click_on_the_face_closes(self):
        self.assertFalse(self.dropdown_shown())
        self.click(TITLE)
        self.wait_shown(True)
        self.wait_title("lowered")
        self.assertIsNone(self.navy_item())
        self.click(FACE)
        self.wait_shown(False)
        self.wait_title("flat")

    def test_the_entry_under_the_pointer_reads_dont_exit(self):
        self.click(TITLE)
        self.wait_shown(True)
        # After the click the upper item reads "Don't Exit", the lower "Exit".
        dont_exit_glyph, _ = self.item(1)
        exit_glyph, _ = self.item(2)
        self.assertNotEqual(dont_exit_glyph, exit_glyph)

        def caption_mask(k):
            _, caption = self.item(k)
            return [[p != NAVY for p in r] for r in caption]

        self.point(ITEMS[1])
        self.wait_navy(1)
        dont_exit_caption = caption_mask(1)
        for k, where in ((2, ITEMS[2]), (1, ITEMS[1]), (2, GLYPH_IN_ITEM_2)):
            self.point(where)
            self.wait_navy(k)
            glyph, _ = self.item(k)
            other_glyph, _ = self.item(3 - k)
            self.assertEqual(glyph, dont_exit_glyph)
            self.assertEqual(other_glyph, exit_glyph)
            self.assertEqual(caption_mask(k), dont_exit_caption)
            self.assertTrue(self.dropdown_shown())

    def test_dont_exit_stands_out_from_its_highlight(self):
        """The caption's letters, in the colour most of them have, against
        the navy around them: at least the contrast that body text wants."""
        self.click(TITLE)
        self.wait_shown(True)
        self.point(ITEMS[1])
        self.wait_navy(1)
        _, caption = self.item(1)
        letters = collections.Counter(p for row in caption for p in row if p != NAVY)
        self.assertGreaterEqual(contrast(letters.most_common(1)[0][0], NAVY), 4.5)

    def test_the_captions_keep_clear_of_their_glyphs(self):
        """The seven blanks before each caption keep its first letter clear
        of the glyph, at any scale: the letters and the glyph grow together."""
        self.click(TITLE)
        self.wait_shown(True)
        for k in (1, 2):
            _, caption = self.item(k)
            # The caption part's top right corner, where no letter reaches.
            background = caption[0][-1]
            ink = [x for row in caption for x, p in enumerate(row) if p != background]
            self.assertTrue(ink, "item %d has no caption" % k)
            self.assertGreaterEqual(min(ink), 2 * SCALE, "item %d's caption touches its glyph" % k)
        print("\nthe open menu: " + self.save_client_picture(
            "menu-%s-at-%d-dpi" % (PLATFORM, 96 * SCALE), 0, 0, 100, 60))

    def test_a_right_drag_from_file_reaches_the_items(self):
        self.point(TITLE)
        self.desktop.button(3, release=False)
        self.addCleanup(self.desktop.button, 3, press=False)
        self.wait_shown(True)
        self.point(ITEMS[2])
        self.wait_navy(2)
        self.point(ITEMS[1])
        self.wait_navy(1)

    def test_keys(self):
        d = self.desktop
        d.key("Return")  # not engaged: nothing
        d.key("Alt_L")
        self.wait_title("lowered")
        self.assertFalse(self.dropdown_shown())
        d.key("Down")
        d.key("Return")
        self.wait_shown(True)
        self.wait_navy(1)
        d.key("Down")
        self.wait_navy(2)
        d.key("Up")
        self.wait_navy(1)
        d.key("Escape")
        self.wait_shown(False)
        self.assertEqual(self.title_look(), "lowered")
        d.key("Escape")
        self.wait_title("flat")
        d.key("Alt_L")
        self.wait_title("lowered")
        d.key("Alt_L")
        self.wait_title("flat")
        self.assertFalse(self.dropdown_shown())

    def test_enter_closes_an_open_menu(self):
        self.click(TITLE)
        self.wait_shown(True)
        self.desktop.key("Return")
        self.wait_shown(False)
        self.wait_title("flat")


if __name__ == "__main__":
    unittest.main()
