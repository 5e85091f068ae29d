#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The program as a screen reader meets it on a real X session: a private
# D-Bus and AT-SPI bus, Xvfb, the program, then its tree read with pyatspi.
# Ends with 77 (skipped) when a tool is missing: packages xvfb, xauth,
# dbus, at-spi2-core, python3-pyatspi, xdotool.
# Usage: atspi_test.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session xdotool /usr/bin/python3 $launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/tavolen"  # its settings file stays in this folder
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PROBE="$here/atspi_probe.py" WORK="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

timeout -k 5 100 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  "$WORK/tavolen" & pid=$!
  status=0
  /usr/bin/python3 "$PROBE" names || status=1
  # 2 atm in psi, typed as a user types: the quantity list has the focus.
  # Bounded waits: a case that cannot go on fails and says so, it does not hang.
  main=$(timeout 30 xdotool search --sync --name "^Tavolen 3.0$" | head -1)
  [ -n "$main" ] || { echo "FAIL: no main window within 30 s"; kill $pid; exit 1; }
  timeout 10 xdotool windowfocus --sync "$main"
  for step in Pr Tab atm Tab psi Tab 2; do
    case $step in Tab) xdotool key Tab ;; *) xdotool type --delay 60 "$step" ;; esac
  done
  /usr/bin/python3 "$PROBE" result 29.392 || status=1
  # The constants window from the View menu; its values take the focus and
  # say what activating them does. A menu may open before it takes keys.
  for try in 1 2 3 4 5; do
    xdotool key alt+v; sleep 0.3; xdotool key p
    for wait in 1 2 3 4 5 6 7 8 9 10; do
      xdotool search --onlyvisible --name "^Important Physical Constants$" >/dev/null 2>&1 && break 2
      sleep 0.3
    done
    xdotool key Escape
  done
  /usr/bin/python3 "$PROBE" focused "Atomic mass unit: 1.66053906660E-27 kg" "copies 1.66053906660E-27" || status=1
  for n in 1 2 3 4 5 6 7 8 9 10; do xdotool key Down; done
  /usr/bin/python3 "$PROBE" focused "Magnetic constant: 1.25663706212E-6 H / m" "copies 1.25663706212E-6" ||
    status=1
  # Back to the main window: Shift+F10 opens its pop-up menu, which a
  # screen reader finds in the tree with its items.
  timeout 10 xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers shift+F10
  /usr/bin/python3 "$PROBE" popup "Small..." || status=1
  xdotool key Escape
  # F1: the help is a window, as the main window is.
  /usr/bin/python3 "$PROBE" window frame "Tavolen 3.0" || status=1
  xdotool key F1
  /usr/bin/python3 "$PROBE" window frame "Tavolen 3.0 Help" || status=1
  kill $pid; wait $pid
  kill $bus 2>/dev/null
  exit $status' >"$work/log" 2>&1
status=$?
grep -v -e "dbus-daemon" -e "SpiRegistry daemon" "$work/log"
exit $status
