#include "ChunkTurns.h"

#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"

ChunkTurns::ChunkTurns(InputChunks& input, OutputStream& output, ProgressBar& progress, bool stopAtInvalid,
                       bool stopAtLacking)
    : input_(input)
    , output_(output)
    , progress_(progress)
    , stopAtInvalid_(stopAtInvalid)
    , stopAtLacking_(stopAtLacking)
{
}

bool ChunkTurns::read(std::string& chunk, std::size_t& number, std::size_t& offset)
{
    const std::lock_guard lock(inputMutex_);
    {
        const std::lock_guard failure(outputMutex_);
        if (failed_)
            return false;
    }
    offset = input_.offset();
    if (!input_.next(chunk))
        return false;
    number = read_++;
    return true;
}

void ChunkTurns::write(std::size_t number, std::string_view converted, std::size_t inputBytes,
                       const conversion::Losses& losses)
{
    std::unique_lock lock(outputMutex_);
    turn_.wait(lock, [&] { return failed_ || written_ == number; });
    if (failed_)
        return;
    const conversion::InvalidBytes& invalid = losses.invalid;
    if (stopAtInvalid_ && invalid.count > 0)
        throw InvalidInput{invalid.first};
    if (stopAtLacking_ && losses.lacking.count > 0)
        throw UnwritableInput{losses.lacking};
    output_.write(converted);
    progress_.advance(inputBytes);
    losses_.invalid.first = losses_.invalid.count == 0 ? invalid.first : losses_.invalid.first;
    losses_.invalid.count += invalid.count;
    if (losses_.lacking.count == 0)
        losses_.lacking = losses.lacking;
    else
        losses_.lacking.count += losses.lacking.count;
    ++written_;
    turn_.notify_all();
}

void ChunkTurns::fail()
{
    {
        const std::lock_guard lock(outputMutex_);
        failed_ = true;
    }
    turn_.notify_all();
}
