#include "StreamConversion.h"

#include "FileEncodings.h"
#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "UnicodeConversion.h"
#include "Utf8Conversion.h"
#include "WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// A converter's working memory is up to twelve times its chunk: more threads
// than this would take the tool past the 64 MB it keeps under.
constexpr unsigned kMaxThreads = 2;
// Chunks are handed out one at a time, so a thread that the system holds
// back leaves its share of the batch to the others.
constexpr std::size_t kChunksPerThread = 2;

// One thread's working memory, kept from chunk to chunk so that it is
// allocated once.
struct Converter {
    explicit Converter(conversion::Direction direction) : utf8(direction) {}

    conversion::Utf8Conversion utf8;
    std::u32string text;
    std::u32string converted;
};

struct Chunk {
    std::string bytes;
    std::string result;
    std::size_t invalid = 0;
};

void convertChunk(conversion::Direction direction, const FileEncodings& encodings, Converter& converter, Chunk& chunk)
{
    using conversion::TextEncoding;
    chunk.invalid = 0;
    chunk.result.clear();
    if (encodings.from == TextEncoding::Utf8 && encodings.to == TextEncoding::Utf8) {
        chunk.result.append(converter.utf8.convert(chunk.bytes, chunk.invalid));
        return;
    }
    converter.text.clear();
    chunk.invalid = conversion::decodeText(encodings.from, chunk.bytes, converter.text);
    if (converter.converted.size() < converter.text.size())
        converter.converted.resize(converter.text.size());
    conversion::convert(direction, converter.text.data(), converter.text.size(), converter.converted.data());
    conversion::encodeText(encodings.to, std::u32string_view(converter.converted).substr(0, converter.text.size()),
                           chunk.result);
}

} // namespace

std::size_t convertStream(conversion::Direction direction, const FileEncodings& encodings, InputChunks& input,
                          OutputStream& output, ProgressBar& progress)
{
    if (encodings.writesByteOrderMark)
        output.write(conversion::byteOrderMark(encodings.to));
    // Chunks convert apart exactly as together, since the input cuts them
    // where no phrase can straddle: a batch of them converts on several
    // threads and is written in order. An input of one chunk starts none.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    std::vector<Converter> converters(threads, Converter(direction));
    std::vector<Chunk> batch(threads * kChunksPerThread);
    WorkerThreads workers(threads);
    std::size_t invalid = 0;
    for (bool more = true; more;) {
        std::size_t count = 0;
        while (count < batch.size() && (more = input.next(batch[count].bytes)))
            ++count;
        std::atomic<std::size_t> next = 0;
        const auto convertSome = [&](std::size_t thread) {
            for (std::size_t i; (i = next++) < count;)
                convertChunk(direction, encodings, converters[thread], batch[i]);
        };
        if (count > 1)
            workers.run(convertSome);
        else
            convertSome(0);
        for (std::size_t i = 0; i < count; ++i) {
            output.write(batch[i].result);
            progress.advance(batch[i].bytes.size());
            invalid += batch[i].invalid;
        }
    }
    return invalid;
}
