#include "cli/solve_request.h"

#include <algorithm>
#include <optional>

#include "engine/input_fields.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"

namespace zelvanor {

QString ReadSolveRequest(const QString& input, const QString& target, char32_t separator, TSolveRequest& request) {
  request.input = input.toStdString();
  // egt is found through the seb it gives.
  if (request.input != "egt" && std::none_of(kInputFields.begin(), kInputFields.end(),
                                             [&](const TInputField& field) { return field.name == request.input; })) {
    return QString("--solve needs an input field or egt, not %1").arg(input);
  }
  const qsizetype equals = target.indexOf('=');
  request.result = target.left(equals).toStdString();
  if (equals < 0 || std::none_of(kResultFields.begin(), kResultFields.end(),
                                 [&](const TResultField& field) { return field.name == request.result; })) {
    return QString("--for needs RESULT=VALUE with a result field such as er, el2 or ebetad, not %1").arg(target);
  }
  const std::optional<long double> value = ParseInputNumber(target.mid(equals + 1).toStdString(), separator);
  if (!value) return QString("--for: %1 is not a number read as the window reads it").arg(target.mid(equals + 1));
  request.target = *value;
  return {};
}

}  // namespace zelvanor
