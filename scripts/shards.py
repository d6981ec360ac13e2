#!/usr/bin/env python3
"""Splits the Win32 and end-to-end tests into shards of about equal time, and
keeps the per-test times that the split is made from.

    shards.py names LIST_OUTPUT                   test names from --gtest_list_tests
    shards.py plan TIMES N OUT BIN=NAMES...       the shards' test lists
    shards.py times TIMES BIN=NAMES... -- BIN=REPORT...   TIMES refreshed from reports
    shards.py check FLAGS REPORT                  the tests FLAGS deals out, each with a result in REPORT

TIMES holds one line per test: binary, test name and seconds, tab-separated
(scripts/test-times.tsv; the test command writes it after each run, so that
a developer can commit it now and then). `plan` deals the tests out longest
first, each onto the shard with the least time so far; a test missing from
TIMES counts DEFAULT_SECONDS. It writes OUT/K/BIN.flags (a GoogleTest flag
file with the shard's --gtest_filter, for the binaries the shard has tests
of) and OUT/K/BIN.seconds (the time it expects), for K = 1..N.
"""
import os
import sys
import xml.etree.ElementTree as ET

DEFAULT_SECONDS = 2.0


def list_names(path):
    """Full test names from GoogleTest's --gtest_list_tests output."""
    names, suite = [], None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip():
                continue
            text = line.split("#", 1)[0].strip()
            if not line.startswith(" "):
                suite = text if text.endswith(".") else None
            elif suite and text:
                names.append(suite + text)
    return names


def read_times(path):
    times = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                binary, name, seconds = line.rstrip("\n").split("\t")
                times[(binary, name)] = float(seconds)
    return times


def pairs(args):
    """BIN=VALUE arguments as (BIN, VALUE)."""
    return [tuple(a.split("=", 1)) for a in args]


def plan(times_path, count, out, lists):
    times = read_times(times_path)
    tests = []
    for binary, path in lists:
        with open(path, encoding="utf-8") as f:
            tests += [(times.get((binary, n), DEFAULT_SECONDS), binary, n) for n in f.read().split()]
    shards = [{"seconds": 0.0, "tests": {}} for _ in range(count)]
    for seconds, binary, name in sorted(tests, key=lambda t: (-t[0], t[1], t[2])):
        shard = min(shards, key=lambda s: s["seconds"])  # the first of the least loaded
        shard["seconds"] += seconds
        shard["tests"].setdefault(binary, []).append((name, seconds))
    for k, shard in enumerate(shards, start=1):
        folder = os.path.join(out, str(k))
        os.makedirs(folder, exist_ok=True)
        parts = []
        for binary, tests_of in sorted(shard["tests"].items()):
            with open(os.path.join(folder, binary + ".flags"), "w", encoding="utf-8") as f:
                f.write("--gtest_filter=" + ":".join(sorted(n for n, _ in tests_of)) + "\n")
            with open(os.path.join(folder, binary + ".seconds"), "w", encoding="utf-8") as f:
                f.write("%d\n" % round(sum(s for _, s in tests_of)))
            parts.append("%d of %s" % (len(tests_of), binary))
        print("shard %d: %s, about %d s" % (k, ", ".join(parts) or "nothing", round(shard["seconds"])))


def refresh(times_path, lists, reports):
    """Times of this run's reports replace the old ones; tests that no longer
    exist go; tests that failed or left no report keep their old times."""
    old = read_times(times_path)
    names = set()
    for binary, path in lists:
        with open(path, encoding="utf-8") as f:
            names |= {(binary, n) for n in f.read().split()}
    new = {k: v for k, v in old.items() if k in names}
    for binary, path in reports:
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError):
            continue
        for case in root.iter("testcase"):
            key = (binary, case.get("classname") + "." + case.get("name"))
            # A failed test's time says little about the next run (it may
            # have waited for something until its limit): it keeps its old one.
            if key in names and case.find("failure") is None:
                new[key] = float(case.get("time", "0"))
    with open(times_path + ".new", "w", encoding="utf-8") as f:
        f.write("# Seconds each Win32 and end-to-end test took in the last run of scripts/test.sh, which\n"
                "# balances its shards by them and writes this file anew after each run.\n")
        for (binary, name), seconds in sorted(new.items()):
            f.write("%s\t%s\t%.2f\n" % (binary, name, seconds))
    os.replace(times_path + ".new", times_path)
    print("per-test times written to %s (%d tests)" % (os.path.relpath(times_path), len(new)))


def dealt_names(flags_path):
    """The test names of a flag file's --gtest_filter (a list of full names)."""
    with open(flags_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("--gtest_filter="):
                return [n for n in line.strip()[len("--gtest_filter="):].split(":") if n]
    return []


def check(flags_path, report_path):
    """Each test dealt by FLAGS has a result in REPORT: the names without
    one are printed (one line each) and the count is the exit code."""
    dealt = dealt_names(flags_path)
    try:
        root = ET.parse(report_path).getroot()
        ran = {case.get("classname") + "." + case.get("name") for case in root.iter("testcase")}
    except (OSError, ET.ParseError):
        ran = set()
    missing = [n for n in dealt if n not in ran]
    for n in missing:
        print(n)
    return min(len(missing), 125)


def main(argv):
    if len(argv) >= 2 and argv[0] == "names":
        print("\n".join(list_names(argv[1])))
        return 0
    if len(argv) >= 4 and argv[0] == "plan":
        plan(argv[1], int(argv[2]), argv[3], pairs(argv[4:]))
        return 0
    if len(argv) == 3 and argv[0] == "check":
        return check(argv[1], argv[2])
    if len(argv) >= 2 and argv[0] == "times" and "--" in argv:
        split = argv.index("--")
        refresh(argv[1], pairs(argv[2:split]), pairs(argv[split + 1:]))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
