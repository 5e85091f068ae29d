# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The program in German on the real desktop: chosen from LANG alone, as a
# desktop session sets it, whether or not the system has that locale.
# Sourced by harness.sh; see there.

# Converts 123 atm to psi by keyboard: the quantity by the start of its
# shown name, the units by their symbols; the result read off the clipboard.
convert_pressure_by_keyboard() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "$1"
  xdotool key Tab
  xdotool type --delay 40 "atm"
  xdotool key Tab
  xdotool type --delay 40 "psi"
  xdotool key Tab
  xdotool type --delay 40 "123"
  set_clipboard "before"
  xdotool key --clearmodifiers ctrl+c
}

case_german() {
  start_desktop
  # English first, for the number to compare with.
  start_program
  convert_pressure_by_keyboard "Pres"
  wait_for 20 "the English result on the clipboard" clipboard_is "1807.602"
  close_main
  wait_program_end

  # LANG for the program alone: this shell keeps a locale it has.
  unset LC_ALL LC_MESSAGES LANGUAGE
  LANG=de_DE.UTF-8 start_program
  convert_pressure_by_keyboard "Druck"
  wait_for 20 "the same result in German, with its decimal comma" clipboard_is "1807,602"
  screenshot german-main

  # The menus by their German access keys: Datei, Optionen...
  xdotool key --clearmodifiers alt+d
  xdotool key --clearmodifiers o
  wait_for 20 "the options dialog by its German title" window_shown '^Optionen\.\.\.$'
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog closed" is_active "$MAIN"
  # Hilfe, Über Tavolen 3.0...
  xdotool key --clearmodifiers alt+h
  xdotool key --clearmodifiers b
  # The title's "Ü" as any byte: xdotool matches in this shell's locale.
  wait_for 20 "the About window by its German title" window_shown 'ber Tavolen v3\.0\.\.\.$'
  screenshot german-about
  xdotool key --clearmodifiers Escape
  wait_for 20 "the About window closed" is_active "$MAIN"

  # A message box in German: nothing to copy from an empty value box.
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "the German message box" window_shown '^Erneut versuchen\.$'
  screenshot german-message
  xdotool key --clearmodifiers Return
  wait_for 20 "the message box closed" is_active "$MAIN"

  # What was written is what English writes: keys and values, no names.
  close_main
  wait_program_end
  expect_eq "the settings' decimal places" "3" "$(ini_value settings numericformatting)"
  if grep -q 'Druck\|Länge' "$PROGRAM_DIR/tavoln.ini"; then
    fail "a German name in the settings file: $(cat "$PROGRAM_DIR/tavoln.ini")"
  fi
}
