#pragma once

#include <string_view>

namespace conversion {

// Whether valid UTF-8 reads as text. Double-byte Chinese text is valid UTF-8
// now and then by chance, mostly as runs of two-byte characters from
// unrelated scripts and symbols (GBK's 目录 reads as "Ŀ¼"): such a run is
// implausible. A lone two-byte character among ASCII ("café", "5 μm"), a run
// of letters of one script ("Привет", "Ärger"), and anything with characters
// of three or four bytes (Chinese, punctuation, emoji) are plausible. True
// when most runs are.
bool readsAsText(std::string_view utf8);

} // namespace conversion
