#include "CodePageCharacters.h"

#include "Utf8.h"

namespace {

// The first character of the bytes and how many bytes it took.
template <typename Decoded>
Decoded decodeFirst(nls::CodePage page, std::string_view bytes)
{
    std::u32string characters;
    nls::decode(page, bytes, characters);
    Decoded decoded{};
    decoded.length = static_cast<unsigned char>(utf8::encodeAt(characters[0], decoded.utf8));
    decoded.consumed = static_cast<unsigned char>(characters.size() == 1 ? bytes.size() : 1);
    return decoded;
}

} // namespace

CodePageCharacters::CodePageCharacters(nls::CodePage page) : encoded_(kPlaneSize), decodedPairs_(0x80 * 0x100)
{
    std::string bytes;
    for (char32_t c = 0; c < kPlaneSize; ++c) {
        bytes.clear();
        nls::encode(page, std::u32string_view(&c, 1), bytes);
        Encoded& e = encoded_[c];
        e.bytes[0] = static_cast<unsigned char>(bytes[0]);
        e.bytes[1] = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0;
        e.length = static_cast<unsigned char>(bytes.size());
        e.held = nls::holds(page, c);
    }
    for (unsigned first = 0x80; first <= 0xFF; ++first) {
        const char single = static_cast<char>(first);
        decodedLast_[first - 0x80] = decodeFirst<Decoded>(page, std::string_view(&single, 1));
        for (unsigned next = 0; next <= 0xFF; ++next) {
            const char pair[2] = {single, static_cast<char>(next)};
            decodedPairs_[(first - 0x80) << 8 | next] = decodeFirst<Decoded>(page, std::string_view(pair, 2));
        }
    }
}

std::size_t CodePageCharacters::writeUtf8(std::string_view bytes, std::string& buffer, std::size_t at) const
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // Never more than three bytes a byte, and room to copy four at once.
    if (buffer.size() < at + 3 * size + 4)
        buffer.resize(at + 3 * size + 4);
    char* next = buffer.data();
    std::size_t written = at;
    std::size_t i = 0;
    while (i < size) {
        if (in[i] < 0x80 && i + 8 <= size && utf8::areEightAsciiBytes(in + i)) {
            std::memcpy(next + written, in + i, 8);
            written += 8;
            i += 8;
            continue;
        }
        if (in[i] < 0x80) {
            next[written++] = static_cast<char>(in[i++]);
            continue;
        }
        const Decoded& d = i + 1 < size ? decodedPairs_[(in[i] - 0x80u) << 8 | in[i + 1]] : decodedLast_[in[i] - 0x80u];
        std::memcpy(next + written, &d, sizeof d);
        written += d.length;
        // A branch, not an addition, so the next character's look-up need
        // not wait for this one: nearly every byte of 0x81 or more leads a pair.
        if (d.consumed == 2) [[likely]]
            i += 2;
        else
            ++i;
    }
    return written;
}

const CodePageCharacters& codePageCharacters(nls::CodePage page)
{
    if (page == nls::CodePage::Big5) {
        static const CodePageCharacters big5(nls::CodePage::Big5);
        return big5;
    }
    static const CodePageCharacters gbk(nls::CodePage::Gbk);
    return gbk;
}
