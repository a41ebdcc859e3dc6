#pragma once

// The window's 103 members as data: one row each, built by one loop in
// TForm1's constructor. Coordinates are pixels in the client area.

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "Unit1/form1.h"
#include "engine/window_operations.h"

namespace zelvanor {

enum class TControlKind { kLabel, kEdit, kButton, kSaveDialog };

enum class TFontRole {
  kNoFont,      // the save dialog draws nothing of its own
  kCaption,     // captions, factor and unit labels, column headers, buttons
  kField,       // all edit fields
  kTitle,       // the title label
  kFactorSign,  // the "x" between factor and field
  kCredits,     // the credit lines
};

// A control's text colour: one of the program's colours, or none of its own,
// which leaves the desktop's window text colour.
using TTextColour = std::optional<TColor>;
inline constexpr TTextColour kWindowText = std::nullopt;

// The member a row fills, for the members the program touches by name.
using TMemberPointer = std::variant<std::monostate, QLabel * TForm1::*, QLineEdit * TForm1::*, QPushButton * TForm1::*,
                                    TSaveDialog * TForm1::*>;

struct TControlSpec {
  constexpr TControlSpec(std::string_view name_, TMemberPointer member_, TControlKind kind_, std::string_view text_,
                         int left_, int top_, int width_, int height_, TFontRole font_, TTextColour colour_,
                         int tab_index_, bool own_background_ = false)
      : name(name_),
        member(member_),
        kind(kind_),
        text(text_),
        left(left_),
        top(top_),
        width(width_),
        height(height_),
        font(font_),
        colour(colour_),
        tab_index(tab_index_),
        own_background(own_background_) {}

  std::string_view name;
  TMemberPointer member;
  TControlKind kind;
  std::string_view text;  // caption, or a field's text at start (UTF-8)
  int left;
  int top;
  int width;
  int height;
  TFontRole font;
  TTextColour colour;
  int tab_index;        // -1: not a tab stop
  bool own_background;  // paints the window colour behind its caption
};

struct TFontSpec {
  std::string_view face;
  int pixel_size;  // em height
  bool bold;
};

std::span<const TControlSpec> Form1Layout();

TFontSpec FontOf(TFontRole role);

// The window's own font: no control uses it, since every control has one of
// its own.
inline constexpr TFontSpec kWindowFont{"MS Sans Serif", 11, true};

// The extent of the controls: below it the window shows scroll bars.
inline constexpr int kClientExtentWidth = 770;
inline constexpr int kClientExtentHeight = 454;

// The window's outer size, frame and caption bar included, and where it
// opens on the screen.
inline constexpr int kOuterWidth = 789;
inline constexpr int kOuterHeight = 487;
inline constexpr int kWindowLeft = 6;
inline constexpr int kWindowTop = 36;

// The client area while no window manager has told the frame: what the
// outer size leaves inside a sizeable frame of 4 pixels a side and a caption
// bar of 19, which holds the controls with a small margin.
inline constexpr int kUnframedClientWidth = kOuterWidth - 2 * 4;
inline constexpr int kUnframedClientHeight = kOuterHeight - 2 * 4 - 19;

}  // namespace zelvanor
