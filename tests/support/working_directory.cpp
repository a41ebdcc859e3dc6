#include "tests/support/working_directory.h"

#include <QDir>
#include <QFile>

namespace zelvanor {

TWorkingDirectory::TWorkingDirectory() : previous_(QDir::currentPath()) { entered_ = QDir::setCurrent(Path()); }

TWorkingDirectory::~TWorkingDirectory() { QDir::setCurrent(previous_); }

QString TWorkingDirectory::Path() const { return QFile::decodeName(dir_.path().c_str()); }

QString TWorkingDirectory::FilePath(const QString& name) const { return QDir(Path()).filePath(name); }

}  // namespace zelvanor
