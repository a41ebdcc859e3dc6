#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "engine/error_box_text.h"
#include "report/in_out_error.h"

using namespace zelvanor;

namespace {

struct MessageCase {
  const char* name;
  int code;
  std::string message;
  friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class IoErrorMessageTable : public testing::TestWithParam<MessageCase> {};

TEST_P(IoErrorMessageTable, Message) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(IoErrorMessage(c.code), c.message);
}

INSTANTIATE_TEST_SUITE_P(Codes, IoErrorMessageTable,
                         testing::Values(MessageCase{"file_not_found", 2, "File not found"},
                                         MessageCase{"invalid_filename", 3, "Invalid filename"},
                                         MessageCase{"too_many_open_files", 4, "Too many open files"},
                                         MessageCase{"file_access_denied", 5, "File access denied"},
                                         MessageCase{"read_beyond_end", 100, "Read beyond end of file"},
                                         MessageCase{"disk_full", 101, "Disk full"},
                                         MessageCase{"invalid_numeric_input", 106, "Invalid numeric input"},
                                         MessageCase{"unknown_file_kind", 105, "I/O error 105"},
                                         MessageCase{"one", 1, "I/O error 1"}, MessageCase{"six", 6, "I/O error 6"},
                                         MessageCase{"twenty_eight", 28, "I/O error 28"},
                                         MessageCase{"hundred_two", 102, "I/O error 102"},
                                         MessageCase{"large", 1234567, "I/O error 1234567"}),
                         [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

struct ErrnoCase {
  const char* name;
  int error_number;
  TFileOperation operation;
  TPendingIoError expected;
  friend void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }
};

class ErrnoMapping : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMapping, Code) {
  const ErrnoCase& c = GetParam();
  EXPECT_EQ(IoErrorFromErrno(c.error_number, c.operation), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Errnos, ErrnoMapping,
    testing::Values(ErrnoCase{"missing_folder", ENOENT, TFileOperation::kCreate, {3, false}},
                    ErrnoCase{"folder_is_a_file", ENOTDIR, TFileOperation::kCreate, {3, false}},
                    ErrnoCase{"name_too_long", ENAMETOOLONG, TFileOperation::kCreate, {3, false}},
                    ErrnoCase{"no_path_lookup_on_write", ENOENT, TFileOperation::kWrite, {ENOENT, true}},
                    ErrnoCase{"process_file_limit", EMFILE, TFileOperation::kCreate, {4, false}},
                    ErrnoCase{"system_file_limit", ENFILE, TFileOperation::kCreate, {4, false}},
                    ErrnoCase{"access", EACCES, TFileOperation::kCreate, {5, false}},
                    ErrnoCase{"permission", EPERM, TFileOperation::kWrite, {5, false}},
                    ErrnoCase{"read_only_file_system", EROFS, TFileOperation::kCreate, {5, false}},
                    ErrnoCase{"directory", EISDIR, TFileOperation::kCreate, {5, false}},
                    ErrnoCase{"disk_full", ENOSPC, TFileOperation::kWrite, {ENOSPC, true}},
                    ErrnoCase{"quota", EDQUOT, TFileOperation::kWrite, {EDQUOT, true}},
                    ErrnoCase{"medium_gone_on_write", EIO, TFileOperation::kWrite, {EIO, true}},
                    ErrnoCase{"medium_gone_on_close", EIO, TFileOperation::kClose, {EIO, true}},
                    ErrnoCase{"no_number_is_still_a_failure", 0, TFileOperation::kWrite, {EIO, true}}),
    [](const testing::TestParamInfo<ErrnoCase>& info) { return std::string(info.param.name); });

struct CheckCase {
  const char* name;
  TPendingIoError pending;
  int code;
  std::string message;
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class CheckIoRaises : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckIoRaises, PendingFailureOnce) {
  const CheckCase& c = GetParam();
  PendingIoError = c.pending;
  try {
    CheckIo();
    ADD_FAILURE() << "no EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_EQ(e.Message(), c.message);
  }
  EXPECT_EQ(PendingIoError, TPendingIoError{}) << "CheckIo clears what it raised";
  EXPECT_NO_THROW(CheckIo());
}

INSTANTIATE_TEST_SUITE_P(Pending, CheckIoRaises,
                         testing::Values(CheckCase{"table_code", {5, false}, 5, "File access denied"},
                                         CheckCase{
                                             "system_number_equal_to_a_table_code", {EIO, true}, EIO, "I/O error 5"},
                                         CheckCase{"system_number", {ENOSPC, true}, ENOSPC, "I/O error 28"},
                                         CheckCase{"unknown_file_kind", {105, false}, 105, "I/O error 105"}),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckIo, NothingPendingRaisesNothing) {
  PendingIoError = {};
  EXPECT_NO_THROW(CheckIo());
}

TEST(CheckIo, ErrorBoxAddsTheFullStop) {
  PendingIoError = {3, false};
  try {
    CheckIo();
    ADD_FAILURE() << "no EInOutError";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid filename");
    EXPECT_EQ(ErrorBoxText(e.Message()), "Invalid filename.");
  }
}

}  // namespace
