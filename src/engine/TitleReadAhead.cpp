/*
 * Gives the writer titles that workers have already read, keeping a window of upcoming lines of
 * the file list queued. title() takes from the queue, restarts it at the asked file if that was
 * not queued, then refills it through topUp(). queuedLines_ mirrors the lines queued and not yet
 * passed, and only the writer's calls touch it.
 */
#include "TitleReadAhead.h"

#include "TitleReader.h"

namespace yoriyori {

TitleReadAhead::TitleReadAhead(ReadFile inner, const CodePage& cp, const TStringList& fileList,
                               std::function<bool(const std::string&)> mayAsk, WorkerPool& pool, std::size_t maxHeld)
    : inner_(std::move(inner)),
      cp_(cp),
      fileList_(fileList),
      mayAsk_(std::move(mayAsk)),
      window_(maxHeld),
      queue_(pool, maxHeld, [this](const std::string& path, const int& line) {
          return Queue::Fetched {Found {line, TitleReader::titleOfFile(inner_, path, cp_)}, {}};
      })
{
}

FileTitle TitleReadAhead::title(const std::string& path)
{
    std::optional<Found> found = queue_.take(path);
    if (!found) {
        // A path not found from the last asked line onwards is read directly, and the queue stays
        // as it is.
        if (!restartAt(path)) return TitleReader::titleOfFile(inner_, path, cp_);
        found = queue_.take(path);
    }
    lastAsked_ = found->line;
    while (!queuedLines_.empty() && queuedLines_.front() <= lastAsked_) queuedLines_.pop_front();
    topUp();
    return std::move(found->title);
}

bool TitleReadAhead::restartAt(const std::string& path)
{
    // The writer asks in list order, so the file lies after the last one it asked for.
    for (int i = lastAsked_; i < fileList_.Count(); ++i) {
        if (fileList_[i] != path) continue;
        queue_.clear();
        // The line number is the key, so queue order is list order.
        queue_.add({{{static_cast<std::uint32_t>(i)}, path, i}});
        queuedLines_.assign(1, i);
        nextLine_ = i + 1;
        topUp();
        return true;
    }
    return false;
}

void TitleReadAhead::topUp()
{
    // In batches of half the window, so that the workers are handed work seldom.
    if (queuedLines_.size() > window_ / 2) return;
    std::vector<Queue::Entry> more;
    // With a window of 256, nothing is added until 128 or fewer lines remain, then the queue is
    // filled up to 256 again.
    for (; queuedLines_.size() < window_ && nextLine_ < fileList_.Count(); ++nextLine_) {
        const std::string& line = fileList_[nextLine_];
        if (!mayAsk_(line)) continue;
        more.push_back({{static_cast<std::uint32_t>(nextLine_)}, line, nextLine_});
        queuedLines_.push_back(nextLine_);
    }
    queue_.add(std::move(more));
}

} // namespace yoriyori
