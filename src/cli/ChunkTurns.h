#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

class InputChunks;
class OutputStream;
class ProgressBar;

// The threads converting one stream take turns at its input, convert the
// chunks they took on their own, and take turns at its output in the order
// the chunks came in. A thread waiting for more input never holds up one
// that has a chunk to write, so a line sent through a pipe comes out at once.
class ChunkTurns {
public:
    ChunkTurns(InputChunks& input, OutputStream& output, ProgressBar& progress);

    // Replaces chunk with the next piece of the input and gives its number;
    // false at the end, or once a thread has failed. Throws InputError.
    bool read(std::string& chunk, std::size_t& number);

    // Writes the converted chunk once every chunk before it is written, and
    // counts its input bytes and invalid sequences. Throws OutputError.
    void write(std::size_t number, std::string_view converted, std::size_t inputBytes, std::size_t invalid);

    // Stops the others at their next turn.
    void fail();

    std::size_t invalid() const { return invalid_; }

private:
    InputChunks& input_;
    OutputStream& output_;
    ProgressBar& progress_;
    std::mutex inputMutex_;
    std::size_t read_ = 0;
    std::mutex outputMutex_;
    std::condition_variable turn_;
    std::size_t written_ = 0;
    std::size_t invalid_ = 0;
    bool failed_ = false;
};
