"""The program as a screen reader sees it, through AT-SPI on a private session bus.

Usage: dbus-run-session -- python3 accessibility_test.py PROGRAM [ASAN_SUPPRESSIONS]

Starts an Xvfb and the accessibility bus of its own, then the program with a home of its own;
reads the accessibility tree, invokes the actions and listens for the announced state changes.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import Gio, GLib

PROGRAM = sys.argv[1]
SUPPRESSIONS = sys.argv[2] if len(sys.argv) > 2 else ""
SETTINGS_KEY = "InputCharCountOneDayMessageDialogVisible"


def eventually(condition, seconds=10):
    """Whether condition() holds within the time, while AT-SPI events are handled."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.02)
    return False


def start_xvfb(work):
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=[out.fileno()], stderr=subprocess.DEVNULL)
    if not eventually(lambda: os.path.getsize(display_file) > 0):
        raise RuntimeError("Xvfb did not start")
    with open(display_file) as display:
        return server, ":" + display.read().strip()


def announce_screen_reader():
    """Tells the session that a screen reader runs, as one does, so that programs expose their
    accessibility tree."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                               GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 10000, None)


class Accessibility(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        cls.xvfb, cls.display = start_xvfb(cls.work)
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stderr=subprocess.DEVNULL)
        announce_screen_reader()
        cls.events = []
        pyatspi.Registry.registerEventListener(cls.events.append, "object:state-changed:checked")

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.events.append, "object:state-changed:checked")
        for process in (cls.bus, cls.xvfb):
            process.terminate()
            process.wait()
        shutil.rmtree(cls.work)

    def setUp(self):
        self.home = tempfile.mkdtemp(dir=self.work)
        os.mkdir(os.path.join(self.home, "Kakisora3"))
        environment = dict(os.environ, DISPLAY=self.display, XDG_CONFIG_HOME=self.home,
                           MOJITALLY_NO_ERROR_DIALOG="1")
        environment.pop("QT_QPA_PLATFORM", None)
        environment.pop("WAYLAND_DISPLAY", None)
        if SUPPRESSIONS and "ASAN_OPTIONS" in environment:
            environment["ASAN_OPTIONS"] += ":suppressions=" + SUPPRESSIONS
        self.errors = open(os.path.join(self.home, "errors"), "w+")
        self.program = subprocess.Popen([PROGRAM, "12345"], env=environment, stderr=self.errors)
        self.addCleanup(self.stop_program)
        self.window = None
        self.assertTrue(eventually(self.find_window), "the program's window is not in the tree")
        del self.events[:]

    def stop_program(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()
        self.errors.close()

    def find_window(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != self.program.pid:
                continue
            for window in application:
                if window is not None and window.childCount == 3:
                    self.window = window
                    return True
        return False

    def part(self, role):
        for child in self.window:
            if child.getRole() == role:
                return child
        self.fail("no part of role %s" % pyatspi.Role(role))

    def settings(self):
        try:
            with open(os.path.join(self.home, "Kakisora3", "Kakisora3.ini"), "rb") as file:
                return file.read()
        except FileNotFoundError:
            return None

    def checked_events(self, value):
        return [e for e in self.events if e.source.name == "次回から表示しない" and e.detail1 == value]

    def test_tree_names_roles_states_and_places_the_parts(self):
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.window.name, "モジタリー")
        expected = [
            (pyatspi.ROLE_LABEL, "今日は 12,345文字 入力しました。", []),
            (pyatspi.ROLE_CHECK_BOX, "次回から表示しない", ["Toggle"]),
            (pyatspi.ROLE_PUSH_BUTTON, "閉じる", ["Press"]),
        ]
        window = self.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for child, (role, name, actions) in zip(self.window, expected):
            with self.subTest(name=name):
                self.assertEqual(child.getRole(), role)
                self.assertEqual(child.name, name)
                names = []
                if actions:
                    action = child.queryAction()
                    names = [action.getName(i) for i in range(action.nActions)]
                self.assertEqual(names, actions)
                self.assertFalse(child.getState().contains(pyatspi.STATE_CHECKED))
                box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                self.assertTrue(window.x <= box.x and box.x + box.width <= window.x + window.width
                                and window.y <= box.y
                                and box.y + box.height <= window.y + window.height)
        button = self.part(pyatspi.ROLE_PUSH_BUTTON).queryComponent()
        box = button.getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((box.x - window.x, box.y - window.y, box.width, box.height),
                         (408, 376, 113, 50))

    def test_toggle_writes_the_setting_and_is_announced(self):
        box = self.part(pyatspi.ROLE_CHECK_BOX)
        box.queryAction().doAction(0)
        self.assertTrue(eventually(lambda: self.checked_events(1)), "no announcement of the tick")
        self.assertTrue(box.getState().contains(pyatspi.STATE_CHECKED))
        self.assertIn(SETTINGS_KEY.encode() + b"=1", self.settings())
        box.queryAction().doAction(0)
        self.assertTrue(eventually(lambda: self.checked_events(0)), "no announcement of the untick")
        self.assertFalse(box.getState().contains(pyatspi.STATE_CHECKED))
        self.assertEqual(self.settings(), b"[Option]\r\n\r\n")

    def test_a_click_with_the_pointer_is_announced_too(self):
        box = self.part(pyatspi.ROLE_CHECK_BOX).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + 16), str(box.y + 16), "click", "1"],
                       env=dict(os.environ, DISPLAY=self.display), check=True)
        self.assertTrue(eventually(lambda: self.checked_events(1)), "no announcement of the tick")
        self.assertIn(SETTINGS_KEY.encode() + b"=1", self.settings())

    def test_press_on_the_close_button_closes_the_window(self):
        self.part(pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
        try:
            status = self.program.wait(10)
        except subprocess.TimeoutExpired:
            self.fail("the program still runs")
        self.errors.seek(0)
        self.assertEqual(status, 0, self.errors.read())
        self.assertIsNone(self.settings())


if __name__ == "__main__":
    # pyatspi calls libatspi's functions by their old names, which warn.
    unittest.main(argv=sys.argv[:1], verbosity=2, warnings="ignore")
