#pragma once

#include "TextEncoding.h"

#include <optional>
#include <string>

// The encoding of an output that several inputs are written into one after
// another: each must be written in the first one's, or the output would be
// text no reader can take in one encoding.
class JoinedEncoding {
public:
    // Takes the input's output encoding as the output's, or throws
    // InputError naming both when it differs from it. GB18030 counts as
    // GBK and BIG5-HKSCS as BIG5: the one holds what the other writes.
    // Written as plain ASCII, an input reads the same in every encoding
    // written a byte at a time, so it only rules out UTF-16.
    void accept(const std::string& input, conversion::TextEncoding to, bool plainAscii);

private:
    std::optional<conversion::TextEncoding> to_;
    std::string first_;
    std::string firstAscii_;
};
