#pragma once

// The exit statuses of zelvanor-cli, from the mildest outcome to the worst;
// scripts tell a message from a fault and a fault from a file error by them.

namespace zelvanor {

// Results shown, no message.
inline constexpr int kExitSuccess = 0;
// The window would have shown its message: an input text is unreadable or a
// value lies outside its range.
inline constexpr int kExitMessageShown = 1;
// The Calculate met an arithmetic fault and the error box's text is shown.
inline constexpr int kExitFault = 2;
// A file could not be read or written, a report does not hold up, or the
// drawing program cannot be started.
inline constexpr int kExitFileError = 3;
// --solve: no value of the input in its range shows the target.
inline constexpr int kExitNotReached = 4;
// --solve: separated values of the input show the target.
inline constexpr int kExitSeveralSolutions = 5;
// The command line asks for no run that can be made (EX_USAGE).
inline constexpr int kExitUsage = 64;

}  // namespace zelvanor
