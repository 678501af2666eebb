#include "FileAccess.h"

#include <windows.h>

namespace yoriyori {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path)
{
    throw FileError(what + " " + path + ": error " + std::to_string(GetLastError()));
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    bool close()
    {
        const BOOL ok = CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok != 0;
    }

private:
    HANDLE h_;
};

} // namespace

std::string readRegularFile(const std::string& path, const EnoughRead& enough)
{
    // Others may read the file meanwhile but not write it.
    Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) fail("cannot open", path);
    if (GetFileType(file.get()) != FILE_TYPE_DISK) fail("not a regular file:", path);

    std::string data;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) fail("cannot read", path);
        if (got == 0) break;
        data.append(buffer, got);
        if (enough && enough(data)) break;
    }
    return data;
}

void replaceFile(const std::string& path, std::string_view contents)
{
    if (path.empty() || path.back() == '\\' || path.back() == '/') fail("not a file name:", path);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        fail("cannot replace", path);

    const std::string temp = path + ".yoriyori-tmp";
    {
        Handle file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) fail("cannot create", temp);
        DWORD written = 0;
        const bool ok = WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
                        written == contents.size() && FlushFileBuffers(file.get()) && file.close();
        if (!ok) {
            DeleteFileA(temp.c_str());
            fail("cannot write", temp);
        }
    }
    if (!MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temp.c_str());
        fail("cannot rename onto", path);
    }
}

} // namespace yoriyori
