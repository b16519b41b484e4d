/*
 * Makes, once per direction, a copy of the s2t or s2b fast table in which the entries of weighed
 * characters carry kWeighed. Classical usage uses these copies so that the fast loop stops at
 * those characters.
 */
#include "ClassicalFastTables.h"

#include "nls/ClassicalForms.h"

#include <memory>

namespace conversion::detail {

namespace {

std::unique_ptr<const FastTable> withWeighedEntries(const FastTable& modern)
{
    auto table = std::make_unique<FastTable>(modern);
    // Only byteThen entries are scanned, and any entry marked kOneByteIn among them is skipped;
    // lastByte entries stay unmarked.
    for (FastEntry& e : table->byteThen)
        if (!(e.flags & kOneByteIn) && marksWeighed(e.character))
            e.flags |= kWeighed;
    table->weighs = true;
    return table;
}

} // namespace

bool marksWeighed(char32_t character)
{
    // Weighed characters whose weighing always keeps the default form stay unmarked, so the loop
    // converts them without stopping.
    return nls::isWeighed(character) && !nls::weighingKeepsDefault(character);
}

const FastTable& classicalFastTable(Direction direction)
{
    if (direction == Direction::SimplifiedToBig5) {
        static const std::unique_ptr<const FastTable> table = withWeighedEntries(kSimplifiedToBig5Table);
        return *table;
    }
    // Any direction other than s2b gets the copy of s2t's table.
    static const std::unique_ptr<const FastTable> table = withWeighedEntries(kSimplifiedToTraditionalTable);
    return *table;
}

} // namespace conversion::detail
