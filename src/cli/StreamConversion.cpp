#include "StreamConversion.h"

#include "ByteConversion.h"
#include "CodePageText.h"
#include "ChunkTurns.h"
#include "FileError.h"
#include "FileEncodings.h"
#include "InputChunks.h"
#include "OutputStream.h"
#include "TextUsage.h"
#include "UnicodeConversion.h"
#include "Unwritable.h"
#include "UsageJudgement.h"
#include "Utf8Conversion.h"

#include "nls/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The chunks convert apart exactly as together, since the input cuts them
// where no phrase can straddle, so other threads convert some of them. They
// start at the first chunk of about full size: a small input, or a pipe
// giving a line at a time, starts none. A converter's working memory is up
// to about fourteen times its chunk, so more threads would take the tool
// past the 64 MB it keeps under.
constexpr unsigned kMaxThreads = 3;
constexpr std::size_t kChunkForThreads = InputChunks::kChunkBytes / 2;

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
    conversion::Usage usage = conversion::Usage::Modern;
    conversion::ByteConversion onBytes;
    conversion::Utf8Conversion utf8;
    std::string bytes;
    std::u32string text;
    std::u32string converted;
    std::string result;
};

// Where the chunk's invalid sequences are, relative to its start.
InvalidBytes invalidIn(conversion::TextEncoding encoding, std::string_view bytes, std::size_t count)
{
    return {count, count == 0 ? std::string::npos : conversion::firstInvalid(encoding, bytes)};
}

// The converted chunk, valid until the next, and its losses, relative to
// its start. Code-page bytes convert as bytes where the direction can,
// unless they hold GB18030's four-byte sequences, which only the characters
// keep, or invalid bytes, which the characters read as U+FFFD. Where
// characters may be lost, they are converted as characters and checked.
std::string_view convertChunk(const FileEncodings& encodings, Converter& c, Losses& losses)
{
    using conversion::TextEncoding;
    InvalidBytes& invalid = losses.invalid;
    const bool mayLose = conversion::mayLoseCharacters(c.direction, encodings.from, encodings.to);
    // Classical usage has no table path.
    const bool onTables = c.usage == conversion::Usage::Modern && !mayLose;
    const conversion::CodePageScan scan = c.onBytes != nullptr ? conversion::scanCodePage(encodings.from, c.bytes)
                                                               : conversion::CodePageScan{};
    if (onTables && c.onBytes != nullptr && !scan.fourByte && scan.invalid == 0) {
        // The conversion takes the chunk's memory; the next chunk gets the last result's.
        std::string converted = c.onBytes(std::move(c.bytes));
        c.bytes = std::move(c.result);
        c.result = std::move(converted);
        return c.result;
    }
    if (onTables && encodings.from == TextEncoding::Utf8 && encodings.to == TextEncoding::Utf8) {
        std::size_t count = 0;
        const std::string_view converted = c.utf8.convert(c.bytes, count);
        invalid = invalidIn(encodings.from, c.bytes, count);
        return converted;
    }
    c.text.clear();
    invalid = invalidIn(encodings.from, c.bytes, conversion::decodeText(encodings.from, c.bytes, c.text));
    if (c.converted.size() < c.text.size())
        c.converted.resize(c.text.size());
    const std::u32string_view converted = std::u32string_view(c.converted).substr(0, c.text.size());
    if (mayLose) {
        const conversion::Unwritable unwritable = conversion::convertFindingUnwritable(
            c.direction, encodings.to, c.text.data(), c.text.size(), c.converted.data(), c.usage);
        losses.lacking = {unwritable.count,
                          unwritable.count == 0 ? std::string::npos
                                                : conversion::offsetOfCharacter(encodings.from, c.bytes, unwritable.first),
                          unwritable.character};
    } else {
        conversion::convert(c.direction, c.text.data(), c.text.size(), c.converted.data(), c.usage);
    }
    c.result.clear();
    conversion::encodeText(encodings.to, converted, c.result);
    return c.result;
}

// Converts chunks until the input ends; the first thread starts the others.
class StreamThreads {
public:
    StreamThreads(conversion::Direction direction, std::optional<conversion::Usage> usage, const FileEncodings& encodings,
                  ChunkTurns& turns)
        : encodings_(encodings)
        , turns_(turns)
        , converters_(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads), Converter(direction, encodings))
        , failures_(converters_.size())
        , judgesUsage_(!usage && conversion::dependsOnUsage(direction))
    {
        setUsage(usage.value_or(conversion::Usage::Modern));
    }

    ~StreamThreads()
    {
        if (!helpers_.empty())
            turns_.fail();
        joinHelpers();
    }

    // The usage the chunks were converted in.
    conversion::Usage usage() const { return converters_.front().usage; }

    void run()
    {
        convertAll(0);
        joinHelpers();
        for (const std::exception_ptr& failure : failures_) {
            if (failure)
                std::rethrow_exception(failure);
        }
    }

private:
    void convertAll(std::size_t thread)
    {
        Converter& converter = converters_[thread];
        try {
            for (std::size_t number, offset; turns_.read(converter.bytes, number, offset);) {
                // Judged from the first chunk: of a file, or of what a pipe has given so
                // far, which a line at a time cannot wait for more of.
                if (number == 0 && judgesUsage_)
                    setUsage(conversion::usageOf(encodings_.from, converter.bytes));
                if (thread == 0 && helpers_.empty() && converter.bytes.size() >= kChunkForThreads)
                    startHelpers();
                const std::size_t inputBytes = converter.bytes.size();
                Losses losses;
                const std::string_view converted = convertChunk(encodings_, converter, losses);
                losses.invalid.first += losses.invalid.count > 0 ? offset : 0;
                losses.lacking.first += losses.lacking.count > 0 ? offset : 0;
                turns_.write(number, converted, inputBytes, losses);
            }
        } catch (...) {
            turns_.fail();
            failures_[thread] = std::current_exception();
        }
    }

    // The first chunk, read before any helper starts, decides for all.
    void setUsage(conversion::Usage usage)
    {
        for (Converter& converter : converters_)
            converter.usage = usage;
    }

    // Where the system refuses a thread, those started convert alone.
    void startHelpers()
    {
        try {
            for (std::size_t thread = 1; thread < converters_.size(); ++thread)
                helpers_.emplace_back([this, thread] { convertAll(thread); });
        } catch (const std::system_error&) {
        }
    }

    void joinHelpers()
    {
        for (std::thread& helper : helpers_)
            helper.join();
        helpers_.clear();
    }

    const FileEncodings& encodings_;
    ChunkTurns& turns_;
    std::vector<Converter> converters_;
    std::vector<std::exception_ptr> failures_;
    std::vector<std::thread> helpers_;
    const bool judgesUsage_;
};

// "BIG5 lacks 'X' (U+XXXX) at byte offset N; ..."
std::string unwritableMessage(conversion::Direction direction, const FileEncodings& encodings,
                              const LackingCharacters& lacking)
{
    std::string character;
    nls::utf8::encode(std::u32string_view(&lacking.character, 1), character);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(lacking.character));
    return std::string(conversion::lackingEncodingName(direction, encodings.to)) + " lacks '" + character + "' ("
        + code + ") at byte offset " + std::to_string(lacking.first) + "; give -t "
        + conversion::nameOf(encodings.to) + "//TRANSLIT to write a close substitute or '?' for such characters";
}

} // namespace

StreamResult convertStream(conversion::Direction direction, std::optional<conversion::Usage> usage,
                           const FileEncodings& encodings, const StreamRules& rules, InputChunks& input,
                           OutputStream& output, ProgressBar& progress)
{
    if (encodings.writesByteOrderMark)
        output.write(conversion::byteOrderMark(encodings.to));
    ChunkTurns turns(input, output, progress, !rules.readsInvalid, !rules.writesSubstitutes);
    conversion::Usage converted{};
    try {
        StreamThreads threads(direction, usage, encodings, turns);
        threads.run();
        converted = threads.usage();
    } catch (const InvalidInput& invalid) {
        const char* const name = conversion::nameOf(encodings.from);
        throw InputError(input.name(), "not valid " + std::string(name) + " at byte offset "
                                           + std::to_string(invalid.offset) + ", though its start read as " + name
                                           + "; give its encoding with -f");
    } catch (const UnwritableInput& unwritable) {
        throw InputError(input.name(), unwritableMessage(direction, encodings, unwritable.lacking));
    }
    return {turns.losses(), converted};
}
