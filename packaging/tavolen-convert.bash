# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# bash completion for tavolen-convert: options, quantities and units, as the
# program itself lists them (tavolen-convert --list, and --complete-units
# for the units' symbols and full texts).

_tavolen_convert_unquote() {
  # A word as typed, without its shell quoting: '...', "..." or backslashes.
  local word=$1
  case $word in
    \'*)
      word=${word#\'}
      word=${word%\'}
      ;;
    \"*)
      word=${word#\"}
      word=${word%\"}
      ;;
    *) word=${word//\\/} ;;
  esac
  printf '%s' "$word"
}

_tavolen_convert_words() {
  # Offers the lines of a listing that start with the word being completed,
  # as readline is to put them in: inside an open quote the text itself
  # (readline closes the quote; a ' inside '...' becomes '\''), else
  # quoted with backslashes.
  local cur=$1 line quote=""
  case $cur in
    \'* | \"*) quote=${cur:0:1} ;;
  esac
  cur=$(_tavolen_convert_unquote "$cur")
  while IFS= read -r line; do
    [[ -n $line && $line == "$cur"* ]] || continue
    case $quote in
      \') COMPREPLY+=("${line//\'/\'\\\'\'}") ;;
      \") COMPREPLY+=("$line") ;;
      *) COMPREPLY+=("$(printf '%q' "$line")") ;;
    esac
  done
}

_tavolen_convert() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local program=${COMP_WORDS[0]} i word quantity="" from="" list=0 positional=0 ended=0 to=0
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
  # positional arguments are given, and FROM: the words after VALUE, up to
  # "in", "to", "into" or "->" where one stands (TO follows it).
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if ((!ended)); then
      case $word in
        --) ended=1; continue ;;
        -d | --decimals) ((i++)); continue ;;
        -q | --quantity)
          ((i++))
          quantity=${COMP_WORDS[i]}
          continue
          ;;
        --quantity=?*) quantity=${word#--quantity=}; continue ;;
        -q?*) quantity=${word#-q}; continue ;;
        --list) list=1; continue ;;
        -[0-9]* | -.* | "->") ;;
        -*) continue ;;
      esac
    fi
    if ((positional >= 2 && !to)) && [[ $word == in || $word == to || $word == into || $word == "->" ]]; then
      to=1
      continue
    fi
    ((positional >= 1 && !to)) && from=${from:+$from }$(_tavolen_convert_unquote "$word")
    ((positional++))
  done
  # The quantity as typed, without its shell quoting.
  quantity=$(_tavolen_convert_unquote "$quantity")
  # After "in" or "to", the word is TO whatever came before.
  ((to)) && positional=2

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
