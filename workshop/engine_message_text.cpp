#include "workshop/engine_message_text.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

#include "engine/messages.h"

namespace zelvanor {

namespace {

// The literals lupdate reads; they must be the engine's texts byte for byte,
// or the translation would never be found.
constexpr std::array<const char*, 2> kTranslatedMessages{
    QT_TRANSLATE_NOOP("EngineMessage",
                      "Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat tizedes vesszőkre "
                      "kellene átírni vagy fordítva."),
    QT_TRANSLATE_NOOP("EngineMessage", "Túl nagy, vagy túl kis számot adtál meg valahol!"),
};
static_assert(std::string_view(kTranslatedMessages[0]) == kConversionMessage);
static_assert(std::string_view(kTranslatedMessages[1]) == kRangeMessage);

}  // namespace

QString EngineMessageText(const std::string& message) {
  return QCoreApplication::translate(kEngineMessageContext, message.c_str());
}

}  // namespace zelvanor
