"""Drives the built game on the X server of the current DISPLAY.

Each test starts the program in a fresh temporary working folder, acts on it
with xdotool as a pupil would and reads back what it shows: window
properties, screenshot pixels and, through the accessibility bus, the
widgets' texts (widgets.py).

Test modules import setUpModule and tearDownModule from here and end with
game.main(), which takes the program's path as first argument.
"""

import atexit
import ctypes
import ctypes.util
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
TITLE = "Compléter des suites numériques."
# What the pupil list shows while no pupil is chosen.
ASKING = "Qui joue ?"

START_TIMEOUT = 30.0
TIMEOUT = 15.0

# The tests' own locale: the stock labels of GTK's boxes and the collation
# of the pupil list follow it.
LOCALE = "C.UTF-8"

# Debian's libfaketime, wherever the architecture puts it.
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), None)


def main():
    global PROGRAM
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} PATH-OF-PROGRAM [unittest options]")
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()


def wait_until(condition, what, timeout=TIMEOUT, interval=0.02):
    """Polls condition until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)


def run(*command, check=True, timeout=TIMEOUT):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=timeout)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): "
                           f"{done.stderr.decode(errors='replace').strip()}")
    return done


def xdotool(*args, check=True):
    return run("xdotool", *args, check=check).stdout.decode(errors="replace")


def click_at(x, y, clicks=1):
    """Clicks at a point of the screen, clicks times in a row.

    With no pause between the clicks: a double click stays one however long
    a busy machine keeps xdotool waiting.
    """
    xdotool("mousemove", "--sync", str(x), str(y),
            "click", "--repeat", str(clicks), "--delay", "0", "1")


def click(widget, clicks=1):
    """Clicks the middle of a widget, clicks times in a row."""
    x, y, width, height = widget.place
    click_at(x + width // 2, y + height // 2, clicks)


# --- the session: one X client held open, and a D-Bus session on demand ---

_keeper = None
_bus = None
_scratch = None


def setUpModule():
    """Holds an X connection for the whole module.

    Xvfb resets itself whenever its last client leaves: without a client kept
    connected, every short-lived xdotool or import call would meet a freshly
    reset server and get slow.
    """
    global _keeper, _scratch
    _scratch = tempfile.mkdtemp(prefix="suites-e2e-session-")
    log = os.path.join(_scratch, "xprop.txt")
    with open(log, "wb") as out:
        _keeper = subprocess.Popen(["xprop", "-root", "-spy"], stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
    # xprop prints the root's properties as soon as it is connected.
    wait_until(lambda: os.path.getsize(log) > 0 or _keeper.poll() is not None,
               "xprop to connect to the display")
    if _keeper.poll() is not None:
        raise RuntimeError(f"no X server at DISPLAY={os.environ.get('DISPLAY')}")


def tearDownModule():
    global _keeper, _bus, _scratch
    for process in (_bus, _keeper):
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
    if _bus is not None:
        _bus.stdout.close()
    _keeper = _bus = None
    if _scratch:
        shutil.rmtree(_scratch, ignore_errors=True)
        _scratch = None


atexit.register(tearDownModule)


def _session_bus():
    """The address of a private session bus, started on first use.

    The accessibility bus and its registry are activated on it, and end with it.
    """
    global _bus
    if _bus is None:
        if _scratch is None:
            raise RuntimeError("the test module must import setUpModule from game")
        # The services it starts put their sockets in XDG_RUNTIME_DIR, else in
        # ~/.cache: keep them in this session's scratch folder.
        runtime = os.path.join(_scratch, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        _bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                stdin=subprocess.DEVNULL, text=True)
        address = _bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return os.environ["DBUS_SESSION_BUS_ADDRESS"]


# --- screenshots ---

class Screenshot:
    """The whole screen; pixel() takes coordinates relative to offset."""

    def __init__(self, ppm, offset=(0, 0)):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            raise ValueError(f"unexpected screenshot format {ppm[:20]!r}")
        self.width, self.height = int(header[1]), int(header[2])
        self._pixels = ppm[header.end():]
        if len(self._pixels) != self.width * self.height * 3:
            raise ValueError("truncated screenshot")
        self._ppm = ppm
        self.offset = offset

    def pixel(self, x, y):
        """(r, g, b) of the pixel at x, y."""
        x += self.offset[0]
        y += self.offset[1]
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {x},{y} is off the {self.width}x{self.height} screen")
        i = (y * self.width + x) * 3
        return tuple(self._pixels[i:i + 3])

    def save(self, path):
        """Writes the screenshot as a PNG, or as a PPM for any other extension."""
        if path.endswith(".png"):
            # The real ImageMagick: another convert may come first in PATH.
            subprocess.run(["/usr/bin/convert", "ppm:-", path], input=self._ppm, check=True)
        else:
            with open(path, "wb") as out:
                out.write(self._ppm)
        return path


def screenshot(offset=(0, 0)):
    return Screenshot(run("import", "-window", "root", "-depth", "8", "ppm:-").stdout, offset)


def colour(rgb):
    return "#%02X%02X%02X" % tuple(rgb)


def save_for_inspection(shot, name):
    """Saves a screenshot beside the test's output (CTest runs it in the build tree)."""
    folder = os.path.join(os.getcwd(), "e2e-screenshots")
    os.makedirs(folder, exist_ok=True)
    return shot.save(os.path.join(folder, re.sub(r"[^\w.-]+", "_", name) + ".png"))


def motif_hints(window):
    """The window's _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status."""
    shown = run("xprop", "-id", str(window), "-notype", "_MOTIF_WM_HINTS").stdout.decode()
    if "=" not in shown:
        return None
    return [int(field, 0) for field in shown.split("=", 1)[1].split(",")]


def icon_sizes(window):
    """The (width, height) of each picture in the window's _NET_WM_ICON."""
    shown = run("xprop", "-id", str(window), "-notype", "_NET_WM_ICON").stdout.decode()
    if "=" not in shown:
        return []
    values = [int(v) for v in re.findall(r"\d+", shown.split("=", 1)[1].split("\n", 1)[0])]
    sizes = []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append((width, height))
        values = values[2 + width * height:]
    return sizes


def override_redirect(window):
    stats = run("xwininfo", "-id", str(window), "-stats").stdout.decode()
    return re.search(r"Override Redirect State:\s*(\w+)", stats)[1] == "yes"


def screen_size():
    shell = xdotool("getdisplaygeometry")
    width, height = shell.split()
    return int(width), int(height)


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def close_by_window_manager(window):
    """Asks the window to close as a window manager does: WM_DELETE_WINDOW."""
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError(f"no X server at DISPLAY={os.environ.get('DISPLAY')}")
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, window, False, 0, ctypes.byref(event)):
            raise RuntimeError("the close request could not be sent")
        xlib.XSync(display, False)
    finally:
        xlib.XCloseDisplay(display)


# --- files ---

class _Folder:
    def __repr__(self):
        return "FOLDER"


FOLDER = _Folder()


class Link(str):
    """A symbolic link to the path it holds."""

    def __repr__(self):
        return f"Link({str(self)!r})"


def make_tree(folder, files):
    """Fills folder: files maps relative paths to bytes, FOLDER or a Link."""
    for path, content in sorted(files.items()):
        full = os.path.join(folder, path)
        if content is FOLDER:
            os.makedirs(full, exist_ok=True)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if isinstance(content, Link):
            os.symlink(content, full)
        else:
            with open(full, "wb") as out:
                out.write(content)


def read_tree(folder):
    """Everything under folder: relative path -> FOLDER, a Link or (bytes, mtime).
    Read while the game runs, an entry may go between the listing and the reading (a
    rewrite's own folder, made and removed in a moment): it is then not there."""
    found = {}
    for parent, dirs, names in os.walk(folder):
        for name in dirs + names:
            full = os.path.join(parent, name)
            path = os.path.relpath(full, folder)
            try:
                if os.path.islink(full):
                    found[path] = Link(os.readlink(full))
                elif os.path.isdir(full):
                    found[path] = FOLDER
                else:
                    with open(full, "rb") as content:
                        found[path] = (content.read(), os.stat(full).st_mtime_ns)
            except FileNotFoundError:
                found.pop(path, None)
    return found


def tree_changes(before, after):
    """What happened between two read_tree()s: path -> "made folder", "rewritten", ..."""
    def kind(entry):
        return "folder" if entry is FOLDER else "link" if isinstance(entry, Link) else "file"

    changes = {}
    for path in sorted(before.keys() | after.keys()):
        old, new = before.get(path), after.get(path)
        if old is None:
            changes[path] = f"made {kind(new)}"
        elif new is None:
            changes[path] = f"removed {kind(old)}"
        elif kind(old) != kind(new):
            changes[path] = f"{kind(old)} became {kind(new)}"
        elif kind(old) == "link" and old != new:
            changes[path] = f"link retargeted to {new!r}"
        elif kind(old) == "file" and old[0] != new[0]:
            changes[path] = f"content changed to {new[0][:60]!r}"
        elif kind(old) == "file" and old[1] != new[1]:
            changes[path] = "rewritten with the same content"
    return changes


# --- the game ---

class Game:
    """The program running in its own temporary working folder, prefilled with files."""

    def __init__(self, files=None, accessible=False, faketime=None, locale=LOCALE):
        """faketime: the program's clock as libfaketime reads FAKETIME, for instance
        "@2012-03-05 10:00:00 x10" (that day, timers ten times faster); None: the real clock.
        locale: the user's, in LANG and LC_ALL."""
        if PROGRAM is None:
            raise RuntimeError("game.main() was not called with the program's path")
        self.root = tempfile.mkdtemp(prefix="suites-e2e-")
        self.folder = os.path.join(self.root, "work")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.folder)
        os.mkdir(self.home)
        make_tree(self.folder, files or {})
        self.accessible = accessible
        self.faketime = faketime
        self.locale = locale
        self.process = None
        self.window = None
        self._log_path = os.path.join(self.root, "output.txt")
        self._log = None

    def start(self):
        # A home of its own keeps the user's GTK settings out of the test.
        env = dict(os.environ, HOME=self.home, LANG=self.locale, LC_ALL=self.locale)
        for name in ("GTK_MODULES", "GTK2_RC_FILES", "XDG_CONFIG_HOME", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        if self.accessible:
            env["DBUS_SESSION_BUS_ADDRESS"] = _session_bus()
            env["GTK_MODULES"] = "gail:atk-bridge"
        if self.faketime:
            if not FAKETIME_LIBRARY:
                raise RuntimeError("libfaketime is missing: scripts/setup installs it")
            env["LD_PRELOAD"] = FAKETIME_LIBRARY
            env["FAKETIME"] = self.faketime
            # Files keep their true times: fontconfig, which compares its
            # caches with the font folders' times, would otherwise find
            # every cache stale and write them all again with false ones,
            # for every program on the machine.
            env["NO_FAKE_STAT"] = "1"
            # A sanitized build wants its run-time first; libfaketime comes before it.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                         "verify_asan_link_order=0"]))
        self._log = open(self._log_path, "wb")
        self.process = subprocess.Popen([PROGRAM], cwd=self.folder, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)
        self.window = self.wait(self._main_window, "the game window to be viewable", START_TIMEOUT)
        return self

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._log:
            self._log.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        self.stop()

    def running(self):
        return self.process.poll() is None

    def close_by_window_manager(self):
        close_by_window_manager(self.window)

    def wait_for_end(self, timeout=TIMEOUT):
        """The program's exit status, once it has ended by itself."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs after {timeout} s") from None

    def output(self):
        """What the program printed on its standard output and error."""
        self._log.flush()
        with open(self._log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def _check_running(self):
        if not self.running():
            raise AssertionError(f"the program ended with status {self.process.returncode}; "
                                 f"it printed:\n{self.output()}")

    def tree(self):
        return read_tree(self.folder)

    def mapped_files(self):
        """The files the program has mapped into its memory, fonts among them."""
        files = set()
        with open(f"/proc/{self.process.pid}/maps") as maps:
            for line in maps:
                fields = line.split(maxsplit=5)
                if len(fields) == 6 and fields[5].startswith("/"):
                    files.add(fields[5].rstrip("\n"))
        return files

    # windows

    def windows(self):
        """The program's viewable top-level windows: GDK's unmapped leader is not one."""
        found = xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
        return [int(w) for w in found.split()]

    def wait(self, condition, what, timeout=TIMEOUT):
        """wait_until, saving a screenshot when it gives up and checking the program still runs."""
        def running_and(condition):
            self._check_running()
            return condition()
        try:
            return wait_until(lambda: running_and(condition), what, timeout)
        except AssertionError as failure:
            try:
                saved = f"; the screen then is in {save_for_inspection(screenshot(), what)}"
            except (OSError, RuntimeError, ValueError, subprocess.SubprocessError):
                saved = ""
            raise AssertionError(f"{failure}{saved}") from None

    def _main_window(self):
        titled = self.windows_titled(TITLE)
        return titled[0] if titled else None

    @staticmethod
    def title(window):
        done = run("xdotool", "getwindowname", str(window), check=False)
        return done.stdout.decode(errors="replace").rstrip("\n") if done.returncode == 0 else None

    def windows_titled(self, title):
        return [w for w in self.windows() if self.title(w) == title]

    def geometry(self, window=None):
        """(x, y, width, height) of a window on the screen, the game's by default."""
        shell = xdotool("getwindowgeometry", "--shell", str(window or self.window))
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self):
        """A screenshot whose pixel() takes coordinates relative to the game window."""
        return screenshot(self.geometry()[:2])

    # input

    def focus(self, window=None):
        # No window manager hands out the focus under Xvfb: give it as one would.
        xdotool("windowfocus", "--sync", str(window or self.window))

    def key(self, *keys):
        for key in keys:
            xdotool("key", "--clearmodifiers", key)

    def type(self, text):
        xdotool("type", "--clearmodifiers", "--delay", "20", text)

    def menu(self, *keys):
        """Opens the first menu of the menu bar from the keyboard, then presses the keys."""
        self.focus()
        self.key("F10")
        self.wait(lambda: len(self.windows()) > 1, "F10 to open the first menu")
        self.key(*keys)

    # the game's steps

    def find_button(self, name):
        """The showing push button of that name, or None."""
        return next(self.widgets().find("push button", name), None)

    def button(self, name):
        """The showing push button of that name, once there is one."""
        return self.wait(lambda: self.find_button(name), f"the button {name!r}")

    def click_button(self, name, clicks=1):
        click(self.button(name), clicks)

    def choose(self, name, shows=ASKING):
        """Chooses the pupil by typing the name into the pupil list, in place of what it
        shows, and waits for the pupil's file to load."""
        def field():
            return next((text for combo in self.widgets().find("combo box")
                         for text in combo.find("text") if text.text == shows), None)
        pupils = self.wait(field, f"the pupil list showing {shows!r}")
        self.focus()
        click(pupils)
        self.key("ctrl+a")
        self.type(name)
        self.wait(lambda: f"Tu es {name} " in self.title(self.window), f"{name}'s file loaded")

    def row(self, count=None):
        """The row's cells, once a row shows (of count cells, when given)."""
        def shown():
            found = cells(self.widgets())
            return found if found and count in (None, len(found)) else None
        return self.wait(shown, "a row" if count is None else f"a row of {count} cells")

    def play_row(self, row, clicks=1):
        """Types the row's missing numbers, clicks "Vérifier" (clicks times in a row) and waits
        for the next row; gives the row's numbers."""
        texts = [cell.text for cell in row]
        values = answers(texts)
        for cell, text, value in zip(row, texts, values):
            if not text:
                click(cell)
                self.type(str(value))
        self.click_button("Vérifier", clicks)
        # The next row replaces the answers typed.
        self.wait(lambda: [c.text for c in cells(self.widgets())] not in ([str(v) for v in values], []),
                  "the next row")
        return values

    def message_box(self, widgets=None):
        """The message box that shows, the only one: from widgets, else read afresh."""
        shown = [w for w in (widgets or self.widgets()).children if w.showing and w.role == "alert"]
        if len(shown) != 1:
            raise AssertionError(f"one message box, not {shown}")
        return shown[0]

    # accessibility

    def widgets(self):
        """The program's accessible widget tree, read afresh."""
        if not self.accessible:
            raise RuntimeError("start the game with accessible=True to read its widgets")
        return self.wait(self._read_widgets, "the program to show on the accessibility bus")

    def _read_widgets(self):
        try:
            done = subprocess.run([sys.executable, WIDGETS, str(self.process.pid)],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  stdin=subprocess.DEVNULL, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None
        if done.returncode != 0:
            raise RuntimeError(f"reading the widgets failed:\n{done.stderr.decode(errors='replace')}")
        tree = json.loads(done.stdout)
        return Widget(tree) if tree else None


WIDGETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "widgets.py")


def pupil_list(widgets, shows=ASKING):
    """The pupil list: the one combo box whose text is shows."""
    found = [combo for combo in widgets.find("combo box")
             if [text.text for text in combo.find("text")] == [shows]]
    if len(found) != 1:
        raise AssertionError(f"one pupil list showing {shows!r}, not {found}")
    return found[0]


def cells(widgets):
    """The row's cells, left to right: the showing entries that are no combo box's."""
    return sorted(widgets.find("text", outside="combo box"), key=lambda cell: cell.place[0])


def answers(texts):
    """The whole row from its given cells: an arithmetic sequence."""
    given = [(i, int(t)) for i, t in enumerate(texts) if t]
    (i, first), (j, second) = given[0], given[-1]
    step = (second - first) // (j - i)
    return [first + (k - i) * step for k in range(len(texts))]


class Widget:
    """One node of the accessible tree that widgets.py prints."""

    def __init__(self, node):
        self.role = node["role"]
        self.name = node["name"]
        self.showing = node["showing"]
        self.text = node.get("text")
        self.rows = node.get("rows")
        # (x, y, width, height) on the screen
        self.place = tuple(node["place"]) if "place" in node else None
        self.children = [Widget(child) for child in node["children"]]

    def find(self, role, name=None, showing=True, outside=None):
        """Descendants of a role (and name), depth first, leaving out what widgets of the
        role outside hold.

        With showing, hidden widgets and what they hold are left out, except
        menus and their items: those of a closed menu or combo box are not
        showing and are still its items.
        """
        for child in self.children:
            if showing and not child.showing and child.role not in ("menu", "menu item"):
                continue
            if child.role == outside:
                continue
            if child.role == role and (name is None or child.name == name):
                yield child
            yield from child.find(role, name, showing, outside)

    def label_lines(self):
        """The lines of its labels' texts, label after label."""
        return [line for label in self.find("label") for line in label.text.splitlines()]

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"
