# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# bash completion for tavolen-convert: options, quantities and units, as the
# program itself lists them (tavolen-convert --list, and --complete-units
# for the units' symbols and full texts).

_tavolen_convert_words() {
  # Offers the lines of a listing that start with the word being completed
  # (without its quotes or backslashes), quoted for the command line.
  local cur=$1 line
  cur=${cur#[\"\']}
  cur=${cur//\\/}
  while IFS= read -r line; do
    [[ -n $line && $line == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
  done
}

_tavolen_convert() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local program=${COMP_WORDS[0]} i word quantity="" from="" list=0 positional=0 ended=0
  COMPREPLY=()

  case $prev in
    -d | --decimals)
      COMPREPLY=($(compgen -W "0 1 2 3 4 5" -- "$cur"))
      return
      ;;
    -q | --quantity)
      _tavolen_convert_words "$cur" < <("$program" --list 2>/dev/null)
      return
      ;;
  esac

  # What the words before this one say: the quantity, --list, how many
  # positional arguments are given.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    ((positional == 1)) && from=$word
    if ((ended)); then
      ((positional++))
      continue
    fi
    case $word in
      --) ended=1 ;;
      -d | --decimals) ((i++)) ;;
      -q | --quantity)
        ((i++))
        quantity=${COMP_WORDS[i]}
        ;;
      --quantity=?*) quantity=${word#--quantity=} ;;
      -q?*) quantity=${word#-q} ;;
      --list) list=1 ;;
      -[0-9]* | -.*) ((positional++)) ;;
      -*) ;;
      *) ((positional++)) ;;
    esac
  done
  # The quantity and the first unit as typed, without their shell quoting.
  quantity=${quantity#[\"\']}
  quantity=${quantity%[\"\']}
  quantity=${quantity//\\/}
  from=${from#[\"\']}
  from=${from%[\"\']}
  from=${from//\\/}

  if ((!ended)) && [[ $cur == -* && $cur != -[0-9]* && $cur != -.* ]]; then
    COMPREPLY=($(compgen -W "-d --decimals -q --quantity --list --batch --help --version --" -- "$cur"))
    return
  fi
  if ((list)); then
    ((positional == 0)) && _tavolen_convert_words "$cur" < <("$program" --list 2>/dev/null)
    return
  fi
  # VALUE FROM TO: symbols and full texts of the units of the quantity if
  # one is given; for TO, else of the quantities FROM is a unit of.
  if [[ -n $quantity ]] && ((positional == 1 || positional == 2)); then
    _tavolen_convert_words "$cur" < <("$program" --complete-units -q "$quantity" 2>/dev/null)
  elif ((positional == 1)); then
    _tavolen_convert_words "$cur" < <("$program" --complete-units 2>/dev/null)
  elif ((positional == 2)); then
    _tavolen_convert_words "$cur" < <("$program" --complete-units -- "$from" 2>/dev/null)
  fi
}

complete -F _tavolen_convert tavolen-convert
