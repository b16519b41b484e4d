#pragma once

#include "ClassicalModel.h"
#include "ScriptModel.h"

#include <string>
#include <string_view>

// The script mapping written plainly over the model: the oracle that the fast
// table-driven mapper is tested against, and the engine of the accuracy tools.
namespace dictgen {

// Segments the whole text into phrases, words and single characters at the
// lowest total cost (so 头发的 reads 头发|的, not 头|发的), then fewer
// segments, then the longest last word. Phrases give their own forms, words
// their characters' defaults, single characters what their neighbours call
// for or their default. With a classical model, a character outside the
// phrases whose forms it weighs takes the form it gives it between its
// neighbours instead.
std::u32string referenceMap(const DirectionModel& model, std::u32string_view text,
                            const ClassicalModel* classical = nullptr);

} // namespace dictgen
