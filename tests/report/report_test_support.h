#pragma once

// Files for the report tests: a temporary directory of their own, whole-file
// reads, and the expected reports.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "report/in_out_error.h"
#include "report/report_file.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

namespace zelvanor {

inline void PrintTo(const TPendingIoError& error, std::ostream* os) {
  *os << "{code " << error.code << (error.system_number ? ", system number}" : "}");
}

// Whether the file is closed, as the program meets it: a write then leaves
// the not-open code pending. What was pending before is kept.
inline testing::AssertionResult IsClosed(TReportFile& file) {
  const TPendingIoError before = PendingIoError;
  PendingIoError = {};
  file.WriteBytes("x");
  const TPendingIoError after = std::exchange(PendingIoError, before);
  if (after == TPendingIoError{kFileNotOpen, false}) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "a write left code " << after.code << " pending, not " << kFileNotOpen;
}

// The expected reports, code page 1250 with CR LF.
inline std::string ReadFixture(const std::string& name) {
  return ReadWholeFile(std::string(ZELVANOR_REPORT_FIXTURES) + "/" + name);
}

}  // namespace zelvanor
