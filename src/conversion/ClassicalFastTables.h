#pragma once

#include "Direction.h"
#include "FastTable.h"

namespace conversion::detail {

// The fast table of a direction towards traditional script (s2t, s2b) in
// classical usage: modern usage's, but for the weighed characters whose
// weighing may give another form than the default, whose entries are marked
// kWeighed. Made at first use.
const FastTable& classicalFastTable(Direction direction);

// True for a character whose entries classical usage's tables mark kWeighed:
// one whose weighing may give another form than its default.
bool marksWeighed(char32_t character);

} // namespace conversion::detail
