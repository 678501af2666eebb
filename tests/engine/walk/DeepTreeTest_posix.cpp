#include "FakeDirectoryLister.h"
#include "RecordingHost.h"
#include "walk/FileCollector.h"

#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>

using namespace yoriyori;

namespace {

// Far less than a thread's usual 8 MiB: a walk that took a frame per level would
// overflow it long before the bottom of the tree below.
constexpr std::size_t kSmallStack = 256 * 1024;
constexpr int kLevels = 5000;

// Runs work on a thread of its own with a small stack, and waits for it.
void onSmallStack(const std::function<void()>& work)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kSmallStack), 0);
    pthread_t thread;
    auto run = [](void* given) -> void* {
        (*static_cast<const std::function<void()>*>(given))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
}

} // namespace

TEST(DeepTree, AWalkThousandsOfLevelsDeepNeedsNoDeeperStackAndKeepsItsOrder)
{
    // /w/ holds a page and a folder, which holds a page and a folder, and so on; each
    // level's folder comes after its page, and a second page and a folder that cannot be
    // listed after the folder.
    auto lister = std::make_shared<test::FakeDirectoryLister>();
    std::vector<std::string> levels {"/w/"};
    for (int level = 0; level < kLevels; ++level) {
        const std::string& path = levels.back();
        const bool bottom = level == kLevels - 1;
        lister->add(path,
                    bottom ? std::vector<std::string> {"p.htm"}
                           : std::vector<std::string> {"p.htm", "d/", "q.htm", "gone/"},
                    '/');
        if (!bottom) levels.push_back(path + "d/");
    }
    for (const unsigned workers : {0u, 2u}) {
        EngineEnvironment env {CodePage::utf8(),
                               PathStyle::Posix,
                               lister,
                               WordSortCollator("en_US", CodePage::utf8()),
                               [] { return std::string(); },
                               {}};
        env.readAheadWorkers = workers;
        test::RecordingHost host;
        host.kinds.html = true;
        std::vector<FileGroup> groups;
        WalkCounts counts;
        onSmallStack([&] { counts = FileCollector(host, env).collect("/w/", groups); });

        EXPECT_EQ(counts.folders, static_cast<std::size_t>(kLevels)) << workers;
        EXPECT_EQ(host.unlistedFolders.size(), static_cast<std::size_t>(kLevels - 1)) << workers;
        EXPECT_EQ(host.unlistedFolders.back(), "/w/gone/") << workers;
        ASSERT_EQ(groups.size(), levels.size()) << workers;
        // In pre-order: each level's group before those below it.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            ASSERT_EQ(groups[i].directory, levels[i]) << workers;
            const std::vector<std::string> pages = i + 1 == groups.size() ? std::vector<std::string> {"p.htm"}
                                                                          : std::vector<std::string> {"p.htm", "q.htm"};
            ASSERT_EQ(groups[i].names, pages) << workers;
        }
        // The window breathed after each file, each entry and each folder, listed or not.
        EXPECT_EQ(host.pumpCalls, 2 * (kLevels - 1) + 1 + 4 * (kLevels - 1) + 1 + kLevels + (kLevels - 1)) << workers;
    }
}
