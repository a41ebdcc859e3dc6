#include "design_file/design_problem_text.h"

namespace zelvanor {

std::string DesignProblemText(const TDesignRead& read) {
  switch (read.problem) {
    case TDesignProblem::kNone:
      return {};
    case TDesignProblem::kUnreadable:
      return read.detail;
    case TDesignProblem::kTooLarge:
      return "it is larger than a design file can be (" + read.detail + "; at most 1 MiB)";
    case TDesignProblem::kNotJson:
      return "it is not a JSON object (" + read.detail + ")";
    case TDesignProblem::kNotDesign:
      return "it is not a Zelvanor design file";
    case TDesignProblem::kOtherVersion:
      return "it is a design file of version " + read.detail + ", and this program reads version " +
             std::to_string(kDesignVersion);
    case TDesignProblem::kBadValue:
      return "its value " + read.detail + " is missing or of the wrong kind";
  }
  return read.detail;
}

}  // namespace zelvanor
