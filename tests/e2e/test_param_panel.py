"""A pupil's own parameters set from a game, as a teacher does: the menu, typing, the range
message, applying; then the parameter file and the next row."""

import unittest

import game
from game import FOLDER, setUpModule, tearDownModule  # noqa: F401

KOLVAN = "Eleves/KOLVAN"
LINA = b"Ton niveau :\n3\nTes r\xc3\xa9sultats :\n"
FILES = {f"{KOLVAN}/Lina": LINA, f"{KOLVAN}/Param": FOLDER,
         f"{KOLVAN}/Param/Lina.param": b"non\n1\nC\n1\n5\n40\n0\n99\noui\n"}
BOX_TITLE = "suites"
MENU_BAR = 25
TOO_SMALL = ["Le nombre choisit est trop petit.", "Il faut réduire le nombre de gauche",
             "ou choisir un nombre supérieur à 50.", "Je conseille un minimum de 75."]


def panel_of(tree, role, name):
    """The panel that holds a showing widget of that role and name (each control of the
    game sits in a box of its own)."""
    for child in tree.children:
        if any(w.role == role and w.name == name and w.showing for w in child.children):
            return tree
        found = panel_of(child, role, name)
        if found:
            return found
    return None


def fields(panel, role):
    """The panel's controls of a role, left to right."""
    return sorted((w for box in panel.children for w in box.children if w.role == role),
                  key=lambda w: w.place[0])


def operator_ink(g):
    """Dark pixels inside the ellipse that frames the operator, clear of its outline."""
    shot = g.screenshot()
    return sum(1 for x in range(70, 131) for y in range(MENU_BAR + 80, MENU_BAR + 116)
               if sum(shot.pixel(x, y)) < 150)


class ParamPanelTest(unittest.TestCase):
    def test_set_from_a_game_then_played(self):
        with game.Game(FILES, accessible=True) as g:
            g.choose("Lina")
            g.click_button("Jouer")
            g.click_button("Commencer")
            g.button("Vérifier")
            self.assertGreater(operator_ink(g), 0, "level 3 shows its operator")

            g.menu("Right", "Down", "Return")
            panel = g.wait(lambda: panel_of(g.widgets(), "push button", "Ne pas différencier"),
                           "the parameter panel")
            self.assertIsNone(g.find_button("Vérifier"), "the game paused")
            lower, upper = fields(panel, "text")
            self.assertEqual((lower.text, upper.text), ("0", "99"))
            direction, step, operator = fields(panel, "combo box")
            self.assertEqual([t.text for t in step.find("text")], ["1"])
            self.assertEqual(operator.name, "oui")

            game.click(next(step.find("text")), clicks=2)
            g.type("10")
            game.click(lower, clicks=2)
            g.type("10")
            game.click(upper, clicks=2)
            g.type("50")
            g.key("Tab")
            box = g.wait(lambda: g.windows_titled(BOX_TITLE), "the message on leaving the field")[0]
            self.assertEqual(g.message_box().label_lines(), TOO_SMALL)
            g.focus(box)
            g.key("Return")
            g.wait(lambda: not g.windows_titled(BOX_TITLE), "OK to close the message")
            panel = panel_of(g.widgets(), "push button", "Ne pas différencier")
            self.assertEqual([w.text for w in fields(panel, "text")], ["10", "75"])

            game.click(operator)
            item = g.wait(lambda: next(g.widgets().find("menu item", "non"), None),
                          "the operator's choices")
            game.click(item)
            g.wait(lambda: fields(panel_of(g.widgets(), "push button", "Ne pas différencier"),
                                  "combo box")[2].name == "non", "non chosen")

            before = g.tree()
            g.click_button("Différencier avec ces paramètres")
            g.button("Commencer")
            self.assertEqual(game.tree_changes(before, g.tree()),
                             {f"{KOLVAN}/Param/Lina.param": "content changed to "
                              + repr(b"oui\n1\nC\n10\n5\n50\n10\n75\nnon\n")})
            self.assertEqual(g.tree()[f"{KOLVAN}/Lina"][0], LINA, "nothing scored, nothing recorded")

            g.click_button("Commencer")
            g.button("Vérifier")
            cells = [cell.text for cell in g.row()]
            self.assertEqual(len(cells), 5)
            given = [(i, int(text)) for i, text in enumerate(cells) if text]
            self.assertEqual(len(given), 2, cells)
            starts = {value - 10 * i for i, value in given}
            self.assertEqual(len(starts), 1, f"step 10 increasing: {cells}")
            self.assertTrue(10 <= starts.pop() < 25, cells)
            self.assertEqual(operator_ink(g), 0, "no operator shown")


if __name__ == "__main__":
    game.main()
