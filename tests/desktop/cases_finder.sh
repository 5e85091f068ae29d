# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Typing into the closed unit lists on the real desktop: a symbol no text
# starts with picks its unit; the start of a text picks as before.
# Sourced by harness.sh; see there.

case_unit_list_symbol() {
  start_desktop
  start_program
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "Pres"
  xdotool key Tab
  xdotool type --delay 40 "atm"
  xdotool key Tab
  # No entry of Pressure starts with "mmHg": the torr is the unit it names.
  xdotool type --delay 40 "mmHg"
  xdotool key Tab
  xdotool type "1"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "1 atm in torr on the clipboard" clipboard_is "760.000"
  screenshot unit_list_symbol
  # Back in the final-unit list, the start of a text still picks.
  xdotool key --clearmodifiers shift+Tab
  sleep 0.5
  xdotool type --delay 40 "ps"
  xdotool key Tab
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "1 atm in psi on the clipboard" clipboard_is "14.696"
  # Force: "lbf" is the pound force.
  xdotool key --clearmodifiers shift+Tab shift+Tab shift+Tab
  sleep 0.5
  xdotool type --delay 40 "Force"
  xdotool key Tab
  xdotool type --delay 40 "lbf"
  xdotool key Tab
  sleep 0.5
  xdotool type --delay 40 "newt"
  xdotool key Tab
  xdotool key --clearmodifiers ctrl+a
  xdotool type "2"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "2 lbf in newtons on the clipboard" clipboard_is "8.896"
}
