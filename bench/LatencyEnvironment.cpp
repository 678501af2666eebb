/*
 * Slows an environment by wrapping its lister and its file reader in versions that sleep first and
 * then pass the call on unchanged.
 */
#include "LatencyEnvironment.h"
#include "DirectoryLister.h"
#include "FileAccess.h"

#include <thread>

namespace yoriyori::bench {

namespace {

class DelayedLister final : public DirectoryLister {
public:
    DelayedLister(std::shared_ptr<DirectoryLister> inner, std::chrono::microseconds delay)
        : inner_(std::move(inner)), delay_(delay)
    {
    }
    ListingResult list(const std::string& directoryPath) override
    {
        std::this_thread::sleep_for(delay_);
        return inner_->list(directoryPath);
    }

private:
    const std::shared_ptr<DirectoryLister> inner_;
    const std::chrono::microseconds delay_;
};

} // namespace

void addLatency(EngineEnvironment& env, std::chrono::microseconds delay)
{
    env.lister = std::make_shared<DelayedLister>(env.lister, delay);
    // The reader is captured before env.readFile is replaced, so the new one calls the old one and
    // not itself; a second addLatency would add its delay on top.
    env.readFile = [read = env.readFile, delay](const std::string& path, const EnoughRead& enough) {
        std::this_thread::sleep_for(delay);
        return read(path, enough);
    };
}

} // namespace yoriyori::bench
