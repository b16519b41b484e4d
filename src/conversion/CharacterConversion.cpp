#include "CharacterConversion.h"

#include "FastTable.h"
#include "StretchForms.h"
#include "nls/ClassicalForms.h"

namespace conversion {

namespace {

using detail::CharacterEntry;
using detail::kNothingBefore;

// A stretch's characters, kept by the thread from call to call.
std::u32string& stretchCharacters()
{
    thread_local std::u32string characters;
    return characters;
}

} // namespace

CharacterConversion::CharacterConversion(Direction direction, const char32_t* text, std::size_t count, char32_t* out,
                                         nls::Usage usage)
    : table_(detail::characterTable(direction, usage))
    , text_(text)
    , count_(count)
    , out_(out)
    , previous_(&kNothingBefore)
    , characters_(stretchCharacters())
    , choices_(table_.weighs ? &nls::RecentChoices::thisThread() : nullptr)
{
}

void CharacterConversion::run()
{
    if (table_.weighs)
        runLoop<true>();
    else
        runLoop<false>();
}

// The hot loop keeps its state in locals, as the stores of converted
// characters could alias the members; every rare case goes out of line,
// and so does every weighed character.
template <bool kWeighs>
void CharacterConversion::runLoop()
{
    const CharacterEntry* const entries = table_.entries.data();
    const std::uint64_t* const overridePairs = table_.overridePairs;
    const std::uint64_t* const followerSets = table_.followerSets;
    const char32_t* const text = text_;
    char32_t* const out = out_;
    std::size_t i = 0;
    while (i < count_) {
        const CharacterEntry* previous = previous_;
        std::size_t joinedSince = joinedSince_;
        std::uint64_t followers = followerSets[previous->followers];
        for (const std::size_t count = count_; i < count; ++i) {
            const char32_t c = text[i];
            if (c < 0x80) {
                out[i] = c;
                previous = &kNothingBefore;
                followers = detail::kAlwaysLook;
                joinedSince = i + 1;
                continue;
            }
            if (c > 0xFFFF) [[unlikely]]
                break;
            const CharacterEntry* const e = entries + c;
            if ((followers >> e->signature) & 1) [[unlikely]] {
                if (e->signature == detail::kOneByteSignature
                    || detail::mayChangeForms(overridePairs, previous->character, e->character))
                    break;
            }
            if constexpr (kWeighs) {
                if (e->flags & detail::kWeighed)
                    break;
            }
            out[i] = e->form;
            followers = followerSets[e->followers];
            previous = e;
            joinedSince = e->flags & detail::kIsolated ? i + 1 : joinedSince;
        }
        previous_ = previous;
        joinedSince_ = joinedSince;
        if (i < count_)
            i = oneCharacter(i);
    }
}

// A character beyond the BMP, one the script change passes by, or one the
// followers bits cannot clear.
std::size_t CharacterConversion::oneCharacter(std::size_t i)
{
    const char32_t c = text_[i];
    if (!joinable(table_, c)) {
        out_[i] = formApart(table_, c);
        previous_ = &kNothingBefore;
        joinedSince_ = i + 1;
        return i + 1;
    }
    const CharacterEntry& e = entryOf(c);
    const CharacterEntry& p = *previous_;
    if (joinedSince_ < i && detail::mayFollow(table_.followerSets, p, e.signature)
        && detail::mayTakeOtherForms(table_.script, table_.overridePairs, p, e))
        return stretch(i);
    if (e.flags & detail::kWeighed)
        return weighed(i, e);
    out_[i] = e.form;
    previous_ = &e;
    if (e.flags & detail::kIsolated)
        joinedSince_ = i + 1;
    return i + 1;
}

char32_t CharacterConversion::neighbourAt(std::size_t i) const
{
    return i < count_ ? detail::asNeighbour(table_, text_[i]) : nls::kNoNeighbour;
}

// A weighed character in classical usage that no pair gives another modern form.
std::size_t CharacterConversion::weighed(std::size_t i, const CharacterEntry& e)
{
    const nls::ClassicalChoice choice
        = choices_->find(i > 0 ? neighbourAt(i - 1) : nls::kNoNeighbour, e.character, neighbourAt(i + 1));
    if (choice.needsSegmentation)
        return stretch(i);
    out_[i] = detail::writtenForm(table_, choice.form);
    previous_ = &e;
    if (e.flags & detail::kIsolated)
        joinedSince_ = i + 1;
    return i + 1;
}

// The stretch of characters that phrases may join around the character at
// i: back to the last place where no phrase joins two neighbours, on to the
// next, converted by the script change.
std::size_t CharacterConversion::stretch(std::size_t i)
{
    const auto joinedPair = [&](std::size_t k) {
        return detail::mayJoin(table_.script, entryOf(text_[k - 1]).character, entryOf(text_[k]).character);
    };
    std::size_t start = i;
    while (start > joinedSince_ && joinedPair(start))
        --start;
    std::size_t end = i + 1;
    while (end < count_ && joinable(table_, text_[end]) && joinedPair(end))
        ++end;

    characters_.clear();
    for (std::size_t k = start; k < end; ++k)
        characters_.push_back(entryOf(text_[k]).character);
    // Only weighed characters read the neighbours around a stretch.
    const nls::Neighbours around = table_.weighs
        ? nls::Neighbours{start > 0 ? neighbourAt(start - 1) : nls::kNoNeighbour, neighbourAt(end)}
        : nls::Neighbours{};
    formsOfStretch(table_, characters_, out_ + start, around);
    previous_ = &kNothingBefore;
    joinedSince_ = end;
    return end;
}

} // namespace conversion
