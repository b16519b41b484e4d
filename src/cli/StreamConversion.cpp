#include "StreamConversion.h"

#include "ChunkTurns.h"
#include "FileEncodings.h"
#include "InputChunks.h"
#include "OutputStream.h"
#include "UnicodeConversion.h"
#include "Utf8Conversion.h"

#include <exception>
#include <system_error>
#include <thread>

namespace {

// The chunks convert apart exactly as together, since the input cuts them
// where no phrase can straddle, so a second thread converts every other
// one. It starts at the first chunk of about full size: a small input, or
// a pipe giving a line at a time, starts none. A converter's working memory
// is a few times its chunk, which keeps the tool under 64 MB.
constexpr std::size_t kChunkForTwoThreads = InputChunks::kChunkBytes / 2;

// One thread's working memory, kept from chunk to chunk so that it is
// allocated once.
struct Converter {
    explicit Converter(conversion::Direction direction) : direction(direction), utf8(direction) {}

    conversion::Direction direction;
    conversion::Utf8Conversion utf8;
    std::string bytes;
    std::u32string text;
    std::u32string converted;
    std::string result;
};

// The converted chunk, valid until the next; adds its invalid sequences.
std::string_view convertChunk(const FileEncodings& encodings, Converter& c, std::size_t& invalid)
{
    using conversion::TextEncoding;
    if (encodings.from == TextEncoding::Utf8 && encodings.to == TextEncoding::Utf8)
        return c.utf8.convert(c.bytes, invalid);
    c.text.clear();
    invalid += conversion::decodeText(encodings.from, c.bytes, c.text);
    if (c.converted.size() < c.text.size())
        c.converted.resize(c.text.size());
    conversion::convert(c.direction, c.text.data(), c.text.size(), c.converted.data());
    c.result.clear();
    conversion::encodeText(encodings.to, std::u32string_view(c.converted).substr(0, c.text.size()), c.result);
    return c.result;
}

// Converts chunks until the input ends; the first thread starts the second.
class StreamThreads {
public:
    StreamThreads(conversion::Direction direction, const FileEncodings& encodings, ChunkTurns& turns)
        : encodings_(encodings)
        , turns_(turns)
        , first_(direction)
        , second_(direction)
    {
    }

    ~StreamThreads()
    {
        if (helper_.joinable()) {
            turns_.fail();
            helper_.join();
        }
    }

    void run()
    {
        convertAll(first_, true);
        if (helper_.joinable())
            helper_.join();
        if (helperFailure_)
            std::rethrow_exception(helperFailure_);
    }

private:
    void convertAll(Converter& converter, bool first)
    {
        try {
            for (std::size_t number; turns_.read(converter.bytes, number);) {
                if (first && !helper_.joinable() && converter.bytes.size() >= kChunkForTwoThreads)
                    startHelper();
                std::size_t invalid = 0;
                const std::string_view converted = convertChunk(encodings_, converter, invalid);
                turns_.write(number, converted, converter.bytes.size(), invalid);
            }
        } catch (...) {
            turns_.fail();
            if (first)
                throw;
            helperFailure_ = std::current_exception();
        }
    }

    // Where the system refuses a thread, the first converts alone.
    void startHelper()
    {
        if (std::thread::hardware_concurrency() < 2)
            return;
        try {
            helper_ = std::thread([this] { convertAll(second_, false); });
        } catch (const std::system_error&) {
        }
    }

    const FileEncodings& encodings_;
    ChunkTurns& turns_;
    Converter first_;
    Converter second_;
    std::thread helper_;
    std::exception_ptr helperFailure_;
};

} // namespace

std::size_t convertStream(conversion::Direction direction, const FileEncodings& encodings, InputChunks& input,
                          OutputStream& output, ProgressBar& progress)
{
    if (encodings.writesByteOrderMark)
        output.write(conversion::byteOrderMark(encodings.to));
    ChunkTurns turns(input, output, progress);
    StreamThreads(direction, encodings, turns).run();
    return turns.invalid();
}
