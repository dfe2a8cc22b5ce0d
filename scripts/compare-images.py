#!/usr/bin/env python3
"""Compares screenshots pixel by pixel, such as scripts/gallery.sh's before
and after a change that should not be seen.

The gallery's pictures show the live world beside each dialog, and its
creatures, water and a few animations move between two runs of the same
build. So each side may be given as several runs: a pixel counts as changed
when the runs before agree on it, the runs after agree on it, and the two
sides do not. Names each picture with changed pixels (how many, and the box
around them) or that a directory lacks; exits 1 when there is any.

Usage: scripts/compare-images.py <before directory>... -- <after directory>...
"""
import os
import subprocess
import sys


def read_pixels(path):
    """Returns (width, height, rows) of a PNG, each row its RGB bytes."""
    data = subprocess.run(["pngtopnm", path], check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL).stdout
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("%s: not an 8-bit RGB picture" % path)
    width, height = int(fields[1]), int(fields[2])
    position += 1
    stride = 3 * width
    return width, height, [data[position + y * stride:position + (y + 1) * stride] for y in range(height)]


def changed_steady_pixels(befores, afters):
    """The pixels each side agrees on and the sides do not: a count and their box."""
    count = 0
    box = None
    for y, row in enumerate(afters[0][2]):
        reference = befores[0][2][y]
        if row == reference:
            continue
        before_rows = [before[2][y] for before in befores[1:]]
        after_rows = [after[2][y] for after in afters[1:]]
        for x in range(0, len(row), 3):
            pixel = row[x:x + 3]
            first = reference[x:x + 3]
            if (pixel == first or any(other[x:x + 3] != first for other in before_rows)
                    or any(other[x:x + 3] != pixel for other in after_rows)):
                continue
            count += 1
            left, top, right, bottom = box or (x // 3, y, x // 3, y)
            box = (min(left, x // 3), min(top, y), max(right, x // 3), max(bottom, y))
    return count, box


def main(arguments):
    if "--" not in arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before_directories = arguments[:arguments.index("--")]
    after_directories = arguments[arguments.index("--") + 1:]
    if not before_directories or not after_directories:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    names = sorted(name for name in os.listdir(before_directories[0]) if name.endswith(".png"))
    faults = 0
    for name in names:
        paths = [os.path.join(directory, name) for directory in before_directories + after_directories]
        missing = [path for path in paths if not os.path.isfile(path)]
        if missing:
            print("missing: " + ", ".join(missing))
            faults += 1
            continue
        pictures = [read_pixels(path) for path in paths]
        if any(picture[:2] != pictures[0][:2] for picture in pictures):
            print("differs: %s (another size)" % name)
            faults += 1
            continue
        count, box = changed_steady_pixels(pictures[:len(before_directories)], pictures[len(before_directories):])
        if count:
            print("differs: %s (%d pixels changed in %d,%d-%d,%d)" % ((name, count) + box))
            faults += 1
    for name in sorted(os.listdir(after_directories[0])):
        if name.endswith(".png") and name not in names:
            print("only after: " + name)
            faults += 1
    print("%d pictures, %d differing or missing" % (len(names), faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
