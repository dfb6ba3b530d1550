"""Recording a game on the real program: the two ways out that record first."""

import unittest

import game
from game import FOLDER, setUpModule, tearDownModule  # noqa: F401
from test_timed_game import button, cells, click, play_row

KOLVAN = "Eleves/KOLVAN"
MARCH_5_2012 = "@2012-03-05 10:00:00"
HISTORY = "Tes résultats :\n4-3-12 -> Niveau 6 (D) 0 à 99 : 8 point(s).\n"
FILES = {f"{KOLVAN}/Lina": f"Ton niveau :\n1\n{HISTORY}".encode(), f"{KOLVAN}/Param": FOLDER}


def quit_from_the_menu(g):
    g.focus()
    g.key("F10")
    g.wait(lambda: len(g.windows()) > 1, "F10 to open the first menu")
    g.key("Down", "Down", "Down", "Return")


def close_the_window(g):
    g.close_by_window_manager()


def choose_and_score_one_row(g, name, clicks=1):
    """Chooses the pupil by typing the name, starts a game and finds one row right, clicking
    "Vérifier" clicks times in a row."""
    pupils = g.wait(lambda: next((t for t in g.widgets().find("text") if t.text == "Qui joue ?"), None),
                    "the pupil list asking who plays")
    g.focus()
    click(pupils)
    g.key("ctrl+a")
    g.type(name)
    g.wait(lambda: f"Tu es {name} " in g.title(g.window), f"{name}'s file loaded")
    click(button(g, "Jouer"))
    click(button(g, "Commencer"))
    play_row(g, g.wait(lambda: cells(g.widgets()) or None, "the first row"), clicks)


class NothingToRecordTest(unittest.TestCase):
    """Without a game under way, either way out ends the program and writes nothing."""

    def test_the_ways_out(self):
        for name, leave in (("Quitter in the menu", quit_from_the_menu),
                            ("the window manager's close", close_the_window)):
            with self.subTest(name), game.Game(FILES, faketime=MARCH_5_2012) as g:
                before = g.tree()
                leave(g)
                self.assertEqual(g.wait_for_end(), 0)
                self.assertEqual(game.tree_changes(before, g.tree()), {})


class QuittingDuringAGameTest(unittest.TestCase):
    """A game of one point stopped either way: its line follows the history, and the program ends."""

    def test_the_ways_out(self):
        cases = (("Quitter in the menu", quit_from_the_menu,
                  "5-3-12 -> Niveau 1 (C) 0 à 99 : 1 point(s)."),
                 ("the window manager's close", close_the_window,
                  "5-3-12 -> Niveau 1 ->  Suites croissantes -> (+1)  de 0 à 99 : 1 point(s)."))
        for name, leave, line in cases:
            with self.subTest(name), game.Game(FILES, accessible=True, faketime=MARCH_5_2012) as g:
                choose_and_score_one_row(g, "Lina")
                leave(g)
                self.assertEqual(g.wait_for_end(), 0)
                self.assertEqual(g.tree()[f"{KOLVAN}/Lina"][0],
                                 f"Ton niveau :\n1\n{HISTORY}{line}\n".encode())



class OneRowOnePointTest(unittest.TestCase):
    """A row found right scores one point, however often "Vérifier" is clicked before the next
    row comes: a double click, a triple one."""

    def test_clicks_in_a_row(self):
        for clicks in (2, 3):
            with self.subTest(clicks=clicks), game.Game(FILES, accessible=True,
                                                         faketime=MARCH_5_2012) as g:
                choose_and_score_one_row(g, "Lina", clicks)
                quit_from_the_menu(g)
                self.assertEqual(g.wait_for_end(), 0)
                self.assertEqual(g.tree()[f"{KOLVAN}/Lina"][0],
                                 f"Ton niveau :\n1\n{HISTORY}5-3-12 -> Niveau 1 (C) 0 à 99 : "
                                 "1 point(s).\n".encode())


if __name__ == "__main__":
    game.main()
