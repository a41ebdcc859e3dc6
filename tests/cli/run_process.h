#pragma once

#include <string>
#include <vector>

struct ProcessResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs a program with arguments and the environment of the tests, collecting
// both output streams; the program gets no standard input.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);
