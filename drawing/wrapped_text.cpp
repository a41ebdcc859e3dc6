/*
 * Breaks text greedily at spaces, asking the caller's measure for each candidate line's width and
 * keeping the line breaks already there.
 */
#include "drawing/wrapped_text.h"

#include <QStringList>

namespace zelvanor {

QString WrappedText(const QString& text, double width, double em, const TTextMeasure& measure) {
  const auto fits = [&](const QString& line) { return measure(line, em).x <= width; };
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (fits(line)) {
      lines << line;
      continue;
    }
    QString current;
    for (const QString& word : line.split(QLatin1Char(' '))) {
      const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
      // A line's first word is taken unmeasured, so an overlong word cannot stall the loop or
      // leave an empty line before it.
      if (current.isEmpty() || fits(longer)) {
        current = longer;
      } else {
        lines << current;
        current = word;
      }
    }
    lines << current;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zelvanor
