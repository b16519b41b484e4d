#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace conversion {

struct DetectedEncoding {
    DetectedEncoding(std::optional<TextEncoding> encoding, std::size_t byteOrderMark, const char* reason,
                     bool notChinese = false)
        : encoding(encoding), byteOrderMark(byteOrderMark), reason(reason), notChinese(notChinese)
    {
    }

    std::optional<TextEncoding> encoding; // none: it cannot be told with confidence
    std::size_t byteOrderMark = 0;        // the length of the mark the text starts with
    // How it was found ("byte-order mark", "valid UTF-8", "common Chinese
    // characters"), or why it could not be ("binary data", "too little
    // text", "no known encoding").
    const char* reason = "";
    bool notChinese = false; // the reason says what the text is instead: Korean or Japanese
    // Where none was found: UTF-16 in the order the text reads as, which a
    // text without a byte-order mark is never found to be.
    std::optional<TextEncoding> likely;
};

// The encoding of text from its first bytes: a byte-order mark (UTF-8,
// UTF-16LE, UTF-16BE), else valid UTF-8 (plain ASCII included) that reads as
// text, else GBK or BIG5, whichever reads as common Chinese characters and
// punctuation, when it does so clearly and reads as no Korean or Japanese
// text (KoreanJapaneseText.h); GBK with GB18030's four-byte sequences is
// GB18030, BIG5 with characters HKSCS adds BIG5-HKSCS. A few characters of
// valid UTF-8 that read as a code page just as well, or as words of common
// Chinese characters, are no answer.
// complete says the bytes are the whole text; otherwise a character cut off
// at their end does not count against UTF-8.
DetectedEncoding detectEncoding(std::string_view start, bool complete);

// Text given as "utf-16": in the order its byte-order mark gives,
// big-endian without one.
DetectedEncoding utf16ByItsMark(std::string_view start);

} // namespace conversion
