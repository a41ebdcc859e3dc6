#include "app/system_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace zelvanor {

bool InstallSystemTranslations() {
  const QLocale locale = QLocale::system();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Owned by the application, so it lives as long as the texts it gives.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  // Qt speaks English by itself.
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return true;
  std::fprintf(stderr,
               "zelvanor: Qt's translations for %s are not installed in %s (Debian package "
               "qt6-translations-l10n); the dialogs stay in English\n",
               qPrintable(locale.name()), qPrintable(folder));
  return false;
}

}  // namespace zelvanor
