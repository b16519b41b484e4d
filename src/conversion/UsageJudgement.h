#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include "nls/ScriptMap.h"

#include <string_view>

namespace conversion {

// How much of a text's start its usage is judged from: it holds the few
// thousand Han characters that are weighed, and decoding more would cost
// more than converting it.
inline constexpr std::size_t kUsageSampleBytes = std::size_t{32} << 10;

// The usage text in the encoding reads in, judged from its first
// kUsageSampleBytes (cut between characters).
nls::Usage usageOfStart(TextEncoding encoding, std::string_view bytes);

// Only the directions towards traditional script choose forms by usage.
bool dependsOnUsage(Direction direction);

} // namespace conversion
