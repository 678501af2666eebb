#include "FileAccess.h"
#include "SystemMessage_win32.h"
#include "TempTree.h"
#include "UnicodeText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <windows.h>

using namespace yoriyori;

namespace {

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data {};
    const HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::string messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no error";
}

// The system's own message for the error, as the tool's reason gives it.
std::string errorText(DWORD error) { return ": " + test::systemMessageBytesFor(error); }

// A step of a failed read or save on path as the tests' Japanese UI names it, in the
// active code page.
std::string step(const std::string& path, std::string_view words)
{
    return path + " " + encodeText(CodePage::active(), words);
}

// A file held open by another program that lets nobody else write or remove it.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { CloseHandle(handle_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

} // namespace

TEST(FileAccess, ReplaceFileReplacesTheWholeFile)
{
    test::TempTree tree;
    tree.file("page.html", "an old page that is longer than the new one");
    replaceFile(tree.path("page.html"), "new");
    EXPECT_EQ(tree.read("page.html"), "new");
    replaceFile(tree.path("fresh.html"), "");
    EXPECT_EQ(tree.read("fresh.html"), "");
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"fresh.html", "page.html"}));
}

TEST(FileAccess, APageWhoseNameEndsInATrailByte5CIsSaved)
{
    if (GetACP() != 932) GTEST_SKIP() << "needs code page 932";
    test::TempTree tree;
    const std::string so = "\x83\x5C"; // ソ, whose second byte is a backslash's
    replaceFile(tree.path("list" + so), "page");
    EXPECT_EQ(tree.read("list" + so), "page");
    EXPECT_THROW(replaceFile(tree.path("list\\"), "page"), FileError);
}

TEST(FileAccess, ARefusedReplaceNamesNoSystemError)
{
    test::TempTree tree;
    tree.file("readonly.html", "old");
    ASSERT_TRUE(SetFileAttributesA(tree.path("readonly.html").c_str(), FILE_ATTRIBUTE_READONLY));
    tree.folder("folder.html");
    struct Case {
        const char* what;
        std::string target;
        const char* message;
    };
    const Case cases[] = {
        {"read-only page", tree.path("readonly.html"), "は読み取り専用です"},
        {"a folder", tree.path("folder.html"), "はフォルダーです"},
        {"the folder itself", tree.root(), "はファイルの名前ではありません"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf([&] { replaceFile(c.target, "new"); }), step(c.target, c.message)) << c.what;
    EXPECT_EQ(tree.read("readonly.html"), "old");
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"folder.html", "readonly.html"}));
}

TEST(FileAccess, ANameThatWindowsTakesForADeviceIsRefusedWithoutBeingOpened)
{
    test::TempTree tree;
    // Each would reach the console, nowhere or a port; the temporary beside it, which
    // begins the same, would too.
    for (const char* name : {"con.html", "CoN.txt", "nul", "com1.html", "lpt9.x.html", "aux .html", "PRN", "Com9"})
        EXPECT_EQ(messageOf([&] { replaceFile(tree.path(name), "page"); }),
                  step(tree.path(name), "はデバイスの名前です"))
            << name;
    EXPECT_TRUE(namesIn(tree.root()).empty());

    // Names that only begin like a device are files like any other.
    const std::vector<std::string> files {"com10.html", "con_x.html", "console.html", "lpt.html", "xnul.html"};
    for (const std::string& name : files) {
        replaceFile(tree.path(name), name);
        EXPECT_EQ(tree.read(name), name);
    }
    EXPECT_EQ(namesIn(tree.root()), files);
}

TEST(FileAccess, AFailedReplaceGivesTheErrorOfTheCallThatFailed)
{
    test::TempTree tree;
    // The error the system gives for a file in a folder that does not exist; the message
    // names the page, not the temporary file beside it.
    const std::string missing = tree.path("missing\\list.html.yoriyori-tmp");
    ASSERT_EQ(CreateFileA(missing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
    const DWORD notFound = GetLastError();
    const std::string reason = messageOf([&] { replaceFile(tree.path("missing\\list.html"), "new"); });
    EXPECT_EQ(reason, step(tree.path("missing\\list.html"), "を作れません") + errorText(notFound));
    EXPECT_EQ(reason.find("yoriyori-tmp"), std::string::npos);
    EXPECT_EQ(reason.find("error " + std::to_string(notFound)), std::string::npos) << reason;

    // A page held open by another program cannot be replaced; the new text is removed
    // again, and the error is that of the rename, not of the removal after it.
    tree.file("held.html", "old");
    tree.file("probe.html", "probe");
    HeldOpen held(tree.path("held.html"));
    ASSERT_TRUE(held.held());
    ASSERT_FALSE(
        MoveFileExA(tree.path("probe.html").c_str(), tree.path("held.html").c_str(), MOVEFILE_REPLACE_EXISTING));
    const DWORD renameError = GetLastError();
    EXPECT_EQ(messageOf([&] { replaceFile(tree.path("held.html"), "new"); }),
              step(tree.path("held.html"), "への名前の変更ができません") + errorText(renameError));
    EXPECT_EQ(tree.read("held.html"), "old");
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"held.html", "probe.html"}));
}

TEST(FileAccess, ReadRegularFileRefusesWhatIsNoFileAndGivesTheOpenError)
{
    test::TempTree tree;
    tree.file("page.htm", std::string("a\0b", 3));
    tree.folder("site.htm");
    EXPECT_EQ(readRegularFile(tree.path("page.htm")), std::string("a\0b", 3));

    ASSERT_EQ(
        CreateFileA(tree.path("gone.htm").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
        INVALID_HANDLE_VALUE);
    const DWORD gone = GetLastError();
    EXPECT_EQ(messageOf([&] { readRegularFile(tree.path("gone.htm")); }),
              step(tree.path("gone.htm"), "を開けません") + errorText(gone));
    EXPECT_EQ(messageOf([&] { readRegularFile(tree.path("site.htm")); }),
              step(tree.path("site.htm"), "はフォルダーです"));
    EXPECT_EQ(messageOf([&] { readRegularFile("NUL"); }), step("NUL", "は普通のファイルではありません"));
}

TEST(FileAccess, APageOpenForWritingElsewhereCannotBeRead)
{
    test::TempTree tree;
    tree.file("busy.htm", "<title>B</title>");
    const HANDLE writer = CreateFileA(tree.path("busy.htm").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const std::string message = messageOf([&] { readRegularFile(tree.path("busy.htm")); });
    CloseHandle(writer);
    EXPECT_EQ(message, step(tree.path("busy.htm"), "を開けません") + errorText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(readRegularFile(tree.path("busy.htm")), "<title>B</title>");
}
