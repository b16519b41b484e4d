#pragma once

#include <bitset>

// Which characters code pages 936 and 950 hold, as ICU's Windows tables say.
// The script tables only ever produce characters these code pages can carry.
namespace dictgen {

class CodePageOracle {
public:
    CodePageOracle();
    bool gbk(char32_t c) const { return c < 0x10000 && gbk_[c]; }
    bool big5(char32_t c) const { return c < 0x10000 && big5_[c]; }

private:
    std::bitset<0x10000> gbk_;
    std::bitset<0x10000> big5_;
};

} // namespace dictgen
