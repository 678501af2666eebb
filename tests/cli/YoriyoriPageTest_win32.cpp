#include "CodePage.h"
#include "ForeignChar.h"
#include "TempTree.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

namespace {

std::wstring wide(const std::string& bytes)
{
    const std::u16string text = nameToUtf16(CodePage::active(), bytes);
    return std::wstring(text.begin(), text.end());
}

// The program as Windows names it: the build gives its POSIX path, which Wine's drive Z: holds.
std::wstring pageProgram()
{
    std::wstring path = L"Z:";
    for (const char c : std::string(YORIYORI_PAGE_PROGRAM)) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

// Runs yoriyori-page with one argument in folder, as a command line of wide characters
// passes it; gives its exit code.
DWORD runPage(const std::wstring& argument, const std::wstring& folder)
{
    std::wstring commandLine = L"\"" + pageProgram() + L"\" \"" + argument + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, folder.c_str(),
                        &startup, &process))
        return GetLastError() | 0x80000000;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

} // namespace

TEST(YoriyoriPage, AFolderNamedOutsideTheCodePageIsTakenFromTheWideCommandLine)
{
    test::TempTree tree;
    const std::string seoul = nameFromUtf16(CodePage::active(), u"서울");
    tree.file(seoul + "/page.htm");
    tree.folder("out");
    ASSERT_EQ(runPage(wide(tree.path(seoul)), wide(tree.path("out"))), 0u);
    const std::string page = tree.read("out/list.html");
    EXPECT_NE(page.find("\\&#49436;&#50872;\r\n<ul>\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("/%EC%84%9C%EC%9A%B8/page.htm\">page.htm</a>\r\n"), std::string::npos) << page;
}
