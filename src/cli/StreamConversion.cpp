#include "StreamConversion.h"

#include "ChunkTurns.h"
#include "FileError.h"
#include "FileEncodings.h"
#include "InputChunks.h"
#include "OutputStream.h"
#include "TextUsage.h"
#include "Unwritable.h"
#include "UsageJudgement.h"

#include "nls/Utf8.h"

#include <tamsel/tamsel.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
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

tamsel_direction libraryDirection(conversion::Direction direction)
{
    switch (direction) {
    case conversion::Direction::SimplifiedToTraditional:
        return TAMSEL_S2T;
    case conversion::Direction::TraditionalToSimplified:
        return TAMSEL_T2S;
    case conversion::Direction::Big5ToSimplified:
        return TAMSEL_B2S;
    case conversion::Direction::SimplifiedToBig5:
        return TAMSEL_S2B;
    }
    return TAMSEL_S2T;
}

// The library knows every encoding the command line reads and writes, by the same names.
tamsel_encoding libraryEncoding(conversion::TextEncoding encoding)
{
    tamsel_encoding named = TAMSEL_UTF8;
    tamsel_encoding_from_name(conversion::nameOf(encoding), &named);
    return named;
}

// One thread's memory, kept from chunk to chunk so that it is allocated once.
struct Converter {
    Converter(conversion::Direction direction, const FileEncodings& encodings)
        : direction(libraryDirection(direction))
        , from(libraryEncoding(encodings.from))
        , to(libraryEncoding(encodings.to))
    {
    }

    tamsel_direction direction;
    tamsel_encoding from;
    tamsel_encoding to;
    conversion::Usage usage = conversion::Usage::Modern;
    std::string bytes;
    // Not cleared: only the pages a result reaches are ever touched.
    std::unique_ptr<char[]> result;
    std::size_t capacity = 0;
};

// The converted chunk, valid until the next, and its losses, relative to
// its start. libtamsel converts it as it converts its callers' texts, and
// lets every loss pass, counted: ChunkTurns stops at them or reports them.
std::string_view convertChunk(Converter& c, conversion::Losses& losses)
{
    const std::size_t bound = tamsel_output_bound(c.bytes.size());
    if (c.capacity < bound) {
        c.result = std::make_unique_for_overwrite<char[]>(bound);
        c.capacity = bound;
    }
    const tamsel_usage usage = c.usage == conversion::Usage::Classical ? TAMSEL_USAGE_CLASSICAL : TAMSEL_USAGE_MODERN;
    std::size_t length = 0;
    tamsel_losses lost;
    // With every loss let pass, only memory can fail.
    if (tamsel_convert_bytes_counting(c.direction, usage, c.from, c.to, TAMSEL_REPLACE_INVALID | TAMSEL_REPLACE_UNWRITABLE,
                                      c.bytes.data(), c.bytes.size(), c.result.get(), c.capacity, &length, &lost,
                                      nullptr)
        != TAMSEL_OK)
        throw std::bad_alloc();
    losses.invalid = {lost.invalid, lost.invalid > 0 ? lost.invalid_offset : std::string::npos};
    losses.lacking = {lost.unwritable, lost.unwritable > 0 ? lost.unwritable_offset : std::string::npos,
                      static_cast<char32_t>(lost.unwritable_character)};
    return {c.result.get(), length};
}

// One for each thread that may convert.
std::vector<Converter> convertersFor(conversion::Direction direction, const FileEncodings& encodings)
{
    std::vector<Converter> converters;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    for (unsigned thread = 0; thread < threads; ++thread)
        converters.emplace_back(direction, encodings);
    return converters;
}

// Converts chunks until the input ends; the first thread starts the others.
class StreamThreads {
public:
    StreamThreads(conversion::Direction direction, std::optional<conversion::Usage> usage, const FileEncodings& encodings,
                  ChunkTurns& turns)
        : encodings_(encodings)
        , turns_(turns)
        , converters_(convertersFor(direction, encodings))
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
                conversion::Losses losses;
                const std::string_view converted = convertChunk(converter, losses);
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
                              const conversion::LackingCharacters& lacking)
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
