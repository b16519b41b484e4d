#pragma once

#include "ConversionChain.h"
#include "FastTable.h"

#include <string>
#include <string_view>

namespace conversion {

// Converts text a character at a time by table, in one pass over the bytes.
// Where a character with several forms may stand in a phrase that picks
// another form, the stretch of characters around it that phrases could join
// goes through the script change instead; the result is the conversion
// chain's, which the tests hold it to.
std::string convertFast(const Route& route, const detail::FastTable& table, std::string_view text);

} // namespace conversion
