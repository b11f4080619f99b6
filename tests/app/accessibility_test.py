"""The program as a screen reader sees it, through AT-SPI on a private session bus.

Usage: dbus-run-session -- python3 accessibility_test.py PROGRAM [ASAN_SUPPRESSIONS]

Starts an Xvfb with a window manager and the accessibility bus of its own, then the program with
a home of its own; reads the accessibility tree, invokes the actions and listens for the events a
screen reader speaks from: the window's activation, and the focus and state changes.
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
CHECK_BOX = "次回から表示しない"
# What a screen reader hears of: the window's activation, focus and state changes. Qt 6.4 sends
# window events only to a listener of them all ("window:"): it takes "window:activate" for another.
EVENTS = ("window:", "focus:", "object:state-changed:checked")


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


def start_window_manager(display):
    """Openbox, once it handles requests: a screen reader speaks of a window when it is
    activated, which takes a window manager."""
    environment = dict(os.environ, DISPLAY=display)
    manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

    # Openbox may hold events read while it starts until another wakes it: each request wakes it.
    def ready():
        subprocess.run(["xdotool", "set_num_desktops", "1"], env=environment, check=False)
        count = subprocess.run(["xprop", "-root", "_NET_NUMBER_OF_DESKTOPS"], env=environment,
                               capture_output=True, text=True, check=False).stdout
        return "= 1" in count
    if not eventually(ready, 20):
        raise RuntimeError("openbox did not start")
    return manager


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
        cls.manager = start_window_manager(cls.display)
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stderr=subprocess.DEVNULL)
        announce_screen_reader()
        cls.events = []
        pyatspi.Registry.registerEventListener(cls.events.append, *EVENTS)

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.events.append, *EVENTS)
        for process in (cls.bus, cls.manager, cls.xvfb):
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
        del self.events[:]
        self.program = subprocess.Popen([PROGRAM, "12345"], env=environment, stderr=self.errors)
        self.addCleanup(self.stop_program)
        self.window = None
        self.assertTrue(eventually(self.find_window), "the program's window is not in the tree")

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

    def heard(self):
        """The program's events as "type name detail", in the order they came."""
        heard = []
        for event in self.events:
            try:
                if event.source.get_process_id() != self.program.pid:
                    continue
                heard.append("%s %s %d" % (event.type, event.source.name, event.detail1))
            except Exception:  # an object of a program gone meanwhile
                continue
        return heard

    def heard_of_check_box(self):
        return [e for e in self.heard() if CHECK_BOX in e]

    def test_on_appearance_a_dialog_is_activated_whose_message_is_read(self):
        self.assertTrue(eventually(lambda: "window:activate モジタリー 0" in self.heard()),
                        "no activation: %s" % self.heard())
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_DIALOG)
        # A screen reader reads a dialog's labels that belong to no control of it.
        labels = [child.name for child in self.window if child.getRole() == pyatspi.ROLE_LABEL]
        self.assertEqual(labels, ["今日は 12,345文字 入力しました。"])

    def test_tree_names_roles_states_and_places_the_parts(self):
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

    # A screen reader speaks a change of state only for the object with the focus: the check box
    # takes it, first, when it changes; the window keeps the keyboard.
    def test_toggle_writes_the_setting_and_is_announced_with_the_focus(self):
        box = self.part(pyatspi.ROLE_CHECK_BOX)
        self.assertFalse(box.getState().contains(pyatspi.STATE_FOCUSED))
        box.queryAction().doAction(0)
        ticked = ["focus: %s 0" % CHECK_BOX, "object:state-changed:checked %s 1" % CHECK_BOX]
        self.assertTrue(eventually(lambda: self.heard_of_check_box() == ticked),
                        "heard %s" % self.heard_of_check_box())
        self.assertTrue(box.getState().contains(pyatspi.STATE_CHECKED))
        self.assertTrue(box.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertIn(SETTINGS_KEY.encode() + b"=1", self.settings())
        box.queryAction().doAction(0)
        unticked = ticked + ["object:state-changed:checked %s 0" % CHECK_BOX]
        self.assertTrue(eventually(lambda: self.heard_of_check_box() == unticked),
                        "heard %s" % self.heard_of_check_box())
        self.assertFalse(box.getState().contains(pyatspi.STATE_CHECKED))
        self.assertEqual(self.settings(), b"[Option]\r\n\r\n")

    def test_a_click_with_the_pointer_is_announced_too(self):
        box = self.part(pyatspi.ROLE_CHECK_BOX).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + 16), str(box.y + 16), "click", "1"],
                       env=dict(os.environ, DISPLAY=self.display), check=True)
        ticked = ["focus: %s 0" % CHECK_BOX, "object:state-changed:checked %s 1" % CHECK_BOX]
        self.assertTrue(eventually(lambda: self.heard_of_check_box() == ticked),
                        "heard %s" % self.heard_of_check_box())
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
