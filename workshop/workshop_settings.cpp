#include "workshop/workshop_settings.h"

#include <QSettings>

#include "qt_text/to_qstring.h"
#include "workshop/option_fields.h"

namespace zelvanor {

namespace {

const QString kRecent = QStringLiteral("recentFiles");
const QString kFolder = QStringLiteral("lastFolder");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");

QString OptionKey(const TOptionField& field) { return QStringLiteral("options/") + ToQString(field.name); }

}  // namespace

QStringList RecentFiles() { return QSettings().value(kRecent).toStringList(); }

void RememberRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFileCount) files.removeLast();
  QSettings().setValue(kRecent, files);
}

QString LastFolder() { return QSettings().value(kFolder).toString(); }

void RememberLastFolder(const QString& folder) { QSettings().setValue(kFolder, folder); }

TWindowLayout SavedWindowLayout() {
  const QSettings settings;
  return {settings.value(kGeometry).toByteArray(), settings.value(kState).toByteArray()};
}

void SaveWindowLayout(const TWindowLayout& layout) {
  QSettings settings;
  settings.setValue(kGeometry, layout.geometry);
  settings.setValue(kState, layout.state);
}

std::array<std::optional<QString>, kOptionCount> SavedOptions() {
  const QSettings settings;
  std::array<std::optional<QString>, kOptionCount> options;
  for (const TOptionField& field : OptionFields()) {
    const QVariant value = settings.value(OptionKey(field));
    if (value.isValid()) options[field.index] = value.toString();
  }
  return options;
}

void SaveOptions(const std::array<QString, kOptionCount>& options) {
  QSettings settings;
  for (const TOptionField& field : OptionFields()) settings.setValue(OptionKey(field), options[field.index]);
}

}  // namespace zelvanor
