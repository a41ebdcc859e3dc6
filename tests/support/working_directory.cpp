#include "tests/support/working_directory.h"

#include <QDir>

TWorkingDirectory::TWorkingDirectory() : previous_(QDir::currentPath()) {
  if (dir_.isValid()) entered_ = QDir::setCurrent(dir_.path());
}

TWorkingDirectory::~TWorkingDirectory() { QDir::setCurrent(previous_); }
