#pragma once

#include <barrier>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

// A few threads that run a job together again and again. They start at the
// first run and stay until the end, so what a thread keeps from one job to
// the next (its working memory, its stretch cache) stays warm.
class WorkerThreads {
public:
    // `threads` counts the caller's.
    explicit WorkerThreads(unsigned threads);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs job(k) on each thread k at once, the caller's being 0, and
    // returns when all have finished. The first exception a job threw is
    // thrown again here. Fewer threads take part where the system refuses
    // to start one.
    void run(const std::function<void(unsigned)>& job);

private:
    void runJob(unsigned thread);
    void serve(unsigned thread);

    unsigned threads_;
    std::barrier<> sync_;
    const std::function<void(unsigned)>* job_ = nullptr;
    bool finished_ = false;
    std::vector<std::exception_ptr> failures_;
    std::vector<std::thread> helpers_;
};
