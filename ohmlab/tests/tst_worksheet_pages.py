#!/usr/bin/python3
"""A worksheet's problem pages read back from the PDF that ohmlab --worksheet
writes: one problem on every circuit, in Russian and in English.

- Under every problem, after its statement and before the next problem, the
  line for the answers (pdftotext -layout).
- Every circuit is drawn at one scale, and its labels and «+»/«−» marks come
  out in type of at least 7 pt.

How the labels are measured. The circuits' labels are glyph outlines, not
text: the PDF holds each glyph as a black filled path. The circuit's SVG
(its committed artwork) says which of its black fills are glyphs and which
label each belongs to («E1, r01», «r1», «I», «а», «+», …), in the order they
are drawn; the page's black fills are those of its circuits one after
another, in that order (the rest of the page is text and lines), so each
glyph of the PDF is known. A label's scale on paper is the size of its
glyphs' bounding box in the PDF over its size in the SVG (the diagonal, so
that a «−» counts by its length). The artwork sets labels and marks in 17 pt
type and their subscripts in 12 pt (pictures/src/common-circuit.tex, in TeX
points of 1/72.27 inch, its units big points); the smallest type of a label
on paper is therefore 12 * 72 / 72.27 * scale, and that must be at least
7 pt, for every label of every circuit. All labels of all circuits must
share one scale, within 2 %: the PDF holds each fill on whole 1/1200 inch
(ui::Drawing), which moves the box of the smallest label («а», a «−»,
about 90 such units across) by up to 1.3 %; the circuits' old scales were
up to 2.7 times apart.

    tst_worksheet_pages.py OHMLAB SVG_DIR
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

ohmlab, svg_dir = sys.argv[1], sys.argv[2]
SVG = "{http://www.w3.org/2000/svg}"
HREF = "{http://www.w3.org/1999/xlink}href"
SMALLEST_TYPE = 12 * 72 / 72.27  # the labels' subscripts, in units of the artwork
failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what)


# --- affine maps as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f

IDENTITY = (1, 0, 0, 1, 0, 0)


def then(m, n):
    """m applied after n"""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def transform_of(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        a = [float(v) for v in re.split(r"[ ,]+", args.strip())]
        if name == "translate":
            step = (1, 0, 0, 1, a[0], a[1] if len(a) > 1 else 0)
        elif name == "scale":
            step = (a[0], 0, 0, a[1] if len(a) > 1 else a[0], 0, 0)
        else:
            step = tuple(a)
        m = then(m, step)
    return m


def box_of(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def diagonal(b):
    return ((b[2] - b[0]) ** 2 + (b[3] - b[1]) ** 2) ** 0.5


def svg_points(d):
    """The points and control points of SVG path data (absolute M L H V C S Z)."""
    tokens = re.findall(r"[MLHVCSZ]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", d)
    points, cur, i, cmd = [], (0.0, 0.0), 0, None
    while i < len(tokens):
        if tokens[i] in "MLHVCSZ":
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                continue
        if cmd == "H":
            cur = (float(tokens[i]), cur[1])
            i += 1
        elif cmd == "V":
            cur = (cur[0], float(tokens[i]))
            i += 1
        else:
            cur = (float(tokens[i]), float(tokens[i + 1]))
            i += 2
        points.append(cur)
    return points


class Circuit:
    """A circuit's black fills in the order they are drawn: each a glyph of
    a label (the label's number) or None (a node dot, an arrow head)."""

    def __init__(self, file):
        root = ET.parse(file).getroot()
        self.ids = {e.get("id"): e for e in root.iter() if e.get("id")}
        self.fills = []  # (label or None, box in the artwork's units)
        self.labels = 0
        self.walk(root, IDENTITY, "#000", None, False)

    def walk(self, e, m, fill, label, in_defs):
        tag = e.tag[len(SVG):]
        if tag == "defs" and not in_defs:
            return
        fill = e.get("fill", fill)
        m = then(m, transform_of(e.get("transform")))
        if tag == "use":
            m = then(m, (1, 0, 0, 1, float(e.get("x", 0)), float(e.get("y", 0))))
            target = self.ids[e.get(HREF)[1:]]
            if label is None:  # a glyph outside a label group
                self.labels += 1
                label = self.labels
            self.walk(target, m, fill, label, True)
            return
        if tag in ("path", "rect"):
            if fill == "none" or fill.lower() in ("#fff", "#ffffff"):
                return
            if tag == "path":
                pts = svg_points(e.get("d"))
            else:
                x, y = float(e.get("x", 0)), float(e.get("y", 0))
                pts = [(x, y), (x + float(e.get("width")), y + float(e.get("height")))]
            self.fills.append((label if in_defs else None, box_of([apply(m, *p) for p in pts])))
            return
        for child in e:
            inner = label
            # A label: a group placed by a translation alone that holds glyphs.
            if child.tag == SVG + "g" and label is None \
                    and re.fullmatch(r"translate\([^)]*\)", child.get("transform") or "") \
                    and any(g.tag == SVG + "use" for g in child.iter()):
                self.labels += 1
                inner = self.labels
            self.walk(child, m, fill, inner, in_defs)

    def label_boxes(self):
        out = {}
        for label, box in self.fills:
            if label is not None:
                out.setdefault(label, []).append(box)
        return {label: union(boxes) for label, boxes in out.items()}


def pdf_pages(file):
    """Each page's content stream, decompressed, in page order."""
    data = open(file, "rb").read()
    objects = {}
    for m in re.finditer(rb"(\d+) 0 obj\s*<<((?:(?!endobj).)*?)>>\s*stream\r?\n", data, re.S):
        end = data.index(b"endstream", m.end())
        objects[int(m.group(1))] = (m.group(2), data[m.end():end])
    pages = []
    for m in re.finditer(rb"/Type\s*/Page\b(?!s)(.*?)>>", data, re.S):
        content = re.search(rb"/Contents\s+(\d+) 0 R", m.group(1))
        head, raw = objects[int(content.group(1))]
        pages.append(zlib.decompress(raw) if b"FlateDecode" in head else raw)
    return pages


def black_fills(content):
    """The boxes (in points) of the paths a content stream fills in black."""
    tokens = re.findall(rb"\((?:\\.|[^\\)])*\)|<[^>]*>|\[|\]|/[^\s/\[\]()<>]+|[^\s/\[\]()<>]+", content)
    stack, operands, path, fills = [], [], [], []
    ctm, black, in_text = IDENTITY, True, False
    for t in tokens:
        op = t.decode("latin-1")
        if not re.match(r"^[A-Za-z*'\"]+$", op) or op in ("true", "false", "null"):
            operands.append(op)
            continue
        nums = []
        for o in operands:
            try:
                nums.append(float(o))
            except ValueError:
                pass
        if op == "BT":
            in_text = True
        elif op == "ET":
            in_text = False
        elif op == "q":
            stack.append((ctm, black))
        elif op == "Q":
            ctm, black = stack.pop()
        elif op == "cm":
            ctm = then(ctm, tuple(nums[-6:]))
        elif op in ("scn", "sc", "rg", "g"):
            black = all(v == 0 for v in nums)
        elif op in ("m", "l") and not in_text:
            path.append(apply(ctm, nums[-2], nums[-1]))
        elif op == "c":
            path += [apply(ctm, nums[i], nums[i + 1]) for i in (-6, -4, -2)]
        elif op == "re":
            x, y, w, h = nums[-4:]
            path += [apply(ctm, x, y), apply(ctm, x + w, y + h)]
        elif op in ("f", "f*", "F", "B", "B*", "b", "b*", "S", "s", "n"):
            if op not in ("S", "s", "n") and black and path:
                fills.append(box_of(path))
            path = []
        operands = []
    return fills


def page_text(file, page, *options):
    return subprocess.run(["pdftotext", *options, "-f", str(page), "-l", str(page), file, "-"],
                          capture_output=True, text=True, check=True, env={**os.environ, "LC_ALL": "C"}).stdout


def check(lang, answer_line, heading):
    env = {**os.environ, "LANGUAGE": "ru", "QT_QPA_PLATFORM": "offscreen"}
    with tempfile.TemporaryDirectory() as tmp:
        pdf = os.path.join(tmp, "sheet.pdf")
        subprocess.run([ohmlab, "--lang", lang, "--worksheet", "--forms", "all", "--problems", "16",
                        "--output", pdf], env=env, check=True)
        circuits = {}
        scales = []
        answered, problems = 0, 0
        for number, content in enumerate(pdf_pages(pdf), start=1):
            # The answer line under each problem, before the next one.
            text = page_text(pdf, number, "-layout")
            starts = [m.start() for m in re.finditer(heading, text)] + [len(text)]
            sections = [text[a:b] for a, b in zip(starts, starts[1:])]
            problems += len(sections)
            for s in sections:
                if re.search(answer_line, s):
                    answered += 1
                else:
                    fail("%s, page %d: a problem without its answer line:\n%s" % (lang, number, s))
            # The page's black fills: its circuits' one after another.
            forms = [int(f) for f in re.findall(heading, page_text(pdf, number, "-raw"))]
            fills = black_fills(content)
            for form in forms:
                if form not in circuits:
                    circuits[form] = Circuit(os.path.join(svg_dir, "" if lang == "ru" else "en",
                                                          "circuit%d.svg" % form))
                c = circuits[form]
                mine, fills = fills[:len(c.fills)], fills[len(c.fills):]
                if len(mine) != len(c.fills):
                    fail("%s, page %d: circuit %d has %d black fills in the PDF, %d in its artwork"
                         % (lang, number, form, len(mine), len(c.fills)))
                    continue
                printed = {}
                for (label, _), box in zip(c.fills, mine):
                    if label is not None:
                        printed.setdefault(label, []).append(box)
                for label, svg_box in c.label_boxes().items():
                    scale = diagonal(union(printed[label])) / diagonal(svg_box)
                    scales.append((scale, form, label))
                    if SMALLEST_TYPE * scale < 7:
                        fail("%s, circuit %d, label %d: its subscripts in %.1f pt type"
                             % (lang, form, label, SMALLEST_TYPE * scale))
            if fills:
                fail("%s, page %d: %d black fills beyond its circuits'" % (lang, number, len(fills)))
        if problems != 16 or answered != 16:
            fail("%s: %d answer lines for %d problems, 16 wanted" % (lang, answered, problems))
        if len(circuits) != 16:
            fail("%s: %d circuits read back, 16 wanted" % (lang, len(circuits)))
        least, most = min(scales), max(scales)
        print("%s: %d labels on 16 circuits, scale %.4f to %.4f pt a unit: type %.1f pt and up (subscripts), "
              "%.1f pt (labels and marks)" % (lang, len(scales), least[0], most[0], SMALLEST_TYPE * least[0],
                                              17 * 72 / 72.27 * least[0]))
        if most[0] > 1.02 * least[0]:
            fail("%s: not one scale: circuit %d's label %d at %.4f, circuit %d's label %d at %.4f"
                 % (lang, least[1], least[2], least[0], most[1], most[2], most[0]))


check("ru", r"φ\s*1\s*−\s*φ\s*2\s*=\s*______\s*В\s+I\s*=\s*______\s*А\s+Совпадает:\s*да\s*/\s*нет",
      r"Задача \d+ \(код (\d+)-\d+\)")
check("en", r"φ\s*1\s*−\s*φ\s*2\s*=\s*______\s*V\s+I\s*=\s*______\s*A\s+Matches:\s*yes\s*/\s*no",
      r"Problem \d+ \(code (\d+)-\d+\)")
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("worksheet pages: all checks passed")
