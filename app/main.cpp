// Zelvanor: sizes the exhaust expansion chamber of a two-stroke engine.

#include <QApplication>

#include <memory>

#include "Unit1/form1.h"
#include "app/run_program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int exit_code = RunProgram([]() -> std::unique_ptr<QWidget> {
    try {
      Form1 = new TForm1;
    } catch (...) {
      Form1 = nullptr;
      throw;
    }
    return std::unique_ptr<QWidget>(Form1);
  });
  // RunProgram has destroyed the window.
  Form1 = nullptr;
  return exit_code;
}
