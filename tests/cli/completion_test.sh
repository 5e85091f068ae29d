#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The bash completion of tavolen-convert, run in a real bash against the
# built program:  completion_test.sh COMPLETION_FILE PROGRAM_FOLDER
set -u
file=$1
export PATH=$2:$PATH
status=0

# What the completion offers for the words, the last being completed, one per line.
offers() {
  bash -c '
    . "$0"
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _tavolen_convert
    printf "%s\n" "${COMPREPLY[@]}"' "$file" "$@"
}

# expect LABEL WANT WORDS...: the offers, sorted, are WANT (lines).
expect() {
  local label=$1 want=$2
  shift 2
  local got
  got=$(offers "$@" | LC_ALL=C sort)
  want=$(printf '%s\n' "$want" | LC_ALL=C sort)
  if [ "$got" != "$want" ]; then
    printf 'FAIL %s\n  words: %s\n  want: %s\n  got:  %s\n' "$label" "$*" "${want//$'\n'/ | }" "${got//$'\n'/ | }"
    status=1
  fi
}

# has LABEL WORD WORDS...: WORD is among the offers.
has() {
  local label=$1 want=$2
  shift 2
  if ! offers "$@" | grep -qxF -- "$want"; then
    printf 'FAIL %s: %s not offered for: %s\n' "$label" "$want" "$*"
    status=1
  fi
}

# lacks LABEL WORD WORDS...: WORD is not among the offers.
lacks() {
  local label=$1 unwanted=$2
  shift 2
  if offers "$@" | grep -qxF -- "$unwanted"; then
    printf 'FAIL %s: %s offered for: %s\n' "$label" "$unwanted" "$*"
    status=1
  fi
}

expect "an option" "--version" tavolen-convert --vers
expect "-q completes quantities" 'Pressure\ and\ Stress' tavolen-convert -q Press
expect "-q with two quantities" $'Magnetic\\ Flux\nMagnetic\\ Flux\\ Density' tavolen-convert -q Magnetic\ Fl
expect "a symbol" "kPa" tavolen-convert 1 kP
expect "a full text" 'kilopascals\ \(kPa\)' tavolen-convert 1 kilop
has "a symbol of any quantity" "mmHg" tavolen-convert 1 mm
has "a full text of any quantity" 'parsec\ \(pc\)' tavolen-convert 1 parsec\ \(
# After the first unit, only the units that share a quantity with it.
expect "after kPa, pressures" $'psi\\ \\(lbf/in²\\)' tavolen-convert 1 kPa ps
has "after kPa, a pressure symbol" "atm" tavolen-convert 1 kPa a
lacks "after kPa, no acre" "acre" tavolen-convert 1 kPa a
lacks "after kPa, no area symbol" "a" tavolen-convert 1 kPa a
expect "after kPa, nothing of length" "" tavolen-convert 1 kPa ft
expect "after C, charge or temperature" $'F\nFahrenheit\\ \\(°F\\)\nFr' tavolen-convert 100 C F
has "after C, a temperature symbol" "°R" tavolen-convert 100 C °
has "after C, a charge" 'statcoulomb' tavolen-convert 100 C s
expect "after a quoted full text" $'in\ninch\\ \\(in\\)' tavolen-convert 1 "'foot (ft)'" in
expect "after a name found by its words" $'km' tavolen-convert 1 mile km
expect "after a name found by a variant" $'kilometre\\ \\(km\\)' tavolen-convert 1 miles kilo
has "after options and a negative value" "°F" tavolen-convert -d 2 -- -40 degC °
# -q narrows both units to the quantity.
expect "-q and FROM" $'atm\natmospheres\\ \\(atm\\)' tavolen-convert -q 'Pressure\ and\ Stress' 2 atm
expect "-qQUANTITY and TO" $'ft\nfoot\\ \\(ft\\)\nfathom\nfurlong\nfermi\nfm\nfemtometre\\ \\(fermi\\)\\ \\ \\(fm\\)' tavolen-convert -qLength 1 m f
expect "--list QUANTITY" 'Magnetic\ Flux\ Density' tavolen-convert --list Magnetic\ Flux\ D
expect "decimal places" "4" tavolen-convert -d 4
expect "no third unit" "" tavolen-convert 1 m ft i
exit $status
