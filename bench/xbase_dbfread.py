#!/usr/bin/python3
"""Times a scan of every record's NAME with dbfread, for comparison with the
table engine's benchmark. Usage: xbase_dbfread.py <table.DBF> <repeats>.
Prints the best time of one scan (open and read every record) in seconds."""

import sys
import time

import dbfread


def scan(path):
    return sum(len(record["NAME"]) for record in dbfread.DBF(path, ignore_missing_memofile=True))


path, repeats = sys.argv[1], int(sys.argv[2])
best = None
for _ in range(repeats):
    start = time.perf_counter()
    scan(path)
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
print(best)
