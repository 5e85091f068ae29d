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
# Under the leak checker: the bridge's own leak is known (see the file).
if [ -n "${LSAN_OPTIONS:-}" ]; then
  cat "$here/../lsan.supp" "$here/atspi_lsan.supp" >"$work/lsan.supp"
  export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$work/lsan.supp"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0"
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

timeout -k 5 150 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  "$WORK/tavolen" & pid=$!
  status=0
  probe() { /usr/bin/python3 "$PROBE" "$@" || status=1; }
  # A menu of the focused window, opened by KEY, once it is open with ITEM
  # in it (a menu may open before it takes keys: KEY again if it did not).
  open_menu() {
    for try in 1 2; do
      xdotool key "$1"
      WAIT=10 /usr/bin/python3 "$PROBE" popup "$2" >/dev/null && return 0
      xdotool key Escape
    done
    xdotool key "$1"
    probe popup "$2"
  }
  /usr/bin/python3 "$PROBE" listen "$WORK/told" & listener=$!
  probe names
  # Bounded waits: a case that cannot go on fails and says so, it does not hang.
  main=$(timeout 30 xdotool search --sync --name "^Tavolen 3.0$" | head -1)
  [ -n "$main" ] || { echo "FAIL: no main window within 30 s"; kill $pid $listener; exit 1; }
  timeout 10 xdotool windowfocus --sync "$main"
  # 2 atm in psi, typed as a user types: the quantity list has the focus.
  for step in Pr Tab atm Tab psi Tab; do
    case $step in Tab) xdotool key Tab ;; *) xdotool type --delay 60 "$step" ;; esac
  done
  # The focus moves have been told, so the result change will be too.
  timeout 20 sh -c "until grep -q ^ready \"$WORK/told\"; do sleep 0.1; done" || { echo "FAIL: no focus change told"; status=1; }
  xdotool type 2
  probe heard "$WORK/told" "Result: 29.392"
  # After the choice each list still has its caption, and reads its entry.
  probe labelled "Select quantity:=Pressure and Stress" "Select initial unit:=atmospheres (atm)" \
    "Select final unit:=psi (lbf/in²)" "Enter inital value:=Enter inital value:" "Result:=Result: 29.392"
  # File > Clock > On: the check moves from Off to On, and is told.
  open_menu alt+f "Set Options..."
  xdotool key c
  probe popup "On"
  probe checked Clock Off
  xdotool key n
  probe checked Clock On
  probe told "$WORK/told" "checked check box On 1"
  probe checked "Always On Top" Off
  # The options: the decimal places spinner, reached by Tab, set by Home.
  open_menu alt+f "Set Options..."
  xdotool key s
  probe focused "Load Metric Prefix Table" ""
  xdotool key Tab Tab Tab Tab Tab Tab Home
  probe spin "Decimal places" 0
  xdotool key Escape
  # Closed by Esc: no longer in the tree. (Without a window manager nothing
  # gives the main window the focus back.)
  probe gone "Set Options..."
  timeout 10 xdotool windowfocus --sync "$main"
  probe active "Tavolen 3.0" "Set Options..."
  # The constants window from the View menu; its values take the focus and
  # say what activating them does.
  open_menu alt+v "Physical Constants..."
  xdotool key p
  probe focused "Atomic mass unit: 1.66053906660E-27 kg" "copies 1.66053906660E-27"
  for n in 1 2 3 4 5 6 7 8 9 10; do xdotool key Down; done
  probe focused "Magnetic constant: 1.25663706212E-6 H / m" "copies 1.25663706212E-6"
  # The prefix table reads row by row; Esc closes it, back to the converter.
  timeout 10 xdotool windowfocus --sync "$main"
  open_menu alt+v "Metric Prefix Table..."
  xdotool key m
  probe rows "Metric prefix table" 17 12 "micro	µ	0.000 001 = 10⁻⁶"
  probe active "Metric Prefixes" "Set Options..."
  xdotool key Escape
  probe active "Tavolen 3.0" "Metric Prefixes"
  # Shift+F10 opens the main window pop-up menu, which a screen reader
  # finds in the tree with its items.
  timeout 10 xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers shift+F10
  probe popup "Small..."
  xdotool key Escape
  # F1: the help is a window, as the main window is.
  probe window frame "Tavolen 3.0"
  xdotool key F1
  probe window frame "Tavolen 3.0 Help"
  kill $pid $listener; wait $pid
  kill $bus 2>/dev/null
  exit $status' >"$work/log" 2>&1
status=$?
grep -v -e "dbus-daemon" -e "SpiRegistry daemon" "$work/log"
exit $status
