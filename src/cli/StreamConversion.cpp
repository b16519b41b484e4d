#include "StreamConversion.h"

#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "TextConversion.h"
#include "TextEncoding.h"
#include "Utf8Conversion.h"

std::size_t convertStream(const ConversionOptions& options, InputChunks& input, OutputStream& output,
                          ProgressBar& progress)
{
    // Kept across chunks, so their memory is allocated once.
    std::string chunk;
    std::u32string text;
    std::u32string converted;
    std::string bytes;
    Utf8Conversion utf8Conversion(options.direction);
    std::size_t invalid = 0;
    while (input.next(chunk)) {
        if (options.from == TextEncoding::Utf8 && options.to == TextEncoding::Utf8) {
            output.write(utf8Conversion.convert(chunk, invalid));
            progress.advance(chunk.size());
            continue;
        }
        text.clear();
        invalid += decodeText(options.from, chunk, text);
        converted.clear();
        convertText(options.direction, text, converted);
        bytes.clear();
        encodeText(options.to, converted, bytes);
        output.write(bytes);
        progress.advance(chunk.size());
    }
    return invalid;
}
