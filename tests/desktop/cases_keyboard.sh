# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The windows used with the keyboard alone on the real desktop.
# Sourced by harness.sh; see there.

# The table windows' helpers (open_table, table_keys).
source "$(dirname "${BASH_SOURCE[0]}")/cases_tables.sh"

case_physconst_keyboard() {
  start_desktop
  start_program
  open_table "Important Physical Constants" menu p
  set_clipboard "before"
  # The first value has the focus; ten rows down is the magnetic constant,
  # which the small view scrolls into sight.
  xdotool key --clearmodifiers Down Down Down Down Down Down Down Down Down Down
  xdotool key --clearmodifiers Return
  wait_for 10 "the magnetic constant on the clipboard" clipboard_is "1.25663706212E-6"
  screenshot physconst_keyboard
  xdotool key --clearmodifiers Tab space
  wait_for 10 "the neutron's mass on the clipboard" clipboard_is "1.67492749804E-24"
  xdotool key --clearmodifiers Tab ctrl+c
  wait_for 10 "pi on the clipboard" clipboard_is "3.1415926536"
  table_keys alt+b
  wait_for 20 "the table hidden" is_unmapped "$TABLE"
  wait_for 20 "the main window active" is_active "$MAIN"
}
