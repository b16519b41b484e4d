#include "StreamConversion.h"

#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "UnicodeConversion.h"
#include "Utf8Conversion.h"

std::size_t convertStream(const ConversionOptions& options, InputChunks& input, OutputStream& output,
                          ProgressBar& progress)
{
    using conversion::TextEncoding;
    // Kept across chunks, so their memory is allocated once.
    std::string chunk;
    std::u32string text;
    std::string bytes;
    conversion::Utf8Conversion utf8Conversion(options.direction);
    std::size_t invalid = 0;
    while (input.next(chunk)) {
        if (options.from == TextEncoding::Utf8 && options.to == TextEncoding::Utf8) {
            output.write(utf8Conversion.convert(chunk, invalid));
            progress.advance(chunk.size());
            continue;
        }
        text.clear();
        invalid += conversion::decodeText(options.from, chunk, text);
        conversion::convert(options.direction, text);
        bytes.clear();
        conversion::encodeText(options.to, text, bytes);
        output.write(bytes);
        progress.advance(chunk.size());
    }
    return invalid;
}
