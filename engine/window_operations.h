#pragma once

// The four operations through which the Calculate command reaches a window.
// The real window binds them to its widgets; the command-line driver and the
// tests bind them to a terminal or to a record of what happened.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvanor {

struct TColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clMaroon{128, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clYellow{255, 255, 0};

// Field and label names are the window's member names ("ford", "ed3",
// "irat01"); texts are UTF-8.
class TWindowOperations {
 public:
  virtual ~TWindowOperations() = default;
  virtual std::string ReadFieldText(std::string_view field) = 0;
  virtual void WriteFieldText(std::string_view field, const std::string& text) = 0;
  virtual void SetFontColor(std::string_view control, TColor color) = 0;
  // Returns once the user has closed the message.
  virtual void ShowInformation(const std::string& text) = 0;
};

}  // namespace zelvanor
