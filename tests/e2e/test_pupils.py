"""Registering a pupil and choosing one, as a pupil does: typing, clicking, the drop-down."""

import unittest

import game
from game import FOLDER, setUpModule, tearDownModule  # noqa: F401

KOLVAN = "Eleves/KOLVAN"
ADAM = "Ton niveau :\n3\nTes résultats :\n5-3-12 -> Niveau 2 (D) 0 à 99 : 8 point(s).\n"
FILES = {f"{KOLVAN}/adam": ADAM.encode(), f"{KOLVAN}/Param": FOLDER}
NEW_PUPIL = "Ton niveau :\n1\nTes résultats :\n".encode()
NEW_PARAMETERS = b"non\n1\nC\n1\n5\n40\n0\n99\noui\n"


def caption(name, level):
    return f" Compléter des suites de nombres. Tu es {name} et tu joues au niveau {level}."


class PupilsTest(unittest.TestCase):
    def test_register_then_choose(self):
        with game.Game(FILES, accessible=True) as g:
            before = g.tree()
            widgets = g.widgets()
            field = self.only(w for w in widgets.find("text") if w.text == "Inscrire nouveau joueur ici.")
            g.focus()
            game.click(field, clicks=2)
            g.wait(lambda: self.texts(g) >= {""}, "the double click to empty the field")
            g.type("Lina")
            game.click(self.only(widgets.find("push button", "Inscrire")))

            g.wait(lambda: f"{KOLVAN}/Param/Lina.param" in g.tree(), "the parameter file")
            after = g.tree()
            self.assertEqual(game.tree_changes(before, after),
                             {f"{KOLVAN}/Lina": "made file", f"{KOLVAN}/Param/Lina.param": "made file"})
            self.assertEqual(after[f"{KOLVAN}/Lina"][0], NEW_PUPIL)
            self.assertEqual(after[f"{KOLVAN}/Param/Lina.param"][0], NEW_PARAMETERS)

            pupils = game.pupil_list(g.widgets())
            self.assertEqual([i.name for i in pupils.find("table cell", showing=False)], ["adam", "Lina"])
            self.assertIn("Lina", self.texts(g), "the field keeps the name")

            # The drop-down, opened with its arrow; Lina clicked in it.
            x, y, width, height = pupils.place
            game.click_at(x + width - 10, y + height // 2)
            item = g.wait(lambda: next((i for i in g.widgets().find("table cell", "Lina")), None),
                          "the drop-down to show Lina")
            game.click(item)
            g.wait(lambda: g.title(g.window) == caption("Lina", 1), "Lina's level in the title")
            self.assertEqual(self.lines(g), ["Ton niveau :", "1", "Tes résultats :"])

            # adam, typed in place of Lina, letter by letter.
            g.choose("adam", shows="Lina")
            self.assertEqual(g.title(g.window), caption("adam", 3))
            self.assertEqual(self.lines(g), ADAM.splitlines())
            self.assertEqual(game.tree_changes(after, g.tree()), {}, "choosing writes nothing")

    def only(self, widgets):
        found = list(widgets)
        self.assertEqual(len(found), 1, f"one widget, not {found}")
        return found[0]

    @staticmethod
    def texts(g):
        return {w.text for w in g.widgets().find("text")}

    @staticmethod
    def lines(g):
        table = next(g.widgets().find("table"))
        return [cell.name for cell in table.find("table cell")]


if __name__ == "__main__":
    game.main()
