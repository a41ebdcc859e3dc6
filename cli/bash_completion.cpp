#include "cli/bash_completion.h"

#include "cli/option_table.h"

namespace zelvanor {

namespace {

std::string Joined(const std::vector<std::string>& words, std::string_view after = "") {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word + std::string(after);
  return text;
}

// "--pdf|--svg" for a case pattern: every row whose value is of `kind`.
std::string Pattern(TValueKind kind) {
  std::string pattern;
  for (const TOption& option : OptionTable()) {
    if (option.values == kind) pattern += (pattern.empty() ? "" : "|") + Dashed(option.name);
  }
  return pattern;
}

std::string Names(bool (*keep)(const TOption&)) {
  std::vector<std::string> names;
  for (const TOption& option : OptionTable()) {
    if (keep(option)) names.push_back(Dashed(option.name));
  }
  return Joined(names);
}

// One arm of the case on the option before the word: what completes its
// value, or nothing for a value the completion cannot suggest.
std::string Arm(TValueKind kind, std::string_view body) {
  const std::string pattern = Pattern(kind);
  if (pattern.empty()) return {};
  return "    " + pattern + ")\n" + std::string(body) + "      ;;\n";
}

std::string Words(const std::string& words) {
  return "      mapfile -t COMPREPLY < <(compgen -W '" + words + "' -- \"$cur\")\n";
}

}  // namespace

std::string BashCompletion() {
  const std::string fields = Joined(OptionChoices(TValueKind::InputField));
  const std::string results = Joined(OptionChoices(TValueKind::ResultList));
  std::string script =
      "# bash completion for zelvanor-cli, made from its table of options when the\n"
      "# program is built: the options, each once unless it may be repeated, the\n"
      "# values of the options with a fixed list, file names where a file is\n"
      "# expected (saved reports, *.txt, for --from-report) and NAME= for the\n"
      "# NAME=TEXT arguments, each field once.\n"
      "\n"
      "_zelvanor_cli() {\n"
      "  local options='" +
      Names([](const TOption&) { return true; }) +
      "'\n"
      "  local repeatable=' " +
      Names([](const TOption& option) { return option.repeatable; }) +
      " '\n"
      "  local with_values=' " +
      Names([](const TOption& option) { return option.TakesValue(); }) +
      " '\n"
      "  local fields='" +
      fields +
      "'\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]}\n"
      "  local prev=\n"
      "  ((COMP_CWORD > 1)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  local prefix=\n"
      "  COMPREPLY=()\n"
      "\n"
      "  # --name=VALUE as one word, or split at the \"=\" as bash splits words.\n"
      "  if [[ $cur == --*=* ]]; then\n"
      "    prev=${cur%%=*}\n"
      "    prefix=$prev=\n"
      "    cur=${cur#*=}\n"
      "  elif [[ $cur == = && $with_values == *\" $prev \"* ]]; then\n"
      "    cur=\n"
      "  elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then\n"
      "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
      "  fi\n"
      "\n"
      "  # What the words before this one give already.\n"
      "  local given=' ' named=' ' positional_only= i word\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    word=${COMP_WORDS[i]}\n"
      "    if [[ -n $positional_only ]]; then\n"
      "      [[ $word == *=* ]] && named+=\"${word%%=*} \"\n"
      "      continue\n"
      "    fi\n"
      "    case $word in\n"
      "      --) positional_only=1 ;;\n"
      "      --*=*) given+=\"${word%%=*} \" ;;\n"
      "      -h) given+='--help ' ;;\n"
      "      -v) given+='--version ' ;;\n"
      "      --*)\n"
      "        given+=\"$word \"\n"
      "        if [[ $with_values == *\" $word \"* ]]; then\n"
      "          [[ ${COMP_WORDS[i + 1]} == = ]] && ((i++))\n"
      "          ((i++))\n"
      "        fi\n"
      "        ;;\n"
      "      *=*) named+=\"${word%%=*} \" ;;\n"
      "      *) [[ ${COMP_WORDS[i + 1]} == = ]] && named+=\"$word \" && ((i += 2)) ;;\n"
      "    esac\n"
      "  done\n"
      "\n"
      "  if [[ -z $positional_only ]]; then\n"
      "    case $prev in\n";
  const std::string files =
      "      compopt -o filenames 2>/dev/null\n"
      "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
  script += Arm(TValueKind::Paper, Words(Joined(OptionChoices(TValueKind::Paper))));
  script += Arm(TValueKind::Units, Words(Joined(OptionChoices(TValueKind::Units))));
  script += Arm(TValueKind::SeamSide, Words(Joined(OptionChoices(TValueKind::SeamSide))));
  script += Arm(TValueKind::InputField, Words(fields));
  script += Arm(TValueKind::InputRange,
                "      compopt -o nospace 2>/dev/null\n" + Words(Joined(OptionChoices(TValueKind::InputRange), "=")));
  script += Arm(TValueKind::ResultValue,
                "      compopt -o nospace 2>/dev/null\n" + Words(Joined(OptionChoices(TValueKind::ResultValue), "=")));
  script += Arm(TValueKind::ResultList,
                "      # The last of the comma-separated names, each named once.\n"
                "      local head= field names=\n"
                "      [[ $cur == *,* ]] && head=${cur%,*},\n"
                "      for field in " +
                    results +
                    "; do\n"
                    "        [[ \",$head\" == *\",$field,\"* ]] || names+=\"$field \"\n"
                    "      done\n"
                    "      compopt -o nospace 2>/dev/null\n"
                    "      mapfile -t COMPREPLY < <(compgen -P \"$head\" -W \"$names\" -- \"${cur##*,}\")\n");
  script += Arm(TValueKind::File, files);
  script +=
      Arm(TValueKind::ReportFile,
          "      compopt -o filenames 2>/dev/null\n"
          "      mapfile -t COMPREPLY < <(compgen -f -X '!*.[Tt][Xx][Tt]' -- \"$cur\"; compgen -d -- \"$cur\")\n");
  script +=
      "    esac\n"
      // Any other value, such as --separator's, takes no suggestion.
      "    if [[ $with_values == *\" $prev \"* ]]; then\n"
      "      ((${#COMPREPLY[@]})) && COMPREPLY=(\"${COMPREPLY[@]/#/$prefix}\")\n"
      "      return\n"
      "    fi\n"
      "    if [[ $cur == -* ]]; then\n"
      "      local offered= option\n"
      "      for option in $options; do\n"
      "        [[ $given == *\" $option \"* && $repeatable != *\" $option \"* ]] || offered+=\"$option \"\n"
      "      done\n"
      "      mapfile -t COMPREPLY < <(compgen -W \"$offered\" -- \"$cur\")\n"
      "      return\n"
      "    fi\n"
      "  fi\n"
      "  local free= field\n"
      "  for field in $fields; do\n"
      "    [[ $named == *\" $field \"* ]] || free+=\"$field= \"\n"
      "  done\n"
      "  compopt -o nospace 2>/dev/null\n"
      "  mapfile -t COMPREPLY < <(compgen -W \"$free\" -- \"$cur\")\n"
      "}\n"
      "\n"
      "complete -F _zelvanor_cli zelvanor-cli\n";
  return script;
}

}  // namespace zelvanor
