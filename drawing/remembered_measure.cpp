#include "drawing/remembered_measure.h"

#include <map>
#include <memory>
#include <utility>

namespace zelvanor {

TTextMeasure Remembered(TTextMeasure measure) {
  auto sizes = std::make_shared<std::map<std::pair<QString, double>, TPoint>>();
  return [measure = std::move(measure), sizes](const QString& text, double em) {
    // A size that is not a number has no place in an ordered map.
    if (em != em) return measure(text, em);
    auto key = std::pair{text, em};
    const auto known = sizes->find(key);
    if (known != sizes->end()) return known->second;
    const TPoint size = measure(text, em);
    sizes->emplace(std::move(key), size);
    return size;
  };
}

}  // namespace zelvanor
