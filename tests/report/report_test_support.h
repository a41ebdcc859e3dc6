#pragma once

// Files for the report tests: a temporary directory of their own, whole-file
// reads, and the expected reports.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "report/in_out_error.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

namespace zelvanor {

inline void PrintTo(const TPendingIoError& error, std::ostream* os) {
  *os << "{code " << error.code << (error.system_number ? ", system number}" : "}");
}

// The expected reports, code page 1250 with CR LF.
inline std::string ReadFixture(const std::string& name) {
  return ReadWholeFile(std::string(ZELVANOR_REPORT_FIXTURES) + "/" + name);
}

}  // namespace zelvanor
