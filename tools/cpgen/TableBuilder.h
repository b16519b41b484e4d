#pragma once

#include "nls/CodePageTables.h"

#include <memory>
#include <span>

class IcuCodePage;

// Fills the tables from what ICU's converter does, one byte, one byte pair
// and one BMP character at a time. The characters in unmappedOnWindows are
// ones ICU maps (as a fallback) but Windows writes as '?'. Throws when ICU
// does something the table layout cannot express.
std::unique_ptr<nls::detail::CodePageTables> buildTables(IcuCodePage& icu,
                                                         std::span<const char16_t> unmappedOnWindows);
