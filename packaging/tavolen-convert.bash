# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# bash completion for tavolen-convert: options, quantities and units, as the
# program itself lists them (tavolen-convert --list [QUANTITY]).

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
  local program=${COMP_WORDS[0]} i word quantity="" list=0 positional=0 ended=0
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
  # The quantity as typed, without its shell quoting.
  quantity=${quantity#[\"\']}
  quantity=${quantity%[\"\']}
  quantity=${quantity//\\/}

  if ((!ended)) && [[ $cur == -* && $cur != -[0-9]* && $cur != -.* ]]; then
    COMPREPLY=($(compgen -W "-d --decimals -q --quantity --list --batch --help --version --" -- "$cur"))
    return
  fi
  if ((list)); then
    ((positional == 0)) && _tavolen_convert_words "$cur" < <("$program" --list 2>/dev/null)
    return
  fi
  # VALUE FROM TO: units for FROM and TO, of the quantity if one is given.
  if ((positional == 1 || positional == 2)); then
    if [[ -n $quantity ]]; then
      _tavolen_convert_words "$cur" < <("$program" --list "$quantity" 2>/dev/null)
    else
      _tavolen_convert_words "$cur" < <(
        "$program" --list 2>/dev/null | while IFS= read -r word; do
          "$program" --list "$word" 2>/dev/null
        done | sort -u
      )
    fi
  fi
}

complete -F _tavolen_convert tavolen-convert
