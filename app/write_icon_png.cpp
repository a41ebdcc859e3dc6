// Build step: writes the program icon as the PNG that the desktop finds
// through the installed desktop entry, from the same picture the executable
// carries.

#include <QImage>

#include <cstdio>

#include "app/zelvanor.xpm"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  const QImage icon(zelvanor_xpm);
  if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
