#pragma once

// The Calculate command's two information messages (UTF-8).

namespace zelvanor {

inline constexpr const char* kConversionMessage =
    "Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat tizedes vesszőkre "
    "kellene átírni vagy fordítva.";

inline constexpr const char* kRangeMessage = "Túl nagy, vagy túl kis számot adtál meg valahol!";

}  // namespace zelvanor
