#!/usr/bin/env python3
"""Writes the depfile of one content generator step: the object files whose
code the step runs, as the linker would gather them.

Starting from the object that registers the step (compiled from STEP_SOURCE),
every undefined symbol is followed to the object that defines it, and so on.
A change to any source or header those objects are built from rebuilds one
of them, and the step runs again; a change anywhere else leaves the step
alone. Files given with --also (the manifest, the driver's source) are
inputs of every step, and so is every file listed in the --also-listed file
(the scores a step read, one per line) when it exists.

    step_inputs.py --nm NM --depfile FILE --target OUTPUT --step-source NAME.cpp
                   [--also FILE ...] [--also-listed FILE] OBJECT...
"""
import argparse
import os
import subprocess
import sys


def symbol_tables(nm, objects):
    """For each object: the global symbols it defines strongly, weakly, and the ones it needs."""
    listing = subprocess.run([nm, "-P", "-A", *objects], check=True, capture_output=True, text=True).stdout
    tables = {obj: (set(), set(), set()) for obj in objects}
    for line in listing.splitlines():
        # "object.o: symbol T value size"
        owner, _, rest = line.partition(": ")
        fields = rest.split()
        if owner not in tables or len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        strong, weak, needed = tables[owner]
        if kind == "U":
            needed.add(name)
        elif kind in "VWuv":
            weak.add(name)
        elif kind.isupper():
            strong.add(name)
    return tables


def closure(tables, start):
    strong_owner, weak_owners = {}, {}
    for obj, (strong, weak, _) in tables.items():
        for name in strong:
            strong_owner.setdefault(name, obj)
        for name in weak:
            weak_owners.setdefault(name, []).append(obj)
    reached, queue = set(start), list(start)
    while queue:
        for name in tables[queue.pop()][2]:
            owners = [strong_owner[name]] if name in strong_owner else weak_owners.get(name, [])
            for obj in owners:
                if obj not in reached:
                    reached.add(obj)
                    queue.append(obj)
    return reached


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--depfile", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("--step-source", required=True)
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--also-listed")
    parser.add_argument("objects", nargs="+")
    args = parser.parse_args()

    objects = [os.path.abspath(o) for o in args.objects]
    tables = symbol_tables(args.nm, objects)
    step = [o for o in objects if os.path.basename(o).startswith(args.step_source + ".")]
    if len(step) != 1:
        sys.exit("step_inputs.py: no single object of %s among %d objects" % (args.step_source, len(objects)))
    also = list(args.also)
    if args.also_listed and os.path.exists(args.also_listed):
        with open(args.also_listed) as listed:
            also += [line.strip() for line in listed if line.strip()]
    inputs = sorted(closure(tables, step)) + [os.path.abspath(f) for f in also]

    def escaped(path):
        return path.replace(" ", "\\ ")

    with open(args.depfile, "w") as out:
        out.write(escaped(os.path.abspath(args.target)) + ":")
        for path in inputs:
            out.write(" \\\n  " + escaped(path))
        out.write("\n")


if __name__ == "__main__":
    main()
