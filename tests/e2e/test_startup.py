"""Start-up in working folders of various contents: folders made, files left alone, pupil list."""

import unittest

import game
from game import FOLDER, Link, setUpModule, tearDownModule  # noqa: F401

KOLVAN = "Eleves/KOLVAN"
MADE = ["Eleves", KOLVAN, f"{KOLVAN}/Param"]

# Pupil files hold bytes that a rewrite would change: CRLF, no final newline,
# Latin-1, nothing at all.
CASES = [
    dict(name="empty folder",
         files={},
         items=set(), order=[]),
    dict(name="pupils beside a hidden file and folders",
         files={
             f"{KOLVAN}/bob": b"3\r\n2024-01-05 12\r\n",
             f"{KOLVAN}/Alice": b"12\n2024-02-01 30",
             f"{KOLVAN}/carl": b"",
             f"{KOLVAN}/.cache": b"\xe9t\xe9\n",
             f"{KOLVAN}/Param": FOLDER,
             f"{KOLVAN}/Param/bob": b"5 8 1\n",
             f"{KOLVAN}/classe": FOLDER,
             f"{KOLVAN}/classe/CM1": b"liste\n",
         },
         items={"Alice", "bob", "carl", ".cache"}, order=["Alice", "bob", "carl"]),
    # Param missing under an existing KOLVAN; sorting without regard to case gives
    # another order than sorting the bytes; a link to a file counts, not one to a
    # folder or to nothing.
    dict(name="letter case, accents and links",
         files={
             f"{KOLVAN}/Zoe": b"1\n",
             f"{KOLVAN}/adam": b"2\n",
             f"{KOLVAN}/Mia": b"3\n",
             f"{KOLVAN}/Léa": b"4\n",
             f"{KOLVAN}/lien": Link("adam"),
             f"{KOLVAN}/perdu": Link("personne"),
             f"{KOLVAN}/dossier": Link("classe"),
             f"{KOLVAN}/classe": FOLDER,
         },
         items={"adam", "lien", "Mia", "Zoe", "Léa"}, order=["adam", "lien", "Mia", "Zoe"]),
]


def pupils(widgets):
    """The items of the pupil list, in their order."""
    return [item.name for item in game.pupil_list(widgets).find("table cell", showing=False)]


class StartupTest(unittest.TestCase):
    def test_folders_files_and_pupil_list(self):
        for case in CASES:
            with self.subTest(case["name"]):
                self.check_startup(case)

    # French collation passes over the dot and puts accented letters beside
    # their base letters; C.UTF-8 orders the upper-cased names by code point.
    def test_pupil_list_follows_the_users_collation(self):
        names = ["Zoé", "éric", "Eve", "carl", ".cache", "émile", "bob", "Alice"]
        files = {f"{KOLVAN}/{name}": b"1\n" for name in names}
        for locale, order in [
                ("fr_FR.UTF-8", ["Alice", "bob", ".cache", "carl", "émile", "éric", "Eve", "Zoé"]),
                ("C.UTF-8", [".cache", "Alice", "bob", "carl", "Eve", "Zoé", "émile", "éric"])]:
            with self.subTest(locale), game.Game(files, accessible=True, locale=locale) as g:
                self.assertEqual(pupils(g.widgets()), order)

    def check_startup(self, case):
        g = game.Game(case["files"], accessible=True)
        before = g.tree()
        with g:
            widgets = g.widgets()

            made = {folder: "made folder" for folder in MADE if folder not in before}
            self.assertEqual(game.tree_changes(before, g.tree()), made)

            items = pupils(widgets)
            self.assertEqual(len(items), len(case["items"]), f"pupil list {items}")
            self.assertEqual(set(items), case["items"])
            self.assertEqual([i for i in items if i in case["order"]], case["order"])

            tables = list(widgets.find("table"))
            self.assertEqual([t.rows for t in tables], [0], "the lines list shows no line")


if __name__ == "__main__":
    game.main()
