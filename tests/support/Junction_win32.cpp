/*
 * Makes a junction by creating an empty folder and attaching a mount-point reparse buffer to it.
 * The buffer is laid out by hand: a header, four offsets and lengths, then the two names in
 * UTF-16.
 */
#include "Junction_win32.h"

#include "CodePage.h"
#include "UnicodeText.h"

#include <cstring>
#include <vector>
#include <windows.h>
#include <winioctl.h>

namespace yoriyori::test {

namespace {

std::wstring wide(const std::string& bytes)
{
    const std::u16string text = toUtf16(CodePage::active(), bytes);
    return std::wstring(text.begin(), text.end());
}

} // namespace

bool makeJunction(const std::string& link, const std::string& target)
{
    if (!CreateDirectoryA(link.c_str(), nullptr)) return false;
    // Backup semantics are needed to open a folder at all, and the reparse flag opens the link
    // itself, not what it points to.
    const HANDLE folder = CreateFileA(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return false;

    // The mount-point reparse buffer: the substitute name "\??\target", then the print name.
    const std::wstring substitute = L"\\??\\" + wide(target);
    const std::wstring print = wide(target);
    const auto substituteBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    const auto printBytes = static_cast<WORD>(print.size() * sizeof(wchar_t));
    // Each name is followed by a terminator that its length leaves out. For the target "C:\t" the
    // substitute name takes 16 bytes and the print name 8, so pathBytes is 28, the data length 36
    // and the whole buffer 44.
    const std::size_t pathBytes = substituteBytes + sizeof(wchar_t) + printBytes + sizeof(wchar_t);
    const std::size_t header = 8;  // tag, data length, reserved
    const std::size_t offsets = 8; // four WORDs before the path buffer
    // The zero fill supplies both terminators and the reserved field, which are not written below.
    std::vector<char> buffer(header + offsets + pathBytes, 0);
    const auto put = [&](std::size_t at, auto value) { std::memcpy(buffer.data() + at, &value, sizeof value); };
    put(0, static_cast<DWORD>(IO_REPARSE_TAG_MOUNT_POINT));
    put(4, static_cast<WORD>(offsets + pathBytes));
    put(8, static_cast<WORD>(0));
    put(10, substituteBytes);
    // Offsets count from the start of the path buffer, at byte 16; in the example the print name
    // is at 18.
    put(12, static_cast<WORD>(substituteBytes + sizeof(wchar_t)));
    put(14, printBytes);
    std::memcpy(buffer.data() + 16, substitute.data(), substituteBytes);
    std::memcpy(buffer.data() + 16 + substituteBytes + sizeof(wchar_t), print.data(), printBytes);

    DWORD returned = 0;
    const bool made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                                      nullptr, 0, &returned, nullptr) != 0;
    CloseHandle(folder);
    return made;
}

} // namespace yoriyori::test
