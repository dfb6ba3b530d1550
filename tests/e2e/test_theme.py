"""The built program under the GTK 2 theme that the desktop names (with-desktop-theme
announces it before the program starts): a row that "Vérifier" has checked shows its
given, right and wrong cells in the game's colours, whatever the theme draws."""

import os
import unittest

import game
from game import setUpModule, tearDownModule  # noqa: F401
from test_timed_game import answers, button, cells, click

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
            pupils = g.wait(lambda: next((t for t in g.widgets().find("text") if t.text == "Qui joue ?"),
                                         None), "the pupil list asking who plays")
            g.focus()
            click(pupils)
            g.key("ctrl+a")
            g.type("Lina")
            click(button(g, "Jouer"))
            click(button(g, "Commencer"))

            row = g.wait(lambda: (lambda found: found if len(found) == 5 else None)(cells(g.widgets())),
                         "a row of 5 cells")
            texts = [cell.text for cell in row]
            values = answers(texts)
            blanks = [i for i, text in enumerate(texts) if not text]
            right, wrong = blanks[0], blanks[-1]
            self.assertNotEqual(right, wrong, f"two open cells in {texts}")
            click(row[right])
            g.type(str(values[right]))
            click(row[wrong])
            g.type(str(values[wrong] + 1))
            click(button(g, "Vérifier"))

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
