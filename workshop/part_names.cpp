#include "workshop/part_names.h"

#include <QCoreApplication>

#include <array>

namespace zelvanor {

namespace {

// In the order of TSection.
constexpr std::array<const char*, 5> kSectionCaptions{
    QT_TRANSLATE_NOOP("PartName", "Header"),   QT_TRANSLATE_NOOP("PartName", "Diffuser"),
    QT_TRANSLATE_NOOP("PartName", "Belly"),    QT_TRANSLATE_NOOP("PartName", "Baffle cone"),
    QT_TRANSLATE_NOOP("PartName", "Tailpipe"),
};

}  // namespace

QString WindowPartName(const TFlatPart& part) {
  const QString section =
      QCoreApplication::translate("PartName", kSectionCaptions.at(static_cast<std::size_t>(part.section)));
  if (part.segments <= 1) return section;
  return QCoreApplication::translate("PartName", "%1 %2/%3").arg(section).arg(part.segment).arg(part.segments);
}

}  // namespace zelvanor
