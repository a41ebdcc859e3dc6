#pragma once

// A drawing is made in memory and reaches its file in one piece, through
// the program's one output path (output/output_target.h): a file that is
// replaced only by a complete drawing, a device or FIFO written directly,
// standard output for the name /dev/stdout. The path is a PathText.

#include <QByteArray>
#include <QString>

namespace zelvanor {

// Raises EDrawingError naming the file and the system's reason.
void WriteWhole(const QString& path, const QByteArray& bytes);

}  // namespace zelvanor
