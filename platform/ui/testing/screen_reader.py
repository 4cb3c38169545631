"""What a screen reader sees of a program, read through AT-SPI (pyatspi).

Import this only inside a PrivateDesktop block: pyatspi connects to the
accessibility bus of the desktop that is running when it is first imported.
"""

import sys
import time

import pyatspi
from gi.repository import Atspi

# Waiting is for the program to get somewhere, not a measure of speed: the
# limit only keeps a broken run from hanging.
LIMIT = 60.0

# Roles by the kind of control; AT-SPI spells some differently across versions.
EDIT = {"text", "entry"}
SELECTOR = {"combo box"}
BUTTON = {"push button"}
LABEL = {"label"}
IMAGE = {"image"}
WINDOW = {"frame", "window"}
# A part of a window that holds controls of its own (a scrolled verdict).
AREA = {"filler", "scroll pane"}
MESSAGE_BOX = {"dialog", "alert"}


def wait_for(find, what):
    end = time.monotonic() + LIMIT
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError("never came: " + what)
        time.sleep(0.05)


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                app.set_cache_mask(Atspi.Cache.NONE)  # names change as results come
                return app
        return None
    return wait_for(find, "the application " + name)


def main_window(name, what):
    """The running application `name` and its first showing window."""
    app = application(name)
    return app, wait_for(lambda: windows(app), what)[0]


def role(acc):
    return acc.getRoleName()


def children(acc):
    return [c for c in acc if c is not None]


def of_role(window, roles):
    """The window's controls whose role is one of `roles`."""
    return [c for c in children(window) if role(c) in roles]


def named(window, roles):
    """The sorted names of the window's controls of those roles."""
    return sorted(c.name for c in of_role(window, roles))


def named_within(window, roles):
    """The sorted names of the controls of those roles in the window, also
    those inside its areas."""
    found = []
    for c in children(window):
        if role(c) in roles:
            found.append(c.name)
        elif role(c) in AREA or role(c) == "viewport":
            found += named_within(c, roles)
    return sorted(found)


def by_name(window, name):
    """The one control of the window with that name."""
    found = [c for c in children(window) if c.name == name]
    if len(found) != 1:
        raise AssertionError("%d controls named %r" % (len(found), name))
    return found[0]


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def windows(app):
    return [w for w in children(app) if showing(w)]


def path(acc):
    return acc.path


def new_window(app, before, what):
    """The first showing top-level window whose object is not in `before`."""
    return wait_for(lambda: next((w for w in windows(app) if path(w) not in before), None), what)


def press(acc):
    """The accessible "press" action, as a screen reader's activate key does."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        action.doAction(names.index("Press"))
    elif "press" in names:
        action.doAction(names.index("press"))
    else:
        raise AssertionError("%s %r cannot be pressed: %r" % (role(acc), acc.name, names))


def press_for_box(app, control):
    """Presses `control`, waits for the message box it opens, reads it and
    closes it with its "OK"; returns the box's role and texts."""
    before = {path(w) for w in windows(app)}
    press(control)
    box = new_window(app, before, "a message box")
    texts = texts_in(box)
    buttons = [c for c in children(box) if role(c) in BUTTON] + \
              [c for g in children(box) for c in children(g) if role(c) in BUTTON]
    ok = [b for b in buttons if b.name == "OK"]
    if not ok:
        raise AssertionError("a message box without OK: %r" % [b.name for b in buttons])
    box_role = role(box)
    press(ok[0])
    wait_for(lambda: all(path(w) != path(box) for w in windows(app)), "the box to close")
    return box_role, texts


def text_of(acc):
    """The text an editable selector holds, in its text box."""
    for c in children(acc):
        if role(c) in EDIT:
            text = c.queryText()
            return text.getText(0, text.characterCount)
    raise AssertionError("%s %r holds no text box" % (role(acc), acc.name))


def texts_in(acc):
    """Names of all labels below acc (a message box keeps its text in one)."""
    found = []
    for c in children(acc):
        if role(c) in LABEL:
            found.append(c.name)
        found += texts_in(c)
    return found


class Checks:
    """Collects every failed check, so one run reports them all."""

    def __init__(self):
        self.failures = []

    def expect(self, ok, message):
        if not ok:
            self.failures.append(message)
            print("FAIL:", message, flush=True)

    def equal(self, got, wanted, what):
        self.expect(got == wanted, "%s: got %r, wanted %r" % (what, got, wanted))

    def every_control_named(self, window, where):
        """Every control has a name and a role of the kinds we build."""
        kinds = EDIT | SELECTOR | BUTTON | LABEL | IMAGE | AREA
        for c in children(window):
            self.expect(role(c) in kinds, "%s: unexpected role %r (%r)" % (where, role(c), c.name))
            self.expect(bool(c.name.strip()), "%s: a %s without a name" % (where, role(c)))

    def finish(self):
        if self.failures:
            print("%d check(s) failed" % len(self.failures))
            sys.exit(1)
        print("all checks passed")
