#pragma once

#include "Direction.h"
#include "HeapBytes.h"
#include "Losses.h"
#include "TextEncoding.h"

#include "nls/ScriptMap.h"

#include <cstddef>
#include <string_view>

namespace conversion {

// How one text is converted, once its usage is settled.
struct PieceSettings {
    Direction direction;
    nls::Usage usage;
    TextEncoding from;
    TextEncoding to;
    bool replacesInvalid = false; // else an invalid byte sequence is a fault
    bool replacesLacking = false; // else a character the output cannot hold (Unwritable.h) is a fault
};

// Why a conversion stopped, and where in its input.
struct ConversionFault {
    enum class Kind { None, InvalidInput, Lacking };
    Kind kind = Kind::None;
    std::size_t offset = 0;  // the byte offset where the sequence or character starts
    char32_t character = 0;  // the character lacking, as it could not be written

    explicit operator bool() const { return kind != Kind::None; }
};

// GBK, BIG5 and BIG5-HKSCS: the encodings that lack characters.
bool isCodePage(TextEncoding encoding);

// Appends the conversion of the bytes to out, reading invalid byte sequences
// as U+FFFD and writing the characters the output cannot hold as a best fit
// or '?', and returns those losses, at byte offsets in the bytes. The bytes
// are a whole text, or a piece of one cut where TextCut.h cuts. GBK or BIG5
// bytes that the direction converts as bytes go through the byte fast path,
// UTF-8 to UTF-8 through the one pass over bytes, anything else through the
// characters: all give the same result. Every caller converts through here:
// the library whole or in pieces, and the command line a chunk at a time.
// Throws std::bad_alloc.
Losses convertPiece(const PieceSettings& settings, std::string_view bytes, HeapBytes& out);

// The first loss the settings do not let pass, invalid input before
// characters that cannot be written; none when they let all pass.
ConversionFault faultOf(const PieceSettings& settings, const Losses& losses);

} // namespace conversion
