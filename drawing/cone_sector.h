#pragma once

// The check of a cone pattern lives with the report's reader now; this
// header is kept until every caller includes that one.
#include "report/cone_sector.h"
