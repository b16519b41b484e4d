/*
 * Converts a whole text in one call, or a text fed in pieces, both through convertPiece. The
 * settings come from the text's start: the UTF-16 byte order from its mark, and the usage judged
 * from the bytes after the mark when none is asked for. The stream keeps input in pending_ until
 * enough has come to settle them, then converts up to cut points from TextCut.h, and tracks
 * offset_ so that fault offsets count from the whole input.
 */
#include "TextConversion.h"

#include "EncodingDetection.h"
#include "TextCut.h"
#include "UsageJudgement.h"

namespace conversion {

namespace {

// The command line's chunk: a piece this long is cut as it cuts one, where
// every rule of TextCut.h may apply.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// The settings for a text that starts so, and the length of the input's
// byte-order mark.
std::pair<PieceSettings, std::size_t> settingsFor(const ConversionRequest& r, std::string_view start)
{
    TextEncoding from = r.from;
    std::size_t mark = 0;
    if (r.fromByMark) {
        const DetectedEncoding byMark = utf16ByItsMark(start);
        from = *byMark.encoding;
        mark = byMark.byteOrderMark;
    }
    nls::Usage usage = r.usage.value_or(nls::Usage::Modern);
    if (!r.usage && dependsOnUsage(r.direction))
        usage = usageOf(from, start.substr(mark));
    return {PieceSettings{r.direction, usage, from, r.to, r.replacesInvalid, r.replacesLacking}, mark};
}

// How much of its start a text's settings are found from.
std::size_t settlingBytes(const ConversionRequest& r)
{
    const bool judgesUsage = !r.usage && dependsOnUsage(r.direction);
    // Two bytes beyond the sample, so a full sample remains after a two-byte mark is dropped.
    return judgesUsage ? kUsageSampleBytes + 2 : r.fromByMark ? 2 : 0;
}

} // namespace

ConversionFault convertText(const ConversionRequest& request, std::string_view bytes, HeapBytes& out, Losses& losses)
{
    const auto [settings, mark] = settingsFor(request, bytes);
    const std::size_t before = out.size();
    if (request.toWithMark)
        out.append(byteOrderMark(request.to));
    losses = convertPiece(settings, bytes.substr(mark), out);
    // Offsets count from after the mark; they move only when there is a loss, so an absent first
    // stays npos.
    losses.invalid.first += losses.invalid.count > 0 ? mark : 0;
    losses.lacking.first += losses.lacking.count > 0 ? mark : 0;
    const ConversionFault fault = faultOf(settings, losses);
    // The mark appended above goes too, since before was taken ahead of it.
    if (fault)
        out.truncate(before);
    return fault;
}

ConversionFault convertText(const ConversionRequest& request, std::string_view bytes, HeapBytes& out)
{
    Losses losses;
    return convertText(request, bytes, out, losses);
}

bool ConversionStream::settle(HeapBytes& out, bool atEnd)
{
    if (settings_)
        return true;
    // A text shorter than this is settled only by finish, with atEnd.
    if (pending_.size() < settlingBytes(request_) && !atEnd)
        return false;
    const auto [settings, mark] = settingsFor(request_, pending_);
    settings_ = settings;
    pending_.erase(0, mark);
    offset_ += mark;
    if (request_.toWithMark)
        out.append(byteOrderMark(request_.to));
    return true;
}

ConversionFault ConversionStream::convertUpTo(std::size_t cut, HeapBytes& out)
{
    const std::size_t before = out.size();
    fault_ = faultOf(*settings_, convertPiece(*settings_, std::string_view(pending_).substr(0, cut), out));
    if (fault_) {
        out.truncate(before);
        // convertPiece counts from pending_'s start, and offset_ turns that into the whole input's
        // offset. pending_ is kept, and fault_ answers every later call.
        fault_.offset += offset_;
        return fault_;
    }
    pending_.erase(0, cut);
    offset_ += cut;
    return {};
}

ConversionFault ConversionStream::feed(std::string_view piece, HeapBytes& out)
{
    if (fault_)
        return fault_;
    pending_.append(piece);
    if (!settle(out, false))
        return {};
    // Less than a chunk is cut only where nothing joins the two sides.
    for (bool full = true; full;) {
        // A full chunk is cut within its first kChunkBytes wherever TextCut.h allows. A shorter
        // rest is cut only where cutApart finds that nothing joins, and the loop ends after that.
        full = pending_.size() >= kChunkBytes;
        const std::size_t cut = full ? cutPoint(settings_->from, std::string_view(pending_).substr(0, kChunkBytes), request_.direction)
                                     : cutApart(settings_->from, pending_);
        if (cut == 0)
            break;
        if (ConversionFault fault = convertUpTo(cut, out))
            return fault;
    }
    return {};
}

ConversionFault ConversionStream::finish(HeapBytes& out)
{
    if (fault_)
        return fault_;
    settle(out, true);
    if (ConversionFault fault = convertUpTo(pending_.size(), out))
        return fault;
    // Reached only without a fault; pending_ is now empty, so the stream starts over as new.
    settings_.reset();
    offset_ = 0;
    return {};
}

} // namespace conversion
