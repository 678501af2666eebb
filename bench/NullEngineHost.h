#pragma once

#include "EngineHost.h"

namespace yoriyori::bench {

// A host without a window: HTML kind only, output "list.html", nothing shown.
class NullEngineHost : public EngineHost {
public:
    explicit NullEngineHost(bool titles = false) : titles_(titles) {}

    KindSelection selectedKinds() override
    {
        KindSelection kinds;
        kinds.html = true;
        return kinds;
    }
    void processMessages() override {}
    bool titlesWanted() override { return titles_; }
    std::string outputName() override { return "list.html"; }
    void addFileName(const std::string&) override {}
    void setShowListEnabled(bool) override {}
    void showMessage(const std::string&) override {}

private:
    bool titles_;
};

} // namespace yoriyori::bench
