"""Recording a game on the real program: the two ways out that record first."""

import os
import shutil
import unittest

import game
from game import FOLDER, setUpModule, tearDownModule  # noqa: F401

KOLVAN = "Eleves/KOLVAN"
MARCH_5_2012 = "@2012-03-05 10:00:00"
HISTORY = "Tes résultats :\n4-3-12 -> Niveau 6 (D) 0 à 99 : 8 point(s).\n"
FILES = {f"{KOLVAN}/Lina": f"Ton niveau :\n1\n{HISTORY}".encode(), f"{KOLVAN}/Param": FOLDER}
TOM = "Ton niveau :\n4\nTes résultats :\n".encode()
BOX_TITLE = "suites"
GIVEN_UP = ["Le fichier de Lina n'a pas pu être écrit :", "ce résultat n'est pas enregistré."]


def quit_from_the_menu(g):
    g.menu("Down", "Down", "Down", "Return")


def change_pupil_from_the_menu(g):
    g.menu("Down", "Down", "Return")


def close_the_window(g):
    g.close_by_window_manager()


def choose_and_score_one_row(g, name, clicks=1):
    """Chooses the pupil, starts a game and finds one row right, clicking "Vérifier" clicks
    times in a row."""
    g.choose(name)
    g.click_button("Jouer")
    g.click_button("Commencer")
    g.play_row(g.row(), clicks)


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



class FailedRecordingTest(unittest.TestCase):
    """A recording that fails: the error box goes on with the keys a pupil presses, and the
    result stays Lina's, recorded once writing works again or given up at a change of pupil."""

    def setUp(self):
        self.g = game.Game({**FILES, f"{KOLVAN}/Tom": TOM}, accessible=True,
                           faketime=MARCH_5_2012)
        self.g.start()
        self.addCleanup(self.g.stop)
        self.lina = os.path.join(self.g.folder, KOLVAN, "Lina")

    def box(self):
        """The message box that shows, given the keyboard as a window manager gives it."""
        g = self.g
        box = g.wait(lambda: next(iter(g.windows_titled(BOX_TITLE)), None), "a message box")
        g.focus(box)
        return box

    def fail_the_recording(self):
        """Lina scores a point, her file gives way to a folder of her name, and "Quitter" in
        the menu meets the error box."""
        choose_and_score_one_row(self.g, "Lina")
        os.remove(self.lina)
        os.mkdir(self.lina)
        quit_from_the_menu(self.g)
        self.box()

    def make_writable_again(self):
        shutil.rmtree(self.lina)
        with open(self.lina, "wb") as out:
            out.write(FILES[f"{KOLVAN}/Lina"])

    def wait_for_no_box(self, what):
        self.g.wait(lambda: not self.g.windows_titled(BOX_TITLE), what)

    def test_return_goes_on_and_the_next_recording_saves_the_game(self):
        g = self.g
        self.fail_the_recording()
        g.key("Return")
        self.wait_for_no_box("Return to close the error box")
        self.assertTrue(g.running(), "Return goes on")
        self.make_writable_again()
        quit_from_the_menu(g)
        self.assertEqual(g.wait_for_end(), 0)
        with open(self.lina, "rb") as f:
            self.assertEqual(f.read(), f"Ton niveau :\n1\n{HISTORY}5-3-12 -> Niveau 1 (C) 0 à 99 : "
                                       "1 point(s).\n".encode())

    def test_a_change_of_pupil_that_cannot_record_gives_the_game_up(self):
        g = self.g
        self.fail_the_recording()
        g.key("Escape")
        self.wait_for_no_box("Escape to close the error box")
        change_pupil_from_the_menu(g)
        self.box()
        self.assertEqual(g.message_box().label_lines(), GIVEN_UP)
        g.key("Return")
        self.wait_for_no_box("Return to close the message")
        self.make_writable_again()
        before = g.tree()
        g.choose("Tom", shows="Lina")
        g.click_button("Jouer")
        quit_from_the_menu(g)
        self.assertEqual(g.wait_for_end(), 0)
        self.assertEqual(game.tree_changes(before, g.tree()), {},
                         "Lina's game given up, nothing of it written into Tom's file or hers")

    def test_tab_to_cancel_and_return_ends_the_program(self):
        g = self.g
        self.fail_the_recording()
        g.key("Tab", "Return")
        self.assertEqual(g.wait_for_end(), 0)
        self.assertTrue(os.path.isdir(self.lina))


if __name__ == "__main__":
    game.main()
