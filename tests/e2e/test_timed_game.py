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


def click(widget, clicks=1):
    """Clicks the middle of a widget."""
    x, y, width, height = widget.place
    game.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                 "click", "--repeat", str(clicks), "1")


def cells(widgets):
    """The row's cells, left to right: the showing entries that are no combo box's."""
    found = []

    def walk(widget):
        for child in widget.children:
            if child.showing and child.role != "combo box":
                if child.role == "text":
                    found.append(child)
                walk(child)

    walk(widgets)
    return sorted(found, key=lambda cell: cell.place[0])


def line_lists(widgets):
    """The tables that list lines, shown or not: those of no combo box's drop-down."""
    found = []

    def walk(widget):
        for child in widget.children:
            if child.role != "combo box":
                if child.role == "table":
                    found.append(child)
                walk(child)

    walk(widgets)
    return found


def answers(texts):
    """The whole row from its given cells: an arithmetic sequence."""
    given = [(i, int(t)) for i, t in enumerate(texts) if t]
    (i, first), (j, second) = given[0], given[-1]
    step = (second - first) // (j - i)
    return [first + (k - i) * step for k in range(len(texts))]


def button(g, name):
    return g.wait(lambda: next(g.widgets().find("push button", name), None), f"the button {name!r}")


def play_row(g, row, clicks=1):
    """Types the row's missing numbers, clicks "Vérifier" (clicks times in a row) and waits
    for the next row."""
    texts = [cell.text for cell in row]
    values = answers(texts)
    for cell, text, value in zip(row, texts, values):
        if not text:
            click(cell)
            g.type(str(value))
    click(button(g, "Vérifier"), clicks)
    # The next row replaces the answers typed.
    g.wait(lambda: [c.text for c in cells(g.widgets())] not in ([str(v) for v in values], []),
           "the next row")
    return values


class TimedGameTest(unittest.TestCase):
    def setUp(self):
        self.g = game.Game(accessible=True, faketime=FAST_CLOCK)
        self.g.start()
        self.addCleanup(self.g.stop)

    def button(self, name):
        return button(self.g, name)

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
        click(field, clicks=2)
        g.type(name)
        click(self.button("Inscrire"))
        g.wait(lambda: os.path.exists(os.path.join(g.folder, PUPIL_FILE)), "the pupil file")

        pupils = g.wait(lambda: next((t for t in g.widgets().find("text") if t.text == "Qui joue ?"), None),
                        "the pupil list asking who plays")
        click(pupils)
        g.key("ctrl+a")
        g.type(name)
        g.wait(lambda: [t.rows for t in g.widgets().find("table")] == [3], "the pupil's three lines")

    def row(self, count):
        """The row's cells, once it shows count of them."""
        def shown():
            found = cells(self.g.widgets())
            return found if len(found) == count else None
        return self.g.wait(shown, f"a row of {count} cells")

    def play_row(self, count):
        return play_row(self.g, self.row(count))

    def test_a_whole_game_and_the_next(self):
        g = self.g
        self.register_and_choose("Lina")
        registered = self.read_file()
        self.assertEqual(registered, "Ton niveau :\n1\nTes résultats :\n".encode())

        click(self.button("Jouer"))
        click(self.button("Commencer"))
        for _ in range(ROWS_RIGHT):
            values = self.play_row(5)
            self.assertEqual(values[1] - values[0], 1, "level 1 counts up by one")
        self.assertEqual(g.title(g.window),
                         " Compléter des suites de nombres. Tu es Lina et tu joues au niveau 1.")

        g.wait(lambda: g.windows_titled(BOX_TITLE), "the end of the game", timeout=GAME_SECONDS + 10)
        self.assertEqual(self.read_file(), registered, "recorded only after the message")
        widgets = g.widgets()
        self.assertFalse(self.end_panel_shown(widgets), "the end panel after the message")
        self.assertEqual(cells(widgets), [], "the cells are gone")
        message = next(w for w in widgets.children if w.showing and w.role == "alert")
        self.assertEqual([label.text for label in message.find("label")], [END_MESSAGE])
        click(next(message.find("push button", "OK")))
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

        click(self.button("Continuer"))
        click(self.button("Commencer"))
        values = answers([cell.text for cell in self.row(5)])
        self.assertEqual(values[1] - values[0], -1, "level 2 counts down by one")
        self.assertFalse(self.end_panel_shown(g.widgets()))


if __name__ == "__main__":
    game.main()
