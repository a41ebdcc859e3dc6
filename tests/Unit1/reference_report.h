#pragma once

// What the engine and the report make of the same input texts without any
// window: one Calculate from a fresh state (up to a fault, if one ends it),
// then the report of that state, as bytes.

#include <QByteArray>
#include <QString>

#include <map>
#include <string>

#include "engine/design_state.h"

// Input field name -> text; fields not named keep their default texts.
using TInputTexts = std::map<std::string, std::string>;

TDesignState CalculateHeadless(const TInputTexts& texts, char32_t separator);

QByteArray ReportBytes(const TDesignState& state);
