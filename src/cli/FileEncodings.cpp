#include "FileEncodings.h"

#include "DefaultOutputEncoding.h"
#include "EncodingDetection.h"
#include "FileError.h"
#include "InputChunks.h"

#include <algorithm>
#include <cctype>

namespace {

using conversion::Direction;
using conversion::TextEncoding;

// "utf-16": the mark gives the order; big-endian without one.
conversion::DetectedEncoding utf16ByItsMark(std::string_view start)
{
    for (const TextEncoding order : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        if (start.starts_with(conversion::byteOrderMark(order)))
            return {order, 2, "byte-order mark"};
    }
    return {TextEncoding::Utf16Be, 0, ""};
}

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

// b2s reads BIG5, the only code page that text for it comes in; GBK text
// would lose its simplified characters on the way through BIG5.
void refuseGbkForBig5(const ConversionOptions& options, const InputChunks& input, TextEncoding from)
{
    if (options.direction == Direction::Big5ToSimplified && (from == TextEncoding::Gbk || from == TextEncoding::Gb18030))
        throw InputError(input.name(), std::string(options.from ? "given" : "found") + " as "
                                           + conversion::nameOf(from)
                                           + ", but -d b2s converts BIG5 text; -d t2s converts traditional text in "
                                           + conversion::nameOf(from));
}

conversion::DetectedEncoding inputEncoding(const ConversionOptions& options, InputChunks& input,
                                           const std::function<void(std::string_view)>& passAscii)
{
    if (options.from && options.from->byteOrderMark)
        return utf16ByItsMark(input.start());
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
