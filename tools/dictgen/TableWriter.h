#pragma once

#include "ClassicalModel.h"
#include "ScriptModel.h"

#include <ostream>

namespace dictgen {

// Writes the C++ source that defines nls::detail::kToTraditional,
// nls::detail::kToSimplified and nls::detail::kClassical from the models.
void writeScriptTables(std::ostream& out, const ScriptModel& model, const ClassicalModel& classical);

} // namespace dictgen
