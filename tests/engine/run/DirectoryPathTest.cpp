#include "DirectoryPath.h"
#include "UnicodeText.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(DirectoryPath, OneTrailingSeparator)
{
    const CodePage sjis = CodePage::cp932();
    const std::string so = encodeText(sjis, "ソ"); // its second byte is 0x5C
    struct Case {
        PathStyle style;
        std::string folder;
        std::string expected;
    };
    for (const Case& c : std::vector<Case> {
             {PathStyle::Windows, "C:\\", "C:\\"},
             {PathStyle::Windows, "C:\\a", "C:\\a\\"},
             {PathStyle::Windows, "C:\\site\\", "C:\\site\\"},
             {PathStyle::Windows, "C:\\" + so, "C:\\" + so + "\\"},
             {PathStyle::Posix, "/", "/"},
             {PathStyle::Posix, "/srv/site", "/srv/site/"},
         })
        EXPECT_EQ(directoryPath(sjis, c.style, c.folder), c.expected) << c.folder;
}
