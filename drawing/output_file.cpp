#include "drawing/output_file.h"

#include <string>
#include <string_view>

#include "parts/drawing_error.h"
#include "drawing/path_text.h"
#include "output/output_target.h"

namespace zelvanor {

void WriteWhole(const QString& path, const QByteArray& bytes) {
  const std::string target = PathBytes(path);
  const int error =
      WriteWholeOutput(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (error != 0) throw EDrawingError("cannot write " + OutputName(target) + ": " + OutputFailureReason(target, error));
}

}  // namespace zelvanor
