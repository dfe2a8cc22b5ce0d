#!/usr/bin/env python3
"""Compiles source files of a unity build each on its own.

In a unity build the files of a batch share one translation unit, so a file
that forgets an include still compiles when a neighbour of its batch includes
it, and then fails in every build without batches (the default configuration).
This check takes each file's compile command from the batch it belongs to in
the build's compile_commands.json and compiles the file alone with it
(-fsyntax-only: no object is written), through the build's compiler
launcher.

Which files: those changed since a base commit (committed or not), and for a
changed header the source file of the same name beside it. The base is, in
this order, --base or DRAVO_STANDALONE_BASE, the last tag reachable from HEAD
(a release), or the commit recorded in scripts/check-standalone.base. Files
that the build already compiles on their own are not checked again.

Each file costs a second or two of a core, so the check must not grow with
the history: with the recorded base or a tag, more than --most changed files
(100, about a minute and a half on two cores) fail the check with a request
to move the base. `--all --record` checks every file of every batch and, when
all compile and the checkout has no uncommitted change, records HEAD as the
new base: the record moves only with a run that checked everything it skips.

    scripts/check-standalone.py [--base <commit>] [--all [--record]] [--most N] [-j jobs] [build dir]

Exits with 0 when every file compiles, 1 when one does not (each is listed
with the compiler's report) or when the base lags, 2 on a usage error, and 77
when there is no base to compare with (no git checkout, or a clone without the
base's history): the test suite counts that as skipped.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

SKIPPED = 77
MOST_CHANGED_FILES = 100
BASE_RECORD = os.path.join("scripts", "check-standalone.base")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
HEADER_SUFFIXES = (".h", ".hpp")


def git(source_dir, *arguments):
    result = subprocess.run(["git", "-C", source_dir, *arguments], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def recorded_base(source_dir):
    try:
        with open(os.path.join(source_dir, BASE_RECORD), encoding="utf-8") as file:
            for line in file:
                line = line.strip()
                if line and not line.startswith("#"):
                    return line
    except OSError:
        pass
    return None


def has_uncommitted_changes(source_dir):
    return git(source_dir, "status", "--porcelain", "--untracked-files=no") != ""


def record_base(source_dir, head):
    """Records head as the commit every file of every batch compiled on its own at."""
    with open(os.path.join(source_dir, BASE_RECORD), "w", encoding="utf-8") as file:
        file.write("# The commit scripts/check-standalone.py compares with when no tag is\n"
                   "# reachable: every file of every unity batch compiled on its own there\n"
                   "# (written by `scripts/check-standalone.py --all --record`).\n"
                   "%s\n" % head)


def find_base(source_dir, requested):
    """The base commit and how it was chosen, or (None, reason)."""
    if git(source_dir, "rev-parse", "--git-dir") is None:
        return None, "the source directory is not a git checkout"
    candidates = []
    if requested:
        candidates.append((requested, "given"))
    else:
        tag = git(source_dir, "describe", "--tags", "--abbrev=0")
        if tag:
            candidates.append((tag, "the last tag"))
        recorded = recorded_base(source_dir)
        if recorded:
            candidates.append((recorded, "the recorded base"))
    for candidate, how in candidates:
        commit = git(source_dir, "rev-parse", "--verify", "--quiet", candidate + "^{commit}")
        if commit:
            return commit, "%s %s" % (how, candidate)
    return None, "neither a tag nor the recorded base is in this checkout's history"


def changed_files(source_dir, base):
    """Paths relative to the source directory changed since base, the working tree included."""
    changed = git(source_dir, "diff", "--name-only", "--diff-filter=d", base, "--")
    untracked = git(source_dir, "ls-files", "--others", "--exclude-standard")
    files = set()
    for listing in (changed, untracked):
        if listing:
            files.update(line for line in listing.splitlines() if line)
    return files


def batched_sources(build_dir):
    """Maps every source file of a unity batch to the batch's compile entry."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
    sources = {}
    for entry in entries:
        batch = entry["file"]
        if not re.search(r"/Unity/unity_[0-9]+_[a-z]+\.[a-z]+$", batch):
            continue
        with open(batch, encoding="utf-8") as file:
            for path in include.findall(file.read()):
                sources[os.path.realpath(path)] = entry
    return sources


def compiler_launchers(build_dir):
    """The build's compiler launchers (a compiler cache, a cap on compilers) by language."""
    launchers = {}
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as file:
            for line in file:
                match = re.match(r"CMAKE_(CXX|C)_COMPILER_LAUNCHER:[A-Z]+=(.+)$", line.rstrip("\n"))
                if match:
                    launchers[match.group(1)] = match.group(2).split(";")
    except OSError:
        pass
    return launchers


def standalone_command(entry, source, launchers):
    """The batch's command for the one file, checking its syntax only."""
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    language = "C" if entry["file"].endswith(".c") else "CXX"
    command = list(launchers.get(language, []))
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if argument in ("-c", "-MD", "-MMD") or os.path.realpath(argument) == os.path.realpath(entry["file"]):
            continue
        command.append(argument)
    return command + ["-fsyntax-only", source]


def compile_alone(entry, source, launchers):
    result = subprocess.run(standalone_command(entry, source, launchers), cwd=entry["directory"], capture_output=True,
                            text=True)
    return result.returncode, result.stdout + result.stderr


def main():
    parser = argparse.ArgumentParser(description="Compile the files of a unity build each on its own.")
    parser.add_argument("build_dir", nargs="?", default="build", help="a configured unity build (default: build)")
    parser.add_argument("--base", default=os.environ.get("DRAVO_STANDALONE_BASE"),
                        help="check the files changed since this commit")
    parser.add_argument("--all", action="store_true", help="check every file of every batch")
    parser.add_argument("--record", action="store_true",
                        help="with --all: record HEAD as the base when every file compiles")
    parser.add_argument("--most", type=int, default=MOST_CHANGED_FILES,
                        help="changed files the recorded base may lag by (default: %(default)s)")
    parser.add_argument("--source-dir", default=os.path.dirname(os.path.dirname(os.path.realpath(__file__))),
                        help="the checkout (default: this script's)")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="compilers at once")
    options = parser.parse_args()
    if options.record and not options.all:
        parser.error("--record goes with --all")

    source_dir = os.path.realpath(options.source_dir)
    if options.record and has_uncommitted_changes(source_dir):
        print("check-standalone: --record needs a checkout without uncommitted changes: the files checked must be "
              "HEAD's", file=sys.stderr)
        return 2
    build_dir = os.path.realpath(options.build_dir)
    if not os.path.isfile(os.path.join(build_dir, "compile_commands.json")):
        print("check-standalone: %s has no compile_commands.json; configure it first" % build_dir,
              file=sys.stderr)
        return 2
    sources = batched_sources(build_dir)
    if not sources:
        print("check-standalone: %s builds no unity batches, so every file already compiles on its own"
              % build_dir)
        return 0

    if options.all:
        selected = sorted(sources)
        print("check-standalone: all %d files of the unity batches" % len(selected))
    else:
        base, how = find_base(source_dir, options.base)
        if base is None and options.base:
            print("check-standalone: the base %s is not a commit of this checkout" % options.base, file=sys.stderr)
            return 2
        if base is None:
            print("check-standalone: skipped: %s" % how)
            return SKIPPED
        wanted = set()
        for path in changed_files(source_dir, base):
            stem, suffix = os.path.splitext(os.path.join(source_dir, path))
            if suffix in SOURCE_SUFFIXES:
                wanted.add(stem + suffix)
            elif suffix in HEADER_SUFFIXES:
                wanted.update(stem + other for other in SOURCE_SUFFIXES)
        selected = sorted(path for path in (os.path.realpath(p) for p in wanted) if path in sources)
        print("check-standalone: %d files of the unity batches changed since %s (%s)"
              % (len(selected), base[:12], how))
        if not options.base and len(selected) > options.most:
            print("check-standalone: the base lags: more than %d changed files make this check too slow for CI's "
                  "two cores; run `scripts/check-standalone.py --all --record` on a checkout without "
                  "uncommitted changes and commit %s" % (options.most, BASE_RECORD))
            return 1

    launchers = compiler_launchers(build_dir)
    started = time.monotonic()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        results = {pool.submit(compile_alone, sources[path], path, launchers): path for path in selected}
        for future in concurrent.futures.as_completed(results):
            status, output = future.result()
            path = os.path.relpath(results[future], source_dir)
            if status != 0:
                failed.append(path)
                print("FAILED: %s compiles only inside its unity batch\n%s" % (path, output), flush=True)
    print("check-standalone: %d of %d files compile on their own (%.0f s)"
          % (len(selected) - len(failed), len(selected), time.monotonic() - started))
    for path in sorted(failed):
        print("  does not compile on its own: %s" % path)
    if failed:
        return 1
    if options.record:
        head = git(source_dir, "rev-parse", "HEAD")
        record_base(source_dir, head)
        print("check-standalone: recorded %s as the base in %s" % (head, BASE_RECORD))
    return 0


if __name__ == "__main__":
    sys.exit(main())
