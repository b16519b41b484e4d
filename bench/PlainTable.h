#pragma once

#include "FastTable.h"

#include <cstdint>
#include <string>
#include <vector>

// The practical limit of a conversion by table: every character becomes its
// default conversion, looked up by its bytes, in the text's own buffer, with
// no look at its neighbours. Made from a fast table's entries.
class PlainTable {
public:
    explicit PlainTable(const conversion::detail::FastTable& source);

    std::string convert(std::string text) const;

private:
    struct Entry {
        std::uint8_t bytes[2];
        std::uint8_t length;
        std::uint8_t consumed;
    };

    std::vector<Entry> pairs_; // indexed as the fast table's byteThen
    std::vector<Entry> last_;  // as its lastByte
};
