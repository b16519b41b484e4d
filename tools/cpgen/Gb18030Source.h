#pragma once

#include <ostream>

// Writes the C++ definition of the GB18030 tables (see
// src/platform/nls/Gb18030Tables.h) from ICU's gb18030 converter.
void writeGb18030Tables(std::ostream& out);
