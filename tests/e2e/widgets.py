"""Prints, as JSON, the accessible widget tree of the running program with a given pid.

Usage: widgets.py PID

Prints null when that program is not (yet) on the accessibility bus. game.py
runs it as a separate process so that a stuck D-Bus call ends with a timeout
and each reading starts from a fresh connection, with nothing cached.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def node(accessible):
    states = accessible.get_state_set()
    interfaces = accessible.get_interfaces()
    out = {
        "role": accessible.get_role_name(),
        "name": accessible.get_name(),
        "showing": states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE),
    }
    if "Text" in interfaces:
        out["text"] = Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))
    if "Table" in interfaces:
        out["rows"] = Atspi.Table.get_n_rows(accessible)
    if "Component" in interfaces:
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        out["place"] = [box.x, box.y, box.width, box.height]
    out["children"] = [node(child) for child in
                       (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
                       if child is not None]
    return out


def main():
    pid = int(sys.argv[1])
    Atspi.init()
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            json.dump(node(app), sys.stdout, ensure_ascii=False)
            return
    json.dump(None, sys.stdout)


if __name__ == "__main__":
    main()
