#include "DirectoryLister.h"
#include "FileAccess.h"
#include "Lines.h"
#include "LinkPageRun.h"
#include "RecordingHost.h"
#include "TempTree.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// C:\deep\ with a folder d in each folder, 10,000 levels down, and a page at every
// thousandth level and at the bottom: its paths reach 20,000 characters, where only the
// long-path form goes. Given as data, as Wine holds no path longer than its host's
// PATH_MAX of 4,096 bytes.
class DeepChainLister final : public DirectoryLister {
public:
    static constexpr std::size_t kLevels = 10000;
    static constexpr const char* kRoot = "C:\\deep\\";

    static bool hasPage(std::size_t level) { return level % 1000 == 0 || level == kLevels - 1; }
    // The level of a folder's path, or of the page in it.
    static std::size_t levelOf(const std::string& path) { return (path.size() - std::string(kRoot).size()) / 2; }

    ListingResult list(const std::string& path) override
    {
        const std::size_t level = levelOf(path);
        DirectoryListing listing;
        listing.identity = DirectoryIdentity {1, level + 1};
        if (hasPage(level)) listing.entries.push_back({"p.htm", false});
        if (level + 1 < kLevels) listing.entries.push_back({"d", true});
        return listing;
    }
};

} // namespace

TEST(DeepTree, AChainTenThousandLevelsDeepIsWalkedItsTitlesReadAndItsPageSaved)
{
    // On the run's own thread and on the workers, whose stacks Windows gives 2 MiB: a
    // walk that took a frame per level would run out near 4,500 levels.
    for (const unsigned workers : {0u, 2u}) {
        SCOPED_TRACE(workers);
        EngineEnvironment env = EngineEnvironment::native();
        env.lister = std::make_shared<DeepChainLister>();
        env.readFile = [](const std::string& path, const EnoughRead&) {
            const std::string folder = path.substr(0, path.size() - std::string("p.htm").size());
            return "<title>" + std::to_string(DeepChainLister::levelOf(folder)) + "</title>";
        };
        env.readAheadWorkers = workers;
        test::RecordingHost host;
        host.kinds.html = true;
        host.titles = true;
        const test::TempTree out;
        TStringList fileList;
        PageBuffer page;
        const RunReport report = runLinkPage(host, env, DeepChainLister::kRoot, out.root(), fileList, page);

        EXPECT_TRUE(report.saved());
        EXPECT_EQ(report.foldersWalked, DeepChainLister::kLevels);
        EXPECT_TRUE(report.unlistedFolders.empty());
        // Every page in pre-order, with its title (its level) in the page.
        const std::string text = page.text();
        std::string path = DeepChainLister::kRoot;
        std::vector<std::string> expected;
        std::size_t titled = 0;
        for (std::size_t level = 0; level < DeepChainLister::kLevels; ++level, path += "d\\") {
            if (!DeepChainLister::hasPage(level)) continue;
            expected.push_back("<hr>");
            expected.push_back(path + "p.htm");
            titled += text.find(">" + std::to_string(level) + " / p.htm</a>") != std::string::npos;
        }
        expected.push_back("<hr>");
        EXPECT_EQ(test::linesOf(fileList), expected);
        EXPECT_EQ(titled, expected.size() / 2);
        EXPECT_EQ(host.savedPages, std::vector<std::string> {out.root() + "list.html"});
    }
}
