#include "CodePageOracle.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace dictgen {

namespace {

// Round trip without fallbacks: a best fit is not a character the page holds.
std::bitset<0x10000> heldBy(const char* converterName)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> cnv(ucnv_open(converterName, &status), ucnv_close);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU has no converter ") + converterName);
    ucnv_setFallback(cnv.get(), false);
    std::bitset<0x10000> held;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const UChar u = static_cast<UChar>(c);
        char bytes[8];
        status = U_ZERO_ERROR;
        ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        const int32_t n = ucnv_fromUChars(cnv.get(), bytes, sizeof bytes, &u, 1, &status);
        if (U_FAILURE(status) || n <= 0)
            continue;
        UChar back[4];
        status = U_ZERO_ERROR;
        const int32_t m = ucnv_toUChars(cnv.get(), back, 4, bytes, n, &status);
        held[c] = U_SUCCESS(status) && m == 1 && back[0] == u;
    }
    for (char32_t c = 0; c < 0x80; ++c)
        held[c] = true;
    return held;
}

} // namespace

CodePageOracle::CodePageOracle()
    : gbk_(heldBy("windows-936-2000"))
    , big5_(heldBy("windows-950-2000"))
{
}

} // namespace dictgen
