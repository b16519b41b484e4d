#include "PlainGbk.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace conversion {

namespace {

// Bit k of each mask stands for byte k of a block of 64.
struct BlockMasks {
    std::uint64_t high = 0;      // from 0x80: a lead byte, or a trail after one
    std::uint64_t badTrail = 0;  // below 0x40, or 0x7F: below 0x80 but no trail
    std::uint64_t euro = 0;      // 0x80: a trail, or the euro sign on its own
    std::uint64_t ff = 0;        // 0xFF: no trail, and a character on its own
};

#if defined(__SSE2__)
BlockMasks masksOf(const unsigned char* block)
{
    BlockMasks m;
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const auto bits = [](__m128i mask) { return std::uint64_t(unsigned(_mm_movemask_epi8(mask))); };
        const __m128i belowTrails = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_setzero_si128());
        const __m128i del = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F));
        const __m128i euro = _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x80)));
        const __m128i ff = _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xFF)));
        m.high |= bits(v) << (16 * part);
        m.badTrail |= bits(_mm_or_si128(belowTrails, del)) << (16 * part);
        m.euro |= bits(euro) << (16 * part);
        m.ff |= bits(ff) << (16 * part);
    }
    return m;
}
#else
BlockMasks masksOf(const unsigned char* block)
{
    BlockMasks m;
    for (unsigned k = 0; k < 64; ++k) {
        const unsigned char b = block[k];
        m.high |= std::uint64_t{b >= 0x80} << k;
        m.badTrail |= std::uint64_t{b < 0x40 || b == 0x7F} << k;
        m.euro |= std::uint64_t{b == 0x80} << k;
        m.ff |= std::uint64_t{b == 0xFF} << k;
    }
    return m;
}
#endif

// Where the leads and the trails of pairs stand in a block. Every byte from
// 0x81 on that follows a byte below 0x80 leads a pair, so in a run of such
// bytes the leads stand at even places, and a run of odd length ends in a
// lead whose trail is below 0x80. JSON parsers find the characters escaped
// by odd runs of backslashes so: adding a run's start to the run carries out
// of its end, and the parities of start and end tell the run's length.
struct Pairs {
    std::uint64_t leads;
    std::uint64_t lowTrails; // the bytes below 0x80 after runs of odd length
};

// carry says a run of odd length so far ended the block before.
Pairs pairsOf(std::uint64_t high, std::uint64_t& carry)
{
    constexpr std::uint64_t kEvenBits = 0x5555555555555555u;
    constexpr std::uint64_t kOddBits = ~kEvenBits;
    const std::uint64_t starts = high & ~(high << 1);
    const std::uint64_t evenStartMask = kEvenBits ^ carry;
    const std::uint64_t evenStarts = starts & evenStartMask;
    const std::uint64_t oddStarts = starts & ~evenStartMask;
    const std::uint64_t evenCarries = high + evenStarts;
    std::uint64_t oddCarries = high + oddStarts;
    const bool endsOdd = oddCarries < high;
    // The carry clears a run's bits: what it cleared is the runs of that start.
    const std::uint64_t leads = (high & ~evenCarries & kEvenBits) | (high & ~oddCarries & kOddBits);
    oddCarries |= carry;
    carry = endsOdd ? 1 : 0;
    const std::uint64_t evenStartOddEnd = evenCarries & ~high & kOddBits;
    const std::uint64_t oddStartEvenEnd = oddCarries & ~high & kEvenBits;
    return {leads, evenStartOddEnd | oddStartEvenEnd};
}

bool isPlainBlock(const BlockMasks& m, std::uint64_t& carry)
{
    const Pairs pairs = pairsOf(m.high, carry);
    return m.ff == 0 && (pairs.leads & m.euro) == 0 && (pairs.lowTrails & m.badTrail) == 0;
}

} // namespace

bool isPlainGbk(std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) {
        if (!isPlainBlock(masksOf(in + i), carry))
            return false;
    }
    // The last bytes, followed by zero bytes, which no lead may have as its trail.
    unsigned char last[64] = {};
    std::memcpy(last, in + i, bytes.size() - i);
    return isPlainBlock(masksOf(last), carry);
}

} // namespace conversion
