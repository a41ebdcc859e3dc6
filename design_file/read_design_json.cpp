#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

#include "design_file/design_file.h"

namespace zelvanor {

namespace {

// The first member that does not fit, as `detail` names it.
struct TBadValue {
  std::string member;
};

QString Key(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

double Number(const QJsonObject& object, const char* key, const std::string& where) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble() || !std::isfinite(value.toDouble())) throw TBadValue{where + key};
  return value.toDouble();
}

double OptionalNumber(const QJsonObject& object, const char* key, const std::string& where, double absent) {
  if (!object.contains(QLatin1String(key))) return absent;
  return Number(object, key, where);
}

std::string Text(const QJsonObject& object, const char* key, const std::string& where) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) throw TBadValue{where + key};
  return value.toString().toStdString();
}

QJsonObject Object(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isObject()) throw TBadValue{key};
  return value.toObject();
}

std::optional<TFlatSize> Size(const QJsonObject& options, const char* key) {
  const QJsonValue value = options.value(QLatin1String(key));
  if (value.isNull() || value.isUndefined()) return std::nullopt;
  if (!value.isObject()) throw TBadValue{std::string("options.") + key};
  const std::string where = std::string("options.") + key + ".";
  return TFlatSize{Number(value.toObject(), "width_mm", where), Number(value.toObject(), "height_mm", where)};
}

void ReadInputs(const QJsonObject& root, TDesignFile& design) {
  const QJsonObject inputs = Object(root, "inputs");
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const QJsonValue value = inputs.value(Key(kInputFields[i].name));
    if (!value.isString()) throw TBadValue{"inputs." + std::string(kInputFields[i].name)};
    design.inputs[i] = value.toString().toStdString();
  }
}

void ReadOptions(const QJsonObject& root, TDesignFile& design) {
  const QJsonObject options = Object(root, "options");
  const std::string where = "options.";
  TWorkshopOptions& o = design.options;
  o.thickness = Number(options, "sheet_mm", where);
  o.seam = Number(options, "seam_mm", where);
  o.rolling_lines = Number(options, "rolling_lines_deg", where);
  const std::optional<TSeamSide> side = SeamSideNamed(Text(options, "seam_side", where));
  if (!side) throw TBadValue{where + "seam_side"};
  o.seam_side = *side;
  o.max_part = Size(options, "max_part");
  o.stock = Size(options, "stock");
  // Files from before the nesting's own members take their defaults.
  o.gap = OptionalNumber(options, "gap_mm", where, kNestingGap);
  design.nest_seconds = OptionalNumber(options, "nest_seconds", where, kNestingSeconds);
  const std::string units = Text(options, "units", where);
  if (units != "mm" && units != "in") throw TBadValue{where + "units"};
  o.units = units == "in" ? TUnits::Inches : TUnits::Millimetres;
  const std::optional<TPaper> paper = PaperNamed(QString::fromStdString(Text(options, "paper", where)));
  if (!paper) throw TBadValue{where + "paper"};
  design.paper = *paper;
  o.name = Text(options, "name", where);
}

void ReadRoute(const QJsonObject& root, TDesignFile& design) {
  const QJsonValue value = root.value(QLatin1String("route"));
  if (!value.isArray()) throw TBadValue{"route"};
  const QJsonArray route = value.toArray();
  for (qsizetype i = 0; i < route.size(); ++i) {
    const std::string where = "route[" + std::to_string(i) + "].";
    if (!route[i].isObject()) throw TBadValue{"route[" + std::to_string(i) + "]"};
    const QJsonObject bend = route[i].toObject();
    design.options.route.push_back(
        {Number(bend, "position_mm", where), Number(bend, "angle_deg", where), Number(bend, "roll_deg", where)});
  }
}

}  // namespace

TDesignRead ReadDesignJson(const QByteArray& bytes) {
  TDesignRead read;
  if (bytes.size() > static_cast<qsizetype>(kDesignFileLimit)) {
    read.problem = TDesignProblem::kTooLarge;
    read.detail = std::to_string(bytes.size()) + " bytes";
    return read;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    read.problem = TDesignProblem::kNotJson;
    read.detail = error.error != QJsonParseError::NoError
                      ? error.errorString().toStdString() + " at byte " + std::to_string(error.offset)
                      : "not an object";
    return read;
  }
  const QJsonObject root = document.object();
  if (root.value(QLatin1String("format")).toString() != QLatin1String(kDesignFormat)) {
    read.problem = TDesignProblem::kNotDesign;
    return read;
  }
  const QJsonValue version = root.value(QLatin1String("version"));
  if (!version.isDouble() || version.toDouble() != kDesignVersion) {
    read.problem = TDesignProblem::kOtherVersion;
    read.detail = QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString();
    return read;
  }
  try {
    ReadInputs(root, read.design);
    ReadOptions(root, read.design);
    ReadRoute(root, read.design);
  } catch (const TBadValue& bad) {
    read = {};
    read.problem = TDesignProblem::kBadValue;
    read.detail = bad.member;
  }
  return read;
}

}  // namespace zelvanor
