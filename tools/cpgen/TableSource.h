#pragma once

#include "nls/CodePageTables.h"

#include <ostream>

// Writes the C++ definition of one code page's tables under the given name.
void writeTableDefinition(std::ostream& out, const char* name, const nls::detail::CodePageTables& tables);
