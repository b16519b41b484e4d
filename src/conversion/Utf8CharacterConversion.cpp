#include "Utf8CharacterConversion.h"

#include "StretchForms.h"
#include "nls/ClassicalForms.h"
#include "nls/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace conversion {

namespace {

using detail::CharacterEntry;
using detail::kNothingBefore;

std::size_t utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// A lead byte whose two continuation bytes, whatever they are, make a
// character of the BMP that is no surrogate: E1 to EC, EE and EF.
bool leadsPlainThreeBytes(unsigned b)
{
    return b - 0xE1u <= 0xEFu - 0xE1u && b != 0xED;
}

bool continues(const unsigned char* bytes)
{
    return (bytes[0] & 0xC0) == 0x80 && (bytes[1] & 0xC0) == 0x80;
}

// Copies the run of ASCII bytes at text[i] to out, eight at a time, and
// returns its length. A word may carry bytes after the run along; out has
// room for them, and what follows writes over them.
[[gnu::always_inline]] inline std::size_t copyAscii(const unsigned char* text, std::size_t i, std::size_t size,
                                                    unsigned char* out)
{
    const std::size_t start = i;
    for (std::uint64_t word; i + 8 <= size; i += 8, out += 8) {
        std::memcpy(&word, text + i, 8);
        std::memcpy(out, &word, 8);
        if (const std::uint64_t high = word & 0x8080808080808080u)
            return i - start + static_cast<std::size_t>(std::countr_zero(high)) / 8;
    }
    for (; i < size && text[i] < 0x80; ++i)
        *out++ = text[i];
    return i - start;
}

// A stretch's characters and their forms, kept by the thread from call to call.
struct Scratch {
    std::u32string characters;
    std::u32string forms;
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

} // namespace

Utf8CharacterConversion::Utf8CharacterConversion(Direction direction, std::string_view text, char* out,
                                                 nls::Usage usage)
    : table_(detail::characterTable(direction, usage))
    , text_(reinterpret_cast<const unsigned char*>(text.data()))
    , size_(text.size())
    , out_(out)
    , previous_(&kNothingBefore)
    , characters_(scratch().characters)
    , forms_(scratch().forms)
    , choices_(table_.weighs ? &nls::RecentChoices::thisThread() : nullptr)
{
}

const CharacterEntry& Utf8CharacterConversion::entryAt(std::size_t i) const
{
    return entryOf(nls::utf8::decodeAt(text_, size_, i).character);
}

std::size_t Utf8CharacterConversion::characterBefore(std::size_t i) const
{
    do
        --i;
    while ((text_[i] & 0xC0) == 0x80);
    return i;
}

// A lead byte and its continuation bytes decode as one character wherever
// decoding starts before them: ill-formed sequences never take a lead byte.
char32_t Utf8CharacterConversion::neighbourBefore(std::size_t i) const
{
    if (i == 0)
        return nls::kNoNeighbour;
    std::size_t start = i - 1;
    while (start > 0 && i - start < 4 && (text_[start] & 0xC0) == 0x80)
        --start;
    const nls::utf8::DecodedCharacter c = nls::utf8::decodeAt(text_, size_, start);
    return c.valid && start + c.length == i ? detail::asNeighbour(table_, c.character) : nls::kNoNeighbour;
}

inline char32_t Utf8CharacterConversion::neighbourAt(std::size_t i) const
{
    if (i == size_)
        return nls::kNoNeighbour;
    if (const unsigned lead = text_[i]; lead < 0x80) {
        return lead;
    } else if (leadsPlainThreeBytes(lead) && i + 3 <= size_ && continues(text_ + i + 1)) {
        const char32_t c = (lead & 0x0Fu) << 12 | (text_[i + 1] & 0x3Fu) << 6 | (text_[i + 2] & 0x3Fu);
        return detail::asNeighbour(table_, c);
    }
    const nls::utf8::DecodedCharacter c = nls::utf8::decodeAt(text_, size_, i);
    return c.valid ? detail::asNeighbour(table_, c.character) : nls::kNoNeighbour;
}

void Utf8CharacterConversion::write(char32_t c)
{
    written_ += nls::utf8::encodeAt(c, out_ + written_);
}

std::size_t Utf8CharacterConversion::run(std::size_t& invalid)
{
    return table_.weighs ? runLoop<true>(invalid) : runLoop<false>(invalid);
}

// The hot loop keeps its state in locals, as the stores of converted bytes
// could alias anything; every rare case goes out of line.
template <bool kWeighs>
std::size_t Utf8CharacterConversion::runLoop(std::size_t& invalid)
{
    const CharacterEntry* const entries = table_.entries.data();
    const std::uint64_t* const overridePairs = table_.overridePairs;
    const std::uint64_t* const followerSets = table_.followerSets;
    const unsigned char* const text = text_;
    auto* const out = reinterpret_cast<unsigned char*>(out_);
    const std::size_t size = size_;
    std::size_t i = 0;
    while (i < size) {
        std::size_t w = written_;
        const CharacterEntry* previous = previous_;
        std::size_t joinedSince = joinedSince_;
        std::uint64_t followers = followerSets[previous->followers];
        while (i < size) {
            const unsigned lead = text[i];
            if (lead < 0x80) {
                const std::size_t ascii = copyAscii(text, i, size, out + w);
                i += ascii;
                w += ascii;
                previous = &kNothingBefore;
                followers = detail::kAlwaysLook;
                joinedSince = i;
                continue;
            }
            if (!leadsPlainThreeBytes(lead) || i + 3 > size || !continues(text + i + 1)) [[unlikely]]
                break;
            const char32_t c = (lead & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
            const CharacterEntry* const e = entries + c;
            if ((followers >> e->signature) & 1) [[unlikely]] {
                if (e->signature == detail::kOneByteSignature
                    || detail::mayChangeForms(overridePairs, previous->character, e->character))
                    break;
            }
            if constexpr (kWeighs) {
                // Where its form is its default, as mostly, a weighed character stays in the loop.
                if (e->flags & detail::kWeighed) {
                    const char32_t before = previous != &kNothingBefore ? char32_t{previous->character} : neighbourBefore(i);
                    const nls::ClassicalChoice choice = choices_->find(before, e->character, neighbourAt(i + 3));
                    if (!choice.isDefault || choice.needsSegmentation)
                        break;
                }
            }
            const char32_t form = e->form;
            if (form >= 0x800) [[likely]] {
                out[w] = static_cast<unsigned char>(0xE0 | form >> 12);
                out[w + 1] = static_cast<unsigned char>(0x80 | (form >> 6 & 0x3F));
                out[w + 2] = static_cast<unsigned char>(0x80 | (form & 0x3F));
                w += 3;
            } else {
                w += nls::utf8::encodeAt(form, reinterpret_cast<char*>(out + w));
            }
            followers = followerSets[e->followers];
            previous = e;
            i += 3;
            joinedSince = e->flags & detail::kIsolated ? i : joinedSince;
        }
        written_ = w;
        previous_ = previous;
        joinedSince_ = joinedSince;
        if (i < size)
            i = oneCharacter(i);
    }
    invalid += invalid_;
    return written_;
}

// A character the loop does not read itself (other lengths, ill-formed
// sequences), one the script change passes by, or one the followers bits
// cannot clear.
std::size_t Utf8CharacterConversion::oneCharacter(std::size_t i)
{
    const nls::utf8::DecodedCharacter decoded = nls::utf8::decodeAt(text_, size_, i);
    invalid_ += !decoded.valid;
    const std::size_t next = i + decoded.length;
    const char32_t c = decoded.character;
    if (!joinable(table_, c)) {
        write(formApart(table_, c));
        previous_ = &kNothingBefore;
        joinedSince_ = next;
        return next;
    }
    const CharacterEntry& e = entryOf(c);
    const CharacterEntry& p = *previous_;
    if (joinedSince_ < i && detail::mayFollow(table_.followerSets, p, e.signature)
        && detail::mayTakeOtherForms(table_.script, table_.overridePairs, p, e))
        return stretch(i, decoded.length);
    if (e.flags & detail::kWeighed)
        return weighed(i, decoded.length, e);
    write(e.form);
    previous_ = &e;
    if (e.flags & detail::kIsolated)
        joinedSince_ = next;
    return next;
}

// A weighed character in classical usage that no pair gives another modern
// form. Its form takes as many bytes as its entry's, or it goes with its
// stretch, so that a stretch may take back what the loop wrote by the
// entries' forms.
std::size_t Utf8CharacterConversion::weighed(std::size_t i, std::size_t length, const CharacterEntry& e)
{
    const nls::ClassicalChoice choice = choices_->find(neighbourBefore(i), e.character, neighbourAt(i + length));
    const char32_t form = detail::writtenForm(table_, choice.form);
    if (choice.needsSegmentation || utf8Length(form) != utf8Length(e.form))
        return stretch(i, length);
    write(form);
    previous_ = &e;
    if (e.flags & detail::kIsolated)
        joinedSince_ = i + length;
    return i + length;
}

// The stretch of characters that phrases may join around the character at
// i: back to the last place where no phrase joins two neighbours, on to the
// next, converted by the script change. What the loop wrote for the
// characters before i goes; each took as many bytes as its entry's form.
std::size_t Utf8CharacterConversion::stretch(std::size_t i, std::size_t length)
{
    std::size_t start = i;
    const CharacterEntry* after = &entryAt(i);
    std::size_t out = written_;
    while (start > joinedSince_) {
        const std::size_t before = characterBefore(start);
        const CharacterEntry& b = entryAt(before);
        if (!detail::mayJoin(table_.script, b.character, after->character))
            break;
        start = before;
        out -= utf8Length(b.form);
        after = &b;
    }
    std::size_t end = i + length;
    for (char32_t before = entryAt(i).character; end < size_;) {
        const nls::utf8::DecodedCharacter next = nls::utf8::decodeAt(text_, size_, end);
        if (!next.valid || !joinable(table_, next.character))
            break;
        const char32_t character = entryOf(next.character).character;
        if (!detail::mayJoin(table_.script, before, character))
            break;
        before = character;
        end += next.length;
    }

    characters_.clear();
    for (std::size_t k = start; k < end;) {
        const nls::utf8::DecodedCharacter c = nls::utf8::decodeAt(text_, size_, k);
        characters_.push_back(entryOf(c.character).character);
        k += c.length;
    }
    forms_.resize(characters_.size());
    // Only weighed characters read the neighbours around a stretch.
    const nls::Neighbours around
        = table_.weighs ? nls::Neighbours{neighbourBefore(start), neighbourAt(end)} : nls::Neighbours{};
    formsOfStretch(table_, characters_, forms_.data(), around);
    written_ = out;
    for (const char32_t form : forms_)
        write(form);
    previous_ = &kNothingBefore;
    joinedSince_ = end;
    return end;
}

} // namespace conversion
