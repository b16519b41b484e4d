#include "WorkerThreads.h"

#include <system_error>

WorkerThreads::WorkerThreads(unsigned threads)
    : threads_(threads)
    , sync_(static_cast<std::ptrdiff_t>(threads))
    , failures_(threads)
{
}

// Each run passes the barrier twice, so the helpers wait at its first
// crossing between runs; that is where the end finds them.
WorkerThreads::~WorkerThreads()
{
    if (helpers_.empty())
        return;
    finished_ = true;
    sync_.arrive_and_wait();
    for (std::thread& helper : helpers_)
        helper.join();
}

void WorkerThreads::run(const std::function<void(unsigned)>& job)
{
    if (helpers_.empty() && threads_ > 1) {
        for (unsigned k = 1; k < threads_; ++k) {
            try {
                helpers_.emplace_back(&WorkerThreads::serve, this, k);
            } catch (const std::system_error&) {
                // The threads that did not start never reach the barrier.
                for (unsigned missing = k; missing < threads_; ++missing)
                    sync_.arrive_and_drop();
                threads_ = k;
                break;
            }
        }
    }
    job_ = &job;
    if (threads_ > 1)
        sync_.arrive_and_wait();
    runJob(0);
    if (threads_ > 1)
        sync_.arrive_and_wait();
    std::exception_ptr first;
    for (std::exception_ptr& failure : failures_) {
        if (!first)
            first = failure;
        failure = nullptr;
    }
    if (first)
        std::rethrow_exception(first);
}

void WorkerThreads::runJob(unsigned thread)
{
    try {
        (*job_)(thread);
    } catch (...) {
        failures_[thread] = std::current_exception();
    }
}

void WorkerThreads::serve(unsigned thread)
{
    for (;;) {
        sync_.arrive_and_wait();
        if (finished_)
            return;
        runJob(thread);
        sync_.arrive_and_wait();
    }
}
