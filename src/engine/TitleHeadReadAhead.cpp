#include "TitleHeadReadAhead.h"

namespace yoriyori {

TitleHeadReadAhead::TitleHeadReadAhead(ReadFile inner, const TStringList& fileList,
                                       std::function<bool(const std::string&)> mayAsk,
                                       std::function<EnoughRead()> newWatcher, WorkerPool& pool, std::size_t maxHeld)
    : inner_(std::move(inner)),
      fileList_(fileList),
      mayAsk_(std::move(mayAsk)),
      window_(maxHeld),
      queue_(pool, maxHeld, [this, newWatcher = std::move(newWatcher)](const std::string& path, const int& line) {
          return Queue::Fetched {Head {line, inner_(path, newWatcher())}, {}};
      })
{
}

std::string TitleHeadReadAhead::read(const std::string& path, const EnoughRead& enough)
{
    // Without a watcher the whole file is wanted, more than a head.
    if (!enough) return inner_(path, enough);
    std::optional<Head> head = queue_.take(path);
    if (!head) {
        if (!restartAt(path)) return inner_(path, enough);
        head = queue_.take(path);
    }
    lastAsked_ = head->line;
    topUp();
    enough(head->text);
    return std::move(head->text);
}

bool TitleHeadReadAhead::restartAt(const std::string& path)
{
    // The writer asks in list order, so the file lies after the last one it asked for.
    for (int i = lastAsked_; i < fileList_.Count(); ++i) {
        if (fileList_[i] != path) continue;
        queue_.clear();
        queue_.add({{{static_cast<std::uint32_t>(i)}, path, i}});
        nextLine_ = i + 1;
        topUp();
        return true;
    }
    return false;
}

void TitleHeadReadAhead::topUp()
{
    // In batches of half the window, so that the workers are handed work seldom.
    const std::size_t queued = queue_.size();
    if (queued > window_ / 2) return;
    std::vector<Queue::Entry> more;
    for (; queued + more.size() < window_ && nextLine_ < fileList_.Count(); ++nextLine_) {
        const std::string& line = fileList_[nextLine_];
        if (mayAsk_(line)) more.push_back({{static_cast<std::uint32_t>(nextLine_)}, line, nextLine_});
    }
    queue_.add(std::move(more));
}

} // namespace yoriyori
