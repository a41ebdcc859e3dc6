#pragma once

// A fresh temporary folder that is the working directory while it lives;
// the earlier working directory comes back when it goes.

#include <QString>
#include <QTemporaryDir>

class TWorkingDirectory {
 public:
  TWorkingDirectory();
  ~TWorkingDirectory();
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

  bool IsValid() const { return dir_.isValid() && entered_; }
  QString Path() const { return dir_.path(); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QString previous_;
  QTemporaryDir dir_;
  bool entered_ = false;
};
