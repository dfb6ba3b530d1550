"""Recording a game on the real program: the two ways out that record first."""

import unittest

import game
from game import FOLDER, setUpModule, tearDownModule  # noqa: F401

KOLVAN = "Eleves/KOLVAN"
MARCH_5_2012 = "@2012-03-05 10:00:00"
OLDER = "4-3-12 -> Niveau 6 (D) 0 à 99 : 8 point(s)."
LINA = f"Ton niveau :\n7\nTes résultats :\n{OLDER}\n".encode()
FILES = {f"{KOLVAN}/Lina": LINA, f"{KOLVAN}/Param": FOLDER}


def quit_from_the_menu(g):
    g.focus()
    g.key("F10")
    g.wait(lambda: len(g.windows()) > 1, "F10 to open the first menu")
    g.key("Down", "Down", "Down", "Return")


class NothingToRecordTest(unittest.TestCase):
    """Without a game under way, either way out ends the program and writes nothing."""

    def test_the_ways_out(self):
        for name, leave in (("Quitter in the menu", quit_from_the_menu),
                            ("the window manager's close", lambda g: g.close_by_window_manager())):
            with self.subTest(name), game.Game(FILES, faketime=MARCH_5_2012) as g:
                before = g.tree()
                leave(g)
                self.assertEqual(g.wait_for_end(), 0)
                self.assertEqual(game.tree_changes(before, g.tree()), {})


if __name__ == "__main__":
    game.main()
