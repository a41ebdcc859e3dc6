#pragma once

// Notes set in a width they must keep to, whatever language they are in.

#include <QString>

#include "drawing/pattern_figure.h"

namespace zelvanor {

// The text with each of its lines that is wider than `width` (mm, at `em`)
// broken at spaces, as many words to a line as fit; a line that fits, and
// a word wider than the width, stay whole.
QString WrappedText(const QString& text, double width, double em, const TTextMeasure& measure);

}  // namespace zelvanor
