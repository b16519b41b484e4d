#include "HeldOutput.h"

#include "OutputStream.h"

void HeldOutput::write(std::string_view bytes)
{
    if (!released_ && heldBytes_ + bytes.size() > kHeldBytes)
        release();
    if (released_) {
        output_.write(bytes);
        written_ = written_ || !bytes.empty();
        return;
    }
    held_.emplace_back(bytes);
    heldBytes_ += bytes.size();
}

void HeldOutput::release()
{
    for (const std::string& bytes : held_) {
        output_.write(bytes);
        written_ = written_ || !bytes.empty();
    }
    held_ = {};
    heldBytes_ = 0;
    released_ = true;
}
