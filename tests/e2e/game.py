"""Drives the built game on the X server of the current DISPLAY.

Each test starts the program in a fresh temporary working folder, acts on it
with xdotool as a pupil would and reads back what it shows: window
properties, screenshot pixels and, through the accessibility bus, the
widgets' texts.

Test modules import setUpModule and tearDownModule from here and end with
game.main(), which takes the program's path as first argument.
"""

import atexit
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

START_TIMEOUT = 10.0
TIMEOUT = 5.0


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


def run(*command, check=True):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): "
                           f"{done.stderr.decode(errors='replace').strip()}")
    return done


def xdotool(*args, check=True):
    return run("xdotool", *args, check=check).stdout.decode()


# --- session: one X client held open, and an accessibility bus on demand ---

_keeper = None
_bus = None
_scratch = None


def setUpModule():
    """Holds an X connection for the whole module.

    Xvfb resets itself whenever its last client leaves; without a client kept
    connected, every short-lived xdotool or import call would start against
    a freshly reset server and each call would get slow.
    """
    global _keeper, _scratch
    _scratch = tempfile.mkdtemp(prefix="suites-e2e-session-")
    log = os.path.join(_scratch, "keeper")
    with open(log, "wb") as out:
        _keeper = subprocess.Popen(["xprop", "-root", "-spy"], stdout=out,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    # xprop lists the root's properties as soon as it is connected.
    wait_until(lambda: os.path.getsize(log) > 0 or _keeper.poll() is not None,
               "xprop to connect to the display")
    if _keeper.poll() is not None:
        raise RuntimeError(f"xprop could not connect to DISPLAY={os.environ.get('DISPLAY')}")


def tearDownModule():
    global _keeper, _bus, _scratch
    for process in (_bus, _keeper):
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
    _keeper = _bus = None
    if _scratch:
        shutil.rmtree(_scratch, ignore_errors=True)
        _scratch = None


atexit.register(tearDownModule)


def _session_bus():
    """Starts the private session bus that the accessibility bus is activated on."""
    global _bus
    if _bus is None:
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
        pixels = ppm[header.end():]
        if len(pixels) != self.width * self.height * 3:
            raise ValueError("truncated screenshot")
        self._ppm = ppm
        self._pixels = pixels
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
            # /usr/bin explicitly: a convert earlier in PATH may be a wrapper.
            subprocess.run(["/usr/bin/convert", "ppm:-", path], input=self._ppm, check=True)
        else:
            with open(path, "wb") as out:
                out.write(self._ppm)
        return path


def screenshot(offset=(0, 0)):
    return Screenshot(run("import", "-window", "root", "-depth", "8", "ppm:-").stdout, offset)


def colour(rgb):
    return "#%02X%02X%02X" % tuple(rgb)


# --- the game ---

class Game:
    """The program running in its own temporary working folder.

    files maps paths relative to the working folder to bytes (a file),
    None (a folder) or ("link", target) (a symbolic link).
    """

    def __init__(self, files=None, accessible=False):
        if PROGRAM is None:
            raise RuntimeError("game.main() was not called with the program's path")
        self.root = tempfile.mkdtemp(prefix="suites-e2e-")
        self.folder = os.path.join(self.root, "work")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.folder)
        os.mkdir(self.home)
        for path, content in sorted((files or {}).items()):
            full = os.path.join(self.folder, path)
            if content is None:
                os.makedirs(full, exist_ok=True)
                continue
            os.makedirs(os.path.dirname(full), exist_ok=True)
            if isinstance(content, tuple) and content[0] == "link":
                os.symlink(content[1], full)
            else:
                with open(full, "wb") as out:
                    out.write(content)
        self.accessible = accessible
        self.process = None
        self.window = None
        self._log = None

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def start(self):
        env = dict(os.environ, HOME=self.home, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8")
        for name in ("GTK_MODULES", "GTK2_RC_FILES", "NO_AT_BRIDGE", "XDG_CONFIG_HOME"):
            env.pop(name, None)
        if self.accessible:
            env["DBUS_SESSION_BUS_ADDRESS"] = _session_bus()
            env["GTK_MODULES"] = "gail:atk-bridge"
        else:
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            env["NO_AT_BRIDGE"] = "1"
        self._log = open(os.path.join(self.root, "output.txt"), "wb")
        self.process = subprocess.Popen([PROGRAM], cwd=self.folder, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)
        self.window = wait_until(self._main_window, "the game window to be viewable",
                                 timeout=START_TIMEOUT)
        return self

    def _main_window(self):
        self._check_running()
        for window in self.windows():
            if self.title(window) == TITLE:
                return window
        return None

    def _check_running(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.returncode}; "
                                 f"its output:\n{self.output()}")

    def output(self):
        self._log.flush()
        with open(os.path.join(self.root, "output.txt"), "rb") as log:
            return log.read().decode(errors="replace")

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._log:
            self._log.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # windows

    def windows(self):
        """The program's viewable top-level windows (GDK's hidden leader is not)."""
        found = xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
        return [int(w) for w in found.split()]

    def title(self, window):
        done = run("xdotool", "getwindowname", str(window), check=False)
        return done.stdout.decode(errors="replace").rstrip("\n") if done.returncode == 0 else None

    def windows_titled(self, title):
        return [w for w in self.windows() if self.title(w) == title]

    def geometry(self, window=None):
        """(x, y, width, height) on the screen."""
        shell = xdotool("getwindowgeometry", "--shell", str(window or self.window))
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self):
        """A screenshot whose pixel() takes coordinates relative to the game window."""
        return screenshot(self.geometry()[:2])

    # input

    def focus(self, window=None):
        # No window manager gives the focus under Xvfb: set it as one would.
        xdotool("windowfocus", "--sync", str(window or self.window))

    def key(self, *keys):
        for key in keys:
            xdotool("key", "--clearmodifiers", key)

    def type(self, text):
        xdotool("type", "--clearmodifiers", "--delay", "20", text)

    def click(self, x, y, button=1):
        """Clicks at x, y relative to the game window."""
        left, top = self.geometry()[:2]
        xdotool("mousemove", "--sync", str(left + x), str(top + y), "click", str(button))

    # accessibility

    def application(self):
        """The program's accessible application, once its bridge has registered."""
        if not self.accessible:
            raise RuntimeError("start the game with accessible=True to read its widgets")
        Atspi = _atspi()

        def registered():
            self._check_running()
            _pump()
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            return None

        return wait_until(registered, "the program to show on the accessibility bus")

    def find(self, role, name=None, where=None, showing=True):
        """Accessible widgets of a role (and name), depth first."""
        return list(_walk(where or self.application(), role, name, showing))


# --- accessibility helpers (imported only by the tests that read widgets) ---

_Atspi = None


def _atspi():
    global _Atspi
    if _Atspi is None:
        _session_bus()
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        Atspi.init()
        _Atspi = Atspi
    return _Atspi


def _pump():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def is_showing(accessible):
    Atspi = _atspi()
    states = accessible.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def _walk(accessible, role, name, showing):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        if showing and not is_showing(child) and child.get_role_name() not in ("menu", "menu item"):
            # Hidden panels hold whole hidden screens; a combo box's or menu's items
            # are not showing while it is closed, and are still its items.
            continue
        if child.get_role_name() == role and (name is None or child.get_name() == name):
            yield child
        yield from _walk(child, role, name, showing)


def text_of(accessible):
    Atspi = _atspi()
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
