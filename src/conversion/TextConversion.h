#pragma once

#include "PieceConversion.h"

#include <optional>
#include <string>

namespace conversion {

// How a text is read, converted and written, as a caller asks for it.
struct ConversionRequest {
    Direction direction = Direction::SimplifiedToTraditional;
    std::optional<nls::Usage> usage; // none: judged from the text's start (UsageJudgement.h)
    TextEncoding from = TextEncoding::Utf8;
    TextEncoding to = TextEncoding::Utf8;
    // UTF-16 read in the order its byte-order mark gives, big-endian without
    // one, and the mark dropped; from is then ignored.
    bool fromByMark = false;
    bool toWithMark = false; // the output starts with the byte-order mark of to
    bool replacesInvalid = false;
    bool replacesLacking = false;
};

// Appends the conversion of a whole text to out, and gives in losses what it
// let pass or would have (convertPiece); on a fault, out is left as it was.
// Throws std::bad_alloc.
ConversionFault convertText(const ConversionRequest& request, std::string_view bytes, HeapBytes& out, Losses& losses);
ConversionFault convertText(const ConversionRequest& request, std::string_view bytes, HeapBytes& out);

// A text that comes in pieces, converted as it comes: each piece of output
// is what the whole text's conversion gives there, however the input was
// split, since the input is cut where the command line cuts it, and held
// back only until such a place comes. Memory stays under a few MB beyond
// the pieces given.
class ConversionStream {
public:
    explicit ConversionStream(const ConversionRequest& request) : request_(request) {}

    // Appends to out what of the input so far converts the same whatever
    // follows. Once a fault is found it is the answer to every later call,
    // with nothing appended. Throws std::bad_alloc.
    ConversionFault feed(std::string_view piece, HeapBytes& out);

    // Appends the rest of the conversion to out, and starts over for a new
    // text unless a fault stopped it. Throws std::bad_alloc.
    ConversionFault finish(HeapBytes& out);

private:
    bool settle(HeapBytes& out, bool atEnd);
    ConversionFault convertUpTo(std::size_t cut, HeapBytes& out);

    ConversionRequest request_;
    std::optional<PieceSettings> settings_; // once the start of the text is known
    std::string pending_;                   // input not yet converted
    std::size_t offset_ = 0;                // the input's byte offset of pending_'s start
    ConversionFault fault_;
};

} // namespace conversion
