/*
 * Converts text in place through two lookup tables copied from a fast table. Bytes below 0x80 pass
 * through unchanged. Any other byte, together with the byte after it, selects an entry that gives
 * the bytes to write and how many bytes it reads.
 */
#include "PlainTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using conversion::detail::FastEntry;

// A character that would grow (the euro sign into BIG5) keeps one byte: the
// table is there for its speed, and the corpus hardly has any.
auto plainEntry(const FastEntry& e)
{
    const std::uint8_t consumed = e.flags & conversion::detail::kOneByteIn ? 1 : 2;
    const std::uint8_t length = e.flags & conversion::detail::kTwoBytesOut ? 2 : 1;
    // Output never outgrows input, so writing in place never overtakes unread bytes. An entry
    // flagged one byte in and two bytes out gets length 1 and consumed 1.
    return std::pair{std::min(length, consumed), consumed};
}

} // namespace

PlainTable::PlainTable(const conversion::detail::FastTable& source)
{
    const auto copy = [](const FastEntry& e) {
        const auto [length, consumed] = plainEntry(e);
        return Entry{{e.bytes[0], e.bytes[1]}, length, consumed};
    };
    std::transform(std::begin(source.byteThen), std::end(source.byteThen), std::back_inserter(pairs_), copy);
    std::transform(std::begin(source.lastByte), std::end(source.lastByte), std::back_inserter(last_), copy);
}

std::string PlainTable::convert(std::string text) const
{
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < n) {
        if (bytes[read] < 0x80) {
            bytes[written++] = bytes[read++];
            continue;
        }
        // With a byte after the lead, the pair indexes pairs_ from 0 to 32767: lead 0xA1 then 0x40
        // gives (0x21 << 8) | 0x40, which is 8512. A lead byte at the very end uses last_.
        const Entry& e = read + 1 < n ? pairs_[(bytes[read] - 0x80u) << 8 | bytes[read + 1]] : last_[bytes[read] - 0x80u];
        bytes[written] = e.bytes[0];
        if (e.length == 2)
            bytes[written + 1] = e.bytes[1];
        written += e.length;
        read += e.consumed;
    }
    // Drops the tail left behind wherever an entry wrote fewer bytes than it consumed.
    text.resize(written);
    return text;
}
