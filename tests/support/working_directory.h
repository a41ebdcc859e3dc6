#pragma once

// A fresh temporary folder that is the working directory while it lives;
// the earlier working directory comes back when it goes.

#include <QString>

#include "tests/support/temporary_directory.h"

namespace zelvanor {

class TWorkingDirectory {
 public:
  TWorkingDirectory();
  ~TWorkingDirectory();

  bool IsValid() const { return entered_; }
  QString Path() const;
  QString FilePath(const QString& name) const;

 private:
  QString previous_;
  TTemporaryDirectory dir_;
  bool entered_ = false;
};

}  // namespace zelvanor
