#pragma once

#include <string>
#include <string_view>

// UTF-8 <-> UTF-32 for the dictionary sources, which are well-formed UTF-8.
namespace dictgen {

std::u32string fromUtf8(std::string_view text);
std::string toUtf8(std::u32string_view text);

} // namespace dictgen
