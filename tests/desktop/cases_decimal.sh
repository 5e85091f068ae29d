# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The decimal comma on the real desktop: a German session, chosen from LANG
# alone (whether or not the system has that locale), reads and writes its
# numbers with a comma; an English one keeps the point.
# Sourced by harness.sh; see there.

# Picks the quantity and kilometres to metres by keyboard, by the names the
# session shows; the focus ends in the value box.
choose_kilometre_metre() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "$1"
  xdotool key Tab
  xdotool type --delay 40 "$2"
  xdotool key Tab
  xdotool type --delay 40 "$3"
  xdotool key Tab
}

# Types VALUE into the value box and waits for RESULT on the clipboard.
type_and_copy() {
  xdotool type --delay 40 "$1"
  set_clipboard "before"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "$1 km in metres on the clipboard" clipboard_is "$2"
}

case_decimal_comma() {
  start_desktop
  # A German keyboard, as such a session has: xdotool then types "ä" with a
  # key of the map instead of a key it remaps for the moment, which a busy
  # program may read after the map is back.
  setxkbmap -layout de 2>/dev/null || true
  unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
  LANG=de_DE.UTF-8 start_program
  choose_kilometre_metre "Länge" "Kilometer" "Meter"
  type_and_copy "1,5" "1500,000"
  screenshot decimal_comma
  # A pasted value with a comma replaces the whole value and converts.
  set_clipboard "2,25"
  xdotool key --clearmodifiers ctrl+v
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "2,25 km in metres on the clipboard" clipboard_is "2250,000"
  close_main
  wait_program_end

  # English: the point, as ever.
  LANG=en_US.UTF-8 start_program
  choose_kilometre_metre "Len" "kilometre" "metre"
  type_and_copy "1.5" "1500.000"
}
