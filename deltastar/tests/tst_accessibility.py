#!/usr/bin/python3
"""deltastar as a screen reader meets it, through AT-SPI on a desktop of its own.

Checked: every control has a name and the role of its kind, the boxes say
which resistance they hold, «Рассчитать» has the focus at start, the result
labels say what they show before and after a calculation, and the error box
carries its text.

    tst_accessibility.py PROGRAM TESTING_DIR
"""

import os
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

BOXES = [
    "R1, сопротивление треугольника между вершинами b и c",
    "R2, сопротивление треугольника между вершинами c и a",
    "R3, сопротивление треугольника между вершинами a и b",
]


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        desktop.launch([program], {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"})
        import screen_reader as sr  # only now: the bus of our desktop
        import pyatspi
        checks = sr.Checks()
        app, window = sr.main_window("deltastar", "the window")

        checks.expect(sr.role(window) in sr.WINDOW, "the window is a %s" % sr.role(window))
        checks.every_control_named(window, "deltastar")
        edits = sr.of_role(window, sr.EDIT)
        checks.equal(sr.named(window, sr.EDIT), BOXES, "boxes")
        buttons = sr.of_role(window, sr.BUTTON)
        checks.equal([b.name for b in buttons], ["Рассчитать"], "buttons")
        checks.equal(len(sr.of_role(window, sr.IMAGE)), 3, "pictures")
        checks.expect(buttons and buttons[0].getState().contains(pyatspi.STATE_FOCUSED),
                      "«Рассчитать» has the focus at start")
        labels = set(sr.named(window, sr.LABEL))
        for empty in ("Ra: не вычислено", "Rb: не вычислено", "Rc: не вычислено"):
            checks.expect(empty in labels, "no label %r before calculating" % empty)

        role, texts = sr.press_for_box(app, buttons[0])
        checks.expect(role in sr.MESSAGE_BOX, "the error box is a %s" % role)
        checks.expect("'' is not a valid floating point value." in texts, "error box says %r" % texts)

        boxes = {c.name[:2]: c for c in edits}
        for name, value in (("R1", "6"), ("R2", "1"), ("R3", "1")):
            boxes[name].queryEditableText().setTextContents(value)
        sr.press(buttons[0])
        shown = ("Ra = 0,13", "Rb = 0,75", "Rc = 0,75")
        sr.wait_for(lambda: all(s in {c.name for c in sr.children(window)} for s in shown), "the results")
        checks.finish()


if __name__ == "__main__":
    main()
