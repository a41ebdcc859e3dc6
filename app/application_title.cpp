#include "app/application_title.h"

namespace zelvanor {

namespace {

QString& StoredTitle() {
  static QString title;
  return title;
}

}  // namespace

QString DeriveApplicationTitle(const QString& executable_path) {
  QString name = executable_path.mid(executable_path.lastIndexOf(u'/') + 1);
  const qsizetype full_stop = name.indexOf(u'.');
  if (full_stop >= 0) name.truncate(full_stop);
  if (name.isEmpty()) return name;
  // The first character is a whole code point, so a name that starts outside
  // the basic plane keeps its first character intact.
  const qsizetype first_length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first_length) + name.mid(first_length).toLower();
}

QString ApplicationTitle() { return StoredTitle(); }

void SetApplicationTitle(const QString& title) { StoredTitle() = title; }

}  // namespace zelvanor
