#include "InPlaceConversion.h"

#include "StretchCache.h"
#include "StretchForms.h"
#include "nls/ClassicalForms.h"
#include "nls/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace conversion {

namespace {

using detail::FastEntry;

// The window starts this large and grows only for a run of characters that
// phrases join all through, which prose never has.
constexpr std::size_t kWindowBytes = 4096;

// Stands before the first character of a text and after every safe place:
// no pair with it is ever looked at.
constexpr FastEntry kNothingBefore{0, {0, 0}, 0, 0, 0};

const nls::detail::ScriptTable& scriptTable(nls::Script script)
{
    return script == nls::Script::Traditional ? nls::detail::kToTraditional : nls::detail::kToSimplified;
}

// The character before the read position: the previous entry's, or where
// none stands there (after ASCII, a stretch or the start), the one before
// the window.
char32_t characterBefore(const FastEntry* previous, char32_t beforeWindow)
{
    return previous == &kNothingBefore ? beforeWindow : char32_t{previous->character};
}

std::size_t consumed(const FastEntry& e)
{
    return e.flags & detail::kOneByteIn ? 1 : 2;
}

std::size_t length(const FastEntry& e)
{
    return e.flags & detail::kTwoBytesOut ? 2 : 1;
}

// The working memory of the conversions on this thread, kept from call to call.
struct Scratch {
    std::string window = std::string(kWindowBytes, '\0');
    std::u32string characters;
    std::u32string forms;
    std::string converted;
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The end of the run of ASCII bytes that starts at i, eight at a time.
std::size_t asciiEnd(const unsigned char* bytes, std::size_t i, std::size_t end)
{
    for (std::uint64_t word; i + 8 <= end; i += 8) {
        std::memcpy(&word, bytes + i, 8);
        if (word & kHighBits)
            break;
    }
    while (i < end && bytes[i] < 0x80)
        ++i;
    return i;
}

// Moves the run of ASCII bytes at `read` back to `written`, eight at a time:
// each word is read before the one written over it, since written < read.
// Returns the run's length.
std::size_t moveAscii(unsigned char* bytes, std::size_t read, std::size_t written, std::size_t end)
{
    const std::size_t start = read;
    for (std::uint64_t word; read + 8 <= end; read += 8, written += 8) {
        std::memcpy(&word, bytes + read, 8);
        if (word & kHighBits)
            break;
        std::memcpy(bytes + written, &word, 8);
    }
    for (; read < end && bytes[read] < 0x80; ++read, ++written)
        bytes[written] = bytes[read];
    return read - start;
}

} // namespace

InPlaceConversion::InPlaceConversion(const Route& route, const detail::FastTable& table, TextRoom& text,
                                     std::size_t begin, std::size_t end, const nls::Neighbours& around)
    : route_(route)
    , table_(table)
    , script_(scriptTable(route.script))
    , text_(text)
    , bytes_(reinterpret_cast<unsigned char*>(text.bytes()))
    , begin_(begin)
    , end_(end)
    , around_(around)
    , window_(scratch().window)
    , characters_(scratch().characters)
    , forms_(scratch().forms)
    , converted_(scratch().converted)
    , cache_(StretchCache::thisThread())
    , choices_(table.weighs ? &nls::RecentChoices::thisThread() : nullptr)
{
}

inline const FastEntry& InPlaceConversion::entryAt(std::size_t i) const
{
    return i + 1 < end_ ? table_.byteThen[(bytes_[i] - 0x80u) << 8 | bytes_[i + 1]] : table_.lastByte[bytes_[i] - 0x80u];
}

const FastEntry& InPlaceConversion::windowEntry(std::size_t k) const
{
    const auto* window = reinterpret_cast<const unsigned char*>(window_.data());
    return table_.byteThen[(window[k] - 0x80u) << 8 | window[k + 1]];
}

nls::Neighbours InPlaceConversion::neighboursOf(const detail::FastTable& table, std::string_view text,
                                               std::size_t begin, std::size_t end)
{
    const auto at = [&](std::size_t i) -> char32_t {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
            return byte;
        return i + 1 < text.size() ? table.byteThen[(byte - 0x80u) << 8 | static_cast<unsigned char>(text[i + 1])].character
                                   : table.lastByte[byte - 0x80u].character;
    };
    // A piece starts after a byte that is a character of its own.
    return {begin > 0 ? at(begin - 1) : nls::kNoNeighbour, end < text.size() ? at(end) : nls::kNoNeighbour};
}

inline char32_t InPlaceConversion::neighbourAt(std::size_t i) const
{
    if (i >= end_)
        return around_.after;
    return bytes_[i] < 0x80 ? bytes_[i] : entryAt(i).character;
}

bool InPlaceConversion::joined(char32_t a, char32_t b) const
{
    return a != 0 && detail::mayJoin(script_, a, b);
}

std::size_t InPlaceConversion::run()
{
    return table_.weighs ? runLoop<true>() : runLoop<false>();
}

// The hot loop keeps its state, and the tables it reads, in locals: the
// stores of converted bytes could alias anything whose address has escaped.
// Every rare case goes out of line with the state in a State. Only where
// classical usage weighs characters does it keep the character before the
// window.
template <bool kWeighs>
std::size_t InPlaceConversion::runLoop()
{
    const FastEntry* const pairs = table_.byteThen;
    const std::uint64_t* const overridePairs = table_.overridePairs;
    const std::uint64_t* const followerSets = table_.followerSets;
    State s{begin_, begin_, 0, &kNothingBefore, around_.before};
    while (s.read < end_) {
        unsigned char* const bytes = bytes_;
        std::size_t r = s.read;
        std::size_t w = s.written;
        if (bytes[r] < 0x80) {
            // Where no character has come out shorter than it went in, the
            // run is where it belongs already.
            const std::size_t ascii = w == r ? asciiEnd(bytes, r, end_) - r : moveAscii(bytes, r, w, end_);
            s = {r + ascii, w + ascii, 0, &kNothingBefore, kWeighs ? bytes[w + ascii - 1] : char32_t{0}};
            continue;
        }
        unsigned char* const window = reinterpret_cast<unsigned char*>(window_.data());
        std::size_t windowLength = s.windowLength;
        const FastEntry* previous = s.previous;
        char32_t beforeWindow = s.beforeWindow;
        std::uint64_t followers = followerSets[previous->followers];
        // Each character here takes two bytes and adds two to the window.
        const std::size_t limit = std::min(end_ - 1, r + (window_.size() - windowLength));
        while (r < limit && bytes[r] >= 0x80) {
            const FastEntry* const e = pairs + ((bytes[r] - 0x80u) << 8 | bytes[r + 1]);
            if ((followers >> e->signature) & 1) [[unlikely]] {
                if (e->signature == detail::kOneByteSignature
                    || detail::mayChangeForms(overridePairs, previous->character, e->character))
                    break;
            }
            const unsigned flags = e->flags;
            if constexpr (kWeighs) {
                // Where its form is its default, as mostly, a weighed character stays in the loop.
                if (flags & detail::kWeighed) {
                    const nls::ClassicalChoice choice
                        = choices_->find(characterBefore(previous, beforeWindow), e->character, neighbourAt(r + 2));
                    if (!choice.isDefault || choice.needsSegmentation)
                        break;
                }
            }
            std::memcpy(window + windowLength, bytes + r, 2);
            followers = followerSets[e->followers];
            std::memcpy(bytes + w, e->bytes, 2);
            previous = e;
            r += 2;
            w += flags & detail::kTwoBytesOut ? 2 : 1;
            // Where characters are weighed the window keeps isolated ones,
            // the neighbours of what follows; no phrase joins them to it.
            windowLength = !kWeighs && (flags & detail::kIsolated) ? 0 : windowLength + 2;
        }
        s = {r, w, windowLength, previous, beforeWindow};
        if (r == end_ || bytes[r] < 0x80)
            continue;
        if (r + 1 == end_)
            lastByte(s);
        else if (r >= limit)
            makeWindowRoom(s);
        else
            oneCharacter(s);
    }
    return s.written;
}

// A character that takes one byte, one the followers bits cannot clear, or
// a weighed one.
void InPlaceConversion::oneCharacter(State& s)
{
    const FastEntry& e = table_.byteThen[(bytes_[s.read] - 0x80u) << 8 | bytes_[s.read + 1]];
    const FastEntry& p = *s.previous;
    // No phrase joins a character to a safe place before it.
    const bool afterSafePlace = p.character == 0 || (p.flags & detail::kIsolated);
    if (!afterSafePlace && detail::mayFollow(table_.followerSets, p, e.signature)
        && detail::mayTakeOtherForms(script_, table_.overridePairs, p, e)) {
        convertStretch(s);
        return;
    }
    const char* form = reinterpret_cast<const char*>(e.bytes);
    if (e.flags & detail::kWeighed) {
        form = weighedForm(s, e);
        if (form == nullptr) {
            convertStretch(s, s.windowLength > 0 && joined(windowEntry(s.windowLength - 2).character, e.character));
            return;
        }
    }
    const std::size_t in = consumed(e);
    const std::size_t out = length(e);
    if (s.written + out > s.read + in)
        s.read += makeRoom(s.read, 0);
    // The bytes that found the entry, which for a one-byte character include the next.
    std::memcpy(window_.data() + s.windowLength, bytes_ + s.read, 2);
    std::memcpy(bytes_ + s.written, form, out);
    s.read += in;
    s.written += out;
    s.previous = &e;
    s.windowLength = e.flags & detail::kIsolated ? 0 : s.windowLength + 2;
    s.beforeWindow = e.flags & detail::kIsolated ? e.character : s.beforeWindow;
}

// A weighed character that no pair gives another modern form. A form of
// another length than the entry's goes with its stretch, so that a stretch
// may take back what was written by the entries' lengths.
const char* InPlaceConversion::weighedForm(const State& s, const FastEntry& e)
{
    const nls::ClassicalChoice choice
        = choices_->find(characterBefore(s.previous, s.beforeWindow), e.character, neighbourAt(s.read + consumed(e)));
    if (choice.needsSegmentation)
        return nullptr;
    if (choice.isDefault)
        return reinterpret_cast<const char*>(e.bytes);
    converted_.clear();
    nls::encode(route_.to, std::u32string_view(&choice.form, 1), converted_);
    return converted_.size() == length(e) ? converted_.data() : nullptr;
}

// A last byte on its own is an invalid lead byte or a single-byte character
// no phrase holds.
void InPlaceConversion::lastByte(State& s)
{
    const FastEntry& e = table_.lastByte[bytes_[s.read] - 0x80u];
    if (s.written + length(e) > s.read + 1)
        s.read += makeRoom(s.read, 0);
    std::memcpy(bytes_ + s.written, e.bytes, length(e));
    s.written += length(e);
    ++s.read;
}

std::size_t InPlaceConversion::stretchStart(const State& s, std::size_t& out) const
{
    std::size_t k = s.windowLength;
    out = s.written;
    if (k == 0)
        return 0;
    k -= 2;
    const FastEntry* after = &windowEntry(k);
    out -= length(*after);
    while (k > 0) {
        const FastEntry& before = windowEntry(k - 2);
        if (!joined(before.character, after->character))
            break;
        k -= 2;
        out -= length(before);
        after = &before;
    }
    return k;
}

// The stretch of characters that phrases may join around the pair that ends
// at the read position: back through the window to the last place where no
// phrase joins two neighbours, on through the text to the next, converted by
// the script change. A stretch holds characters of phrases, which code page
// 936 holds, and so do their forms: the chain's trips through GBK change
// nothing here. Where the pair filter joins another character by a
// collision, it takes its default form, as in the chain; only a growing
// byte's can then make the stretch's result run ahead of the input.
void InPlaceConversion::convertStretch(State& s, bool joinsPrevious)
{
    std::size_t out = s.written;
    const std::size_t first = joinsPrevious ? stretchStart(s, out) : s.windowLength;
    characters_.clear();
    for (std::size_t k = first; k < s.windowLength; k += 2)
        characters_.push_back(windowEntry(k).character);
    std::size_t end = s.read;
    if (!joinsPrevious) {
        const FastEntry& f = entryAt(end);
        characters_.push_back(f.character);
        end += consumed(f);
    }
    char32_t before = characters_.empty() ? 0 : characters_.back();
    while (end < end_ && bytes_[end] >= 0x80) {
        const FastEntry& f = entryAt(end);
        if (!joined(before, f.character))
            break;
        characters_.push_back(f.character);
        before = f.character;
        end += consumed(f);
    }
    // Only weighed characters read the neighbours around a stretch.
    const nls::Neighbours around = table_.weighs
        ? nls::Neighbours{first > 0 ? windowEntry(first - 2).character : s.beforeWindow, neighbourAt(end)}
        : nls::Neighbours{};
    const std::string_view converted = stretchBytes(around);
    if (out + converted.size() > end)
        end += makeRoom(end, out + converted.size() - end);
    std::memcpy(bytes_ + out, converted.data(), converted.size());
    s = {end, out + converted.size(), 0, &kNothingBefore, characters_.back()};
}

std::string_view InPlaceConversion::stretchBytes(const nls::Neighbours& around)
{
    const StretchKey key = stretchKey(&table_, table_.weighs, characters_, around);
    if (const auto cached = cache_.find(key.direction, key.characters))
        return *cached;
    forms_.resize(characters_.size());
    nls::mapScript(route_.script, characters_, forms_.data(), key.usage, around);
    converted_.clear();
    nls::encode(route_.to, forms_, converted_);
    cache_.store(key.direction, key.characters, converted_);
    return converted_;
}

// The window is full: what comes before the last place in it where no
// phrase joins two neighbours can never be part of a stretch, so it goes.
// When that frees too little, the window grows.
void InPlaceConversion::makeWindowRoom(State& s)
{
    const std::size_t capacity = window_.size();
    if (2 * (s.windowLength + 2) <= capacity)
        return;
    std::size_t out = 0;
    const std::size_t start = stretchStart(s, out);
    if (start > 0)
        s.beforeWindow = windowEntry(start - 2).character;
    window_.erase(0, start);
    s.windowLength -= start;
    window_.resize(2 * (s.windowLength + 2) > capacity ? 2 * capacity : capacity);
}

// Only the growing byte can start a character that grows, so only where it
// stands are characters walked: from the last byte before it that ends a
// character wherever it stands, or from where the last walk ended.
std::size_t InPlaceConversion::growthFrom(std::size_t at) const
{
    if (table_.growingByte == 0)
        return 0;
    std::size_t growth = 0;
    std::size_t start = at; // a character starts here
    for (const void* hit; start < end_ && (hit = std::memchr(bytes_ + start, table_.growingByte, end_ - start)) != nullptr;) {
        const std::size_t found = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - bytes_);
        std::size_t i = found;
        while (i > start && !nls::endsCharacter(bytes_[i - 1]))
            --i;
        while (i < found)
            i += bytes_[i] < 0x80 ? 1 : consumed(entryAt(i));
        if (i == found) {
            const FastEntry& f = entryAt(found);
            growth += length(f) > consumed(f);
            i += consumed(f);
        }
        start = i;
    }
    return growth;
}

// A result meets no room for `shortfall` bytes and the growing characters
// from `at` on: the rest of the text moves once by as many bytes as they
// will need. Returns by how many.
std::size_t InPlaceConversion::makeRoom(std::size_t at, std::size_t shortfall)
{
    const std::size_t room = shortfall + growthFrom(at);
    text_.insert(at, room);
    bytes_ = reinterpret_cast<unsigned char*>(text_.bytes());
    end_ += room;
    return room;
}

} // namespace conversion
