#!/usr/bin/python3
"""ohmlab as a screen reader meets it, through AT-SPI on a desktop of its own.

The menus are opened with the pictures' "press" action, boxes are filled
through the editable-text interface, and «Решить» is pressed as a reader's
activate key does. Checked: every control of the menus and of one solver
form of each family has a name and the role of its kind; edit boxes and
selectors say what they hold; result labels say what they show; the error
box and the verdict carry their text.

    tst_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

QUANTITY = {
    "E1": "ЭДС первого источника",
    "r01": "внутреннее сопротивление первого источника",
    "E2": "ЭДС второго источника",
    "r02": "внутреннее сопротивление второго источника",
    "r1": "сопротивление внешнего резистора в верхней ветви",
    "r2": "сопротивление внешнего резистора в нижней ветви",
}
TRUE = "Выбранное направление тока соответствует истинному"

# Menu picture -> solver forms opened from it: (picture, given rows, values,
# φ1 − φ2, I, labels, pictures).
MENUS = [
    ("Схема без резисторов", 4, [
        ("Схема: последовательное соединение, без резисторов, ток вправо",
         ["E1", "r01", "E2", "r02"], ["10", "1", "5", "1"], "-2,5B", "7,5A", 14, 7),
    ]),
    ("Схема с одним резистором", 8, [
        ("Схема: последовательное соединение, резистор r1, ток вправо",
         ["E1", "r01", "E2", "r02", "r1"], ["10", "1", "5", "1", "4"], "2,5B", "2,5A", 13, 8),
        ("Схема: параллельное соединение, резистор r2, ток вправо",
         ["E1", "r01", "E2", "r02", "r2"], ["10", "1", "4", "1", "1"], "-8B", "2A", 13, 8),
    ]),
    ("Схема с двумя резисторами", 4, [
        ("Схема: последовательное соединение, резисторы r1 и r2, ток вправо",
         ["E1", "r01", "E2", "r02", "r1", "r2"], ["10", "1", "5", "1", "4", "4"], "-2,5B", "1,5A", 14, 9),
    ]),
]


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        desktop.launch([program], {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})
        import screen_reader as sr  # only now: the bus of our desktop
        checks = sr.Checks()
        app, form1 = sr.main_window("ohmlab", "the main window")

        check_menu(sr, checks, form1, "Form1", 3, 4)
        seen = {sr.path(form1)}
        first = True
        for picture, count, solvers in MENUS:
            sr.press(sr.by_name(form1, picture))
            menu = sr.new_window(app, seen, "the menu of " + picture)
            seen.add(sr.path(menu))
            check_menu(sr, checks, menu, picture, count, 3)
            for solver in solvers:
                sr.press(sr.by_name(menu, solver[0]))
                form = sr.new_window(app, seen, solver[0])
                seen.add(sr.path(form))
                check_solver(sr, checks, app, form, solver, first)
                first = False
        checks.finish()


def check_menu(sr, checks, window, where, pictures, labels):
    checks.expect(sr.role(window) in sr.WINDOW, "%s is a %s" % (where, sr.role(window)))
    checks.every_control_named(window, where)
    buttons = sr.of_role(window, sr.BUTTON)
    checks.equal(len(buttons), pictures, where + ": pictures that open a window, as buttons")
    for b in buttons:
        checks.expect(len(b.description) > 10, "%s: %r has no description" % (where, b.name))
    checks.equal(len(sr.named(window, sr.LABEL)), labels, where + ": labels")


def check_solver(sr, checks, app, form, solver, first):
    title, rows, values, phi, current, labels, pictures = solver
    where = title.split(": ", 1)[1]
    checks.expect(sr.role(form) in sr.WINDOW, "%s is a %s" % (where, sr.role(form)))
    checks.every_control_named(form, where)
    checks.equal(sr.named(form, sr.EDIT), sorted("%s, %s" % (q, QUANTITY[q]) for q in rows), where + ": boxes")
    # A selector is named by its row; its text, the unit, is its value.
    selectors = sr.of_role(form, sr.SELECTOR)
    checks.equal(sorted(c.name for c in selectors), sorted("единица " + q for q in rows),
                 where + ": selectors are named by their rows")
    checks.equal(sorted(sr.text_of(c) for c in selectors), sorted(["В", "В"] + ["Ом"] * (len(rows) - 2)),
                 where + ": selectors hold their units")
    checks.equal(sr.named(form, sr.BUTTON), ["Печать", "Решить"], where + ": buttons")
    checks.equal(len(sr.named(form, sr.IMAGE)), pictures, where + ": pictures")
    checks.equal(len(sr.named(form, sr.LABEL)), labels, where + ": labels")
    results = set(sr.named(form, sr.LABEL))
    for empty in ("φ1 − φ2: не вычислено", "I: не вычислено"):
        checks.expect(empty in results, "%s: no label %r before solving" % (where, empty))

    solve = sr.by_name(form, "Решить")
    if first:  # the boxes still empty
        role, texts = sr.press_for_box(app, solve)
        checks.expect(role in sr.MESSAGE_BOX, "%s: the error box is a %s" % (where, role))
        checks.expect("'' is not a valid floating point value." in texts, "%s: error box says %r" % (where, texts))

    boxes = {c.name.split(",")[0]: c for c in sr.of_role(form, sr.EDIT)}
    for quantity, value in zip(rows, values):
        boxes[quantity].queryEditableText().setTextContents(value)
    role, texts = sr.press_for_box(app, solve)
    checks.expect(role in sr.MESSAGE_BOX, "%s: the verdict is a %s" % (where, role))
    checks.expect(TRUE in texts, "%s: verdict says %r" % (where, texts))

    results = set(sr.named(form, sr.LABEL))
    for shown in ("φ1 − φ2 = " + phi, "I = " + current, "I на схеме = " + current):
        checks.expect(shown in results, "%s: no label %r after solving" % (where, shown))


if __name__ == "__main__":
    main()
