#include "StreamConversion.h"

#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "TextConversion.h"
#include "TextEncoding.h"

std::size_t convertStream(const ConversionOptions& options, InputChunks& input, OutputStream& output,
                          ProgressBar& progress)
{
    // Kept across chunks, so their memory is allocated once.
    std::string chunk;
    std::u32string text;
    std::u32string converted;
    std::string bytes;
    std::size_t invalid = 0;
    while (input.next(chunk)) {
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
