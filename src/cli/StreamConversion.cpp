#include "StreamConversion.h"

#include "ByteConversion.h"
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
    Converter(conversion::Direction direction, const FileEncodings& encodings)
        : direction(direction)
        , onBytes(conversion::byteConversion(direction, encodings.from, encodings.to))
        , utf8(direction)
    {
    }

    conversion::Direction direction;
    conversion::ByteConversion onBytes;
    conversion::Utf8Conversion utf8;
    std::string bytes;
    std::u32string text;
    std::u32string converted;
    std::string result;
};

// The converted chunk, valid until the next. Adds its invalid sequences
// when asked to count them, which on code-page bytes costs a decoding.
std::string_view convertChunk(const FileEncodings& encodings, bool countInvalid, Converter& c, std::size_t& invalid)
{
    using conversion::TextEncoding;
    if (c.onBytes != nullptr) {
        if (countInvalid) {
            c.text.clear();
            invalid += conversion::decodeText(encodings.from, c.bytes, c.text);
        }
        // The conversion takes the chunk's memory; the next chunk gets the last result's.
        std::string converted = c.onBytes(std::move(c.bytes));
        c.bytes = std::move(c.result);
        c.result = std::move(converted);
        return c.result;
    }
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
    StreamThreads(conversion::Direction direction, const FileEncodings& encodings, bool countInvalid,
                  ChunkTurns& turns)
        : encodings_(encodings)
        , countInvalid_(countInvalid)
        , turns_(turns)
        , first_(direction, encodings)
        , second_(direction, encodings)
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
                const std::size_t inputBytes = converter.bytes.size();
                std::size_t invalid = 0;
                const std::string_view converted = convertChunk(encodings_, countInvalid_, converter, invalid);
                turns_.write(number, converted, inputBytes, invalid);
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
    bool countInvalid_;
    ChunkTurns& turns_;
    Converter first_;
    Converter second_;
    std::thread helper_;
    std::exception_ptr helperFailure_;
};

} // namespace

std::size_t convertStream(conversion::Direction direction, const FileEncodings& encodings, bool countInvalid,
                          InputChunks& input, OutputStream& output, ProgressBar& progress)
{
    if (encodings.writesByteOrderMark)
        output.write(conversion::byteOrderMark(encodings.to));
    ChunkTurns turns(input, output, progress);
    StreamThreads(direction, encodings, countInvalid, turns).run();
    return turns.invalid();
}
