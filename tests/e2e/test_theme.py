"""The built program under the GTK 2 theme that the desktop names (with-desktop-theme
announces it before the program starts): a row that "Vérifier" has checked shows its
given, right and wrong cells in the game's colours, whatever the theme draws."""

import os
import unittest

import game
from game import setUpModule, tearDownModule  # noqa: F401

FILES = {"Eleves/KOLVAN/Lina": "Ton niveau :\n1\nTes résultats :\n".encode()}
GIVEN = (0xAA, 0xDF, 0xFE)
RIGHT = (0x00, 0xFF, 0x00)
WRONG = (0xFF, 0x00, 0x00)
# Inside a cell's frame and clear of its centred digits.
INSIDE = 8


class ThemeTest(unittest.TestCase):
    def test_a_checked_row_shows_the_games_colours(self):
        theme = os.environ.get("DESKTOP_THEME", "no theme")
        with game.Game(FILES, accessible=True) as g:
            g.choose("Lina")
            g.click_button("Jouer")
            g.click_button("Commencer")

            row = g.row(5)
            texts = [cell.text for cell in row]
            values = game.answers(texts)
            blanks = [i for i, text in enumerate(texts) if not text]
            right, wrong = blanks[0], blanks[-1]
            self.assertNotEqual(right, wrong, f"two open cells in {texts}")
            game.click(row[right])
            g.type(str(values[right]))
            game.click(row[wrong])
            g.type(str(values[wrong] + 1))
            g.click_button("Vérifier")

            expected = {i: GIVEN for i, text in enumerate(texts) if text}
            expected.update({right: RIGHT, wrong: WRONG})

            def shown():
                shot = game.screenshot()
                return {i: shot.pixel(row[i].place[0] + INSIDE, row[i].place[1] + INSIDE)
                        for i in expected}

            try:
                g.wait(lambda: shown() == expected, f"the checked row in its colours under {theme}",
                       timeout=5)
            except AssertionError as failure:
                colours = {i: game.colour(rgb) for i, rgb in shown().items()}
                self.fail(f"{failure}: the cells show {colours}, not "
                          f"{ {i: game.colour(rgb) for i, rgb in expected.items()} }")

if __name__ == "__main__":
    game.main()
