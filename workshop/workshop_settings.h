#pragma once

// What the workshop window keeps between sessions, in QSettings: the recent
// files, the last folder of a file dialog, the window's geometry and dock
// layout, and the builder's options.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "workshop/workshop_design.h"

namespace zelvanor {

inline constexpr int kRecentFileCount = 8;

QStringList RecentFiles();
// Puts `path` first; the list keeps kRecentFileCount.
void RememberRecentFile(const QString& path);

QString LastFolder();
void RememberLastFolder(const QString& folder);

struct TWindowLayout {
  QByteArray geometry;
  QByteArray state;
};
TWindowLayout SavedWindowLayout();
void SaveWindowLayout(const TWindowLayout& layout);

// Nothing for an option never saved.
std::array<std::optional<QString>, kOptionCount> SavedOptions();
void SaveOptions(const std::array<QString, kOptionCount>& options);

}  // namespace zelvanor
