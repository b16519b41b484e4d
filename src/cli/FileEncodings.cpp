#include "FileEncodings.h"

#include "DefaultOutputEncoding.h"
#include "EncodingDetection.h"
#include "EncodingRefusal.h"
#include "FileError.h"
#include "InputChunks.h"

#include <algorithm>
#include <cctype>

namespace {

using conversion::TextEncoding;

InputError unknownEncoding(const InputChunks& input, const conversion::DetectedEncoding& found)
{
    if (found.notChinese)
        return InputError(input.name(), std::string("reads as ") + found.reason + ", not as Chinese text");
    if (!found.likely)
        return InputError(input.name(), std::string("cannot tell its encoding (") + found.reason + "); give it with -f");
    const std::string name = conversion::nameOf(*found.likely);
    std::string option = name;
    std::ranges::transform(option, option.begin(), [](unsigned char c) { return std::tolower(c); });
    return InputError(input.name(), std::string("cannot tell its encoding (") + found.reason + "; it reads as " + name
                                        + " without a byte-order mark); give it with -f, as -f " + option);
}

void refuseGbkForBig5(const ConversionOptions& options, const InputChunks& input, TextEncoding from)
{
    if (const auto refusal = conversion::refusalOf(options.direction, from, options.from.has_value(), "-d "))
        throw InputError(input.name(), *refusal);
}

conversion::DetectedEncoding inputEncoding(const ConversionOptions& options, InputChunks& input,
                                           const std::function<void(std::string_view)>& passAscii)
{
    if (options.from && options.from->byteOrderMark)
        return conversion::utf16ByItsMark(input.start());
    if (options.from)
        return {options.from->encoding, 0, ""};
    std::string_view start = input.start();
    for (std::string lead; input.takeAsciiLead(lead); start = input.start()) {
        const conversion::DetectedEncoding ascii = conversion::detectEncoding(lead, false);
        if (!ascii.encoding)
            throw unknownEncoding(input, ascii);
        passAscii(lead);
    }
    const conversion::DetectedEncoding found = conversion::detectEncoding(start, input.isAllRead());
    if (!found.encoding)
        throw unknownEncoding(input, found);
    return found;
}

} // namespace

FileEncodings fileEncodings(const ConversionOptions& options, InputChunks& input,
                            const std::function<void(std::string_view)>& passAscii)
{
    const conversion::DetectedEncoding in = inputEncoding(options, input, passAscii);
    refuseGbkForBig5(options, input, *in.encoding);
    input.setEncoding(*in.encoding, in.byteOrderMark, options.direction);
    FileEncodings encodings{*in.encoding, *in.encoding, in.byteOrderMark > 0,
                            options.from ? "" : in.reason};
    if (options.to) {
        encodings.to = options.to->encoding;
        encodings.writesByteOrderMark = options.to->byteOrderMark;
    } else {
        encodings.to = conversion::defaultOutputEncoding(options.direction, encodings.from);
        encodings.writesByteOrderMark = encodings.writesByteOrderMark && encodings.to == encodings.from;
    }
    return encodings;
}
