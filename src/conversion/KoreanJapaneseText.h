#pragma once

#include <string_view>

namespace conversion {

// What double-byte text that GBK or BIG5 would read as Chinese characters
// just as well is instead: "Korean text in EUC-KR or UHC", "Japanese text in
// EUC-JP", "Japanese text in Shift-JIS", "too little text" for a few Hangul
// syllables and nothing else; nullptr when it reads as none of these.
//
// Korean text is Hangul, nearly all in EUC-KR's rows of syllables, which
// Chinese text leaves for the GB2312 characters after them at least one
// time in three. Japanese text is rich in kana, whose EUC-JP rows GBK reads
// as kana too and Chinese text never uses, and whose Shift-JIS pairs are
// rare characters in GBK and none in BIG5.
const char* koreanOrJapanese(std::string_view bytes);

} // namespace conversion
