#!/usr/bin/python3
"""The worked window as a screen reader meets it, through AT-SPI on a desktop of its own.

Form17 is opened from the menus with the pictures' "press" action, its boxes
filled through the editable-text interface and «Решить» pressed; then Ctrl+D,
typed on the keyboard, opens the worked window. Its derivation is a list whose
items are the lines read aloud, as a person reads the formulas («I равно: …,
делённое на сумму r01 и r1»): every item's name is checked, then Down, typed
on the keyboard, must move the focus from line to line, each item announced
as it gets the focus. In Russian, then in English (--lang en).

    tst_worked_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

REGIONAL = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}  # numbers with the decimal comma, in both languages
KEY_DOWN = 0xff54
CONTROL = 1 << 2  # the modifier mask of Control
GIVENS = {"E1": "10", "r01": "1", "E2": "5", "r02": "1", "r1": "4", "r2": "4"}

RUSSIAN = {
    "args": [],
    "menu": "Схема с двумя резисторами",
    "form": "Схема: последовательное соединение, резисторы r1 и r2, ток вправо",
    "solve": "Решить",
    "title": "Подробное решение",
    "lines": [
        "Дано:",
        "E1 равно 10 В",
        "r01 равно 1 Ом",
        "E2 равно 5 В",
        "r02 равно 1 Ом",
        "r1 равно 4 Ом",
        "r2 равно 4 Ом",
        "Решение:",
        "Уравнения двух ветвей (обобщённый закон Ома):",
        "I умножить на сумму r01 и r1 равно: фи1 минус фи2 плюс E1",
        "минус I умножить на сумму r02 и r2 равно: фи1 минус фи2 минус E2",
        "фи1 минус фи2 равно: сумма r01 и r1, умножить на E2 минус сумма r02 и r2, умножить на E1, "
        "делённое на сумму r01, r02, r1 и r2",
        "равно: сумма 1 и 4, умножить на 5 минус сумма 1 и 4, умножить на 10, делённое на сумму 1, 1, 4 и 4",
        "равно: минус 2,5B",
        "I равно: фи1 минус фи2 плюс E1, делённое на сумму r01 и r1",
        "равно: минус 2,5 плюс 10, делённое на сумму 1 и 4",
        "равно: 1,5A",
        "Вывод: Выбранное направление тока соответствует истинному (I > 0).",
        "Ток течёт от а к в, как показывает стрелка I на схеме.",
    ],
}
ENGLISH = {
    "args": ["--lang", "en"],
    "menu": "Circuit with two resistors",
    "form": "Circuit: series connection, resistors r1 and r2, current to the right",
    "solve": "Solve",
    "title": "Worked solution",
    "lines": [
        "Given:",
        "E1 equals 10 V",
        "r01 equals 1 Ω",
        "E2 equals 5 V",
        "r02 equals 1 Ω",
        "r1 equals 4 Ω",
        "r2 equals 4 Ω",
        "Solution:",
        "The equations of the two branches (generalized Ohm’s law):",
        "I times the sum of r01 and r1 equals: phi1 minus phi2 plus E1",
        "minus I times the sum of r02 and r2 equals: phi1 minus phi2 minus E2",
        "phi1 minus phi2 equals: the sum of r01 and r1, times E2 minus the sum of r02 and r2, times E1, "
        "divided by the sum of r01, r02, r1 and r2",
        "equals: the sum of 1 and 4, times 5 minus the sum of 1 and 4, times 10, divided by the sum of 1, 1, 4 and 4",
        "equals: minus 2,5V",
        "I equals: phi1 minus phi2 plus E1, divided by the sum of r01 and r1",
        "equals: minus 2,5 plus 10, divided by the sum of 1 and 4",
        "equals: 1,5A",
        "Conclusion: the chosen current direction is the true one (I > 0).",
        "The current flows from a to b, as the arrow I on the circuit shows.",
    ],
}


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        import screen_reader as sr  # only now: the bus of our desktop
        import pyatspi
        checks = sr.Checks()
        for language in (RUSSIAN, ENGLISH):
            process = desktop.launch([program] + language["args"], REGIONAL)
            check_language(sr, pyatspi, checks, language)
            process.terminate()
            process.wait(30)
            sr.wait_for(lambda: all(a is None or a.name != "ohmlab" for a in pyatspi.Registry.getDesktop(0)),
                        "the program gone")
        checks.finish()


def check_language(sr, pyatspi, checks, language):
    from gi.repository import Atspi, GLib
    focused = []

    def listener(e):
        if e.detail1:
            focused.append((sr.role(e.source), e.source.name))
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    app, form1 = sr.main_window("ohmlab", "the main window")
    seen = {sr.path(form1)}
    sr.press(sr.by_name(form1, language["menu"]))
    menu = sr.new_window(app, seen, "the two-resistor menu")
    seen.add(sr.path(menu))
    sr.press(sr.by_name(menu, language["form"]))
    form = sr.new_window(app, seen, "Form17")
    seen.add(sr.path(form))
    boxes = {c.name.split(",")[0]: c for c in sr.of_role(form, sr.EDIT)}
    for quantity, value in GIVENS.items():
        boxes[quantity].queryEditableText().setTextContents(value)
    sr.press_for_box(app, sr.by_name(form, language["solve"]))
    # Without a window manager the closed box leaves no window active: a
    # click into the form makes it active, as a desktop would.
    box = boxes["E1"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")

    # Ctrl+D on the keyboard, into the form.
    sr.wait_for(lambda: form.getState().contains(pyatspi.STATE_ACTIVE), "Form17 active")
    Atspi.generate_keyboard_event(CONTROL, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(ord("d"), None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(CONTROL, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    worked = sr.new_window(app, seen, "the worked window")
    checks.equal(worked.name, language["title"], "the worked window's title")

    lists = find(worked, lambda a: sr.role(a) == "list")
    checks.equal(len(lists), 1, "one list: the derivation")
    if len(lists) != 1:
        return
    view = lists[0]
    checks.equal(view.name, language["title"], "the derivation's name")
    items = sr.children(view)
    checks.expect(all(sr.role(i) == "list item" for i in items), "its lines are list items")
    checks.equal([i.name for i in items], language["lines"], "each line read aloud")
    text = view.queryText()
    checks.expect(text.getText(0, text.characterCount).startswith(language["lines"][0]),
                  "the whole plain text through the text interface")

    # Down moves the focus to the next line: a reader hears it.
    context = GLib.MainContext.default()
    sr.wait_for(lambda: any(i.getState().contains(pyatspi.STATE_FOCUSED) for i in items), "the focus on a line")
    heard = []
    for line in language["lines"][1:6]:
        del focused[:]
        pyatspi.Registry.generateKeyboardEvent(KEY_DOWN, None, pyatspi.KEY_SYM)

        def came():
            context.iteration(False)
            return ("list item", line) in focused
        try:
            sr.wait_for(came, "the line %r announced" % line)
        except AssertionError:
            checks.expect(False, "after Down: heard %r, not %r" % (focused, line))
            break
        heard.append(line)
    checks.equal(heard, language["lines"][1:6], "the lines announced one by one")
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")


def find(acc, wanted):
    found = []
    for c in acc:
        if c is None:
            continue
        if wanted(c):
            found.append(c)
        found += find(c, wanted)
    return found


if __name__ == "__main__":
    main()
