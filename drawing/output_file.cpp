#include "drawing/output_file.h"

#include "drawing/drawing_error.h"

namespace {

[[noreturn]] void Raise(const QSaveFile& file, const char* what) {
  throw EDrawingError(std::string("cannot ") + what + " " + file.fileName().toStdString() + ": " +
                      file.errorString().toStdString());
}

}  // namespace

void OpenForWriting(QSaveFile& file) {
  if (!file.open(QIODevice::WriteOnly)) Raise(file, "create");
}

void Commit(QSaveFile& file) {
  if (!file.commit()) Raise(file, "write");
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  OpenForWriting(file);
  if (file.write(bytes) != bytes.size()) Raise(file, "write");
  Commit(file);
}
