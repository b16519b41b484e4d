#include "ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(200);
constexpr int kBarWidth = 30;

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
    std::string line = "\r";
    if (totalBytes_ > 0) {
        const double fraction = std::min(1.0, static_cast<double>(doneBytes_) / static_cast<double>(totalBytes_));
        const int filled = static_cast<int>(fraction * kBarWidth);
        line += "[" + std::string(static_cast<std::size_t>(filled), '#')
              + std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] ";
        char figures[96];
        std::snprintf(figures, sizeof figures, "%3.0f%%  %.1f of %.1f MB  %.1f MB/s", fraction * 100,
                      megabytes(doneBytes_), megabytes(totalBytes_), rate);
        line += figures;
    } else {
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.1f MB  %.1f MB/s", megabytes(doneBytes_), rate);
        line += figures;
    }
    line += "\033[K";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    lastDrawn_ = now;
    shown_ = true;
}
