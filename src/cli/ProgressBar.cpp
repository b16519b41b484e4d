#include "ProgressBar.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(200);
constexpr int kBarWidth = 30;
constexpr const char* kFilled = "##############################";
constexpr const char* kEmpty = "..............................";

double megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / 1e6; }

} // namespace

ProgressBar::ProgressBar(bool enabled, std::uint64_t totalBytes)
    : enabled_(enabled), totalBytes_(totalBytes), start_(Clock::now())
{
}

ProgressBar::~ProgressBar() { clear(); }

void ProgressBar::advance(std::uint64_t bytes)
{
    doneBytes_ += bytes;
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - start_ >= kQuietTime && now - lastDrawn_ >= kRedrawTime)
        draw(now);
}

void ProgressBar::clear()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

void ProgressBar::draw(Clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = megabytes(doneBytes_) / seconds;
    char line[160];
    if (totalBytes_ > 0) {
        const double fraction = std::min(1.0, static_cast<double>(doneBytes_) / static_cast<double>(totalBytes_));
        const int filled = static_cast<int>(fraction * kBarWidth);
        std::snprintf(line, sizeof line, "\r[%.*s%.*s] %3.0f%%  %.1f of %.1f MB  %.1f MB/s\033[K", filled, kFilled,
                      kBarWidth - filled, kEmpty, fraction * 100, megabytes(doneBytes_), megabytes(totalBytes_), rate);
    } else {
        std::snprintf(line, sizeof line, "\r%.1f MB  %.1f MB/s\033[K", megabytes(doneBytes_), rate);
    }
    std::fputs(line, stderr);
    std::fflush(stderr);
    lastDrawn_ = now;
    shown_ = true;
}
