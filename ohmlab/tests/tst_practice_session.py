#!/usr/bin/python3
"""A «Проверь себя» session kept between runs of the real program, on a desktop of its own.

`ohmlab --practice 17 --variant 3`, answered with keys typed on the keyboard
(wrong answers: what is right is not this test's business):
  1. a check, then Escape: the program ends, the session's file holds the try;
  2. started again, it offers to continue (Enter takes it): the same problem
     with the answer typed before; another check, then SIGKILL at once: the
     file holds both tries (it is written before the verdict shows);
  3. started again, continued: the problem counted, with the second try's
     answers in the boxes; SIGKILL;
  4. the file cut in half: started again, a message says the kept session
     was damaged and where it is kept now (the half file, byte for byte), and
     a fresh session starts, whose first check writes a new file beside it;
  5. a session file that cannot be read (a folder in its place): a message
     says so and that nothing is kept this run; the summary still counts
     each check.

    tst_practice_session.py PROGRAM TESTING_DIR
"""

import glob
import json
import os
import signal
import sys

program, testing = sys.argv[1], sys.argv[2]
sys.path.insert(0, testing)
from private_desktop import PrivateDesktop  # noqa: E402

RUSSIAN = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}
ARGS = [program, "--practice", "17", "--variant", "3"]
TITLE = "Проверь себя — схема 17, вариант 3"
FIRST, SECOND_PHI, SECOND_I = "-1,5", "2,5", "x"
PHI_BOX, I_BOX = "Ответ: φ1 − φ2, в вольтах", "Ответ: I, в амперах"
KEY = {"Escape": 0xff1b, "Return": 0xff0d, "Tab": 0xff09, "End": 0xff57, "BackSpace": 0xff08}


def main():
    with PrivateDesktop(os.getcwd()) as desktop:
        import screen_reader as sr  # only now: the bus of our desktop
        import pyatspi
        checks = sr.Checks()
        folder = os.path.join(desktop.env["XDG_DATA_HOME"], "ohmlab")
        kept = os.path.join(folder, "practice-session.json")

        def key(name):
            pyatspi.Registry.generateKeyboardEvent(KEY[name], None, pyatspi.KEY_SYM)

        def type_text(text):
            for c in text:
                pyatspi.Registry.generateKeyboardEvent(ord(c), None, pyatspi.KEY_SYM)

        def practice_window(app):
            return sr.wait_for(lambda: next((w for w in sr.windows(app) if w.name == TITLE), None),
                               "the practice window")

        def box(window, name):
            b = next(c for c in sr.of_role(window, sr.EDIT) if c.name == name)
            text = b.queryText()
            return text.getText(0, text.characterCount)

        def verdict(window, part):
            return sr.wait_for(lambda: next((n for n in sr.named_within(window, sr.LABEL)
                                             if n.startswith("φ1 − φ2: ") and part in n), None),
                               "a verdict with %r" % part)

        def summary(window):
            return next(n for n in sr.named(window, sr.LABEL) if n.startswith("Верно: "))

        def message(app):
            """The message box the program opens first: its texts; Enter closes it."""
            box = sr.wait_for(lambda: next((w for w in sr.windows(app) if sr.role(w) in sr.MESSAGE_BOX), None),
                              "a message box")
            texts = sr.texts_in(box)
            key("Return")
            sr.wait_for(lambda: all(sr.path(w) != sr.path(box) for w in sr.windows(app)), "the box to close")
            return " ".join(texts)

        def record():
            with open(kept, encoding="utf-8") as f:
                return json.load(f)

        def tries():
            return [t for p in record()["problems"] for t in p["tries"]]

        # 1. A check, then Escape.
        process = desktop.launch(ARGS, RUSSIAN)
        app = sr.application("ohmlab")
        window = practice_window(app)
        type_text(FIRST)
        key("Return")
        verdict(window, "I: ответа нет.")
        key("Escape")
        sr.wait_for(lambda: process.poll() is not None, "the program to end")
        checks.equal(process.returncode, 0, "the status after Escape")
        checks.equal([t["typed"] for t in tries()], [[FIRST, ""]], "the tries kept after Escape")

        # 2. Continued: the problem as it was left; another check, then SIGKILL.
        process = desktop.launch(ARGS, RUSSIAN)
        app = sr.application("ohmlab")
        said = message(app)
        checks.expect("Есть прежний сеанс «Проверь себя»" in said and "задач: 1" in said, "the offer: %r" % said)
        window = practice_window(app)
        checks.equal(box(window, PHI_BOX), FIRST, "the answer typed before")
        checks.equal(summary(window), "Верно: 0 из 1 (с первой попытки: 0), подсказок: 0", "the summary continued")
        key("End")
        for _ in FIRST:
            key("BackSpace")
        type_text(SECOND_PHI)
        key("Tab")
        type_text(SECOND_I)
        key("Return")
        verdict(window, "«x» — не число")
        process.send_signal(signal.SIGKILL)
        process.wait()
        checks.equal([t["typed"] for t in tries()], [[FIRST, ""], [SECOND_PHI, SECOND_I]],
                     "the tries kept after SIGKILL")

        # 3. Continued again: the problem and its last answers.
        process = desktop.launch(ARGS, RUSSIAN)
        app = sr.application("ohmlab")
        message(app)
        window = practice_window(app)
        checks.equal(summary(window), "Верно: 0 из 1 (с первой попытки: 0), подсказок: 0", "the summary after a kill")
        checks.equal((box(window, PHI_BOX), box(window, I_BOX)), (SECOND_PHI, SECOND_I), "the last answers")
        process.send_signal(signal.SIGKILL)
        process.wait()

        # 4. The file cut in half: kept aside as it is, a fresh session.
        with open(kept, "rb") as f:
            whole = f.read()
        half = whole[:len(whole) // 2]
        with open(kept, "wb") as f:
            f.write(half)
        process = desktop.launch(ARGS, RUSSIAN)
        app = sr.application("ohmlab")
        said = message(app)
        checks.expect("не прочитан" in said and "повреждён" in said and "начат новый сеанс" in said,
                      "the message: %r" % said)
        aside = glob.glob(os.path.join(folder, "practice-session-damaged-*.json"))
        checks.equal(len(aside), 1, "files kept aside")
        if aside:
            checks.expect(os.path.basename(aside[0]) in said, "the message names %r" % aside[0])
            with open(aside[0], "rb") as f:
                checks.expect(f.read() == half, "the damaged file kept byte for byte")
        window = practice_window(app)
        checks.equal(summary(window), "Верно: 0 из 0 (с первой попытки: 0), подсказок: 0", "a fresh session")
        type_text(FIRST)
        key("Return")
        verdict(window, "I: ответа нет.")
        checks.equal([t["typed"] for t in tries()], [[FIRST, ""]], "the new session's file")
        key("Escape")
        sr.wait_for(lambda: process.poll() is not None, "the program to end")
        names = sorted(os.path.basename(n) for n in glob.glob(os.path.join(folder, "*.json")))
        checks.equal(len(names), 2, "the session files: %r" % names)

        # 5. Unreadable: nothing kept, the summary follows the checks all the same.
        for name in glob.glob(os.path.join(folder, "*.json")):
            os.remove(name)
        os.mkdir(kept)
        process = desktop.launch(ARGS, RUSSIAN)
        app = sr.application("ohmlab")
        said = message(app)
        checks.expect("не прочитан" in said and "не сохраняются" in said, "the message: %r" % said)
        window = practice_window(app)
        type_text(FIRST)
        key("Return")
        verdict(window, "I: ответа нет.")
        counted = "Верно: 0 из 1 (с первой попытки: 0), подсказок: 0"
        try:
            sr.wait_for(lambda: summary(window) == counted, "the summary to count the check")
        except AssertionError:
            pass
        checks.equal(summary(window), counted, "the summary with nothing kept")
        checks.expect(os.path.isdir(kept), "the folder in the file's place left as it is")
        key("Escape")
        sr.wait_for(lambda: process.poll() is not None, "the program to end")
        checks.finish()


if __name__ == "__main__":
    main()
