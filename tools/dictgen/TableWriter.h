#pragma once

#include "ScriptModel.h"

#include <ostream>

namespace dictgen {

// Writes the C++ source that defines nls::detail::kToTraditional and
// nls::detail::kToSimplified from the model.
void writeScriptTables(std::ostream& out, const ScriptModel& model);

} // namespace dictgen
