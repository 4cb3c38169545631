#!/usr/bin/python3
"""The CUPS client library and Qt's CUPS print plugin come into ohmlab with
its first page, not at start.

ohmlab runs as a user starts it, on a desktop of its own (Xvfb, through
AT-SPI), printing to the private scheduler this test runs under. What the
process has mapped (/proc/PID/maps) is read when Form1 shows, and again with
a solver form open just before «Печать» is pressed (the button's "press"
action, as a screen reader's activate key does): neither library may be
there. After the page went out both must be, which shows the check sees them.

    with-test-printer.sh BASE A4 tst_printing_library.py PROGRAM TESTING_DIR
"""

import os
import re
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

LIBRARIES = {
    "the CUPS client library": re.compile(r"/libcups\.so[.\d]*$"),
    "Qt's CUPS print plugin": re.compile(r"/printsupport/libcupsprintersupport\.so$"),
}
MENU = "Схема без резисторов"
SOLVER = "Схема: последовательное соединение, без резисторов, ток вправо"


def mapped(pid):
    """Paths of the files mapped into the process."""
    with open("/proc/%d/maps" % pid) as f:
        return {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}


def loaded(pid):
    """Which of LIBRARIES the process has mapped."""
    paths = mapped(pid)
    return sorted(name for name, pattern in LIBRARIES.items() if any(pattern.search(p) for p in paths))


def pages_printed():
    try:
        with open(os.environ["OHM_TEST_PRINTER_PAGE_LOG"]) as f:
            return sum(1 for line in f if line.strip())
    except FileNotFoundError:
        return 0


def main():
    if "OHM_TEST_PRINTER_PAGE_LOG" not in os.environ:
        sys.exit("run under with-test-printer.sh: no private printer")
    with PrivateDesktop(os.getcwd()) as desktop:
        process = desktop.launch([program], {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})
        import screen_reader as sr  # only now: the bus of our desktop
        checks = sr.Checks()
        app, form1 = sr.main_window("ohmlab", "Form1")
        checks.equal(loaded(process.pid), [], "loaded when Form1 shows")

        seen = {sr.path(form1)}
        sr.press(sr.by_name(form1, MENU))
        menu = sr.new_window(app, seen, "the menu of " + MENU)
        seen.add(sr.path(menu))
        sr.press(sr.by_name(menu, SOLVER))
        form = sr.new_window(app, seen, SOLVER)
        seen.add(sr.path(form))
        checks.equal(loaded(process.pid), [], "loaded before «Печать»")

        def page_or_box():
            if pages_printed():
                return "printed"
            box = next((w for w in sr.windows(app) if sr.path(w) not in seen), None)
            return box and "an error box: " + " ".join(sr.texts_in(box))

        sr.press(sr.by_name(form, "Печать"))
        checks.equal(sr.wait_for(page_or_box, "the page or an error box"), "printed", "the page")
        checks.equal(loaded(process.pid), sorted(LIBRARIES), "loaded after the page went out")
        checks.finish()


if __name__ == "__main__":
    main()
