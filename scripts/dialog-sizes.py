#!/usr/bin/env python3
"""Lines of C++ per dialog of both programs: the median and the dialogs over a limit.

A dialog is a class under planning/ or ecology/ that derives, directly or through other
classes, from ui::AdaptiveDialog. Its lines are those of its header and source (the
files named after it, stem.h and stem.cpp) without blank lines, comments, includes and
lines of braces alone; a pair of files that holds several dialogs shares its lines
evenly among them.

    scripts/dialog-sizes.py [ROOT] [--over N] [--list]
"""
import argparse
import os
import re
import statistics
import sys

CLASS = re.compile(r"^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+)", re.M)
LONE_BRACES = re.compile(r"^[{}();\s]*$")


def code_lines(path):
    if not os.path.exists(path):
        return 0
    count = 0
    in_block = False
    for line in open(path, encoding="utf-8"):
        s = line.strip()
        if in_block:
            if "*/" in s:
                in_block = False
            continue
        if s.startswith("/*"):
            in_block = "*/" not in s
            continue
        if not s or s.startswith("//") or s.startswith("#include") or LONE_BRACES.match(s):
            continue
        # A closing brace with only a comment after it ("}  // namespace x").
        if re.match(r"^[{}();\s]*//", s):
            continue
        count += 1
    return count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=".")
    parser.add_argument("--over", type=int, default=60)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    bases = {}  # class -> base (last name part)
    where = {}  # class -> header path
    for top in ("planning", "ecology", "common"):
        for folder, _, files in os.walk(os.path.join(args.root, top)):
            for name in files:
                if not name.endswith(".h"):
                    continue
                path = os.path.join(folder, name)
                for m in CLASS.finditer(open(path, encoding="utf-8").read()):
                    bases[m.group(1)] = m.group(2).split("::")[-1]
                    where[m.group(1)] = path

    def is_dialog(cls, seen=()):
        base = bases.get(cls)
        if base == "AdaptiveDialog":
            return True
        return base is not None and base not in seen and is_dialog(base, seen + (cls,))

    by_header = {}
    for cls, header in where.items():
        rel = os.path.relpath(header, args.root)
        if rel.startswith("common") or not is_dialog(cls):
            continue
        by_header.setdefault(header, []).append(cls)

    sizes = []
    for header, classes in sorted(by_header.items()):
        lines = code_lines(header) + code_lines(header[:-2] + ".cpp")
        for cls in classes:
            sizes.append((lines / len(classes), cls, os.path.relpath(header, args.root)))
    if not sizes:
        sys.exit("no dialogs found")
    if args.list:
        for lines, cls, header in sorted(sizes, reverse=True):
            print(f"{lines:7.1f}  {cls}  {header}")
    print(f"dialogs: {len(sizes)}")
    print(f"median lines per dialog: {statistics.median(s[0] for s in sizes):.1f}")
    print(f"dialogs over {args.over} lines: {sum(1 for s in sizes if s[0] > args.over)}")


if __name__ == "__main__":
    main()
