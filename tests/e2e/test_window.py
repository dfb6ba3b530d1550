"""The game window as it first appears: where, undecorated, and in which colours."""

import os
import unittest

import game
from game import setUpModule, tearDownModule  # noqa: F401

CLIENT = (0xF9, 0xAE, 0xFF)
PANEL = (0xDD, 0xDD, 0xFF)

# Screen size -> (x, y, width, height) of the window: centred, 1000 px wide
# plus whatever the screen has beyond 1054 px when it is wider than 1024.
PLACES = {
    (1280, 1024): (27, 291, 1226, 442),
    (1024, 768): (12, 163, 1000, 442),
}

MIDDLE = 220


class WindowTest(unittest.TestCase):
    def test_window_is_centred_undecorated_in_its_colours(self):
        screen = game.screen_size()
        self.assertIn(screen, PLACES, "this test knows the window's place on these screens only")
        place = PLACES[screen]
        with game.Game() as g:
            self.assertEqual(g.windows(), [g.window], "the game window is the only viewable one")
            self.assertEqual(g.title(g.window), game.TITLE)
            self.assertEqual(g.geometry(), place)

            # Borderless: a normal top-level that asks the window manager for no decoration.
            self.assertFalse(game.override_redirect(g.window))
            hints = game.motif_hints(g.window)
            self.assertIsNotNone(hints, "no _MOTIF_WM_HINTS: a window manager would frame it")
            flags, _functions, decorations = hints[:3]
            self.assertTrue(flags & 2, f"decorations not set in the hints {hints}")
            self.assertEqual(decorations, 0, f"decorations asked for in the hints {hints}")

            self.assertEqual(game.icon_sizes(g.window), [(126, 126)], "the application's icon")

            width, height = place[2:]
            expected = {
                "left margin": ((3, MIDDLE), CLIENT),
                "right margin": ((width - 4, MIDDLE), CLIENT),
                "bottom margin": ((width // 2, height - 3), CLIENT),
                "pupil panel, left": ((20, MIDDLE), PANEL),
                "pupil panel, right": ((width - 12, MIDDLE), PANEL),
            }
            shot = g.screenshot()
            wrong = {name: f"{game.colour(shot.pixel(*at))} at {at}, not {game.colour(rgb)}"
                     for name, (at, rgb) in expected.items() if shot.pixel(*at) != rgb}
            if wrong:
                path = game.save_for_inspection(shot, self.id())
                self.fail(f"colours {wrong}; screenshot in {path}")

    def test_interface_font_is_the_copy_beside_the_program(self):
        ubuntu = os.path.join(os.path.dirname(game.PROGRAM), "fonts", "Ubuntu_400Regular.ttf")
        with game.Game() as g:
            g.wait(lambda: ubuntu in g.mapped_files(),
                   f"the program to draw \"Ubuntu\" from {ubuntu}")


if __name__ == "__main__":
    game.main()
