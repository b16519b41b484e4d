#pragma once

#include "nls/CodePage.h"

#include <string>
#include <string_view>

struct UConverter;

// ICU's Windows converter for a code page, set up to act as Windows does with
// flags 0 as far as ICU can: U+FFFD for each invalid sequence, best fits,
// '?' for each character without a mapping (default-ignorables included).
class IcuOracle {
public:
  explicit IcuOracle(nls::CodePage page);
  ~IcuOracle();
  IcuOracle(const IcuOracle&) = delete;
  IcuOracle& operator=(const IcuOracle&) = delete;

  std::u32string decode(std::string_view bytes);
  std::string encode(std::u16string_view text);

private:
  UConverter* converter_ = nullptr;
};
