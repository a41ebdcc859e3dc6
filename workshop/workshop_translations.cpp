#include "workshop/workshop_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace zelvanor {

QString WorkshopTranslationsFolder() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/zelvanor/translations"));
}

bool InstallWorkshopTranslations() {
  const QString folder = WorkshopTranslationsFolder();
  const QString name = QStringLiteral("zelvanor_workshop");
  // Owned by the application, so it lives as long as the texts it gives.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder) ||
      translator->load(name + QStringLiteral("_en"), folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  std::fprintf(stderr, "zelvanor-workshop: no translation of the window's texts in %s; the engine's messages stay "
               "in Hungarian\n", qPrintable(folder));
  return false;
}

}  // namespace zelvanor
