#pragma once

// The engine's messages are the calculator's Hungarian texts. The workshop
// window shows them through a translation of those exact texts, in the
// "EngineMessage" context: English in an English window, as they are in a
// Hungarian one.

#include <QString>

#include <string>

namespace zelvanor {

inline constexpr const char* kEngineMessageContext = "EngineMessage";

QString EngineMessageText(const std::string& message);

}  // namespace zelvanor
