#include "FastPath.h"

#include "nls/ScriptTable.h"

#include <algorithm>
#include <cstring>

namespace conversion {

namespace {

using detail::FastEntry;
using nls::detail::pairBitsBmp;

const nls::detail::ScriptTable& scriptTable(nls::Script script)
{
    return script == nls::Script::Traditional ? nls::detail::kToTraditional : nls::detail::kToSimplified;
}

struct Position {
    std::size_t in;
    std::size_t out;
};

} // namespace

std::string convertFast(const Route& route, const detail::FastTable& table, std::string_view text)
{
    using nls::detail::kInPhrase;
    using nls::detail::kOverride;
    const auto& script = scriptTable(route.script);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const auto entryAt = [&](std::size_t i) -> const FastEntry& {
        return i + 1 < n ? table.byteThen[(in[i] - 0x80u) << 8 | in[i + 1]] : table.lastByte[in[i] - 0x80u];
    };
    const auto joined = [&](char32_t a, char32_t b) { return a != 0 && (pairBitsBmp(script, a, b) & kInPhrase); };

    // Room for the longest result the tables allow, and for the two bytes
    // every character writes, so the loop never checks. Only a lone byte
    // grows, and only the one byte the table names.
    const std::size_t growth = table.growingByte == 0 ? 0 : std::count(text.begin(), text.end(), static_cast<char>(table.growingByte));
    std::string out(n + growth + 16, '\0');
    std::size_t written = 0;

    // The last place where no phrase can join the characters on either side:
    // after an ASCII byte, or after a character that occurs in no phrase.
    Position safe{0, 0};
    char32_t previous = 0; // 0 right after a safe place
    bool previousAmbiguous = false;

    // The stretch of characters that phrases may join around the pair that
    // ends at `at`, found again from the last safe place, and converted by
    // the chain. Each character is looked at again at most once, since the
    // safe place then moves past the stretch.
    // The stretch's characters, as the script change reads them, and their
    // forms; kept across stretches.
    thread_local std::u32string characters;
    thread_local std::u32string forms;
    thread_local std::string converted;

    // The stretch of characters that phrases may join around the pair that
    // ends at `at`, found again from the last safe place, and converted by
    // the script change. Each character is looked at again at most once,
    // since the safe place then moves past the stretch. A stretch holds only
    // characters of phrases, which code page 936 holds, and so do their
    // forms: the chain's trips through GBK change nothing here.
    const auto convertStretch = [&](std::size_t at) {
        Position begin = safe;
        char32_t before = 0;
        characters.clear();
        for (Position p = safe; p.in < at;) {
            const FastEntry& f = entryAt(p.in);
            if (!joined(before, f.character)) {
                begin = p;
                characters.clear();
            }
            characters.push_back(f.character);
            before = f.character;
            p.in += f.consumed;
            p.out += f.length;
        }
        std::size_t end = at;
        while (end < n && in[end] >= 0x80) {
            const FastEntry& f = entryAt(end);
            if (!joined(before, f.character))
                break;
            characters.push_back(f.character);
            before = f.character;
            end += f.consumed;
        }
        forms.resize(characters.size());
        nls::mapScript(route.script, characters, forms.data());
        converted.clear();
        nls::encode(route.to, forms, converted);
        // A stretch comes out no longer than its characters went in, but the
        // room the loop counts on must hold whatever the stretch gave.
        const std::size_t room = begin.out + converted.size() + (n - end) + growth + 16;
        if (room > out.size())
            out.resize(room);
        std::memcpy(out.data() + begin.out, converted.data(), converted.size());
        written = begin.out + converted.size();
        safe = {end, written};
        previous = 0;
        return end;
    };

    for (std::size_t i = 0; i < n;) {
        if (in[i] < 0x80) {
            std::size_t j = i + 1;
            while (j < n && in[j] < 0x80)
                ++j;
            std::memcpy(out.data() + written, in + i, j - i);
            written += j - i;
            i = j;
            safe = {i, written};
            previous = 0;
            continue;
        }
        while (i + 1 < n && in[i] >= 0x80) {
            const FastEntry& e = table.byteThen[(in[i] - 0x80u) << 8 | in[i + 1]];
            // Only a phrase that gives a character another form than its
            // default changes anything; such a phrase holds a pair marked kOverride.
            if ((previousAmbiguous || e.ambiguous) && previous != 0
                && (pairBitsBmp(script, previous, e.character) & kOverride)) [[unlikely]] {
                i = convertStretch(i);
                continue;
            }
            out[written] = static_cast<char>(e.bytes[0]);
            out[written + 1] = static_cast<char>(e.bytes[1]);
            written += e.length;
            i += e.consumed;
            previous = e.isolated ? 0 : e.character;
            previousAmbiguous = e.ambiguous != 0;
            safe = e.isolated ? Position{i, written} : safe;
        }
        // A last byte on its own is an invalid lead byte or a single-byte
        // character no phrase holds.
        if (i + 1 == n && in[i] >= 0x80) {
            const FastEntry& e = table.lastByte[in[i] - 0x80u];
            std::memcpy(out.data() + written, e.bytes, e.length);
            written += e.length;
            ++i;
        }
    }
    out.resize(written);
    return out;
}

} // namespace conversion
