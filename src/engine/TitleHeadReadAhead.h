#pragma once

#include "EngineEnvironment.h"
#include "ReadAheadQueue.h"
#include "TStringList.h"

#include <functional>
#include <string>

namespace yoriyori {

// Reads ahead the heads of the files whose titles the writer will ask for, in the order
// of its file list. It starts at the first title asked for, so a page written without
// titles opens nothing, and it starts again wherever the writer asks for a file it did
// not foresee. A head read for a file the writer then passes by is dropped; a failure
// to read is kept and rethrown when the writer asks for that file. The writer's own
// watcher is shown each head once, so that it knows what was read.
class TitleHeadReadAhead {
public:
    // mayAsk tells the lines of fileList the writer may ask a title for; newWatcher
    // gives a watcher that stops reading where the writer's own would.
    TitleHeadReadAhead(ReadFile inner, const TStringList& fileList, std::function<bool(const std::string&)> mayAsk,
                       std::function<EnoughRead()> newWatcher, WorkerPool& pool, std::size_t maxHeld);

    // Called on the writer's thread only.
    std::string read(const std::string& path, const EnoughRead& enough);

private:
    struct Head {
        int line = 0;
        std::string text;
    };
    using Queue = ReadAheadQueue<Head, int>;

    bool restartAt(const std::string& path);
    void topUp();

    const ReadFile inner_;
    const TStringList& fileList_;
    const std::function<bool(const std::string&)> mayAsk_;
    const std::size_t window_;
    int lastAsked_ = 0; // the line of the last head taken
    int nextLine_ = 0;  // the first line not yet looked at for queueing
    Queue queue_;
};

} // namespace yoriyori
