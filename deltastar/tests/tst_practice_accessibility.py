#!/usr/bin/python3
"""deltastar's «Проверь себя» as a screen reader meets it, through AT-SPI on a desktop of its own.

The program started as `deltastar --practice --variant 1`: the window and
every control named, the three answers typed through the editable-text
interface, «Проверить» pressed as a reader's activate key does; the feedback
must come as a name change of its label. Escape, typed on the keyboard,
closes the window and ends the program.

    tst_practice_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

KEY_ESCAPE = 0xff1b
# Variant 1 (tests/data/variants.tsv): r1 = 9,8, r2 = 37, r3 = 8,5 Ом;
# ra = 5,6872, rb = 1,5063, rc = 6,557 Ом (written as the pictures write them).
GIVENS = "Дано: r1 = 9,8 Ом; r2 = 37 Ом; r3 = 8,5 Ом"
ANSWERS = {"Ответ: ra, в омах": "5,687", "Ответ: rb, в омах": "1,506", "Ответ: rc, в омах": "6,557"}
ALL_RIGHT = "ra: верно.\nrb: верно.\nrc: верно."


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        import screen_reader as sr  # only now: the bus of our desktop
        import pyatspi
        from gi.repository import GLib
        checks = sr.Checks()
        names = []
        pyatspi.Registry.registerEventListener(
            lambda e: names.append((sr.role(e.source), e.source.name)), "object:property-change:accessible-name")
        # Listening before the program starts: a program asks which events are
        # listened to as it starts, and may miss a listener added meanwhile.
        process = desktop.launch([program, "--practice", "--variant", "1"],
                                 {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})

        app, window = sr.main_window("deltastar", "the practice window")
        checks.equal(window.name, "Проверь себя — вариант 1", "the title")
        checks.expect(sr.role(window) in sr.WINDOW, "the practice window is a %s" % sr.role(window))
        checks.every_control_named(window, "the practice window")
        checks.equal(sr.named(window, sr.EDIT), sorted(list(ANSWERS) + ["Подсказки", "Имя ученика для итогов"]),
                     "boxes")
        checks.equal(sr.named(window, sr.BUTTON),
                     sorted(["Проверить", "Подсказка", "Решение", "Следующая задача", "Копировать итоги",
                             "Сохранить итоги…"]), "buttons")
        checks.equal(sr.named(window, sr.IMAGE), ["Соединение звездой", "Соединение треугольником"], "pictures")
        checks.expect(GIVENS in sr.named(window, sr.LABEL), "the givens are read as %r" % sr.named(window, sr.LABEL))

        for box in sr.of_role(window, sr.EDIT):
            if box.name in ANSWERS:
                box.queryEditableText().setTextContents(ANSWERS[box.name])
        sr.press(sr.by_name(window, "Проверить"))
        context = GLib.MainContext.default()

        def heard():
            context.iteration(False)
            return ("label", ALL_RIGHT) in names
        sr.wait_for(heard, "the feedback, as a name change")

        pyatspi.Registry.generateKeyboardEvent(KEY_ESCAPE, None, pyatspi.KEY_SYM)
        sr.wait_for(lambda: process.poll() is not None, "the program to end")
        checks.equal(process.returncode, 0, "the program's status")
        checks.finish()


if __name__ == "__main__":
    main()
