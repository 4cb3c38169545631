#!/usr/bin/python3
"""«Проверь себя» as a screen reader meets it, through AT-SPI on a desktop of its own.

First the program started as `ohmlab --practice 17 --variant 3`: the window
(its title naming the circuit and the variant) and every control named, the answers typed through the editable-text
interface, «да» toggled and «Проверить» pressed as a reader's activate key does; the
feedback must come as a name change of its label, and a hint as text. Escape,
typed on the keyboard, closes the window and ends the program.

Then `ohmlab` as designed: on Form1 the menu key, Down and Enter, typed on the
keyboard, open the practice window of a random circuit.

    tst_practice_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys
import time

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

RUSSIAN = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}
RADIO = {"radio button"}
KEY_ESCAPE, KEY_MENU, KEY_DOWN, KEY_RETURN = 0xff1b, 0xff67, 0xff54, 0xff0d

# Form17, variant 3 (tests/data/variants.tsv): φ1 − φ2 = 108,921 В, I = 13,9683 А, with the arrow.
GIVENS = "Дано: E1 = 14 В; r01 = 1,7 Ом; E2 = 162 В; r02 = 0,4 Ом; r1 = 7,1 Ом; r2 = 3,4 Ом"
PHI_BOX, CURRENT_BOX = "Ответ: φ1 − φ2, в вольтах", "Ответ: I, в амперах"
NAME_BOX = "Имя ученика для итогов"
YES = "Направление тока на схеме совпадает с истинным: да"
NO = "Направление тока на схеме совпадает с истинным: нет"
ALL_RIGHT = "φ1 − φ2: верно.\nI: верно.\nНаправление: верно."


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
        process = desktop.launch([program, "--practice", "17", "--variant", "3"], RUSSIAN)

        app, window = sr.main_window("ohmlab", "the practice window")
        check_window(sr, checks, window, "Проверь себя — схема 17, вариант 3")
        checks.expect(GIVENS in sr.named(window, sr.LABEL), "the givens are read as %r" % sr.named(window, sr.LABEL))

        boxes = {c.name: c for c in sr.of_role(window, sr.EDIT)}
        # With their units: volts, and milliamperes for I.
        boxes[PHI_BOX].queryEditableText().setTextContents("108,9 В")
        boxes[CURRENT_BOX].queryEditableText().setTextContents("13970 мА")
        toggle(sr.by_name(window, YES))
        sr.press(sr.by_name(window, "Проверить"))
        context = GLib.MainContext.default()

        def heard():
            context.iteration(False)
            return ("label", ALL_RIGHT) in names
        try:
            sr.wait_for(heard, "the feedback, as a name change")
        except AssertionError as e:
            raise AssertionError("%s; heard %r" % (e, names)) from None
        checks.expect(ALL_RIGHT in sr.named_within(window, sr.LABEL), "the feedback label reads it")
        # Each answer's own verdict: its mark beside it, and the box's description.
        for box, line in ((PHI_BOX, "φ1 − φ2: верно."), (CURRENT_BOX, "I: верно.")):
            checks.expect(line in sr.named(window, sr.LABEL), "the mark of %r reads %r" % (box, line))
            checks.equal(boxes[box].description, line, "the description of %r" % box)
        checks.expect("Направление: верно." in sr.named(window, sr.LABEL), "the direction's mark")
        checks.equal(sr.by_name(window, YES).description, "Направление: верно.", "the choice's description")

        sr.press(sr.by_name(window, "Подсказка"))
        hints = boxes["Подсказки"].queryText()
        sr.wait_for(lambda: hints.getText(0, hints.characterCount).startswith("Подсказка 1 из 7. Уравнения"),
                    "the first hint")

        # Started alone: Escape closes it, and the program ends.
        pyatspi.Registry.generateKeyboardEvent(KEY_ESCAPE, None, pyatspi.KEY_SYM)
        sr.wait_for(lambda: process.poll() is not None, "the program to end")
        checks.equal(process.returncode, 0, "the program's status")

        # Form1 with the keyboard alone: the menu key, then the entry (a
        # data folder of its own: the session above is not offered).
        desktop.launch([program], dict(RUSSIAN, XDG_DATA_HOME=desktop.folder("data-form1")))
        app, form1 = sr.main_window("ohmlab", "Form1")
        sr.wait_for(lambda: any(c.getState().contains(pyatspi.STATE_FOCUSED) for c in sr.children(form1)),
                    "the focus on Form1")
        seen = {sr.path(form1)}
        for key in (KEY_MENU, KEY_DOWN, KEY_RETURN):
            pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
            time.sleep(0.5)  # the menu is not in the tree to wait for; give it time to come
        window = sr.new_window(app, seen, "the practice window of a random circuit")
        checks.expect(window.name.startswith("Проверь себя — схема "), "opened %r" % window.name)
        check_window(sr, checks, window, window.name)
        checks.finish()


def toggle(acc):
    """A radio button's own action, as a reader's activate key does."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Toggle"))


def check_window(sr, checks, window, title):
    checks.equal(window.name, title, "the title")
    checks.expect(sr.role(window) in sr.WINDOW, "the practice window is a %s" % sr.role(window))
    for c in sr.children(window):
        checks.expect(sr.role(c) in sr.EDIT | sr.BUTTON | sr.LABEL | sr.IMAGE | RADIO | sr.AREA,
                      "unexpected role %r (%r)" % (sr.role(c), c.name))
        checks.expect(bool(c.name.strip()), "a %s without a name" % sr.role(c))
    checks.equal(sr.named(window, sr.EDIT), sorted([PHI_BOX, CURRENT_BOX, "Подсказки", NAME_BOX]), "boxes")
    checks.equal(sr.named(window, RADIO), sorted([YES, NO]), "the direction's two buttons")
    checks.equal(sr.named(window, sr.BUTTON),
                 sorted(["Проверить", "Подсказка", "Решение", "Следующая задача", "Копировать итоги",
                         "Сохранить итоги…"]), "buttons")
    checks.equal(len(sr.named(window, sr.IMAGE)), 1, "pictures")
    checks.expect(sr.named(window, sr.IMAGE)[0].startswith("Схема: "), "the circuit is named")
    checks.equal(sr.named(window, sr.AREA), ["Проверка ответов"], "the verdict's area")
    checks.expect("Проверка: ответы ещё не проверены." in sr.named_within(window, sr.LABEL) or
                  any(n.startswith("φ1 − φ2:") for n in sr.named_within(window, sr.LABEL)), "the feedback label")
    checks.expect(any(n.startswith("Итоги сохраняются после каждой проверки") for n in sr.named(window, sr.LABEL)),
                  "the note that the session is kept")


if __name__ == "__main__":
    main()
