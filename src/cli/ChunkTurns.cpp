#include "ChunkTurns.h"

#include "InputChunks.h"
#include "OutputStream.h"
#include "ProgressBar.h"

ChunkTurns::ChunkTurns(InputChunks& input, OutputStream& output, ProgressBar& progress)
    : input_(input)
    , output_(output)
    , progress_(progress)
{
}

bool ChunkTurns::read(std::string& chunk, std::size_t& number)
{
    const std::lock_guard lock(inputMutex_);
    {
        const std::lock_guard failure(outputMutex_);
        if (failed_)
            return false;
    }
    if (!input_.next(chunk))
        return false;
    number = read_++;
    return true;
}

void ChunkTurns::write(std::size_t number, std::string_view converted, std::size_t inputBytes, std::size_t invalid)
{
    std::unique_lock lock(outputMutex_);
    turn_.wait(lock, [&] { return failed_ || written_ == number; });
    if (failed_)
        return;
    output_.write(converted);
    progress_.advance(inputBytes);
    invalid_ += invalid;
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
