#pragma once

#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace yoriyori {

// A piece of a run's work done on a thread of its own beside the run's thread, or on the
// run's thread when the run has no workers or no thread can be started. It is done when
// wait() returns, which gives what it threw, or when the object is destroyed, also when
// the run is left by an exception.
class SideTask {
public:
    SideTask(bool beside, std::function<void()> task) : task_(std::move(task))
    {
        if (beside) {
            try {
                thread_ = std::thread([this] { run(); });
                return;
            } catch (const std::system_error&) {
                // done here instead
            }
        }
        run();
    }
    ~SideTask()
    {
        if (thread_.joinable()) thread_.join();
    }
    SideTask(const SideTask&) = delete;
    SideTask& operator=(const SideTask&) = delete;

    void wait()
    {
        if (thread_.joinable()) thread_.join();
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    void run()
    {
        try {
            task_();
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    std::function<void()> task_;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace yoriyori
