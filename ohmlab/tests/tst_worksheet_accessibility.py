#!/usr/bin/python3
"""The worksheet dialog as a screen reader meets it, through AT-SPI on a
desktop of its own, reached with the keyboard alone.

Shift+F10 on Form1 opens its context menu; Down and Return take the entry
«Задания для класса…» (real key events, through the X server; the entry's
text is checked by tst_worksheet). Checked: the
dialog and every control in it (the circuits' ticks too) have a name and a
role of their kind, the
labels name the boxes, the preview says which page it shows once it is
made, and «Закрыть» closes it.

    tst_worksheet_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys
import time

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

# X keycodes of the server's standard keyboard.
SHIFT, F10, DOWN, RETURN = 50, 76, 116, 36

NAMES = {
    "combo box": ["Бумага", "Ключ", "Схемы"],
    "text": ["Номера форм"],
    "spin button": ["Вариантов", "Задач в варианте", "Номер первого варианта", "Страница предпросмотра"],
    "push button": ["Закрыть", "Печать", "Сохранить PDF…", "Сохранить для Moodle…"],
    "check box": sorted("Схема %d" % f for f in [3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20]),
}


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        desktop.launch([program], {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})
        import pyatspi
        import screen_reader as sr  # only now: the bus of our desktop
        checks = sr.Checks()
        app, form1 = sr.main_window("ohmlab", "the main window")
        sr.wait_for(lambda: form1.getState().contains(pyatspi.STATE_ACTIVE), "Form1 to be active")

        def key(code, kind=pyatspi.KEY_PRESSRELEASE):
            pyatspi.Registry.generateKeyboardEvent(code, None, kind)

        seen = {sr.path(w) for w in sr.windows(app)}
        key(SHIFT, pyatspi.KEY_PRESS)
        key(F10)
        key(SHIFT, pyatspi.KEY_RELEASE)
        # The menu (a popup, which Qt does not list among the application's
        # windows) has the keyboard now.
        time.sleep(0.5)
        key(DOWN)  # «Проверь себя: случайная схема»
        key(DOWN)  # «Задания для класса…»
        key(RETURN)
        dialog = sr.new_window(app, seen, "the worksheet dialog")
        checks.equal(dialog.name, "Задания для класса", "the dialog's name")
        checks.expect(sr.role(dialog) in {"dialog", "frame", "window"}, "the dialog is a %s" % sr.role(dialog))

        # Its preview is made off the window's thread: looked at once it is there.
        def described():
            return any(c.name == "Предпросмотр страницы" and c.description.startswith("Страница 1 из ")
                       for c in sr.children(dialog))
        sr.wait_for(described, "the preview's pages")
        controls = [c for c in sr.children(dialog) if sr.showing(c)]
        # The circuits' ticks and pictures stand in a group of their own.
        pickers = [c for c in controls if c.name == "Схемы на рисунках"]
        checks.equal(len(pickers), 1, "the group of circuits on their pictures")
        controls += [c for p in pickers for c in sr.children(p) if sr.showing(c)]
        for c in controls:
            checks.expect(bool(c.name.strip()) or sr.role(c) == "label" and not c.name,
                          "a %s without a name" % sr.role(c))
        for role, names in NAMES.items():
            checks.equal(sorted(c.name for c in controls if sr.role(c) == role), names, role + "s")
        preview = [c for c in controls if c.name == "Предпросмотр страницы"]
        checks.equal(len(preview), 1, "the preview")
        if preview:
            checks.expect(preview[0].description.startswith("Страница 1 из "),
                          "the preview says %r" % preview[0].description)

        sr.press(sr.by_name(dialog, "Закрыть"))
        sr.wait_for(lambda: all(sr.path(w) != sr.path(dialog) for w in sr.windows(app)), "the dialog to close")
        checks.finish()


if __name__ == "__main__":
    main()
