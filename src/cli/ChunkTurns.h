#pragma once

#include "Losses.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

class InputChunks;

// Thrown where invalid bytes stop the conversion: at the input's byte offset.
struct InvalidInput {
    std::size_t offset;
};

// Thrown where a character that cannot be written stops the conversion.
struct UnwritableInput {
    conversion::LackingCharacters lacking;
};
class OutputStream;
class ProgressBar;

// The threads converting one stream take turns at its input, convert the
// chunks they took on their own, and take turns at its output in the order
// the chunks came in. A thread waiting for more input never holds up one
// that has a chunk to write, so a line sent through a pipe comes out at once.
class ChunkTurns {
public:
    // stopAtInvalid: invalid bytes end the conversion before the chunk that
    // holds them is written, instead of being read as U+FFFD; stopAtLacking:
    // so do characters that cannot be written, instead of their substitutes.
    ChunkTurns(InputChunks& input, OutputStream& output, ProgressBar& progress, bool stopAtInvalid,
               bool stopAtLacking);

    // Replaces chunk with the next piece of the input and gives its number
    // and the input's byte offset where it starts; false at the end, or once
    // a thread has failed. Throws InputError.
    bool read(std::string& chunk, std::size_t& number, std::size_t& offset);

    // Writes the converted chunk once every chunk before it is written, and
    // counts its input bytes and losses. Throws OutputError, and InvalidInput
    // and UnwritableInput as the constructor says.
    void write(std::size_t number, std::string_view converted, std::size_t inputBytes, const conversion::Losses& losses);

    // Stops the others at their next turn.
    void fail();

    const conversion::Losses& losses() const { return losses_; }

private:
    InputChunks& input_;
    OutputStream& output_;
    ProgressBar& progress_;
    bool stopAtInvalid_;
    bool stopAtLacking_;
    std::mutex inputMutex_;
    std::size_t read_ = 0;
    std::mutex outputMutex_;
    std::condition_variable turn_;
    std::size_t written_ = 0;
    conversion::Losses losses_;
    bool failed_ = false;
};
