#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class OutputStream;

// Output held back until the input's encoding is found, so that an input
// refused then has written none of it, up to a bound that keeps memory
// small: beyond it what is held is written out, and the rest goes straight
// through.
class HeldOutput {
public:
    static constexpr std::size_t kHeldBytes = std::size_t{32} << 20;

    explicit HeldOutput(OutputStream& output) : output_(output) {}

    // Throws OutputError.
    void write(std::string_view bytes);
    // Writes what is held, and all that comes after straight through. Throws
    // OutputError.
    void release();

    bool isEmpty() const { return !written_ && held_.empty(); }

private:
    OutputStream& output_;
    std::vector<std::string> held_;
    std::size_t heldBytes_ = 0;
    bool released_ = false;
    bool written_ = false;
};
