#pragma once

#include "Direction.h"
#include "TextUsage.h"

#include <cstddef>

namespace conversion {

// The bytes that hold the characters a text's usage is judged by
// (TextUsage.h) in any encoding: a stream holds back as many.
inline constexpr std::size_t kUsageSampleBytes = 4 * kJudgedCharacters;

// Only the directions towards traditional script choose forms by usage.
bool dependsOnUsage(Direction direction);

} // namespace conversion
