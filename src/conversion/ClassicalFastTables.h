#pragma once

#include "Direction.h"
#include "FastTable.h"

namespace conversion::detail {

// The fast table of a direction towards traditional script (s2t, s2b) in
// classical usage: modern usage's, but for the weighed characters, whose
// entries are marked kWeighed and leave the loop. Made at first use.
const FastTable& classicalFastTable(Direction direction);

// Marks the entry of a weighed character so; every other entry stays as it is.
template <typename Entry>
void markWeighed(Entry& entry, bool weighed)
{
    if (!weighed)
        return;
    entry.flags |= kWeighed;
    entry.signature = kOneByteSignature;
}

} // namespace conversion::detail
