#pragma once

#include <chrono>
#include <cstdint>

// A one-line progress bar on standard error, for work that takes more than a
// second. It redraws at most five times a second.
class ProgressBar {
public:
    // totalBytes 0: the size is unknown (a pipe), shown without a bar.
    ProgressBar(bool enabled, std::uint64_t totalBytes);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void advance(std::uint64_t bytes);
    // Erases the bar, before another message or at the end; the next
    // advance draws it again.
    void clear();

private:
    using Clock = std::chrono::steady_clock;

    void draw(Clock::time_point now);

    bool enabled_;
    std::uint64_t totalBytes_;
    std::uint64_t doneBytes_ = 0;
    Clock::time_point start_;
    Clock::time_point lastDrawn_{};
    bool shown_ = false;
};
