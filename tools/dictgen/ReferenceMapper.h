#pragma once

#include "ScriptModel.h"

#include <string>
#include <string_view>

// The script mapping written plainly over the model: the oracle that the fast
// table-driven mapper is tested against, and the engine of the accuracy tools.
namespace dictgen {

// Segments the whole text into phrases and single characters, using as few
// segments as possible and, between equally short segmentations, the longest
// last word (so 被发射 reads 被|发射, not 被发|射). Phrases give their
// own forms; single characters their default form.
std::u32string referenceMap(const DirectionModel& model, std::u32string_view text);

} // namespace dictgen
