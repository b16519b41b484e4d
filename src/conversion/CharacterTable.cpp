/*
 * Builds one direction's table of BMP characters from GBK's fast tables. Each character GBK holds
 * is encoded to GBK bytes and looked up in the fast table, and the entry's output bytes are
 * decoded back into the form. BIG5 directions pass characters through BIG5 before reading or after
 * writing. characterTable keeps each table in a function-local static built at first use.
 * Classical tables are copies of the modern ones with weighed entries marked.
 */
#include "CharacterTable.h"

#include "ClassicalFastTables.h"
#include "FastTable.h"
#include "nls/CodePage.h"
#include "nls/CodePageCharacters.h"

#include <string>

namespace conversion::detail {

namespace {

using nls::CodePage;

bool towardsTraditional(Direction direction)
{
    return direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5;
}

// The fast table of GBK bytes whose entry for a character GBK holds is the
// script change on it: the BIG5 directions change the script on GBK's
// characters too, before or after their trip through BIG5.
const FastTable& gbkTable(Direction direction)
{
    // The BIG5 directions reuse GBK's tables: s2b takes s2t's table and b2s takes t2s's.
    return towardsTraditional(direction) ? kSimplifiedToTraditionalTable : kTraditionalToSimplifiedTable;
}

const FastEntry& entryOf(const FastTable& table, const std::string& bytes)
{
    // For a two-byte sequence, byteThen is indexed by (lead - 0x80) in the high byte and the trail
    // byte in the low byte; bytes 0x81 0x40 give index 0x0140. A one-byte sequence indexes
    // lastByte by lead alone.
    const unsigned lead = static_cast<unsigned char>(bytes[0]) - 0x80u;
    return bytes.size() == 2 ? table.byteThen[lead << 8 | static_cast<unsigned char>(bytes[1])] : table.lastByte[lead];
}

char32_t decodedForm(const FastEntry& entry)
{
    const char bytes[2] = {static_cast<char>(entry.bytes[0]), static_cast<char>(entry.bytes[1])};
    std::u32string form;
    // kTwoBytesOut tells whether the output is one GBK byte or two. If decoding gave no character,
    // at(0) throws.
    nls::decode(CodePage::Gbk, std::string_view(bytes, entry.flags & kTwoBytesOut ? 2 : 1), form);
    return form.at(0);
}

CharacterTable make(Direction direction)
{
    const FastTable& table = gbkTable(direction);
    const nls::CodePageCharacters& gbk = nls::codePageCharacters(CodePage::Gbk);
    const nls::CodePageCharacters& big5 = nls::codePageCharacters(CodePage::Big5);
    const bool readsBig5 = direction == Direction::Big5ToSimplified;
    const bool writesBig5 = direction == Direction::SimplifiedToBig5;
    const auto written = [&](char32_t c) { return writesBig5 ? big5.throughPage(c) : c; };

    const bool traditional = towardsTraditional(direction);
    CharacterTable made{traditional ? nls::Script::Traditional : nls::Script::Simplified,
                        traditional ? nls::detail::kToTraditional : nls::detail::kToSimplified, readsBig5, writesBig5,
                        table.overridePairs, table.followerSets, std::vector<CharacterEntry>(0x10000)};
    std::string bytes;
    for (char32_t c = 0; c < 0x10000; ++c) {
        // For b2s, the character is first mapped through BIG5, so the GBK table reads what BIG5
        // makes of it.
        const char32_t read = readsBig5 ? big5.throughPage(c) : c;
        CharacterEntry& entry = made.entries[c];
        // ASCII and characters GBK lacks stand apart, with kOneByteSignature and follower set 0,
        // so the loop always hands them to oneCharacter.
        if (read < 0x80 || !gbk.holds(read)) {
            entry = {static_cast<char16_t>(read), static_cast<char16_t>(written(read)), 0, kApart, kOneByteSignature};
            continue;
        }
        bytes.clear();
        nls::encode(CodePage::Gbk, std::u32string_view(&read, 1), bytes);
        const FastEntry& e = entryOf(table, bytes);
        // Only kAmbiguous and kIsolated carry over, because the other fast-table flags describe
        // bytes rather than characters.
        entry = {e.character, static_cast<char16_t>(written(decodedForm(e))), e.followers,
                 static_cast<std::uint8_t>(e.flags & (kAmbiguous | kIsolated)), e.signature};
    }
    return made;
}

CharacterTable withWeighedEntries(CharacterTable table)
{
    for (CharacterEntry& e : table.entries)
        if (!(e.flags & kApart) && marksWeighed(e.character))
            e.flags |= kWeighed;
    table.weighs = true;
    return table;
}

} // namespace

char32_t writtenForm(const CharacterTable& table, char32_t form)
{
    return table.writesBig5 ? nls::codePageCharacters(CodePage::Big5).throughPage(form) : form;
}

const CharacterTable& characterTable(Direction direction, nls::Usage usage)
{
    // The recursive call uses the default modern usage, so it returns the modern table, which is
    // then copied and marked. Each branch has its own static; the second serves only s2t, since
    // weighsForms holds for s2t and s2b alone.
    if (weighsForms(direction, usage)) {
        if (direction == Direction::SimplifiedToBig5) {
            static const CharacterTable table = withWeighedEntries(characterTable(direction));
            return table;
        }
        static const CharacterTable table = withWeighedEntries(characterTable(direction));
        return table;
    }
    switch (direction) {
    case Direction::SimplifiedToTraditional: {
        static const CharacterTable table = make(direction);
        return table;
    }
    case Direction::TraditionalToSimplified: {
        static const CharacterTable table = make(direction);
        return table;
    }
    case Direction::Big5ToSimplified: {
        static const CharacterTable table = make(direction);
        return table;
    }
    case Direction::SimplifiedToBig5:
        break;
    }
    // SimplifiedToBig5 breaks out of the switch to reach this line, so this static is the modern
    // s2b table.
    static const CharacterTable table = make(Direction::SimplifiedToBig5);
    return table;
}

} // namespace conversion::detail
