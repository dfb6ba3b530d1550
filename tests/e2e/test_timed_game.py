"""Whole timed games on the built program, its clock five times faster:
register, choose, play rows until the clock runs out, the end message and
panel, the pupil's file, and the next game."""

import os
import unittest

import game
from game import setUpModule, tearDownModule  # noqa: F401

# 5 March 2012, and GLib's timers five times faster: a game of 300 s lasts
# 60 s, time enough to play six rows on a loaded machine.
FAST_CLOCK = "@2012-03-05 10:00:00 x5"
GAME_SECONDS = 60
ROWS_RIGHT = 6

BOX_TITLE = "suites"
END_MESSAGE = "C'est fini pour cette fois."
END_PANEL = ["Continuer", "Autre joueur", "Quitter"]
PUPIL_FILE = "Eleves/KOLVAN/Lina"


def line_lists(widgets):
    """The tables that list lines, shown or not: those of no combo box's drop-down."""
    return list(widgets.find("table", showing=False, outside="combo box"))


class TimedGameTest(unittest.TestCase):
    def setUp(self):
        self.g = game.Game(accessible=True, faketime=FAST_CLOCK)
        self.g.start()
        self.addCleanup(self.g.stop)

    @staticmethod
    def end_panel_shown(widgets):
        shown = [name for name in END_PANEL if next(widgets.find("push button", name), None)]
        assert shown in ([], END_PANEL), f"part of the end panel: {shown}"
        return shown == END_PANEL

    def read_file(self):
        with open(os.path.join(self.g.folder, PUPIL_FILE), "rb") as f:
            return f.read()

    def register_and_choose(self, name):
        g = self.g
        field = next(t for t in g.widgets().find("text") if t.text == "Inscrire nouveau joueur ici.")
        g.focus()
        game.click(field, clicks=2)
        g.type(name)
        g.click_button("Inscrire")
        g.wait(lambda: os.path.exists(os.path.join(g.folder, PUPIL_FILE)), "the pupil file")

        g.choose(name)
        g.wait(lambda: [t.rows for t in g.widgets().find("table")] == [3], "the pupil's three lines")

    def test_a_whole_game_and_the_next(self):
        g = self.g
        self.register_and_choose("Lina")
        registered = self.read_file()
        self.assertEqual(registered, "Ton niveau :\n1\nTes résultats :\n".encode())

        g.click_button("Jouer")
        g.click_button("Commencer")
        for _ in range(ROWS_RIGHT):
            values = g.play_row(g.row(5))
            self.assertEqual(values[1] - values[0], 1, "level 1 counts up by one")
        self.assertEqual(g.title(g.window),
                         " Compléter des suites de nombres. Tu es Lina et tu joues au niveau 1.")

        g.wait(lambda: g.windows_titled(BOX_TITLE), "the end of the game", timeout=GAME_SECONDS + 10)
        self.assertEqual(self.read_file(), registered, "recorded only after the message")
        widgets = g.widgets()
        self.assertFalse(self.end_panel_shown(widgets), "the end panel after the message")
        self.assertEqual(game.cells(widgets), [], "the cells are gone")
        message = g.message_box(widgets)
        self.assertEqual([label.text for label in message.find("label")], [END_MESSAGE])
        game.click(next(message.find("push button", "OK")))
        g.wait(lambda: not g.windows_titled(BOX_TITLE), "the message to close")

        g.wait(lambda: self.end_panel_shown(g.widgets()), "the end panel")
        g.wait(lambda: self.read_file() != registered, "the recording")
        self.assertEqual(self.read_file(),
                         "Ton niveau :\n2\nTes résultats :\n"
                         f"5-3-12 -> Niveau 1 (C) 0 à 99 : {ROWS_RIGHT} point(s).\n".encode())
        self.assertEqual(g.title(g.window),
                         " Compléter des suites de nombres. Tu es Lina et tu joues au niveau 2.")
        self.assertEqual([t.rows for t in line_lists(g.widgets())], [4],
                         "the lines list holds the file as rewritten")

        g.click_button("Continuer")
        g.click_button("Commencer")
        values = game.answers([cell.text for cell in g.row(5)])
        self.assertEqual(values[1] - values[0], -1, "level 2 counts down by one")
        self.assertFalse(self.end_panel_shown(g.widgets()))


if __name__ == "__main__":
    game.main()
