#!/usr/bin/python3
"""Interoperability of the table engine with other xBase tools.

1. Tables written by the engine (RE, ZU, DE, BA, K_D.DBF) are read field for
   field by dbfread, after copying each .SMT memo file to .FPT.
2. A FoxPro table written by the dbf module is read by the engine (its .FPT
   memo file copied to .SMT).

Usage: interop.py <xbase_interop_tool>. A missing python module is a failure.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

import dbf
import dbfread

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run_tool(tool, *args):
    result = subprocess.run([tool, *args], capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit("%s %s failed: %s" % (tool, " ".join(args), result.stderr.decode("latin-1")))
    return [json.loads(line) for line in result.stdout.decode("ascii").splitlines()]


def normalise(value):
    # dbfread gives memo texts as a str subclass; compare plain values.
    return str(value) if isinstance(value, str) else value


def engine_tables_read_by_dbfread(tool, directory):
    expected = run_tool(tool, "write", directory)
    check(len(expected) >= 10, "the tool wrote too few records: %d" % len(expected))
    for table in ["RE", "ZU", "DE", "BA", "K_D.DBF"]:
        base = table[:-4] if table.endswith(".DBF") else table
        shutil.copy(os.path.join(directory, base + ".SMT"), os.path.join(directory, base + ".FPT"))
        reader = dbfread.DBF(os.path.join(directory, base + ".DBF"), char_decode_errors="strict")
        check(reader.encoding == "cp1252", "%s: encoding %s" % (table, reader.encoding))
        rows = [r for r in expected if r["table"] == table]
        for kind, records in (("live", list(reader.records)), ("deleted", list(reader.deleted))):
            wanted = [r["fields"] for r in rows if r["deleted"] == (kind == "deleted")]
            check(len(records) == len(wanted),
                  "%s: %d %s records, expected %d" % (table, len(records), kind, len(wanted)))
            for number, (got, want) in enumerate(zip(records, wanted), 1):
                check(list(got.keys()) == list(want.keys()),
                      "%s: fields %s, expected %s" % (table, list(got.keys()), list(want.keys())))
                for name, value in want.items():
                    check(normalise(got.get(name)) == value,
                          "%s %s record %d, %s: dbfread read %r, written %r"
                          % (table, kind, number, name, got.get(name), value))


def dbf_table_read_by_engine(tool, directory):
    values = [
        ("Pi\u00f1a Colada", 104, True, "Shake \u00bc oz.\r\n" * 40),
        ("Rum", 17, False, ""),
        ("Gone", 5, True, "bye"),
        ("Cr\u00e8me", 9999, False, "short"),
    ]
    path = os.path.join(directory, "PY.dbf")
    table = dbf.Table(path, "NAME C(30); CODE N(5,0); HOME L; NOTE M", dbf_type="fp", codepage="cp1252")
    table.open(dbf.READ_WRITE)
    for row in values:
        table.append(row)
    dbf.delete(table[2])
    table.close()
    memo = [f for f in os.listdir(directory) if f.lower() == "py.fpt"]
    check(len(memo) == 1, "dbf wrote no memo file: %s" % os.listdir(directory))
    shutil.copy(os.path.join(directory, memo[0]), os.path.join(directory, "PY.SMT"))
    got = run_tool(tool, "dump", directory, "PY.dbf")
    check(len(got) == len(values), "engine read %d records, dbf wrote %d" % (len(got), len(values)))
    for number, (record, (name, code, home, note)) in enumerate(zip(got, values), 1):
        fields = record["fields"]
        want = {"NAME": name, "CODE": code, "HOME": home, "NOTE": note}  # dbf stores an empty memo as an empty block
        for key, value in want.items():
            check(fields.get(key) == value,
                  "PY record %d, %s: engine read %r, dbf wrote %r" % (number, key, fields.get(key), value))
        check(record["deleted"] == (number == 3), "PY record %d: deleted flag %r" % (number, record["deleted"]))


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as ours, tempfile.TemporaryDirectory() as theirs:
        engine_tables_read_by_dbfread(tool, ours)
        dbf_table_read_by_engine(tool, theirs)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("interop: engine tables read by dbfread, dbf table read by the engine")


main()
