#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "drawing/paper.h"
#include "parts/chamber_model.h"

namespace zelvanor {

// The chamber page, every part of the model at true scale, tiled over as
// many pages of `paper` as it reaches, and the cut list; with a stock size,
// one page for each stock sheet with its parts nested on it. The file
// appears only when it is complete; a failure raises EDrawingError.
// `wave_speed_note` (drawing/chamber_page.h) says where the wave velocity
// came from when it was worked out.
void WritePdf(const TChamberModel& model, TPaper paper, const QString& path, const QStringList& wave_speed_note = {});

// The same PDF's bytes; `path` only names it in a failure.
QByteArray PdfBytes(const TChamberModel& model, TPaper paper, const QString& path,
                    const QStringList& wave_speed_note = {});

}  // namespace zelvanor
