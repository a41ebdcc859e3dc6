#pragma once

// Part names in the window's language, where the window writes them
// itself: "Diffuser 2/3" in English, "Diffúzor 2/3" in Hungarian. The
// pages and files keep the names their writers give.

#include <QString>

#include "parts/flat_part.h"

namespace zelvanor {

QString WindowPartName(const TFlatPart& part);

}  // namespace zelvanor
