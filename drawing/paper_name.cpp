#include "drawing/paper_name.h"

namespace zelvanor {

std::optional<TPaper> PaperNamed(const QString& name) {
  for (const TPaper paper : kEveryPaper) {
    if (name.compare(PaperName(paper), Qt::CaseInsensitive) == 0) return paper;
  }
  return std::nullopt;
}

QString PaperName(TPaper paper) {
  switch (paper) {
    case TPaper::A4:
      return QStringLiteral("A4");
    case TPaper::A3:
      return QStringLiteral("A3");
    case TPaper::Letter:
      return QStringLiteral("Letter");
    case TPaper::Tabloid:
      break;
  }
  return QStringLiteral("Tabloid");
}

}  // namespace zelvanor
