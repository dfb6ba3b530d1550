"""The menu bar, and the about box reached from the keyboard."""

import unittest

import game
from game import setUpModule, tearDownModule  # noqa: F401

MENUS = {
    "Fichier": ["Niveau précédent", "Changer de joueur", "Quitter"],
    "Différencier": ["Paramètres individuels"],
    "Information": ["A propos ..."],
}

ABOUT_TITLE = "suites"
ABOUT_LINES = ["Ce logiciel vous est proposé par Quillemar", "contact@quillemar.example"]


class MenuTest(unittest.TestCase):
    def test_menus_and_about_box(self):
        with game.Game(accessible=True) as g:
            bars = list(g.widgets().find("menu bar"))
            self.assertEqual(len(bars), 1)
            menus = [w for w in bars[0].children if w.role == "menu"]
            self.assertEqual({m.name: [i.name for i in m.children if i.role == "menu item"] for m in menus},
                             MENUS)
            self.assertEqual([m.name for m in menus], list(MENUS), "menus from left to right")

            g.menu("Right", "Right", "Down", "Return")
            boxes = g.wait(lambda: g.windows_titled(ABOUT_TITLE), "the about box")
            self.assertEqual(len(boxes), 1)

            shown = [w for w in g.widgets().children if w.showing and w.name != game.TITLE]
            self.assertEqual(len(shown), 1, f"one window besides the game's: {shown}")
            self.assertEqual(shown[0].label_lines(), ABOUT_LINES)
            self.assertEqual([b.name for b in shown[0].find("push button")], ["OK"])

            g.key("Return")
            g.wait(lambda: not g.windows_titled(ABOUT_TITLE), "Return to close the about box")
            self.assertEqual(g.windows(), [g.window], "the game window stays, alone")


if __name__ == "__main__":
    game.main()
