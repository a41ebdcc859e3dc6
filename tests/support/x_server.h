#pragma once

// An X server of the test's own (Xvfb), on a display it picks with
// -displayfd, for as long as the object lives. Tests that start one take
// turns (ctest RESOURCE_LOCK x_server): two started at once may both take
// the first free display.

#include <sys/types.h>

#include <string>

namespace zelvanor {

class TXServer {
 public:
  TXServer();
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

}  // namespace zelvanor
