#pragma once

// The colours of what the builder must read at once: a message beside a
// field and the negative-belly warning. Each label paints its own
// background, so the contrast holds on a dark desktop theme as well (WCAG
// asks 4.5:1 for text; these give more than 7:1).

#include <QColor>

class QWidget;

namespace zelvanor {

inline const QColor kMessageText{0x8b, 0x00, 0x00};
inline const QColor kMessageBackground{0xfd, 0xec, 0xea};
// The calculator turns the L3 labels yellow; the same yellow as a
// background under black text reads well.
inline const QColor kWarningText{0x00, 0x00, 0x00};
inline const QColor kWarningBackground{0xff, 0xe0, 0x3d};

// Gives a label these two colours and makes it paint its background.
void PaintReadable(QWidget& label, const QColor& text, const QColor& background);

}  // namespace zelvanor
