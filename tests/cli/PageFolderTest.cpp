#include "PageFolder.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(PageFolder, ARelativeNameGoesBelowTheStartFolderAndAnAbsoluteOneStandsAlone)
{
    struct Case {
        PathStyle style;
        std::string name;
        std::string startFolder;
        std::string page; // the folder followed by the name, as the run joins them
    };
    const Case cases[] = {
        {PathStyle::Posix, "list.html", "/home/u", "/home/u/list.html"},
        {PathStyle::Posix, "pages/list.html", "/home/u", "/home/u/pages/list.html"},
        {PathStyle::Posix, "list.html", "/", "/list.html"},
        {PathStyle::Posix, "/tmp/x/abs.html", "/home/u", "/tmp/x/abs.html"},
        {PathStyle::Posix, "C:\\list.html", "/home/u", "/home/u/C:\\list.html"},
        {PathStyle::Windows, "list.html", "C:\\Home", "C:\\Home\\list.html"},
        {PathStyle::Windows, "pages\\list.html", "C:\\", "C:\\pages\\list.html"},
        {PathStyle::Windows, "D:\\out\\abs.html", "C:\\Home", "D:\\out\\abs.html"},
        // A drive's root alone is a place of its own too.
        {PathStyle::Windows, "D:\\", "C:\\Home", "D:\\"},
        {PathStyle::Windows, "d:/out/abs.html", "C:\\Home", "d:/out/abs.html"},
        {PathStyle::Windows, "\\\\server\\share\\abs.html", "C:\\Home", "\\\\server\\share\\abs.html"},
        // Names that depend on a current folder (of a drive, or the current drive's
        // root) are no place of their own: below the start folder, as the window has them.
        {PathStyle::Windows, "D:list.html", "C:\\Home", "C:\\Home\\D:list.html"},
        {PathStyle::Windows, "\\list.html", "C:\\Home", "C:\\Home\\\\list.html"},
        {PathStyle::Windows, "/tmp/abs.html", "C:\\Home", "C:\\Home\\/tmp/abs.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageFolderFor(CodePage::utf8(), c.style, c.name, c.startFolder) + c.name, c.page) << c.name;
}
