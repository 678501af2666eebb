// yoriyori-page.exe and its output on Windows: text on a console through the console's
// wide-character interface, code page bytes in a file, and the system's own reason when
// the page cannot be saved or the folder cannot be opened.
#include "CodePage.h"
#include "SystemMessage_win32.h"
#include "TempTree.h"
#include "Terminal.h"
#include "UnicodeText.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <string>
#include <windows.h>

using namespace yoriyori;

namespace {

// The program beside the test's folder in the build tree.
std::wstring pageProgram()
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    std::wstring program = folder + L"" YORIYORI_PAGE_FROM_TESTS;
    for (wchar_t& c : program)
        if (c == L'/') c = L'\\';
    return program;
}

std::wstring wideFrom(const CodePage& cp, std::string_view bytes)
{
    const std::u16string text = toUtf16(cp, bytes);
    return std::wstring(text.begin(), text.end());
}

std::wstring wide(std::string_view utf8) { return wideFrom(CodePage::utf8(), utf8); }

// A console screen buffer of the test's own console, its text read back by the cell.
class ScreenBuffer {
public:
    ScreenBuffer()
    {
        SECURITY_ATTRIBUTES inherit {sizeof inherit, nullptr, TRUE};
        handle_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
    }
    ~ScreenBuffer()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    ScreenBuffer(const ScreenBuffer&) = delete;
    ScreenBuffer& operator=(const ScreenBuffer&) = delete;

    HANDLE handle() const { return handle_; }
    // The first row, without the blanks that fill it.
    std::wstring firstRow() const
    {
        wchar_t cells[200] = {};
        DWORD read = 0;
        ReadConsoleOutputCharacterW(handle_, cells, 200, COORD {0, 0}, &read);
        std::wstring row(cells, read);
        while (!row.empty() && row.back() == L' ') row.pop_back();
        return row;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// A console of the test's own (under Wine a console window on the virtual display), in
// place of whatever it was started with.
bool ownConsole()
{
    FreeConsole();
    return AllocConsole() != FALSE;
}

struct Finished {
    DWORD exitCode = 0;
    bool ran = false;
};

// Runs yoriyori-page.exe with the arguments in folder, its standard output and error
// going to the given handles.
Finished runPage(const std::wstring& arguments, const std::string& folder, HANDLE out, HANDLE err)
{
    std::wstring command = L"\"" + pageProgram() + L"\" " + arguments;
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process {};
    const std::wstring workingFolder = wideFrom(CodePage::active(), folder);
    Finished finished;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, workingFolder.c_str(), &startup,
                        &process))
        return finished;
    WaitForSingleObject(process.hProcess, 60000);
    GetExitCodeProcess(process.hProcess, &finished.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    finished.ran = true;
    return finished;
}

// A file the child writes into, read back whole afterwards.
class OutputFile {
public:
    explicit OutputFile(std::string path) : path_(std::move(path))
    {
        SECURITY_ATTRIBUTES inherit {sizeof inherit, nullptr, TRUE};
        handle_ = CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~OutputFile() { close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    HANDLE handle() const { return handle_; }
    std::string text()
    {
        close();
        std::string bytes;
        if (std::FILE* f = std::fopen(path_.c_str(), "rb")) {
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
            std::fclose(f);
        }
        return bytes;
    }

private:
    void close()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
    std::string path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace

TEST(ConsoleOutput, JapaneseReachesTheConsoleWholeThroughTheWideInterface)
{
    ASSERT_TRUE(ownConsole());
    const ScreenBuffer screen;
    ASSERT_NE(screen.handle(), INVALID_HANDLE_VALUE);
    const std::string line = "ヨリヨリヨーリー: ソ表・ファイルのセーブができませんでした。";

    // A text-mode stream, as the C runtime opens standard output and error, on a handle
    // of its own that closing the stream closes.
    HANDLE own = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), screen.handle(), GetCurrentProcess(), &own, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(own), _O_WRONLY | _O_TEXT);
    ASSERT_GE(fd, 0);
    std::FILE* stream = _fdopen(fd, "w");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(isTerminal(stream));
    writeBytes(stream, encodeText(CodePage::active(), line));
    std::fclose(stream);
    EXPECT_EQ(screen.firstRow(), wide(line));
}

TEST(ConsoleOutput, TheProgramWritesItsTextToTheConsoleAndCodePageBytesToAFile)
{
    ASSERT_TRUE(ownConsole());
    test::TempTree tree;
    const std::string version = "yoriyori-page (ヨリヨリヨーリー) " YORIYORI_VERSION;

    const ScreenBuffer screen;
    const Finished onConsole = runPage(L"--version", tree.root(), screen.handle(), screen.handle());
    ASSERT_TRUE(onConsole.ran);
    EXPECT_EQ(onConsole.exitCode, 0u);
    EXPECT_EQ(screen.firstRow(), wide(version));

    OutputFile file(tree.path("version.txt"));
    const Finished toFile = runPage(L"--version", tree.root(), file.handle(), file.handle());
    ASSERT_TRUE(toFile.ran);
    EXPECT_EQ(toFile.exitCode, 0u);
    // Redirected output keeps the C runtime's text mode: lines end in CR LF.
    EXPECT_EQ(file.text(), encodeText(CodePage::active(), version + "\r\n"));
}

TEST(ConsoleOutput, AFailedSaveGivesTheSystemsReasonAndNamesThePage)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    OutputFile errors(tree.path("errors.txt"));
    const Finished run = runPage(L"-o missing\\list.html site", tree.root(), errors.handle(), errors.handle());
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.exitCode, 1u);

    // The system's message for a path whose folder is missing, in the user's language.
    const std::wstring reason = test::systemMessageFor(ERROR_PATH_NOT_FOUND);
    ASSERT_FALSE(reason.empty());
    const std::string text = errors.text();
    const std::wstring shown = wideFrom(CodePage::active(), text);
    EXPECT_NE(shown.find(wide("ファイルのセーブができませんでした。")), std::wstring::npos) << text;
    // The step that failed, in the user's language too, names the page.
    const std::wstring page = wideFrom(CodePage::active(), tree.path("missing\\list.html"));
    EXPECT_NE(shown.find(L" (" + page + wide(" を作れません: ") + reason + L")"), std::wstring::npos) << text;
    EXPECT_EQ(text.find("yoriyori-tmp"), std::string::npos) << text;
}

TEST(ConsoleOutput, AFolderThatCannotBeOpenedIsNamedWithTheSystemsReason)
{
    test::TempTree tree;
    tree.file("page.htm");
    struct Case {
        std::wstring folder;
        DWORD error;
    };
    for (const Case& c : {Case {L"missing", ERROR_FILE_NOT_FOUND}, Case {L"page.htm", ERROR_DIRECTORY}}) {
        OutputFile errors(tree.path("errors.txt"));
        const Finished run = runPage(c.folder, tree.root(), errors.handle(), errors.handle());
        ASSERT_TRUE(run.ran);
        EXPECT_EQ(run.exitCode, 2u);
        const std::wstring reason = test::systemMessageFor(c.error);
        ASSERT_FALSE(reason.empty());
        const std::string text = errors.text();
        EXPECT_NE(wideFrom(CodePage::active(), text)
                      .find(wide("yoriyori-page: フォルダーを開けません: ") + c.folder + L" (" + reason + L")\r\n"),
                  std::wstring::npos)
            << text;
    }
}
