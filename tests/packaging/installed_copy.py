#!/usr/bin/python3
"""Starts the program from its extracted Debian package, as a user with a
fresh home, and checks where it keeps that user's data.

usage: installed_copy.py <package.deb>

The package is unpacked with dpkg-deb -x into a temporary root. When the test
runs as root, the program runs as the user "nobody" (if there is one), so the
installation is read-only to it as on a real system; either way the whole
installation is hashed before and after. Each start waits until the program
holds the recipe table open, then ends it with SIGTERM, which closes it the
orderly way (the options file is written). A third user runs tarvo-cli
first: it makes that user's data folder and imports into it.
"""
import hashlib
import json
import os
import pathlib
import pwd
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

TABLES = ["RE.DBF", "ZU.DBF", "DE.DBF", "BA.DBF", "KA.DAT"]
RUN_COUNTER_OFFSET = 84


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def tree_hash(root):
    digest = hashlib.sha256()
    for path in sorted(p for p in root.rglob("*")):
        digest.update(str(path.relative_to(root)).encode())
        if path.is_symlink():
            digest.update(os.readlink(path).encode())
        elif path.is_file():
            digest.update(path.read_bytes())
        digest.update(oct(path.lstat().st_mode).encode())
    return digest.hexdigest()


def mark_field(table):
    """Offset of the first record and of MARK in a record, and MARK's length."""
    data = table.read_bytes()
    header_length, record_length = struct.unpack_from("<HH", data, 8)
    offset = 1  # the deletion flag
    pos = 32
    while data[pos] != 0x0D:
        name = data[pos:pos + 11].split(b"\0")[0].decode("ascii")
        length = data[pos + 16]
        if name == "MARK":
            return header_length, offset, length
        offset += length
        pos += 32
    fail(f"{table} has no MARK field")


def set_first_recipe_mark(table, mark):
    header, offset, length = mark_field(table)
    with open(table, "r+b") as f:
        f.seek(header + offset)
        f.write(mark.ljust(length).encode("ascii"))


def first_recipe_mark(table):
    header, offset, length = mark_field(table)
    data = table.read_bytes()
    return data[header + offset:header + offset + length].decode("ascii").strip()


def run_counter(options):
    return struct.unpack_from("<i", options.read_bytes(), RUN_COUNTER_OFFSET)[0]


def holds_open(pid, path):
    try:
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                if os.readlink(f"/proc/{pid}/fd/{fd}") == str(path):
                    return True
            except OSError:
                pass
    except OSError:
        pass
    return False


class User:
    """Whom the program runs as, with a home of its own below `work`."""

    def __init__(self, work, name, account):
        self.home = work / name
        self.home.mkdir()
        self.account = account
        if account:
            os.chown(self.home, account.pw_uid, account.pw_gid)

    @property
    def data(self):
        return self.home / ".local/share/tarvo/DATA"

    def popen(self, command, **kwargs):
        env = {"PATH": "/usr/bin:/bin", "HOME": str(self.home), "QT_QPA_PLATFORM": "offscreen",
               "XDG_RUNTIME_DIR": str(self.home), "LANG": "C.UTF-8"}
        demote = None
        if self.account:
            uid, gid = self.account.pw_uid, self.account.pw_gid

            def demote():
                os.setgroups([])
                os.setgid(gid)
                os.setuid(uid)
        return subprocess.Popen([str(c) for c in command], env=env, cwd=self.home, preexec_fn=demote, **kwargs)

    def cli(self, executable, *args):
        process = self.popen([executable, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        output, errors = process.communicate(timeout=300)
        if process.returncode != 0:
            fail(f"tarvo-cli {' '.join(args)} ended with {process.returncode}:\n{errors.decode()}")
        return output.decode("utf-8")

    def start(self, executable, expect_open):
        process = self.popen([executable], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 90
        while not holds_open(process.pid, expect_open):
            if process.poll() is not None:
                fail(f"the program ended before opening {expect_open}:\n{process.stdout.read().decode()}")
            if time.monotonic() > deadline:
                process.kill()
                fail(f"the program did not open {expect_open} within 90 s")
            time.sleep(0.1)
        process.send_signal(signal.SIGTERM)
        try:
            output, _ = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            fail("the program did not end after SIGTERM")
        if process.returncode != 0:
            fail(f"the program ended with {process.returncode}:\n{output.decode()}")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    package = pathlib.Path(sys.argv[1]).resolve()
    work = pathlib.Path(tempfile.mkdtemp(prefix="tarvo-installed-"))
    try:
        os.chmod(work, 0o755)
        root = work / "root"
        subprocess.run(["dpkg-deb", "-x", str(package), str(root)], check=True)
        executable = root / "usr/bin/tarvo"
        shared = root / "usr/share/tarvo"
        before = tree_hash(root)

        account = None
        if os.getuid() == 0:
            try:
                account = pwd.getpwnam("nobody")
            except KeyError:
                print("no user 'nobody': running as root, the data folder checked by its path")
        print("running as", account.pw_name if account else pwd.getpwuid(os.getuid()).pw_name)

        alice = User(work, "alice", account)
        alice.start(executable, alice.data / "RE.DBF")
        for name in TABLES:
            path = alice.data / name
            if not path.is_file() or path.is_symlink():
                fail(f"{path} is not a copy of its own")
        if not (alice.data / "DEFAULT.BMP").exists():
            fail("the interface pictures are not reachable from the user's data folder")
        settings = (alice.home / ".config/tarvo/tarvo.ini").read_text()
        if f"Program={alice.data.parent}/" not in settings:
            fail(f"the settings file does not record the data folder:\n{settings}")
        first_count = run_counter(alice.data / "OPTIONS.CFG")
        if tree_hash(root) != before:
            fail("the installation was written to")
        if first_recipe_mark(alice.data / "RE.DBF") != "0":
            fail("the delivered first recipe is already marked")

        # Marked between the runs through the table, as the mark command stores it.
        set_first_recipe_mark(alice.data / "RE.DBF", "1")
        alice.start(executable, alice.data / "RE.DBF")
        if first_recipe_mark(alice.data / "RE.DBF") != "1":
            fail("the mark was lost in the second run")
        if run_counter(alice.data / "OPTIONS.CFG") != first_count + 1:
            fail("the second run did not go on from the first run's options")
        if first_recipe_mark(shared / "DATA/RE.DBF") != "0":
            fail("the mark reached the delivered table")

        # Another user gets a data folder of their own, from the delivered data.
        bob = User(work, "bob", account)
        bob.start(executable, bob.data / "RE.DBF")
        if first_recipe_mark(bob.data / "RE.DBF") != "0":
            fail("the second user sees the first user's mark")
        if tree_hash(root) != before:
            fail("the installation was written to")
        # The command-line companion works on the same user data: its first
        # use makes the folder, and what it imports lands there.
        cli = root / "usr/bin/tarvo-cli"
        carol = User(work, "carol", account)
        names = carol.cli(cli, "list").splitlines()
        if not names or not (carol.data / "RE.DBF").is_file():
            fail("tarvo-cli did not make the user's data folder on its first use")
        export = carol.home / "recipes.json"
        carol.cli(cli, "export", "-o", export)
        summary = json.loads(carol.cli(cli, "import", "--on-conflict", "rename", "--json", export))
        if summary["dataDirectory"] != f"{carol.data}/" or not summary["renamed"]:
            fail(f"tarvo-cli imported elsewhere than into the user's data: {summary}")
        if len(carol.cli(cli, "list").splitlines()) != 2 * len(names):
            fail("the imported recipes are not in the user's list")
        if tree_hash(root) != before:
            fail("the installation was written to")
        print("ok: data folders made, reused and kept apart; installation unchanged")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
