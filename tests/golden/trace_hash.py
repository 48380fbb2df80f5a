#!/usr/bin/env python3
"""Holds a run's trace to its recorded hash, so that a change meant to keep behaviour (a
restructuring, another compiler or standard library) is seen to keep every line of it.

    trace_hash.py check NAME TRACE.jsonl    exit 1 when the trace's hash is not the one recorded
    trace_hash.py update NAME TRACE.jsonl   record the trace's hash (when a change of behaviour is meant)

The hashes live in trace_hashes.json beside this file, one per run name.
"""
import hashlib
import json
import os
import sys

HASHES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "trace_hashes.json")


def main(argv):
    if len(argv) != 4 or argv[1] not in ("check", "update"):
        sys.exit(__doc__)
    mode, name, trace = argv[1:]
    with open(trace, "rb") as f:
        data = f.read()
    actual = hashlib.sha256(data).hexdigest()
    lines = data.count(b"\n")
    recorded = {}
    if os.path.exists(HASHES):
        with open(HASHES, encoding="utf-8") as f:
            recorded = json.load(f)
    if mode == "update":
        recorded[name] = actual
        with open(HASHES, "w", encoding="utf-8") as f:
            json.dump(recorded, f, indent=2, sort_keys=True)
            f.write("\n")
        print(f"{name}: recorded {actual} ({lines} lines)")
        return 0
    expected = recorded.get(name)
    if expected == actual:
        print(f"{name}: {actual} as recorded ({lines} lines)")
        return 0
    print(f"{name}: the trace changed: recorded {expected}, now {actual} ({lines} lines).\n"
          f"If the change in behaviour is meant, record it with\n"
          f"  {argv[0]} update {name} {trace}\n"
          f"and say in the commit why the trace changed.")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
