#include "cli/bash_completion.h"

#include <cstdio>
#include <cstdlib>

#include "cli/option_table.h"
#include "engine/default_input_text.h"
#include "engine/input_fields.h"
#include "engine/input_ranges.h"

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

// A bound as the C locale writes it.
std::string Number(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10Lg", value);
  return text;
}

// What follows NAME= in the option's value, "FROM:TO:STEP" for --sweep.
std::string AfterName(TValueKind kind) {
  for (const TOption& option : OptionTable()) {
    if (option.values == kind) {
      const std::string_view value = option.value_name;
      const std::size_t equals = value.find('=');
      return std::string(equals == std::string_view::npos ? value : value.substr(equals + 1));
    }
  }
  return {};
}

// Once NAME= is typed: the form of the value, and the field's range with the
// other inputs at their defaults, as two lines bash lists without putting
// either into the command line.
std::string RangeHints() {
  TDesignInputs defaults;
  for (const TInputField& field : kInputFields) {
    defaults.*field.value = std::strtold(DefaultInputText(field, U'.').c_str(), nullptr);
  }
  std::string arms;
  for (const TInputField& field : kInputFields) {
    const TInputRange range = InputRange(field, defaults);
    const std::string name(field.name);
    arms += "          " + name + ") COMPREPLY=('" + name + "=" + AfterName(TValueKind::InputRange) + "' '(" + name +
            ": " + Number(range.low) + " to " + Number(range.high) + ")') ;;\n";
  }
  return arms;
}

// Options whose file is read, by the endings the workshop's dialogs and the
// driver give such files.
std::string ReadFileArm(std::string_view name, const std::vector<std::string_view>& endings) {
  std::string lists;
  for (const std::string_view ending : endings) {
    lists += "compgen -f -X '!*." + std::string(ending) + "' -- \"$cur\"; ";
  }
  return "    " + Dashed(name) +
         ")\n"
         "      compopt -o filenames 2>/dev/null\n"
         "      mapfile -t COMPREPLY < <(" +
         lists +
         "compgen -d -- \"$cur\")\n"
         "      ;;\n";
}

}  // namespace

std::string BashCompletion() {
  const std::string fields = Joined(OptionChoices(TValueKind::InputField));
  const std::string results = Joined(OptionChoices(TValueKind::ResultList));
  std::string script =
      "# bash completion for zelvanor-cli, made from its table of options when the\n"
      "# program is built: the options, each once unless it may be repeated, the\n"
      "# values of the options with a fixed list, file names where a file is\n"
      "# expected (for a file that is read, only its kind: saved reports, *.txt,\n"
      "# for --from-report, routes, *.txt and *.route, for --route, designs,\n"
      "# *.csv, for --batch), NAME= for the NAME=TEXT arguments and --sweep, each\n"
      "# field once, and after --sweep NAME= the value's form and the field's range.\n"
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
      "  local swept=' " +
      Names([](const TOption& option) { return option.values == TValueKind::InputRange; }) +
      " '\n"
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
      "      --*=*)\n"
      "        given+=\"${word%%=*} \"\n"
      "        [[ $swept == *\" ${word%%=*} \"* ]] && word=${word#*=} && named+=\"${word%%=*} \"\n"
      "        ;;\n"
      "      -h) given+='--help ' ;;\n"
      "      -v) given+='--version ' ;;\n"
      "      --*)\n"
      "        given+=\"$word \"\n"
      "        if [[ $with_values == *\" $word \"* ]]; then\n"
      "          [[ ${COMP_WORDS[i + 1]} == = ]] && ((i++))\n"
      "          ((i++))\n"
      "          # A swept field is given: it may be neither swept again nor set.\n"
      "          [[ $swept == *\" $word \"* && $i -lt $COMP_CWORD ]] && named+=\"${COMP_WORDS[i]%%=*} \"\n"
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
  // NAME= for the fields neither swept nor set yet; then the value's form.
  script += Arm(TValueKind::InputRange,
                "      if [[ $cur == *=* ]]; then\n"
                "        case ${cur%%=*} in\n" +
                    RangeHints() +
                    "        esac\n"
                    "      else\n"
                    "        local free= field\n"
                    "        for field in $fields; do\n"
                    "          [[ $named == *\" $field \"* ]] || free+=\"$field= \"\n"
                    "        done\n"
                    "        compopt -o nospace 2>/dev/null\n"
                    "        mapfile -t COMPREPLY < <(compgen -W \"$free\" -- \"$cur\")\n"
                    "      fi\n");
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
  script += ReadFileArm(kRoute, {"[Tt][Xx][Tt]", "[Rr][Oo][Uu][Tt][Ee]"});
  script += ReadFileArm(kBatch, {"[Cc][Ss][Vv]"});
  script += ReadFileArm(kDesign, {"[Jj][Ss][Oo][Nn]"});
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
