#pragma once

// The papers a PDF is laid out on, by name. Apart from their sizes
// (drawing/paper.h), so that a program that only reads the name needs
// nothing of Qt's GUI.

#include <QString>

#include <array>
#include <optional>

namespace zelvanor {

enum class TPaper { A4, A3, Letter, Tabloid };

// In the order the help and the window offer them, the default first.
inline constexpr std::array kEveryPaper = {TPaper::A4, TPaper::A3, TPaper::Letter, TPaper::Tabloid};

// "A4", "A3", "Letter" or "Tabloid" (11 × 17 in), in any case.
std::optional<TPaper> PaperNamed(const QString& name);
QString PaperName(TPaper paper);

}  // namespace zelvanor
