#pragma once

// The report of a state as Qt's bytes, for comparing with a saved file.

#include <QByteArray>

#include "engine/design_state.h"
#include "tests/support/string_output.h"

namespace zelvanor {

inline QByteArray ReportBytes(const TDesignState& state) { return QByteArray::fromStdString(ReportText(state)); }

}  // namespace zelvanor
