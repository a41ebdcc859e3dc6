#include "workshop/input_rows.h"

#include <QtGlobal>

namespace zelvanor {

namespace {

constexpr std::array<TInputRow, kInputFields.size()> kInputRows{{
    {QT_TRANSLATE_NOOP("InputField", "Engine speed"), QT_TRANSLATE_NOOP("InputField", "1/min")},
    {QT_TRANSLATE_NOOP("InputField", "Exhaust open, crank angle"), QT_TRANSLATE_NOOP("InputField", "°")},
    {QT_TRANSLATE_NOOP("InputField", "Wave speed"), QT_TRANSLATE_NOOP("InputField", "m/s")},
    {QT_TRANSLATE_NOOP("InputField", "Header diameter D1"), QT_TRANSLATE_NOOP("InputField", "mm")},
    {QT_TRANSLATE_NOOP("InputField", "Belly diameter D3"), QT_TRANSLATE_NOOP("InputField", "× D1")},
    {QT_TRANSLATE_NOOP("InputField", "Tailpipe diameter D5"), QT_TRANSLATE_NOOP("InputField", "× D1")},
    {QT_TRANSLATE_NOOP("InputField", "Header length L1"), QT_TRANSLATE_NOOP("InputField", "× D1")},
    {QT_TRANSLATE_NOOP("InputField", "Tailpipe length L5"), QT_TRANSLATE_NOOP("InputField", "× D5")},
    {QT_TRANSLATE_NOOP("InputField", "Diffuser half-angle"), QT_TRANSLATE_NOOP("InputField", "°")},
    {QT_TRANSLATE_NOOP("InputField", "Baffle cone half-angle"), QT_TRANSLATE_NOOP("InputField", "°")},
}};

}  // namespace

const std::array<TInputRow, kInputFields.size()>& InputRows() { return kInputRows; }

}  // namespace zelvanor
