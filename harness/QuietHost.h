#pragma once

#include "EngineHost.h"

#include <string>
#include <utility>

namespace yoriyori {

// A front end that only wants the page: the HTML kind alone, titles as given, a fixed
// output name, no messages to pump and nothing to show of what the run tells. The
// benchmark and the fuzz targets run on it.
class QuietHost : public EngineHost {
public:
    explicit QuietHost(bool titles = false, std::string output = "list.html")
        : titles_(titles), output_(std::move(output))
    {
    }

    KindSelection selectedKinds() override
    {
        KindSelection kinds;
        kinds.html = true;
        return kinds;
    }
    bool titlesWanted() override { return titles_; }
    std::string outputName() override { return output_; }
    void processMessages() override {}
    void processMessagesWithoutInput() override {}

private:
    bool titles_;
    std::string output_;
};

} // namespace yoriyori
