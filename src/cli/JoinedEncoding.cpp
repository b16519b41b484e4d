#include "JoinedEncoding.h"

#include "FileError.h"

namespace {

using conversion::TextEncoding;

TextEncoding family(TextEncoding encoding)
{
    return encoding == TextEncoding::Gb18030 ? TextEncoding::Gbk
        : encoding == TextEncoding::Big5Hkscs ? TextEncoding::Big5
                                              : encoding;
}

InputError mixed(const std::string& input, const std::string& written, const std::string& before,
                 const std::string& first)
{
    return InputError(input, "would be written in " + written + " after " + before + " (" + first
                                 + "); give one output encoding with -t");
}

} // namespace

void JoinedEncoding::accept(const std::string& input, TextEncoding to, bool plainAscii)
{
    if (plainAscii) {
        if (to_ && conversion::unitSize(*to_) != 1)
            throw mixed(input, "plain ASCII", conversion::nameOf(*to_), first_);
        if (firstAscii_.empty())
            firstAscii_ = input;
        return;
    }
    if (!firstAscii_.empty() && conversion::unitSize(to) != 1)
        throw mixed(input, conversion::nameOf(to), "plain ASCII", firstAscii_);
    if (!to_) {
        to_ = to;
        first_ = input;
    } else if (family(to) != family(*to_)) {
        throw mixed(input, conversion::nameOf(to), conversion::nameOf(*to_), first_);
    }
}
