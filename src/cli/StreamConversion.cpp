#include "StreamConversion.h"

#include "FileEncodings.h"
#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "UnicodeConversion.h"
#include "Utf8Conversion.h"

std::size_t convertStream(conversion::Direction direction, const FileEncodings& encodings, InputChunks& input,
                          OutputStream& output, ProgressBar& progress)
{
    using conversion::TextEncoding;
    if (encodings.writesByteOrderMark)
        output.write(conversion::byteOrderMark(encodings.to));
    // Kept across chunks, so their memory is allocated once.
    std::string chunk;
    std::u32string text;
    std::string bytes;
    conversion::Utf8Conversion utf8Conversion(direction);
    std::size_t invalid = 0;
    while (input.next(chunk)) {
        if (encodings.from == TextEncoding::Utf8 && encodings.to == TextEncoding::Utf8) {
            output.write(utf8Conversion.convert(chunk, invalid));
            progress.advance(chunk.size());
            continue;
        }
        text.clear();
        invalid += conversion::decodeText(encodings.from, chunk, text);
        conversion::convert(direction, text);
        bytes.clear();
        conversion::encodeText(encodings.to, text, bytes);
        output.write(bytes);
        progress.advance(chunk.size());
    }
    return invalid;
}
