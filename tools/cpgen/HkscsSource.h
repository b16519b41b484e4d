#pragma once

#include <ostream>

// Writes the tables of BIG5-HKSCS (src/platform/nls/Big5HkscsTables.h) from
// ICU's Big5-HKSCS converter.
void writeHkscsTables(std::ostream& out);
