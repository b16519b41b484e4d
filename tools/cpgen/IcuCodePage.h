#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UConverter;

// One of ICU's Windows converters, asked about one byte sequence or one
// character at a time.
class IcuCodePage {
public:
  explicit IcuCodePage(const char* converterName);
  ~IcuCodePage();
  IcuCodePage(const IcuCodePage&) = delete;
  IcuCodePage& operator=(const IcuCodePage&) = delete;

  struct Decoded {
    std::u16string text;          // invalid sequences as U+FFFD
    std::vector<int> invalidLengths; // bytes taken by each invalid sequence
  };
  Decoded decode(std::string_view bytes);

  // The bytes of c with best fit, or nothing when the code page has neither
  // a mapping nor a best fit for it.
  std::string encode(char16_t c);
  // The same for any code point, supplementary ones included.
  std::string encode(char32_t c);

  bool isLeadByte(unsigned char b) const { return starters_[b]; }

private:
  UConverter* converter_ = nullptr;
  bool starters_[256] = {};
};
