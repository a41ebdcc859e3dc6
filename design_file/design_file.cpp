#include "design_file/design_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

#include "output/output_target.h"
#include "report/read_report_file.h"

namespace zelvanor {

namespace {

bool SameSize(const std::optional<TFlatSize>& a, const std::optional<TFlatSize>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->width == b->width && a->height == b->height);
}

bool SameRoute(const TRoute& a, const TRoute& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position || a[i].angle != b[i].angle || a[i].roll != b[i].roll) return false;
  }
  return true;
}

QJsonValue SizeJson(const std::optional<TFlatSize>& size) {
  if (!size) return QJsonValue::Null;
  return QJsonObject{{QStringLiteral("width_mm"), size->width}, {QStringLiteral("height_mm"), size->height}};
}

}  // namespace

bool operator==(const TDesignFile& a, const TDesignFile& b) {
  const TWorkshopOptions& x = a.options;
  const TWorkshopOptions& y = b.options;
  return a.inputs == b.inputs && a.paper == b.paper && x.thickness == y.thickness && x.seam == y.seam &&
         x.rolling_lines == y.rolling_lines && SameSize(x.max_part, y.max_part) && SameSize(x.stock, y.stock) &&
         x.name == y.name && x.units == y.units && SameRoute(x.route, y.route) && x.seam_side == y.seam_side &&
         x.gap == y.gap && a.nest_seconds == b.nest_seconds;
}

QByteArray DesignJson(const TDesignFile& design) {
  QJsonObject inputs;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    inputs.insert(QString::fromUtf8(kInputFields[i].name.data(), static_cast<qsizetype>(kInputFields[i].name.size())),
                  QString::fromStdString(design.inputs[i]));
  }
  const TWorkshopOptions& o = design.options;
  const QJsonObject options{
      {QStringLiteral("sheet_mm"), o.thickness},
      {QStringLiteral("seam_mm"), o.seam},
      {QStringLiteral("seam_side"), QString::fromUtf8(SeamSideName(o.seam_side))},
      {QStringLiteral("rolling_lines_deg"), o.rolling_lines},
      {QStringLiteral("max_part"), SizeJson(o.max_part)},
      {QStringLiteral("stock"), SizeJson(o.stock)},
      {QStringLiteral("gap_mm"), o.gap},
      {QStringLiteral("nest_seconds"), design.nest_seconds},
      {QStringLiteral("units"), o.units == TUnits::Inches ? QStringLiteral("in") : QStringLiteral("mm")},
      {QStringLiteral("paper"), PaperName(design.paper)},
      {QStringLiteral("name"), QString::fromStdString(o.name)},
  };
  QJsonArray route;
  for (const TBend& bend : o.route) {
    route.append(QJsonObject{{QStringLiteral("position_mm"), bend.position},
                             {QStringLiteral("angle_deg"), bend.angle},
                             {QStringLiteral("roll_deg"), bend.roll}});
  }
  const QJsonObject root{{QStringLiteral("format"), QLatin1String(kDesignFormat)},
                         {QStringLiteral("version"), kDesignVersion},
                         {QStringLiteral("inputs"), inputs},
                         {QStringLiteral("options"), options},
                         {QStringLiteral("route"), route}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TDesignRead ReadDesignFile(const std::string& path) {
  TDesignRead read;
  // A regular file's size is known before a byte of it is read.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<unsigned long long>(info.st_size) > kDesignFileLimit) {
    read.problem = TDesignProblem::kTooLarge;
    read.detail = std::to_string(info.st_size) + " bytes";
    return read;
  }
  std::string bytes;
  try {
    bytes = ReadBoundedFile(path, kDesignFileLimit, "a design");
  } catch (const EReportFile& failure) {
    read.problem = TDesignProblem::kUnreadable;
    read.detail = failure.Message();
    return read;
  }
  return ReadDesignJson(QByteArray::fromStdString(bytes));
}

std::string WriteDesignFile(const std::string& path, const TDesignFile& design) {
  const QByteArray json = DesignJson(design);
  const int error = WriteWholeOutput(path, std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
  if (error == 0) return {};
  return OutputName(path) + ": " + OutputFailureReason(path, error);
}

}  // namespace zelvanor
