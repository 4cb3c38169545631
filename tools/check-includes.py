#!/usr/bin/env python3
"""Fails when the program folders' includes form a cycle.

Each folder of the code (platform/numeric, platform/text, platform/ui,
ohmlab/solve, ohmlab/forms, …; a program's own top folder counts as one,
its phrase file as another) is a node; an #include "x/…" from a file in one folder to a header of
another is an edge. Tests, test helpers and tools are left out: they may
reach anything. Prints every cycle found and exits 1, else the layers.
  check-includes.py SOURCE_ROOT
"""
import os
import re
import sys

root = sys.argv[1]
programs = ["ohmlab", "deltastar"]
platform = ["numeric", "text", "ui"]


def folder(path):
    parts = path.split("/")
    if len(parts) == 2 and parts[1] == "Phrases.h":  # the words of every folder: a node of its own
        return path
    if parts[0] == "platform":
        return "platform/" + parts[1]
    return parts[0] + ("/" + parts[1] if len(parts) > 2 else "")


edges = {}
for top in programs + ["platform"]:
    for dirpath, dirnames, files in os.walk(os.path.join(root, top)):
        rel = os.path.relpath(dirpath, root)
        if re.search(r"/(tests|testing|tools|translations|pictures|desktop)(/|$)", rel + "/"):
            continue
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(rel, f)
            here = folder(path)
            program = path.split("/")[0]
            with open(os.path.join(root, path), encoding="utf-8") as src:
                for inc in re.findall(r'#include "([^"]+)"', src.read()):
                    first = inc.split("/")[0]
                    if first in platform:
                        there = "platform/" + first
                    elif "/" in inc and program in programs and os.path.isdir(os.path.join(root, program, first)):
                        there = program + "/" + first
                    elif inc == "Phrases.h" and program in programs:
                        there = program + "/Phrases.h"
                    elif "/" not in inc and program in programs and os.path.exists(os.path.join(root, program, inc)):
                        there = program
                    else:
                        continue
                    if there != here:
                        edges.setdefault(here, set()).add(there)

# Depth-first search for cycles.
cycles, state = [], {}


def visit(node, stack):
    state[node] = "open"
    stack.append(node)
    for nxt in sorted(edges.get(node, ())):
        if state.get(nxt) == "open":
            cycles.append(stack[stack.index(nxt):] + [nxt])
        elif nxt not in state:
            visit(nxt, stack)
    stack.pop()
    state[node] = "done"


for node in sorted(edges):
    if node not in state:
        visit(node, [])
if cycles:
    for c in cycles:
        print("include cycle: " + " -> ".join(c))
    sys.exit(1)
for node in sorted(edges):
    print(f"{node} -> {', '.join(sorted(edges[node]))}")
