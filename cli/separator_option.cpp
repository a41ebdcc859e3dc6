#include "cli/separator_option.h"

#include <QChar>
#include <QList>

namespace zelvanor {

namespace {

// The character as the message shows it: itself when it is visible.
QString Named(char32_t c) {
  // Printable excludes the control, format, unassigned and private characters.
  if (QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c)) return "\"" + QString::fromUcs4(&c, 1) + "\"";
  return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar('0')).toUpper();
}

}  // namespace

QString SeparatorProblem(const QString& text) {
  const QList<uint> characters = text.toUcs4();
  if (characters.size() != 1) return "--separator needs exactly one character, not \"" + text + "\"";
  const char32_t c = characters.front();
  // What the text decoding makes of bytes that form no character.
  if (c == QChar::ReplacementCharacter) return "--separator is given bytes that form no character";
  const QChar::Category category = QChar::category(c);
  const QString name = "--separator " + Named(c);
  switch (category) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
      return name + " is a digit, which is part of a number";
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return name + " is a space, which may stand around a number";
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return name + " is a control or invisible character";
    default:
      break;
  }
  if (c == U'+' || c == U'-') return name + " is a sign, which is part of a number";
  if (c == U'e' || c == U'E') return name + " marks the exponent of a number";
  if (c == U'=') return name + " parts NAME from TEXT";
  return {};
}

}  // namespace zelvanor
