#pragma once

#include "CodePage.h"
#include "EngineEnvironment.h"
#include "FileTitle.h"
#include "ReadAheadQueue.h"
#include "TStringList.h"

#include <deque>
#include <functional>
#include <string>

namespace yoriyori {

// Finds ahead the titles the writer will ask for, in the order of its file list: the
// workers read each file's deciding head and take its title into the page's code page
// by the title reader's own rule, so the writer only takes the finished title. It
// starts at the first title asked for, so a page written without titles opens nothing,
// and it starts again wherever the writer asks for a file it did not foresee. A title
// found for a file the writer then passes by is dropped; a file that could not be read
// is told to the writer only when it asks for that file.
class TitleReadAhead {
public:
    // mayAsk tells the lines of fileList the writer may ask a title for.
    TitleReadAhead(ReadFile inner, const CodePage& cp, const TStringList& fileList,
                   std::function<bool(const std::string&)> mayAsk, WorkerPool& pool, std::size_t maxHeld);

    // Called on the writer's thread only.
    FileTitle title(const std::string& path);

private:
    struct Found {
        int line = 0;
        FileTitle title;
    };
    using Queue = ReadAheadQueue<Found, int>;

    bool restartAt(const std::string& path);
    void topUp();

    const ReadFile inner_;
    const CodePage& cp_;
    const TStringList& fileList_;
    const std::function<bool(const std::string&)> mayAsk_;
    const std::size_t window_;
    int lastAsked_ = 0; // the line of the last title taken
    int nextLine_ = 0;  // the first line not yet looked at for queueing
    // The lines queued after the last title taken, kept here so that topping up the
    // queue does not take its lock for every title.
    std::deque<int> queuedLines_;
    Queue queue_;
};

} // namespace yoriyori
