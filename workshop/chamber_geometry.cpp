#include "workshop/chamber_geometry.h"

#include <QByteArray>

#include <array>
#include <limits>

namespace zelvanor {

namespace {

template <typename T>
void Put(QByteArray& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutVector(QByteArray& bytes, QVector3D v) {
  for (const float f : {v.x(), v.y(), v.z()}) Put(bytes, f);
}

struct TBounds {
  QVector3D min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
  QVector3D max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
  void Add(QVector3D p) {
    min = QVector3D(std::min(min.x(), p.x()), std::min(min.y(), p.y()), std::min(min.z(), p.z()));
    max = QVector3D(std::max(max.x(), p.x()), std::max(max.y(), p.y()), std::max(max.z(), p.z()));
  }
};

}  // namespace

QVector3D ScenePoint(TVec3 p) { return {static_cast<float>(p.z), static_cast<float>(p.x), static_cast<float>(p.y)}; }

QColor PartShade(int part) {
  if (part == kStripPart) return QColor(150, 150, 150);
  static const std::array<QColor, 6> kShades = {QColor(222, 142, 60), QColor(86, 148, 206),  QColor(120, 184, 96),
                                                QColor(214, 98, 104), QColor(168, 120, 200), QColor(224, 196, 82)};
  return kShades[static_cast<std::size_t>(part) % kShades.size()];
}

TChamberGeometry::TChamberGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {}

void TChamberGeometry::ShowSurface(const TViewMesh& mesh) {
  clear();
  constexpr int kStride = (3 + 3 + 4) * sizeof(float);
  QByteArray vertices;
  vertices.reserve(static_cast<int>(mesh.positions.size()) * kStride);
  TBounds bounds;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const QVector3D p = ScenePoint(mesh.positions[i]);
    bounds.Add(p);
    PutVector(vertices, p);
    PutVector(vertices, ScenePoint(mesh.normals[i]));
    const QColor shade = PartShade(mesh.vertex_part[i]);
    for (const float f : {shade.redF(), shade.greenF(), shade.blueF(), 1.0f}) Put(vertices, f);
  }
  QByteArray indices(reinterpret_cast<const char*>(mesh.indices.data()),
                     static_cast<int>(mesh.indices.size() * sizeof(std::uint32_t)));
  setPrimitiveType(PrimitiveType::Triangles);
  setStride(kStride);
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
  addAttribute(Attribute::ColorSemantic, 6 * sizeof(float), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  setVertexData(vertices);
  setIndexData(indices);
  setBounds(bounds.min, bounds.max);
  update();
}

void TChamberGeometry::ShowLines(const TViewMesh& mesh, float lift) {
  clear();
  constexpr int kStride = 3 * sizeof(float);
  QByteArray vertices;
  QByteArray indices;
  TBounds bounds;
  std::uint32_t next = 0;
  for (const TLineStrip& line : mesh.lines) {
    const std::uint32_t first = next;
    for (const std::uint32_t i : line.points) {
      const QVector3D p = ScenePoint(mesh.positions[i]) + lift * ScenePoint(mesh.normals[i]);
      bounds.Add(p);
      PutVector(vertices, p);
      ++next;
    }
    for (std::uint32_t k = first; k + 1 < next; ++k) {
      Put(indices, k);
      Put(indices, k + 1);
    }
    if (line.closed && next - first > 2) {
      Put(indices, next - 1);
      Put(indices, first);
    }
  }
  setPrimitiveType(PrimitiveType::Lines);
  setStride(kStride);
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  setVertexData(vertices);
  setIndexData(indices);
  setBounds(bounds.min, bounds.max);
  update();
}

}  // namespace zelvanor
