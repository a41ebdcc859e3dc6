# bash completion for zelvanor-cli: its options, as its own --help lists
# them, file names after an option that takes a FILE, the papers after
# --paper, the units after --units, the sides after --seam-side, and the ten
# input fields as NAME= for the NAME=TEXT arguments.

_zelvanor_cli_help() {
  local program=${COMP_WORDS[0]}
  command -v "$program" >/dev/null 2>&1 || program=zelvanor-cli
  "$program" --help 2>/dev/null
}

_zelvanor_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  if [[ $prev == --paper ]]; then
    COMPREPLY=($(compgen -W 'A4 A3 Letter Tabloid' -- "$cur"))
    return
  fi
  if [[ $prev == --units ]]; then
    COMPREPLY=($(compgen -W 'mm in' -- "$cur"))
    return
  fi
  if [[ $prev == --seam-side ]]; then
    COMPREPLY=($(compgen -W 'inside outside top' -- "$cur"))
    return
  fi
  if [[ $prev == --* ]]; then
    local file_options
    file_options=$(_zelvanor_cli_help | grep -o -- '--[a-z][a-z-]* <FILE>' | cut -d' ' -f1)
    if grep -qx -- "$prev" <<<"$file_options"; then
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return
    fi
    # Any other option with a value (--separator) takes no suggestion.
    if _zelvanor_cli_help | grep -q -- "^ *\(-[a-z], \)\?$prev <"; then
      return
    fi
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(_zelvanor_cli_help | grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
    return
  fi
  compopt -o nospace 2>/dev/null
  COMPREPLY=($(compgen -W 'ford= szog= seb= d1= d3= d5= l1= l5= dsz= ksz=' -- "$cur"))
}

complete -F _zelvanor_cli zelvanor-cli
