#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
"""The bash completion of tavolen-convert as a person meets it: an
interactive bash on a pseudo-terminal, keys typed into readline, Tab
pressed inside no quotes, '...' and "...". Each completed line is then
run, so the words the completion gave must be words the program accepts.

    completion_pty.py COMPLETION_FILE PROGRAM_FOLDER
"""
import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

completion, folder = sys.argv[1], sys.argv[2]
TIMEOUT = 10.0


class Bash:
    def __init__(self):
        env = dict(os.environ, PATH=folder + os.pathsep + os.environ.get("PATH", ""),
                   TERM="dumb", INPUTRC="/dev/null", HOME=os.environ.get("TMPDIR", "/tmp"),
                   LC_ALL="C.UTF-8", PS1="$ ", PS2="> ")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)
        # Wide enough that no line wraps.
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
        self.seen = b""
        self.run("bind 'set enable-bracketed-paste off' 2>/dev/null; PS1='$ '; . " + sh_quote(completion))

    def read_until(self, pattern):
        deadline = time.monotonic() + TIMEOUT
        while True:
            match = re.search(pattern, self.seen, re.S)
            if match:
                self.seen = self.seen[match.end():]
                return match
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"waited for {pattern!r}; the terminal shows {self.seen[-400:]!r}")
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.seen += os.read(self.fd, 4096)
                except OSError:
                    raise TimeoutError("bash ended")

    def run(self, line):
        """Runs a line and waits for what it printed, up to a marker."""
        marker = "DONE%d" % time.monotonic_ns()
        os.write(self.fd, (line + "; echo " + marker[:4] + "''" + marker[4:] + "\n").encode())
        return self.read_until(re.escape(marker.encode()) + rb"\r?\n").string

    def complete(self, typed, then):
        """Types typed, presses Tab, adds then, and prints each word of the
        line as the shell parsed it. Returns the words."""
        marker = "MARK%d" % time.monotonic_ns()
        # Tab; then to the line's start (Ctrl-A) for the printing command,
        # and to its end (Ctrl-E) for the rest.
        os.write(self.fd, typed.encode() + b"\t")
        os.write(self.fd, b"\x01printf 'ARG<%s>\\n' \x05" + then.encode() +
                 b"; echo " + marker[:4].encode() + b"''" + marker[4:].encode() + b"\n")
        shown = self.read_until(re.escape(marker.encode()) + rb"\r?\n").string.decode(errors="replace")
        return re.findall(r"(?m)^ARG<(.*?)>\r?$", shown)

    def close(self):
        os.write(self.fd, b"exit\n")
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass


def sh_quote(s):
    return "'" + s.replace("'", "'\\''") + "'"


failures = 0


def check(label, got, want):
    global failures
    if got != want:
        failures += 1
        print(f"FAIL {label}\n  want: {want!r}\n  got:  {got!r}")


bash = Bash()
# (typed before Tab, typed after it, the words the shell then parses)
cases = [
    ("tavolen-convert -q Pre", " 1 atm psi", ["tavolen-convert", "-q", "Pressure and Stress", "1", "atm", "psi"]),
    ("tavolen-convert -q 'Pre", " 1 atm psi", ["tavolen-convert", "-q", "Pressure and Stress", "1", "atm", "psi"]),
    ("tavolen-convert -q \"Pre", " 1 atm psi", ["tavolen-convert", "-q", "Pressure and Stress", "1", "atm", "psi"]),
    ("tavolen-convert 1 kilometre\\ \\(", "m", ["tavolen-convert", "1", "kilometre (km)", "m"]),
    ("tavolen-convert 1 'kilometre (", "m", ["tavolen-convert", "1", "kilometre (km)", "m"]),
    ("tavolen-convert 1 \"kilometre (", "m", ["tavolen-convert", "1", "kilometre (km)", "m"]),
    # a ' inside the text
    ("tavolen-convert -q Angle 1 second\\ \\(", "rad", ["tavolen-convert", "-q", "Angle", "1", "second ('')", "rad"]),
    ("tavolen-convert -q Angle 1 'second (", "rad", ["tavolen-convert", "-q", "Angle", "1", "second ('')", "rad"]),
    ("tavolen-convert -q Angle 1 \"second (", "rad", ["tavolen-convert", "-q", "Angle", "1", "second ('')", "rad"]),
    # TO after "in", with FROM in several words
    ("tavolen-convert 5 US nautical mile in 'kilometre (", "", ["tavolen-convert", "5", "US", "nautical", "mile", "in", "kilometre (km)"]),
]
for typed, then, want in cases:
    try:
        words = bash.complete(typed, then)
    except TimeoutError as e:
        failures += 1
        print(f"FAIL {typed!r}: {e}")
        bash.close()
        bash = Bash()
        continue
    check(f"{typed!r} + Tab", words, want)
    # The program takes the words: the same command, run for real.
    out = bash.run(" ".join(sh_quote(w) for w in want) + " >/dev/null 2>&1; echo status=$?")
    check(f"{typed!r} + Tab, run", b"status=0" in out, True)
bash.close()
print(f"{len(cases) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
