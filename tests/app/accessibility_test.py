"""The program as a screen reader sees it, through AT-SPI on a private session bus.

Usage: dbus-run-session -- python3 accessibility_test.py PROGRAM [ASAN_SUPPRESSIONS]

Starts an Xvfb with a window manager and the accessibility bus of its own, then the program with
a home of its own; reads the accessibility tree, invokes the actions and listens for the events a
screen reader speaks from: the window's activation, and the focus and state changes; and what
Orca itself says of them.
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


def stop(process):
    process.terminate()
    process.wait()


def start_window_manager(display):
    """Openbox, once it handles requests: a screen reader speaks of a window when it is
    activated, which takes a window manager. An openbox that has not come up after 10 s (one
    start in a few dozen here) gives way to another."""
    environment = dict(os.environ, DISPLAY=display)

    # Openbox may hold events read while it starts until another wakes it: each request wakes it.
    def ready():
        subprocess.run(["xdotool", "set_num_desktops", "1"], env=environment, check=False,
                       stderr=subprocess.DEVNULL)
        count = subprocess.run(["xprop", "-root", "_NET_NUMBER_OF_DESKTOPS"], env=environment,
                               capture_output=True, text=True, check=False).stdout
        return "= 1" in count
    for _ in range(3):
        manager = subprocess.Popen(["openbox"], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        if eventually(ready, 10):
            return manager
        stop(manager)
    raise RuntimeError("openbox did not start")


def announce_screen_reader():
    """Tells the session that a screen reader runs, as one does, so that programs expose their
    accessibility tree."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                               GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 10000, None)


class Accessibility(unittest.TestCase):
    # Class cleanups run also when a later step of the set-up fails.
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.work)
        cls.xvfb, cls.display = start_xvfb(cls.work)
        cls.addClassCleanup(stop, cls.xvfb)
        cls.manager = start_window_manager(cls.display)
        cls.addClassCleanup(stop, cls.manager)
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stderr=subprocess.DEVNULL)
        cls.addClassCleanup(stop, cls.bus)
        announce_screen_reader()
        cls.events = []
        pyatspi.Registry.registerEventListener(cls.events.append, *EVENTS)
        cls.addClassCleanup(pyatspi.Registry.deregisterEventListener, cls.events.append, *EVENTS)

    def setUp(self):
        self.start_program()

    def start_program(self):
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

    def appeared(self):
        """Whether the program's window tells of its activation. Qt's AT-SPI bridge connects
        while the window is being shown, and now and then (about one start in ten here) drops
        the activation or never sends window events at all; the window is then activated once
        more through the window manager, and failing that the program starts once more."""
        activation = lambda: "window:activate モジタリー 0" in self.heard()
        for _ in range(2):
            if eventually(activation, 3):
                return True
            display = dict(os.environ, DISPLAY=self.display)
            window = subprocess.run(["xdotool", "search", "--name", "^FormMain$"], env=display,
                                    capture_output=True, text=True, check=False).stdout.split()
            for step in ("windowminimize", "windowactivate"):
                subprocess.run(["xdotool", step, "--sync"] + window[:1], env=display, check=False)
            if eventually(activation, 3):
                return True
            self.stop_program()
            self.start_program()
        return False

    def test_on_appearance_a_dialog_is_activated_whose_message_is_read(self):
        self.assertTrue(self.appeared(), "no activation: %s" % self.heard())
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_DIALOG)
        # A screen reader reads a dialog's labels that belong to no control of it.
        labels = [child.name for child in self.window if child.getRole() == pyatspi.ROLE_LABEL]
        self.assertEqual(labels, ["今日は 12,345文字 入力しました。"])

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

    def test_orca_reads_the_message_and_the_check_box_state(self):
        self.stop_program()
        orca = Orca(self.work, self.display)
        self.addCleanup(orca.stop)
        if not orca.wait_for("Screen reader on."):
            self.skipTest("Orca did not start (another one runs?): %s" % orca.said())
        self.start_program()
        self.assertTrue(self.appeared(), "no activation: %s" % self.heard())
        self.assertTrue(orca.wait_for("モジタリー dialog 今日は 12,345文字 入力しました。"),
                        orca.said())
        box = self.part(pyatspi.ROLE_CHECK_BOX)
        box.queryAction().doAction(0)
        self.assertTrue(orca.wait_for("次回から表示しない check box checked."), orca.said())
        box.queryAction().doAction(0)
        self.assertTrue(orca.wait_for("not checked"), orca.said())


class Orca:
    """Orca with a home of its own, speaking through speech-dispatcher into libao's null driver;
    what it says is read from its debug file, written through line by line."""

    def __init__(self, work, display):
        home = tempfile.mkdtemp(dir=work)
        config = os.path.join(home, ".config")
        runtime = os.path.join(home, "run")
        for folder in (os.path.join(config, "speech-dispatcher"), runtime):
            os.makedirs(folder, mode=0o700)
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as speechd:
            speechd.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\n'
                          'DefaultModule dummy\nTimeout 1\n')
        # Orca writes its debug file in blocks, so the last words would wait for the next block.
        with open(os.path.join(home, "sitecustomize.py"), "w") as site:
            site.write("import builtins\n_open = builtins.open\n"
                       "def _through(file, mode='r', buffering=-1, *rest, **named):\n"
                       "    if str(file).endswith('orca.debug') and 'w' in mode:\n"
                       "        buffering = 1\n"
                       "    return _open(file, mode, buffering, *rest, **named)\n"
                       "builtins.open = _through\n")
        self.debug = os.path.join(home, "orca.debug")
        # In C.UTF-8 Orca speaks English: "checked", "not checked".
        environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=config,
                           XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                           PYTHONPATH=home)
        self.process = subprocess.Popen(["orca", "--debug-file", self.debug], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def said(self):
        try:
            with open(self.debug, encoding="utf-8", errors="replace") as debug:
                return [line.split("SPEECH OUTPUT: ", 1)[1].split("'")[1]
                        for line in debug if "SPEECH OUTPUT: '" in line]
        except FileNotFoundError:
            return []

    def wait_for(self, words):
        return eventually(lambda: words in self.said(), 20)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


if __name__ == "__main__":
    # pyatspi calls libatspi's functions by their old names, which warn.
    unittest.main(argv=sys.argv[:1], verbosity=2, warnings="ignore")
