# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Typing into the closed unit lists on the real desktop: a symbol no text
# starts with picks its unit; the start of a text picks as before.
# Sourced by harness.sh; see there.

# Each list is typed into once per case: typing into it again would have
# to wait out the keyboard interval that joins keys into one word.
# 1 atm into the Pressure unit typed as $1 into the final list, copied.
copy_one_atm_in() {
  start_desktop
  start_program
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "Pres"
  xdotool key Tab
  xdotool type --delay 40 "atm"
  xdotool key Tab
  xdotool type --delay 40 "$1"
  xdotool key Tab
  xdotool type "1"
  xdotool key --clearmodifiers ctrl+c
}

case_unit_list_symbol() {
  # No entry of Pressure starts with "mmHg": the torr is the unit it names.
  copy_one_atm_in "mmHg"
  wait_for 20 "1 atm in torr on the clipboard" clipboard_is "760.000"
  screenshot unit_list_symbol
}

# The start of a text picks as before.
case_unit_list_prefix() {
  copy_one_atm_in "ps"
  wait_for 20 "1 atm in psi on the clipboard" clipboard_is "14.696"
}

# Force: "lbf" is the pound force, "newt" the start of the newton.
case_unit_list_force() {
  start_desktop
  start_program
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "Force"
  xdotool key Tab
  xdotool type --delay 40 "lbf"
  xdotool key Tab
  xdotool type --delay 40 "newt"
  xdotool key Tab
  xdotool type "2"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "2 lbf in newtons on the clipboard" clipboard_is "8.896"
}

# The everyday names of the command line, typed into the window's lists:
# each list is typed into once, so no keyboard interval has to run out.
case_unit_list_everyday_names() {
  start_desktop
  start_program
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "Velo"
  xdotool key Tab
  # No Velocity entry starts with "mp": "mph" is the miles per hour.
  xdotool type --delay 40 "mph"
  xdotool key Tab
  # Nor with "km": "km/h" is the symbol of the kilometres per hour.
  xdotool type --delay 40 "km/h"
  xdotool key Tab
  xdotool type "60"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "60 mph in km/h on the clipboard" clipboard_is "96.561"
  screenshot unit_list_everyday_names
}
