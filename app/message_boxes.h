#pragma once

// The program's two message boxes and its title, for code that uses all of
// them; each has a header of its own.

#include "app/application_title.h"
#include "app/error_box.h"
#include "app/information_box.h"
