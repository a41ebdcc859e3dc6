#pragma once

// The words of the part pages in the window's language, for the pages the
// window shows and prints; the part names are the window's own. An export
// keeps the files' English (TPageTexts' default), as zelvanor-cli writes
// it.

#include "drawing/page_texts.h"

namespace zelvanor {

TPageTexts WindowPageTexts();

}  // namespace zelvanor
