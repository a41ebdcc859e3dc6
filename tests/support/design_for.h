#pragma once

// Designs for the tests: one Calculate of the window's default texts with
// some of them replaced, as a user would type them.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/design_state.h"

namespace zelvanor {

// Input field name and text, decimal comma; fields not named keep their
// default texts.
using TTexts = std::vector<std::pair<std::string, std::string>>;

// The state after the Calculate; a fault propagates as its exception.
// Messages the Calculate shows are put in `messages` where one is given.
TDesignState DesignFor(const TTexts& texts, std::vector<std::string>* messages = nullptr);

// Input field name -> text; fields not named keep their default texts.
using TInputTexts = std::map<std::string, std::string>;

// The state a window holds after one Calculate from a fresh state, read with
// this separator: up to the fault, when one ends it.
TDesignState CalculateHeadless(const TInputTexts& texts, char32_t separator);

}  // namespace zelvanor
