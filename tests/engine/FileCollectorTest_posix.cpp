#include "FileCollector.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "Lines.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace yoriyori;
using test::linesOf;

TEST(FileCollector, WalksARealTree)
{
    test::TempTree tree;
    tree.file("index.html");
    tree.file(".hidden.htm");
    tree.file("a/page.htm");
    tree.file("a/b/deep.cgi");
    tree.folder("old.htm/inner");
    tree.file("old.htm/inside.htm");
    tree.file("locked/secret.htm");
    tree.file("empty/readme.txt");
    tree.link("a/b/loop", "../..");

    test::RecordingHost host;
    host.kinds.html = true;
    // The locked folder is refused as if unreadable, whoever runs the test.
    struct Refusing : DirectoryLister {
        NativeDirectoryLister native;
        std::string refused;
        ListingResult list(const std::string& path) override
        {
            return path == refused ? ListingResult(ListingFailure {"Permission denied"}) : native.list(path);
        }
    };
    auto lister = std::make_shared<Refusing>();
    lister->refused = tree.path("locked/");
    const EngineEnvironment env {CodePage::utf8(), PathStyle::Posix, lister, WordSortCollator("ja_JP", CodePage::utf8()),
                                 [] { return std::string(); }, {}};
    TStringList fileList;
    const WalkCounts counts = FileCollector(host, env).collect(tree.root(), fileList);

    std::vector<std::string> lines = linesOf(fileList);
    // The root's group comes first; the subfolders follow in listing order, so compare
    // the groups as a set of sequences.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string> {"<hr>", tree.path(".hidden.htm"), tree.path("index.html"), tree.path("old.htm")}));
    for (const char* expected : {"a/page.htm", "a/b/deep.cgi", "old.htm/inside.htm"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), tree.path(expected)), 1) << expected;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), tree.path("locked/secret.htm")), 0);
    // a's group comes right before a/b's group, whatever else is listed around them.
    const auto a = std::find(lines.begin(), lines.end(), tree.path("a/page.htm"));
    ASSERT_NE(a, lines.end());
    EXPECT_EQ(*(a + 1), "<hr>");
    EXPECT_EQ(*(a + 2), tree.path("a/b/deep.cgi"));
    EXPECT_EQ(lines.size(), 4u + 2 + 2 + 2);
    // The refused folder and the link back to the root are not counted as walked.
    EXPECT_EQ(counts, (WalkCounts {6, 4, 6}));
}
