// Zelvanor: sizes the exhaust expansion chamber of a two-stroke engine.

#include <QApplication>

#include <cstdio>
#include <memory>

#include "Unit1/form1.h"
#include "app/command_line.h"
#include "app/display_failure.h"
#include "app/message_boxes.h"
#include "app/run_program.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  switch (ReadStartupRequest(argc, argv)) {
    case TStartupRequest::kPrintHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case TStartupRequest::kPrintVersion:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case TStartupRequest::kRunWindow:
      break;
  }

  std::unique_ptr<QApplication> application;
  {
    const TDisplayFailureGuard display_failure;
    application = std::make_unique<QApplication>(argc, argv);
  }
  const int exit_code = RunProgram([]() -> std::unique_ptr<QWidget> {
    try {
      Form1 = new TForm1(MessageBoxes());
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
