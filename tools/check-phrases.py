#!/usr/bin/python3
"""Every student-visible word in a phrase file, and every phrase in the catalogue.

    check-phrases.py --generated TS --committed TS --phrases FILE... --scan DIR...

Fails (status 1, one line per fault) when
  - a string literal with a Cyrillic letter stands in a C++ source under the
    scanned folders outside the phrase files (tests, test helpers, tools and
    benchmarks type Russian on purpose and are not scanned);
  - a phrase of the phrase files is missing from the catalogue the build
    generated with lupdate;
  - the committed catalogue does not list the same messages as the generated
    one (regenerate it: cmake --build <build> --target <program>_catalogue_update).
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

CYRILLIC = re.compile("[\u0400-\u04FF]")
SKIPPED_DIRS = {"tests", "testing", "tools", "build"}


def literals(source):
    """(line, text) of each string literal, comments left out."""
    i, n = 0, len(source)
    while i < n:
        if source.startswith("//", i):
            j = source.find("\n", i)
            i = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif source[i] in "\"'":
            quote, j = source[i], i + 1
            while j < n and source[j] != quote:
                j += 2 if source[j] == "\\" else 1
            yield source.count("\n", 0, i) + 1, source[i + 1:j]
            i = j + 1
        else:
            i += 1


def unescape(text):
    return text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


NOOP = re.compile(r'QT_TRANSLATE_NOOP\(\s*"([^"]*)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', re.S)


def phrases(path):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    for m in NOOP.finditer(source):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
        yield m.group(1), unescape("".join(parts))


def catalogue(path):
    root = ET.parse(path).getroot()
    return {(c.findtext("name"), m.findtext("source")) for c in root.iter("context") for m in c.iter("message")}


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--generated", required=True)
    args.add_argument("--committed", required=True)
    args.add_argument("--phrases", nargs="+", required=True)
    args.add_argument("--scan", nargs="+", required=True)
    a = args.parse_args()
    faults = []

    phrase_files = {os.path.realpath(p) for p in a.phrases}
    for top in a.scan:
        for folder, dirs, files in os.walk(top):
            dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS]
            for name in sorted(files):
                path = os.path.join(folder, name)
                if not name.endswith((".cpp", ".h")) or name.startswith("bench_"):
                    continue
                if os.path.realpath(path) in phrase_files:
                    continue
                with open(path, encoding="utf-8") as f:
                    for line, text in literals(f.read()):
                        if CYRILLIC.search(text):
                            faults.append('%s:%d: a student-visible text outside the phrase files: "%s"'
                                          % (path, line, text))

    generated = catalogue(a.generated)
    for path in a.phrases:
        for context, source in phrases(path):
            if (context, source) not in generated:
                faults.append("%s: %s / %r is not in the catalogue %s" % (path, context, source, a.generated))

    committed = catalogue(a.committed)
    for context, source in sorted(generated - committed):
        faults.append("%s lacks %s / %r: regenerate it" % (a.committed, context, source))
    for context, source in sorted(committed - generated):
        faults.append("%s holds %s / %r, which no source has any more: regenerate it" % (a.committed, context, source))

    for f in faults:
        print("FAIL:", f)
    print("%d phrases in the catalogue, %d faults" % (len(generated), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
